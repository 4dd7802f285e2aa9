#pragma once

#include "engine/physics/WheelFrictionCurve.h"

namespace engine::physics_detail {

// One wheel's spin and tyre forces over one step, from the state before it. The tyre is solved
// implicitly: each force is the one that, applied over the step to the wheel's share of the car
// (and, forwards, to the wheel's spin), leaves the slip the friction curve asks for at that
// slip. So a stiff curve grips without ever overshooting into the other direction.
struct TyreInput {
  float omega = 0.0f;  // spin before the step, rad/s
  float radius = 0.5f;
  float inertia = 1.0f;
  float motorTorque = 0.0f;
  float brakeTorque = 0.0f;
  float forwardSpeed = 0.0f;   // ground past the contact along the wheel's heading
  float sidewaysSpeed = 0.0f;  // ... and to its right
  float mass = 1.0f;           // the wheel's share of its car
  float load = 1.0f;           // the suspension's push over the share's weight
  float dt = 0.02f;
  WheelFrictionCurve forward;
  WheelFrictionCurve sideways;
};

struct TyreOutput {
  float omega = 0.0f;
  float forwardForce = 0.0f;   // on the car along the heading
  float sidewaysForce = 0.0f;  // on the car to the right
  float forwardSlip = 0.0f;    // ground speed past the rolling speed after the step
  float sidewaysSlip = 0.0f;   // sliding speed to the right after the step
};

TyreOutput SolveTyre(const TyreInput& in);

// The slip x with x + curve(x) x scale x kInverse = slip, of the same sign and no larger.
float ImplicitSlip(float slip, float kInverse, const WheelFrictionCurve& curve, float scale);

}  // namespace engine::physics_detail
