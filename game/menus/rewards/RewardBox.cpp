/*
 * Connects a box's button to the free-gift overlay, passing on the box's coins and index when
 * tapped.
 */
#include "game/menus/rewards/RewardBox.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/menus/rewards/RewardInterface.h"

namespace game {

void RewardBox::Start() {
  // A button already assigned is kept; otherwise one on the same object is used.
  if (!BoxButton) BoxButton = GetComponent<engine::Button>();
  if (!BoxButton) {
    engine::Log::Warning("RewardBox '{}': no button to open it with", gameObject().name());
    return;
  }
  // The handler reads coins and index at the tap, so values filled in after Start still count.
  BoxButton->onClick().Subscribe(this, [this] { OpenBox(); });
}

void RewardBox::OpenBox() {
  if (RewardInterface* overlay = RewardInterface::instance.get()) {
    overlay->RewardBoxOpened(coins, index);
  } else {
    engine::Log::Warning("RewardBox '{}': no free-gift screen to open it on", gameObject().name());
  }
}

}  // namespace game
