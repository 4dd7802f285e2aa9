#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// Drives the player's car as a player would: the pedals through the car's pedal operations and
// the steering through the HUD's arrow-button value, one 30 fps frame at a time. It keeps the
// car on a lane running north (+z) while it goes forward or backs up, and brings it to rest.
class Driver {
 public:
  static constexpr float kDt = 1.0f / 30.0f;

  Driver(TestWorld& tw, game::GameManager& gm) : tw_(tw), gm_(gm) {
    gm_.currentDriveLocal = game::AllDrivesLocal::BUTTONS;
  }

  game::VehicleControl& car() const { return *gm_.myCar; }
  engine::Vec3 position() const { return car().transform().position(); }
  // Speed along the car's nose (negative while backing up), m/s.
  float along() const {
    return engine::Vector3::Dot(gm_.myCarRigidbody->velocity(), car().transform().forward());
  }

  // Drives to stop with the car's centre at z = stopZ on the lane at x = laneX, forward or
  // backing up, facing north all the time; returns once `done` holds or `seconds` have passed.
  template <typename Done>
  bool DriveTo(float laneX, float stopZ, bool backwards, float seconds, Done done) {
    const int frames = static_cast<int>(seconds / kDt);
    for (int i = 0; i < frames; ++i) {
      if (done()) {
        Release();
        return true;
      }
      Frame(laneX, stopZ, backwards);
    }
    Release();
    return done();
  }

  // Holds the pedals still for a while.
  void Coast(float seconds) {
    Release();
    tw_.StepSeconds(seconds, kDt);
  }

  void Release() {
    car().CarAccelForward(0.0f);
    car().CarAccelBack(0.0f);
    Steer(0.0f);
  }

  // The steering value the car should get, through the arrow buttons' feed.
  void Steer(float value) {
    const float factor =
        10.0f * std::clamp(2.0f * kDt, 0.0f, 1.0f) *
        game::VornGameConstants::sensitivity[game::VornGameConstants::tiltSensitivity()];
    gm_.buttonSensitivity = value / factor;
  }

  void Frame(float laneX, float stopZ, bool backwards) {
    const engine::Vec3 p = position();
    const engine::Vec3 fwd = car().transform().forward();
    const float yaw = std::atan2(fwd.x, fwd.z);
    const float offLane = p.x - laneX;
    const float v = along();
    // Steering: towards the lane, then along it; backing up turns the other way.
    const float dir = backwards ? -1.0f : 1.0f;
    const float wantYaw = std::clamp(-dir * 0.12f * offLane, -0.3f, 0.3f);
    Steer(std::clamp(dir * 2.0f * (wantYaw - yaw), -0.6f, 0.6f));

    // Pedals: a target speed that falls to zero at the stopping point.
    const float left = (stopZ - p.z) * dir;
    const float speed = v * dir;
    const float target = left <= 0.15f ? 0.0f : std::min(kCruise, 0.9f * std::sqrt(left));
    if (speed < target - 0.2f) {
      if (backwards) {
        car().CarAccelForward(0.0f);
        car().CarAccelBack(-kThrottle);  // the automatic box backs up on the brake pedal
      } else {
        car().CarAccelBack(0.0f);
        car().CarAccelForward(kThrottle);
      }
    } else if (!backwards && speed > target + 0.8f && speed > kNoReverseShift) {
      car().CarAccelForward(0.0f);
      car().CarAccelBack(-0.5f);
    } else {
      car().CarAccelForward(0.0f);
      car().CarAccelBack(0.0f);
    }
    tw_.Step(1, kDt);
  }

 private:
  static constexpr float kCruise = 5.0f;
  static constexpr float kThrottle = 0.04f;
  // Below 5 speed units (1.85 m/s) the brake pedal puts the automatic box into reverse.
  static constexpr float kNoReverseShift = 2.2f;

  TestWorld& tw_;
  game::GameManager& gm_;
};

}  // namespace testing_support
