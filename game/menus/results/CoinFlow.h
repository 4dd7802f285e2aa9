#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

// Counts the coin balance up on the results screen while the coin particles fly to it.
class CoinFlow : public engine::Behaviour {
 public:
  inline static engine::Ref<CoinFlow> instance;

  engine::Ref<engine::ParticleSystem> EarnedCoins, DoubleCoins;
  engine::Ref<engine::Text> TotalCoinsDisplay;
  // Plays its clip as each count-up begins (optional).
  engine::Ref<engine::AudioSource> coinSound;

  void StartEarnedCoinAnimation(int coins);
  void StartDoubleCoinAnimation(int coins);

  void Awake() override;
  void Start() override;

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  engine::Routine TotalCoinUpdateAnimation(int coins,
                                           engine::Ref<engine::ParticleSystem> particles);
};

}  // namespace game
