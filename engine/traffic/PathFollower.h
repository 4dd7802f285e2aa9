#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;
class Transform;

// Moves its object along a path and faces it along the path; disabling the component stops it
// where it is, enabling it again goes on from there. A spline path runs a smooth curve through
// its points (Catmull-Rom); a waypoint path runs straight from point to point.
//
// The speed value is the time in seconds one lap of the path takes, so a larger value is
// slower. It can be read and changed while the follower runs; a change keeps the place on the
// path. A body on the object is moved kinematically.
class PathFollower : public Behaviour {
 public:
  enum class Shape { Spline, Waypoints };
  Shape shape = Shape::Spline;
  bool loop = true;

  // The path's points in world space; or, when `waypoints` is not empty, those transforms.
  std::vector<Vec3> points;
  std::vector<Ref<Transform>> waypoints;

  float speed() const { return speed_; }
  // Seconds per lap, finite and above 0; anything else is refused with a warning.
  void ChangeSpeed(float value);
  // How far along the path the object is, 0 at the start and 1 at the end.
  float progress() const { return progress_; }

  void Start() override;
  void Update() override;

 private:
  bool Gather();
  void Rebuild();
  // Position and direction of travel at a distance along the path.
  void Sample(float distance, Vec3& position, Vec3& direction) const;

  float speed_ = 10.0f;
  float progress_ = 0.0f;
  Ref<Rigidbody> body_;
  bool warned_ = false;
  // The control points of this frame and those the length table was built from; both keep
  // their capacity, so a still path costs no allocation per frame.
  std::vector<Vec3> controls_;
  std::vector<Vec3> builtFrom_;
  Shape builtShape_ = Shape::Spline;
  bool builtLoop_ = true;
  // Arc length at evenly spaced curve parameters, for travel at an even pace along the curve.
  std::vector<float> lengths_;
};

}  // namespace engine
