#pragma once

namespace engine {

// Tyre force in newtons against slip in m/s: it rises from zero to `extremumValue` at
// `extremumSlip`, eases to `asymptoteValue` at `asymptoteSlip` and stays there; everything is
// scaled by `stiffness`. The value holds at the wheel's share of its car's weight and follows
// the load on the wheel.
struct WheelFrictionCurve {
  float extremumSlip = 1.0f;
  float extremumValue = 20000.0f;
  float asymptoteSlip = 2.0f;
  float asymptoteValue = 10000.0f;
  float stiffness = 1.0f;

  // Force for a slip of either sign, with the slip's sign.
  float Evaluate(float slip) const;
};

// The suspension: `spring` (N/m) and `damper` (N·s/m) act about the rest point
// `targetPosition` (0 fully extended, 1 fully compressed), where the wheel carries its share of
// the car's weight.
struct JointSpring {
  float spring = 35000.0f;
  float damper = 4500.0f;
  float targetPosition = 0.5f;
};

}  // namespace engine
