/*
 * Fills in a car's star label once at start and hides it when its car is already owned.
 */
#include "game/menus/hub/StarsRequired.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"

namespace game {

void StarsRequired::Start() {
  // Checked first because GetChild(0) needs a child to return.
  if (transform().childCount() > 0) {
    if (auto* text = transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) {
      text->text(std::to_string(starsRequiredForThisCar));
    }
  }
  if (carNumber == 4 && engine::Prefs::GetInt("car4", 0) == 1) gameObject().SetActive(false);
}

}  // namespace game
