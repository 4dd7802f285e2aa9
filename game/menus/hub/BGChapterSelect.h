#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

// Sizes the hub's background for wide screens (an aspect of 2 or more) or for the others.
class BGChapterSelect : public engine::Behaviour {
 public:
  engine::Vec2 normalSize{1280.0f, 720.0f};
  engine::Vec2 wideSize{1560.0f, 720.0f};

  void Start() override;
};

}  // namespace game
