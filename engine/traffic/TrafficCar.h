#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/traffic/TrafficAgent.h"

namespace engine {

class Collider;
class Rigidbody;

// A car of the traffic, on the rigid body of its object: it drives straight along its nose at
// its cruise speed on the flat roads of our cities (its body keeps its height and stays upright,
// so only forces along the road move it), and is held while its stop flag is set or while it is
// inside an active trigger volume tagged "Stop".
//
// Being held brings the car to rest at once and damps it (drag 20, angular drag 2); being let go
// starts it from rest with the driving drag (0.1, 0.05). Entering a "Stop" volume sets the stop
// flag and leaving the last one clears it; a volume that is hidden, disabled or destroyed counts
// as left at the next physics step, since hiding reports no exit. Whoever clears the flag of a
// car that is still inside an active "Stop" volume leaves it held there until the volume goes.
class TrafficCar : public TrafficAgent {
 public:
  static constexpr const char* kStopTag = "Stop";
  // How long Stop() holds a car.
  static constexpr float kStopSeconds = 2.0f;

  // Metres per second along the nose. A negative or non-finite value is refused with a warning.
  float cruiseSpeed() const { return cruiseSpeed_; }
  void cruiseSpeed(float value);
  // Metres per second squared, speeding up and slowing down. Must be above 0.
  float acceleration() const { return acceleration_; }
  void acceleration(float value);

  bool stopFlag() const { return stopFlag_; }
  // Setting the flag holds the car until it is cleared; clearing it also ends a Stop() early.
  void stopFlag(bool value);
  // Holds the car for kStopSeconds (from the latest call), then it drives on.
  void Stop();
  // The flag is set or an active "Stop" volume holds the car.
  bool held() const;
  // The active "Stop" volumes the car's colliders are inside, each once.
  std::vector<Collider*> StopVolumes() const;

  // Every traffic car of the loaded scenes, hidden ones too, in creation order.
  static std::vector<TrafficCar*> All();

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  static bool IsStopVolume(const Collider& c);
  static bool Judging(const Ref<Collider>& c);
  // Drops volumes that stopped judging; true when that left the car outside every volume.
  bool ForgetGoneVolumes();
  // Applies a change between held and driving.
  void Refresh();
  void Drive(float dt);

  float cruiseSpeed_ = 8.0f;
  float acceleration_ = 3.0f;
  bool stopFlag_ = false;
  bool holding_ = false;
  Ref<Rigidbody> body_;
  // One entry per own collider inside a volume, as the enters and exits come.
  std::vector<Ref<Collider>> volumes_;
};

}  // namespace engine
