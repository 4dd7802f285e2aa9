#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {

// What every agent of the traffic (car or pedestrian) shares: the two callbacks through which
// its driver talks to the agent's own components. The driver calls `onUpdate` once a physics
// step with what it does (steering -1..1, left negative; brake and throttle 0..1; whether the
// body is upside down) and asks `speedCallback` for the agent's speed in metres per second;
// without one it uses the speed of the body along its nose. Both are set once by a component of
// the agent, usually when it starts; the driver never allocates per step.
class TrafficAgent : public Behaviour {
 public:
  using UpdateCallback =
      std::function<void(float steering, float brake, float throttle, bool isUpSideDown)>;
  using SpeedCallback = std::function<float()>;

  UpdateCallback onUpdate;
  SpeedCallback speedCallback;

 protected:
  // Calls onUpdate when it is set.
  void Report(float steering, float brake, float throttle, bool isUpSideDown) const {
    if (onUpdate) onUpdate(steering, brake, throttle, isUpSideDown);
  }
};

}  // namespace engine
