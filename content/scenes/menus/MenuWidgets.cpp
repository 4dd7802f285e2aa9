/*
 * Supplies the building blocks of the menu screens: a scaling root canvas, panels, coloured
 * buttons and a coin fountain. Each function creates or dresses objects and returns the part the
 * caller goes on to set up. The faces come from MenuArt and the nodes and labels from the hud
 * helpers, so a change of look there reaches the screens built with these.
 */
#include "content/scenes/menus/MenuWidgets.h"

#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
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

engine::GameObject* Hidden(engine::GameObject* go) {
  go->SetActive(false);
  return go;
}

engine::Image* Panel(engine::Image* image) {
  image->sprite(PanelSprite());
  image->type(engine::Image::Type::Sliced);
  engine::Image* frame = hud::Picture("Frame", &image->transform(), {}, FrameSprite(), kFrameColor);
  auto* rt = &frame->rectTransform();
  // Anchored to opposite corners with no extra size or offset, the frame follows the image's
  // rectangle as it changes. Each call adds another frame, so call Panel once per image.
  rt->anchorMin(engine::Vec2(0.0f));
  rt->anchorMax(engine::Vec2(1.0f));
  rt->sizeDelta(engine::Vec2(0.0f));
  rt->anchoredPosition(engine::Vec2(0.0f));
  return image;
}

engine::Button* FlatButton(const std::string& name, engine::Transform* parent, engine::Vec2 pos,
                           engine::Vec2 size, const engine::Color& color,
                           const std::string& caption, int fontSize,
                           std::function<void()> onClick) {
  engine::GameObject* go = hud::Node(name, parent, {{0.5f, 0.5f}, pos, size});
  auto* image = go->AddComponent<engine::Image>();
  image->sprite(ButtonSprite());
  image->type(engine::Image::Type::Sliced);
  // The colour goes on the image itself, whereas MenuButton colours its face through the button's
  // state tints.
  image->color(color);
  auto* button = go->AddComponent<engine::Button>();
  Bold(hud::Label("Text", &go->transform(), {{0.5f, 0.5f}, {0, 0}, size}, caption, fontSize));
  // An empty handler is not subscribed, as calling an empty std::function would throw.
  if (onClick) button->onClick().Subscribe(std::move(onClick));
  return button;
}

engine::ParticleSystem* CoinParticles(engine::GameObject& go, float duration, float lifetime,
                                      float rate, float size) {
  // Its +Z, the way it emits, turned up the screen.
  go.transform().localEulerAngles({-90.0f, 0.0f, 0.0f});
  auto* coins = go.AddComponent<engine::ParticleSystem>();
  // Nothing is emitted until the caller plays the system. With a duration of 0.5 and a rate of 40,
  // one play gives about 20 coins.
  coins->main.playOnAwake = false;
  coins->main.loop = false;
  coins->main.duration = duration;
  coins->main.startLifetime = lifetime;
  // Speed times lifetime gives the reach: a coin living 1.5 seconds travels about 390 units.
  coins->main.startSpeed = 260.0f;
  coins->main.startSize = size;
  coins->emission.rateOverTime = rate;
  coins->shape.enabled = true;
  coins->shape.angle = 35.0f;
  coins->renderer.sprite = hud::HudSprite("coin");
  return coins;
}

}  // namespace content::menus
