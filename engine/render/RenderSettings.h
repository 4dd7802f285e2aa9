#pragma once

#include "engine/core/World.h"

namespace engine {

// Scene-wide drawing settings of the current world.
class RenderSettings : public WorldModule {
 public:
  // How fast lens flares fade in and out when their light is hidden or shown (per second).
  static float flareFadeSpeed() { return World::Current().Module<RenderSettings>().flareFade_; }
  static void flareFadeSpeed(float v) { World::Current().Module<RenderSettings>().flareFade_ = v; }

 private:
  float flareFade_ = 3.0f;
};

}  // namespace engine
