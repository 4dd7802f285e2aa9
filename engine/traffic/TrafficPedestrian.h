#pragma once

#include "engine/core/Ref.h"
#include "engine/traffic/TrafficAgent.h"

namespace engine {

class Rigidbody;
class LaneNetwork;

// A pedestrian of the traffic, on the rigid body of its object: it walks a walkway lane of a
// lane network at the lane's pace and turns onto the next walkway at its end (a crossing is a
// walkway across a road). It keeps its distance to whoever walks ahead, waits inside an active
// trigger volume tagged "Stop" like a car does, and stays upright. Its driver reports to
// onUpdate every physics step; the body moves at the driver's pace times (throttle - brake).
class TrafficPedestrian : public TrafficAgent {
 public:
  // Places the pedestrian at `distance` along `lane` of `network`, facing along it.
  void PlaceOnLane(LaneNetwork& network, int lane, float distance);
  int lane() const { return lane_; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  Ref<Rigidbody> body_;
  Ref<LaneNetwork> network_;
  int lane_ = -1;
  float along_ = 0.0f;
};

}  // namespace engine
