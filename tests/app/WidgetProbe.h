#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app_test {

// What one widget heard from the pointer.
struct Heard {
  int downs = 0, ups = 0, clicks = 0;
  std::vector<engine::Vec2> drags;
  bool held() const { return downs > ups; }
};

// A widget as the HUD builds one: an image with a button, and an event trigger that records
// what arrives, placed by anchor and anchored position like the control layout does.
inline engine::GameObject* Widget(const std::string& name, engine::Transform* parent,
                                  engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                  engine::Color color, Heard* heard) {
  engine::GameObject* go = engine::CreateUiObject(name, parent);
  auto* rt = go->GetComponent<engine::RectTransform>();
  rt->anchors(anchor);
  rt->anchoredPosition(position);
  rt->sizeDelta(size);
  go->AddComponent<engine::Image>()->color(color);
  if (heard) {
    go->AddComponent<engine::Button>()->onClick().Subscribe([heard] { ++heard->clicks; });
    auto* t = go->AddComponent<engine::EventTrigger>();
    t->AddListener(engine::EventTriggerType::PointerDown,
                   [heard](engine::PointerEventData&) { ++heard->downs; });
    t->AddListener(engine::EventTriggerType::PointerUp,
                   [heard](engine::PointerEventData&) { ++heard->ups; });
    t->AddListener(engine::EventTriggerType::Drag,
                   [heard](engine::PointerEventData& e) { heard->drags.push_back(e.position); });
  }
  return go;
}

// A screen-covering canvas laid out for a 1280 x 720 reference.
inline engine::Canvas* HudCanvas(const std::string& name = "HUD Canvas", int order = 10) {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* c = go->AddComponent<engine::Canvas>();
  c->referenceResolution({1280.0f, 720.0f});
  c->sortingOrder(order);
  engine::EnsureRect(*go);
  return c;
}

}  // namespace app_test
