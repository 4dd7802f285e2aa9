#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

// The menus' share of the UI vocabulary, beside content::hud's panels, labels and pictures.
namespace content::menus {

// The menus' placeholder palette.
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.65f};       // behind a pop-up
inline constexpr engine::Color kCard{0.08f, 0.1f, 0.16f, 1.0f};     // a pop-up's card
inline constexpr engine::Color kLink{0.2f, 0.32f, 0.55f, 1.0f};     // links, minor buttons
inline constexpr engine::Color kConfirm{0.16f, 0.55f, 0.3f, 1.0f};  // accept, OK, no
inline constexpr engine::Color kDanger{0.75f, 0.22f, 0.18f, 1.0f};  // yes to leaving

// A root canvas laid out for 1280 x 720 that scales with the screen.
engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder);

// `go`, deactivated: built hidden until the screen shows it.
engine::GameObject* Hidden(engine::GameObject* go);

// `text` in bold.
engine::Text* Bold(engine::Text* text);

// A flat button in a colour of its own, centred at `pos` on its parent, with a bold caption;
// `onClick` runs on a tap.
engine::Button* FlatButton(const std::string& name, engine::Transform* parent, engine::Vec2 pos,
                           engine::Vec2 size, const engine::Color& color,
                           const std::string& caption, int fontSize, std::function<void()> onClick);

// Coins that fountain up the screen from `go` once played: a burst of `duration` seconds at
// `rate` coins a second, each `size` canvas units across and living `lifetime` seconds.
engine::ParticleSystem* CoinParticles(engine::GameObject& go, float duration, float lifetime,
                                      float rate, float size);

// A click handler that calls `f` on the component while it lives.
template <typename T, typename F>
std::function<void()> On(T* component, F f) {
  engine::Ref<T> ref(component);
  return [ref, f] {
    if (ref) (ref.get()->*f)();
  };
}

}  // namespace content::menus
