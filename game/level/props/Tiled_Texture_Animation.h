#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Material;
}

namespace game {

// Plays a sprite sheet of _uvTieX x _uvTieY cells on its renderer's "_MainTex" at _fps frames
// a second: every frame once, then over and over from mLoopStartFrame.
class Tiled_Texture_Animation : public engine::Behaviour {
 public:
  int _uvTieX = 1;
  int _uvTieY = 1;
  float _fps = 10.0f;
  float mWaitBeforeStart = 0.0f;
  int mLoopStartFrame = 3;

  void Start() override;
  void Update() override;

  // The frame the next tick shows.
  int nextFrame() const { return frame_; }

 private:
  std::shared_ptr<engine::Material> material_;
  engine::Vec2 cell_{1.0f, 1.0f};
  int frameCount_ = 1;
  int frame_ = 0;
  int lastTick_ = -1;
  float waited_ = 0.0f;
};

}  // namespace game
