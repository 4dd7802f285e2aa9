#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light source: directional lights shine along the object's +Z; point and spot lights reach
// `range` metres from the object, spot lights in a cone of `spotAngle` degrees round its +Z.
class Light : public Behaviour {
 public:
  LightType type() const { return type_; }
  void type(LightType t) { type_ = t; }
  float intensity() const { return intensity_; }
  void intensity(float v) { intensity_ = v < 0.0f ? 0.0f : v; }
  Color color() const { return color_; }
  void color(const Color& c) { color_ = c; }
  float range() const { return range_; }
  void range(float v) { range_ = v < 0.0f ? 0.0f : v; }
  // The whole width of a spot light's cone, in degrees (1 to 179).
  float spotAngle() const { return spotAngle_; }
  void spotAngle(float degrees) {
    spotAngle_ = degrees < 1.0f ? 1.0f : degrees > 179.0f ? 179.0f : degrees;
  }

 private:
  LightType type_ = LightType::Point;
  float intensity_ = 1.0f;
  Color color_ = Color::White();
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
};

}  // namespace engine
