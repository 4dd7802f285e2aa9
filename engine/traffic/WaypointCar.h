#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Rigidbody;
class Transform;

// An ordered list of waypoints: the given transforms, or else the children of its object in
// their order.
class WaypointContainer : public Behaviour {
 public:
  std::vector<Ref<Transform>> waypoints;

  // The waypoints as the car follows them.
  std::vector<Transform*> Waypoints() const;
  int Count() const;
  // The waypoint at an index of Waypoints(), without building the list; none out of range.
  Transform* At(int index) const;
};

// A car that drives its rigid body through the waypoints of its container, once, in order.
// While it is enabled it sets its motor input (0..1) every physics step and steers towards the
// next waypoint; a waypoint counts as passed within `passRadius`. Disabled, it does nothing: the
// body rolls on or stands as whoever disabled it left it. After the last waypoint it brakes to a
// stand.
class WaypointCar : public Behaviour {
 public:
  Ref<WaypointContainer> waypointContainer;
  float topSpeed = 10.0f;     // metres per second
  float passRadius = 3.0f;    // metres
  float motorInput = 0.0f;    // written by the car while enabled; others may set it
  float acceleration = 4.0f;  // m/s² at full motor input
  float braking = 8.0f;       // m/s² after the last waypoint
  float turnRate = 90.0f;     // degrees per second at most

  int waypointsPassed() const { return passed_; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  Ref<Rigidbody> body_;
  int passed_ = 0;
  bool warned_ = false;
};

}  // namespace engine
