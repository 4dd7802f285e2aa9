#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace testing_support {

// The controls a player sees on a canvas: each shown object with a picture or words of its own
// (its children are its parts), found by walking down through the groups that draw nothing and
// through backings (a plain panel behind readouts that takes no touch).
inline void ShownControls(engine::Transform& t, std::vector<engine::GameObject*>& out) {
  engine::GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  if (auto* text = go.GetComponent<engine::Text>()) {
    if (!text->text().empty()) out.push_back(&go);
    return;
  }
  auto* image = go.GetComponent<engine::Image>();
  const bool backing = image && !image->sprite() && !image->raycastTarget() &&
                       !go.GetComponent<engine::Selectable>() && t.childCount() > 0;
  if (!backing && (go.GetComponent<engine::Graphic>() || go.GetComponent<engine::Selectable>())) {
    out.push_back(&go);
    return;
  }
  for (int i = 0; i < t.childCount(); ++i) ShownControls(*t.GetChild(i), out);
}

}  // namespace testing_support
