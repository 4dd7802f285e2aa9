#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// Where a wheel touches the ground, as of the last step. Slips are in m/s: forward slip is the
// ground's speed past the tyre's rolling speed (positive while braking, negative while the
// wheel spins up), sideways slip the tyre's sliding speed to its right.
struct WheelHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  Vec3 forwardDir{0.0f};
  Vec3 sidewaysDir{0.0f};
  float force = 0.0f;  // the suspension's push, N
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
  Ref<Collider> collider;
};

}  // namespace engine
