/*
 * Polls the reward clock to switch between countdown and due marker, and opens the rewards scene
 * over the current one on a tap.
 */
#include "game/menus/rewards/RewardButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/rewards/RewardSystem.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

constexpr const char* kRewardsScene = "Rewards";

}  // namespace

void RewardButton::Awake() {
  instance = this;
  if (!_button) _button = GetComponent<engine::Button>();
  if (_button) _button->onClick().Subscribe(this, [this] { OpenRewardScreen(); });
}

void RewardButton::Start() {
  // First refresh after 0.1 seconds, then two a second.
  InvokeRepeating("UpdateRewardButton", 0.1f, 0.5f, [this] { UpdateRewardButton(); });
}

void RewardButton::UpdateRewardButton() {
  RewardSystem* clock = RewardSystem::instance.get();
  // Without a reward clock the button keeps its present look, and the next tick tries again.
  if (!clock) return;
  const RewardSystem::Span remaining = clock->GetRemainingTime();
  // Runs before the availability is read, so a change it makes shows in the same tick.
  clock->CheckifRewardsAvailable();
  const bool due = clock->isRewardAvailable();
  if (timer) {
    timer->text(RewardSystem::FormatCountdown(remaining));
    // Hides the timer's parent, which takes the whole countdown panel with it, not just the text.
    if (engine::Transform* panel = timer->transform().parent()) {
      panel->gameObject().SetActive(!due);
    }
  }
  if (blip) blip->SetActive(due);
}

void RewardButton::OpenRewardScreen() {
  if (Offline()) return;
  // A second tap while it is opening would stack a second overlay.
  if (engine::SceneManager::IsLoaded(kRewardsScene)) return;
  // Additive loading keeps the current screen loaded beneath the overlay.
  engine::SceneManager::LoadScene(kRewardsScene, engine::LoadSceneMode::Additive);
}

}  // namespace game
