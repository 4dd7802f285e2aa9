/*
 * Each time the page is enabled, OnEnable rebuilds the button list from the children and hides
 * them, then Reveal walks that list in sibling order.
 */
#include "game/menus/hub/AnimatedLevels.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void AnimatedLevels::OnEnable() {
  levels.clear();
  for (engine::Transform* child : transform().children()) {
    if (child->gameObject().name() == "Image") continue;
    levels.emplace_back(&child->gameObject());
    child->gameObject().SetActive(false);
  }
  if (levels.size() != kLevels) {
    engine::Log::Warning("Level page '{}' holds {} level buttons, not {}", gameObject().name(),
                         levels.size(), kLevels);
  }
  StartCoroutine(Reveal());
}

engine::Routine AnimatedLevels::Reveal() {
  for (size_t i = 0; i < levels.size(); ++i) {
    // The wait comes first: button 1 appears after 0.06 s, button 10 after about 0.6 s.
    co_await engine::Wait(kStepSeconds);
    if (levels[i]) levels[i]->SetActive(true);
  }
}

}  // namespace game
