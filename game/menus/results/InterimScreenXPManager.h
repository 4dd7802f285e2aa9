#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"

namespace engine {
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The XP panel of the results screen: when the win reached a new XP level it opens with the
// bar, the new level and the level-up bonus, which its OK button pays.
class InterimScreenXPManager : public engine::Behaviour {
 public:
  inline static engine::Ref<InterimScreenXPManager> _inst;

  engine::Ref<engine::GameObject> XPPanel;
  engine::Ref<engine::Slider> XPFillSlider;
  engine::Ref<engine::Text> XPLevelText, BonusCoinsText, TotalCoinsDisplay;
  engine::Ref<engine::GameObject> okButton, XPBarGlow;
  engine::Ref<engine::ParticleSystem> CoinAnimation;

  int duration = 3;
  float xpLevel = 0.0f;
  int xpLevelUP = 0;
  float xpLevelInc = 0.0f;
  int bonusCoinsValue = 0;
  int carBonus = 0;
  // The player's car, hidden while the panel shows.
  engine::Ref<engine::GameObject> interimCar;

  // Moves the bar by the XP gained since it last moved.
  void StartXPAnim();
  // Pays the level-up bonus once, however often the button is tapped.
  void GiveBonus();
  void OK();
  void CloseXpPanel();
  void CheckForChapterUnlock();
  void CheckForCarUnlock();

  void Awake() override;
  void Start() override;

  static void ResetStatics() { _inst.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  engine::Routine XPProgress(float target);
  engine::Routine TotalCoinUpdateAnimation(int coins);

  bool bonusPaid_ = false;
};

// Starts the XP panel's bar; the panel carries it, so the bar starts as the panel opens.
class StartXPAnim : public engine::Behaviour {
 public:
  void StartXPAnimation();

  void OnEnable() override;
};

}  // namespace game
