#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/support/TestWorld.h"

// A fresh world with helpers to build small UIs: canvases, rectangles and buttons that write
// their name into `clicks`.
struct UiTest : testing::Test {
  testing_support::TestWorld tw;
  std::vector<std::string> clicks;
  engine::UiTestDriver finger;

  engine::Canvas* MakeCanvas(const std::string& name, int order = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::Canvas* c = go->AddComponent<engine::Canvas>();
    c->sortingOrder(order);
    return c;
  }

  engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* go = engine::CreateUiObject(name, parent);
    auto* rt = go->GetComponent<engine::RectTransform>();
    rt->anchors(anchor);
    rt->anchoredPosition(position);
    rt->sizeDelta(size);
    return rt;
  }

  // A button with an image (added after the button, which finds it anyway), centred on its
  // parent unless placed otherwise.
  engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                             engine::Vec2 position = {0, 0}, engine::Vec2 size = {200, 100}) {
    engine::RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, position, size);
    auto* b = rt->gameObject().AddComponent<engine::Button>();
    rt->gameObject().AddComponent<engine::Image>();
    b->onClick().Subscribe([this, name] { clicks.push_back(name); });
    return b;
  }

  engine::Vec2 ScreenCentre() const {
    return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
  }
};
