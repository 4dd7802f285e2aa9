#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/traffic/TrafficAgent.h"

namespace engine {

class Collider;
class LaneNetwork;
class Rigidbody;

// A car of the traffic, on the rigid body of its object: without a lane it drives straight along
// its nose at its cruise speed on the flat roads of our cities (its body keeps its height and stays
// upright, so only forces along the road move it), and is held while its stop flag is set or while
// it is inside an active trigger volume tagged "Stop" that it met front first.
//
// Being held brings the car to rest at once and damps it (drag 20, angular drag 2); being let go
// starts it from rest with the driving drag (0.1, 0.05). Entering a "Stop" volume sets the stop
// flag and leaving the last one clears it; a volume that is hidden, disabled or destroyed counts
// as left at the next physics step, since hiding reports no exit. Whoever clears the flag of a
// car that is still inside an active "Stop" volume leaves it held there until the volume goes.
// A car whose front is already past a volume's far side when the two meet (the volume was shown,
// or the car came in, with the car on its way out, over the line) is not held by it and drives
// on out, so that it does not stand across the way the volume keeps clear.
//
// Placed on a lane, its object rides along the lane's points (they give its height), at the
// lane's speed, slowing for bends; at the lane's end it goes on to one of the lanes it leads on
// to (chosen by its route seed; a lane that leads nowhere is the end of the road, where it
// stops). Near the end of its lane it gives way, its front short of the lane's end, to the
// leading car of every other lane that leads into the same junction (shares a successor with
// its lane) when that lane has a higher priority, or the same one and that car came first; a
// leading car that is held claims nothing, so a red light hands the junction over, and one that
// was too near to stop when it had the way goes through. Every car keeps `minGap` to anything
// solid ahead (a ray cast along its nose from its centre of mass): another car, a pedestrian,
// the player's car. It also keeps `minGap` short of a pedestrian in the strip its body sweeps
// ahead, or one walking into that strip before the car would get there, so that it stops for a
// walker on a crossing rather than pushing it. Its driver reports to onUpdate every physics step,
// held or not (then all brake), and takes the agent's speed from speedCallback when there is one.
class TrafficCar : public TrafficAgent {
 public:
  static constexpr const char* kStopTag = "Stop";
  // How long Stop() holds a car.
  static constexpr float kStopSeconds = 2.0f;

  // Metres per second along the nose. A negative or non-finite value is refused with a warning.
  float cruiseSpeed() const { return cruiseSpeed_; }
  void cruiseSpeed(float value);
  // Metres per second squared when speeding up; it slows down 2.5 times as hard. Must be
  // above 0.
  float acceleration() const { return acceleration_; }
  void acceleration(float value);

  bool stopFlag() const { return stopFlag_; }
  // Setting the flag holds the car until it is cleared; clearing it also ends a Stop() early.
  void stopFlag(bool value);
  // Holds the car for kStopSeconds (from the latest call), then it drives on.
  void Stop();
  // Metres kept to anything solid ahead when at rest; finite and 0 or more.
  float minGap() const { return minGap_; }
  void minGap(float value);
  // Picks among the lanes a junction offers, so that the same seed drives the same route.
  unsigned routeSeed = 1;

  // Puts the car at `distance` along `lane` of `network`, facing along it, at rest and not
  // held; from then on it follows the lanes. A bad lane is refused with a warning.
  void PlaceOnLane(LaneNetwork& network, int lane, float distance);
  // The lane it follows, or -1 when it drives along its nose (never placed, or its network
  // went with its scene).
  int lane() const { return network_ ? lane_ : -1; }
  float distanceAlong() const { return along_; }
  LaneNetwork* network() const;

  // The flag is set or an active "Stop" volume holds the car.
  bool held() const;
  // The active "Stop" volumes that hold the car, each once.
  std::vector<Collider*> StopVolumes() const;

  // Every traffic car of the loaded scenes, hidden ones too, in creation order.
  static std::vector<TrafficCar*> All();

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // A trigger tagged "Stop", which holds the traffic while it is active.
  static bool IsStopVolume(const Collider& c);
  // The collider is there and judging: not destroyed or going, active and enabled. A hidden
  // volume reports no exit, so the traffic asks this of the volumes it is inside.
  static bool Judging(const Ref<Collider>& c);

 private:
  // Its front was past the far side of `volume` along its nose when the two met.
  bool Beyond(const Collider& volume) const;
  // Some volume it is inside holds it (judging or not).
  bool Holding() const;
  // Drops volumes that stopped judging; true when that left no volume holding the car.
  bool ForgetGoneVolumes();
  // Applies a change between held and driving.
  void Refresh();
  void Drive(float dt);
  // Moves along the lane as the body went, onto the next lane past the end.
  void FollowLane();
  int PickNext();
  Vec3 PointAhead(float distance) const;
  bool MustGiveWay(float speed, float brakeRate);
  // The free run ahead along the nose to the nearest solid collider not of this car.
  float ClearAhead(const Vec3& nose, float look) const;
  // The same to the nearest pedestrian in the strip the car sweeps ahead, or stepping into it
  // before the car gets there.
  float WalkerAhead(const Vec3& nose, float speed, float look) const;
  // How far its box colliders reach from its centre along `axis` (0 without any).
  float Extent(const Vec3& axis) const;
  // Half its length ahead of its centre and half its width, from its box colliders.
  void MeasureBody();

  float cruiseSpeed_ = 8.0f;
  float acceleration_ = 3.0f;
  bool stopFlag_ = false;
  bool holding_ = false;
  float minGap_ = 3.0f;
  Ref<Rigidbody> body_;
  Ref<LaneNetwork> network_;
  int lane_ = -1;
  int next_ = -1;
  float along_ = 0.0f;
  unsigned route_ = 1;
  float front_ = 2.0f;
  float halfWidth_ = 1.0f;
  // When the car came near the end of its lane (fixed time), or below 0 while it is not.
  float arrived_ = -1.0f;
  // Too near the junction to stop when it was free: it goes through.
  bool committed_ = false;
  uint64_t order_ = 0;  // creation order among the cars on lanes, for ties
  // One entry per own collider inside a volume, as the enters and exits come; whether the
  // volume holds the car is settled when the car meets it.
  struct InVolume {
    Ref<Collider> volume;
    bool holds = true;
  };
  std::vector<InVolume> volumes_;
};

}  // namespace engine
