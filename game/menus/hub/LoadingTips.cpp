/*
 * Drives a progress display from a timer instead of real loading progress, through one coroutine
 * that finally destroys its own object.
 */
#include "game/menus/hub/LoadingTips.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void LoadingTips::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  loadingInt = 0;
}

void LoadingTips::Start() {
  if (loadingWheel) loadingWheel->fillAmount(0.0f);
  StartCoroutine(Count());
}

void LoadingTips::ShowProgress() {
  if (loadingPercentage) loadingPercentage->text(std::to_string(loadingInt) + "%");
  if (loadingWheel) loadingWheel->fillAmount(static_cast<float>(loadingInt) / 100.0f);
}

engine::Routine LoadingTips::Count() {
  while (loadingInt < 100) {
    const int sum = loadingInt + engine::Random::Range(10, 30);
    // From 60, a step of 14 shows 74, while a step of 15 reaches 75 and is shown as 100, which
    // ends the loop.
    loadingInt = sum < 75 ? sum : 100;
    ShowProgress();
    co_await engine::WaitRealtime(kStepSeconds);
  }
  co_await engine::WaitRealtime(kEndSeconds);
  engine::Destroy(&gameObject());
}

}  // namespace game
