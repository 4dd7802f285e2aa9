#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// The UI building vocabulary of the overlay scenes: a widget hangs off one anchor point of its
// parent (0 left or bottom, 1 right or top) at a position in canvas units, centred on it.
namespace content::hud {

struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 pos{0.0f};
  engine::Vec2 size{100.0f, 100.0f};
};

// An empty UI object.
engine::GameObject* Node(const std::string& name, engine::Transform* parent, const Place& at);
// An empty UI object covering its parent.
engine::GameObject* Stretch(const std::string& name, engine::Transform* parent);
// A panel covering its parent in a colour (a dimmed backdrop stops touches behind it).
engine::GameObject* Backdrop(const std::string& name, engine::Transform* parent,
                             const engine::Color& color);
// A picture; `touchable` false lets touches through to what lies beneath.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const Place& at,
                       const std::shared_ptr<engine::Sprite>& sprite,
                       const engine::Color& color = engine::Color::White(), bool touchable = false);
// A text that touches pass through.
engine::Text* Label(const std::string& name, engine::Transform* parent, const Place& at,
                    const std::string& text, int fontSize = 22);
// `text` in bold.
engine::Text* Bold(engine::Text* text);
// A button with a picture and an optional caption; `onClick` runs on a tap.
engine::Button* TapButton(const std::string& name, engine::Transform* parent, const Place& at,
                          const std::shared_ptr<engine::Sprite>& sprite, const std::string& caption,
                          std::function<void()> onClick);
// A picture that runs `down` while a finger presses it and `up` when it lets go.
engine::Image* HoldButton(const std::string& name, engine::Transform* parent, const Place& at,
                          const std::shared_ptr<engine::Sprite>& sprite, std::function<void()> down,
                          std::function<void()> up);

}  // namespace content::hud
