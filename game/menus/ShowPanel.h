#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The menus hold their panels as references a scene may leave unset or destroy; these switch
// and read them without asking first.
namespace game {

inline void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// The panel's own active flag, whatever its parents show.
inline bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

}  // namespace game
