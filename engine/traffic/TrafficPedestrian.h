#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/traffic/TrafficAgent.h"

namespace engine {

class Collider;
class Rigidbody;
class LaneNetwork;

// A pedestrian of the traffic, on the rigid body of its object: it walks a walkway lane of a
// lane network at the lane's pace and turns onto the next walkway at its end (a crossing is a
// walkway across a road; a walkway that leads nowhere is where it stands). It keeps its distance
// to whoever walks ahead, waits inside an active trigger volume tagged "Stop" like a car does,
// and stays upright. Its driver reports to onUpdate every physics step; the body moves at the
// driver's pace times (throttle - brake). A traffic car that stands does not hold it up: the cars
// give way to the walkers, so one standing may be waiting for it. Pushed off its walkway, it
// heads back onto it.
class TrafficPedestrian : public TrafficAgent {
 public:
  static constexpr const char* kStopTag = "Stop";
  // Metres kept to whatever is ahead.
  static constexpr float kGap = 1.2f;

  // Picks among the walkways a junction offers, so that the same seed walks the same route.
  unsigned routeSeed = 1;

  // Places the pedestrian at `distance` along `lane` of `network`, facing along it. A lane that
  // is not a walkway is refused with a warning.
  void PlaceOnLane(LaneNetwork& network, int lane, float distance);
  int lane() const { return lane_; }
  float distanceAlong() const { return along_; }
  // An active "Stop" volume holds it.
  bool waiting() const;
  // Every enabled pedestrian, for the cars that give way to them; the list is kept in place, so
  // reading it allocates nothing.
  static const std::vector<Ref<TrafficPedestrian>>& Walking();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  int PickNext();
  bool Blocked(const Vec3& dir) const;

  Ref<Rigidbody> body_;
  Ref<LaneNetwork> network_;
  int lane_ = -1;
  int next_ = -1;
  float along_ = 0.0f;
  unsigned route_ = 1;
  float pace_ = 0.0f;  // throttle - brake, eased
  std::vector<Ref<Collider>> volumes_;
};

}  // namespace engine
