#pragma once

#include <functional>
#include <string>

#include "content/scenes/hud/HudWidgets.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

// The menus' share of the UI vocabulary, beside content::hud's panels, labels and pictures.
namespace content::menus {

// The menus' palette: a primary (green) and secondary (blue) action, danger, and the card.
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.65f};       // behind a pop-up
inline constexpr engine::Color kCard{0.1f, 0.13f, 0.21f, 1.0f};     // a pop-up's card
inline constexpr engine::Color kLink{0.2f, 0.4f, 0.78f, 1.0f};      // links, minor buttons
inline constexpr engine::Color kConfirm{0.16f, 0.62f, 0.3f, 1.0f};  // accept, OK, no
inline constexpr engine::Color kDanger{0.82f, 0.24f, 0.2f, 1.0f};   // yes to leaving

// A root canvas laid out for 1280 x 720 that scales with the screen.
engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder);

// `go`, deactivated: built hidden until the screen shows it.
engine::GameObject* Hidden(engine::GameObject* go);

using hud::Bold;

// Gives `image` the look of a panel in its colour: the rounded face with a light frame round
// it (a child "Frame" that takes no touches).
engine::Image* Panel(engine::Image* image);

// A button in a colour of its own (the shared rounded face, painted), centred at `pos` on its
// parent, with a bold caption; `onClick` runs on a tap.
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
