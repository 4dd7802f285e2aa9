/*
 * Decides once, at Start, whether the rate-us button stays; a later change to the switch or to
 * "rated" has no effect on a button already started.
 */
#include "game/menus/widgets/RateUsButton.h"

#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "game/menus/hub/StarsRequired.h"
#include "game/state/GameConstants.h"

namespace game {

void RateUsButton::Start() {
  // Either reason hides the same two, once.
  if (GameConstants::dynamic_rateus() && engine::Prefs::GetInt("rated", 0) != 1) return;
  if (StarsRequired* label = engine::FindObjectOfType<StarsRequired>()) {
    label->gameObject().SetActive(false);
  }
  gameObject().SetActive(false);
}

}  // namespace game
