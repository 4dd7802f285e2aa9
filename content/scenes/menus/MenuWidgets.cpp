#include "content/scenes/menus/MenuWidgets.h"

#include "content/scenes/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::menus {

engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->referenceResolution(engine::Vec2(1280.0f, 720.0f));
  // Between width and height, so wide phones and squarer tablets both keep the layout whole.
  canvas->matchWidthOrHeight(0.5f);
  canvas->sortingOrder(sortingOrder);
  engine::EnsureRect(*go);
  return canvas;
}

engine::Button* FlatButton(const std::string& name, engine::Transform* parent, engine::Vec2 pos,
                           engine::Vec2 size, const engine::Color& color,
                           const std::string& caption, int fontSize,
                           std::function<void()> onClick) {
  engine::GameObject* go = hud::Node(name, parent, {{0.5f, 0.5f}, pos, size});
  go->AddComponent<engine::Image>()->color(color);
  auto* button = go->AddComponent<engine::Button>();
  engine::Text* text =
      hud::Label("Text", &go->transform(), {{0.5f, 0.5f}, {0, 0}, size}, caption, fontSize);
  text->fontStyle(engine::Text::FontStyle::Bold);
  if (onClick) button->onClick().Subscribe(std::move(onClick));
  return button;
}

}  // namespace content::menus
