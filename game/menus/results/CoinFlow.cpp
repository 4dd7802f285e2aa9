#include "game/menus/results/CoinFlow.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

// Coins added to the display each frame; a step of 0 would never reach the target.
constexpr int kCountStep = 10;
static_assert(kCountStep > 0);

}  // namespace

void CoinFlow::Awake() { instance = this; }

void CoinFlow::Start() {
  if (TotalCoinsDisplay) {
    TotalCoinsDisplay->text(
        std::to_string(ScoreManager::CoinBalance() - VornGameConstants::totallevelCoinsEarned()));
  }
}

void CoinFlow::StartEarnedCoinAnimation(int coins) {
  StartCoroutine(TotalCoinUpdateAnimation(coins, EarnedCoins));
}

void CoinFlow::StartDoubleCoinAnimation(int coins) {
  StartCoroutine(TotalCoinUpdateAnimation(coins, DoubleCoins));
}

engine::Routine CoinFlow::TotalCoinUpdateAnimation(int coins,
                                                   engine::Ref<engine::ParticleSystem> particles) {
  // Wide enough that a balance near the int limit cannot overflow on the way up.
  const int64_t target = std::max(ScoreManager::CoinBalance(), 0);
  int64_t shown = target - coins;
  auto show = [this](int64_t value) {
    if (TotalCoinsDisplay) TotalCoinsDisplay->text(std::to_string(value));
  };
  if (particles) particles->Play();
  if (coinSound && coins > 0) coinSound->Play();
  // One step a frame, so the routine ends after coins / 10 frames whatever the particles do.
  while (coins > 0) {
    coins -= kCountStep;
    shown = std::clamp<int64_t>(shown + kCountStep, 0, target);
    show(shown);
    if (particles && particles->isEmitting()) {
      co_await engine::NextFrame();
      continue;
    }
    show(target);
    if (particles) particles->Stop();
    co_await engine::NextFrame();
  }
}

}  // namespace game
