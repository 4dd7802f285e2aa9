/*
 * Copies `content` under this object once at start, giving each copy its chapter number as sibling
 * index.
 */
#include "game/menus/hub/ContentAdder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/state/VornGameConstants.h"

namespace game {

void ContentAdder::Start() {
  for (int i = 0; i < VornGameConstants::NUM_CHAPTERS; ++i) {
    engine::GameObject* copy = engine::Instantiate(content, &transform());
    // A failed copy ends the whole fill, so later chapters get no tab either.
    if (!copy) return;
    copy->transform().SetSiblingIndex(i);
    if (!setText) continue;
    if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) {
      text->text(VornGameConstants::GetChapterName(i));
    }
  }
}

}  // namespace game
