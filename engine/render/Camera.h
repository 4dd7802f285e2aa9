#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace engine {

// A perspective view along the object's +Z. Screen points are in pixels from the lower-left
// corner of the screen, with z the distance in front of the camera along its forward axis
// (negative behind it). The aspect follows the screen until one is set.
class Camera : public Behaviour {
 public:
  // Vertical field of view in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void fieldOfView(float degrees);
  float nearClipPlane() const { return near_; }
  void nearClipPlane(float v) { near_ = v; }
  float farClipPlane() const { return far_; }
  void farClipPlane(float v) { far_ = v; }
  Color backgroundColor() const { return background_; }
  void backgroundColor(const Color& c) { background_ = c; }
  // Cameras draw in increasing depth order; a later one draws over an earlier one.
  float depth() const { return depth_; }
  void depth(float v) { depth_ = v; }

  // Width over height.
  float aspect() const;
  void aspect(float value);
  void ResetAspect() { aspect_ = 0.0f; }
  int pixelWidth() const;
  int pixelHeight() const;

  Vec3 WorldToScreenPoint(const Vec3& world) const;
  // Viewport points run from (0, 0) at the lower left to (1, 1) at the upper right.
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  // From the near plane through the screen point, away from the camera.
  Ray ScreenPointToRay(const Vec3& screen) const;

  // The first enabled camera on an active object tagged "MainCamera"; none without one.
  static Camera* main();
  // Every enabled camera on an active object, in drawing order (depth, then creation).
  static std::vector<Camera*> allCameras();

 private:
  // Half extents of the view at one metre in front of the camera.
  Vec2 HalfExtentAtUnitDistance() const;

  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Color background_{0.19f, 0.30f, 0.47f, 0.0f};
  float depth_ = 0.0f;
  float aspect_ = 0.0f;  // 0: follow the screen
};

}  // namespace engine
