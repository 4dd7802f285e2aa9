/*
 * Builds the overlay's widgets as engine UI objects under a given parent. Node places an object on
 * one anchor point, and Picture, Label and TapButton each add their component to the object it
 * returns; HoldButton builds on Picture, and Backdrop on Stretch. The functions keep no state of
 * their own and return plain pointers, so a caller can go on adjusting what it got.
 */
#include "content/scenes/hud/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::hud {

namespace {

// Pictures with a nine-slice border keep their corners at any size.
void Show(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
  image->sprite(sprite);
  // A null sprite skips the border test, which would dereference it, and leaves the image's type
  // alone.
  if (sprite && sprite->hasBorder()) image->type(engine::Image::Type::Sliced);
}

}  // namespace

engine::GameObject* Node(const std::string& name, engine::Transform* parent, const Place& at) {
  engine::GameObject* go = engine::CreateUiObject(name, parent);
  auto* rt = go->GetComponent<engine::RectTransform>();
  // With one anchor point, sizeDelta is the widget's full size. Anchor {1, 0.5} with pos {-400, 0}
  // puts the centre 400 units left of the parent's right edge.
  rt->anchors(at.anchor);
  rt->anchoredPosition(at.pos);
  rt->sizeDelta(at.size);
  return go;
}

engine::GameObject* Stretch(const std::string& name, engine::Transform* parent) {
  engine::GameObject* go = engine::CreateUiObject(name, parent);
  auto* rt = go->GetComponent<engine::RectTransform>();
  // Anchors on opposite corners make the size the parent's plus sizeDelta, so the zero delta
  // covers the parent exactly and follows it when it resizes.
  rt->anchorMin(engine::Vec2(0.0f));
  rt->anchorMax(engine::Vec2(1.0f));
  rt->sizeDelta(engine::Vec2(0.0f));
  rt->anchoredPosition(engine::Vec2(0.0f));
  return go;
}

engine::GameObject* Backdrop(const std::string& name, engine::Transform* parent,
                             const engine::Color& color) {
  engine::GameObject* go = Stretch(name, parent);
  go->AddComponent<engine::Image>()->color(color);
  return go;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const Place& at,
                       const std::shared_ptr<engine::Sprite>& sprite, const engine::Color& color,
                       bool touchable) {
  auto* image = Node(name, parent, at)->AddComponent<engine::Image>();
  Show(image, sprite);
  image->color(color);
  image->raycastTarget(touchable);
  return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const Place& at,
                    const std::string& text, int fontSize) {
  auto* label = Node(name, parent, at)->AddComponent<engine::Text>();
  label->text(text);
  label->fontSize(fontSize);
  label->alignment(engine::TextAnchor::MiddleCenter);
  label->raycastTarget(false);
  return label;
}

engine::Text* Bold(engine::Text* text) {
  text->fontStyle(engine::Text::FontStyle::Bold);
  return text;
}

engine::Button* TapButton(const std::string& name, engine::Transform* parent, const Place& at,
                          const std::shared_ptr<engine::Sprite>& sprite, const std::string& caption,
                          std::function<void()> onClick) {
  engine::GameObject* go = Node(name, parent, at);
  Show(go->AddComponent<engine::Image>(), sprite);
  auto* button = go->AddComponent<engine::Button>();
  // An empty caption makes no Text child at all. The label is as large as the button and lets
  // touches through to the button's image.
  if (!caption.empty())
    Label("Text", &go->transform(), {{0.5f, 0.5f}, {0, 0}, at.size}, caption, 18);
  // An empty function is not subscribed, as calling it would throw std::bad_function_call.
  if (onClick) button->onClick().Subscribe(std::move(onClick));
  return button;
}

engine::Image* HoldButton(const std::string& name, engine::Transform* parent, const Place& at,
                          const std::shared_ptr<engine::Sprite>& sprite, std::function<void()> down,
                          std::function<void()> up) {
  // The picture has to be touchable here, as the trigger on the same object lives on the touches
  // it catches.
  engine::Image* image = Picture(name, parent, at, sprite, engine::Color::White(), true);
  auto* trigger = image->gameObject().AddComponent<engine::EventTrigger>();
  // Both callbacks must be set, because the listeners call them without a test.
  trigger->AddListener(engine::EventTriggerType::PointerDown,
                       [down = std::move(down)](engine::PointerEventData&) { down(); });
  trigger->AddListener(engine::EventTriggerType::PointerUp,
                       [up = std::move(up)](engine::PointerEventData&) { up(); });
  return image;
}

}  // namespace content::hud
