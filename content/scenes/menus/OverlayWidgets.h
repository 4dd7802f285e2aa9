#pragma once

#include <functional>
#include <string>

#include "content/scenes/hud/HudWidgets.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Slider;
class Toggle;
}  // namespace engine

// The widgets the pause and settings overlays add to the HUD's vocabulary (content::hud): a
// large button, a choice button that looks chosen while it takes no tap, a slider and a switch.
// Places are as in content::hud: an anchor of the parent, a position and a size in canvas units.
namespace content::menus {

using hud::Place;

// The overlays' canvas: 1280 x 720, scaled with the screen's height, over the HUD.
engine::GameObject* OverlayCanvas(const std::string& name, int sortingOrder);
// A click handler that calls `f` with the component while it lives: for the calls that take
// arguments, where On cannot bind a plain member.
template <typename T, typename F>
std::function<void()> Bind(T* component, F f) {
  engine::Ref<T> ref(component);
  return [ref, f] {
    if (ref) f(*ref.get());
  };
}
// A boxed panel of the overlays' colour.
engine::GameObject* Box(const std::string& name, engine::Transform* parent, const Place& at);
// A button with a caption of `fontSize`.
engine::Button* MenuButton(const std::string& name, engine::Transform* parent, const Place& at,
                           const std::string& caption, std::function<void()> onClick,
                           int fontSize = 24);
// A button of a choice: blue while free, gold while chosen (not interactable).
engine::Button* ChoiceButton(const std::string& name, engine::Transform* parent, const Place& at,
                             std::function<void()> onClick);
// A horizontal slider from `min` to `max` (whole steps when `whole`) with its caption above;
// `onChange` runs on each change the player makes.
engine::Slider* MenuSlider(const std::string& name, engine::Transform* parent, const Place& at,
                           const std::string& caption, float min, float max, bool whole,
                           std::function<void()> onChange);
// An on/off switch: a box with a mark, its caption to the right.
engine::Toggle* MenuToggle(const std::string& name, engine::Transform* parent, const Place& at,
                           const std::string& caption);

}  // namespace content::menus
