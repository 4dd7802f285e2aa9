#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// What the menus do to the panels and widgets their scenes bind: a scene may leave any of them
// unset or destroy it, so every step checks first.
namespace game {

inline void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// A widget component (button, text): its object.
template <typename T>
void Show(const engine::Ref<T>& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

// The panel's own active flag, whatever its parents show.
inline bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// Visible: active along with all its parents.
inline bool Active(const engine::Ref<engine::GameObject>& go) {
  return go && go->activeInHierarchy();
}

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text(value);
}

// True, with the no-internet pop-up raised, when there is no connection.
bool Offline();

}  // namespace game
