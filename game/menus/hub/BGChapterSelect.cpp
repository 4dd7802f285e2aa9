/*
 * Sets the background's size once at start, choosing between two preset sizes by the isPhoneX
 * flag.
 */
#include "game/menus/hub/BGChapterSelect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/state/VornGameConstants.h"

namespace game {

void BGChapterSelect::Start() {
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    rect->sizeDelta(VornGameConstants::isPhoneX ? wideSize : normalSize);
  }
}

}  // namespace game
