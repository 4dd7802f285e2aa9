#pragma once

#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace engine {

// Scene-wide drawing settings of the current world. The ambient light and the fog belong to the
// scene that was active when they were set: once that scene is unloaded (a scene loaded alone
// replaces it), they are back to their defaults, the day look. Set with no scene loaded, they
// hold for the world's life.
class RenderSettings : public WorldModule {
 public:
  // How fast lens flares fade in and out when their light is hidden or shown (per second).
  static float flareFadeSpeed() { return World::Current().Module<RenderSettings>().flareFade_; }
  static void flareFadeSpeed(float v) { World::Current().Module<RenderSettings>().flareFade_ = v; }

  // The light every surface gets from all round, on top of the lights (alpha unused).
  static Color ambientLight() { return Current().ambient; }
  static void ambientLight(const Color& c) { Own().ambient = c; }
  // Linear fog by distance from the camera: none before the start, all fog colour from the end.
  static bool fog() { return Current().fog; }
  static void fog(bool on) { Own().fog = on; }
  static Color fogColor() { return Current().fogColor; }
  static void fogColor(const Color& c) { Own().fogColor = c; }
  static float fogStartDistance() { return Current().fogStart; }
  static void fogStartDistance(float metres) { Own().fogStart = metres; }
  static float fogEndDistance() { return Current().fogEnd; }
  static void fogEndDistance(float metres) { Own().fogEnd = metres; }

 private:
  struct Look {
    Color ambient{0.42f, 0.42f, 0.42f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
  };
  static Look& Current();
  static Look& Own();

  float flareFade_ = 3.0f;
  Look look_;
  int owner_ = -1;  // the handle of the scene the look belongs to; -1 for none
};

}  // namespace engine
