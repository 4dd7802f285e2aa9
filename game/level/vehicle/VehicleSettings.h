#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/scene/Resources.h"

namespace engine {
class WheelCollider;
}

// The plain records a car template fills in for its VehicleControl. Defaults are the tuning a
// template gets when it gives none.
namespace game {

// Wheel models of the car and which axles drive.
struct ConnectWheel {
  bool frontWheelDrive = true;
  engine::Ref<engine::Transform> frontRight;
  engine::Ref<engine::Transform> frontLeft;
  bool backWheelDrive = true;
  engine::Ref<engine::Transform> backRight;
  engine::Ref<engine::Transform> backLeft;
};

// Size and suspension of every wheel collider.
struct WheelSetting {
  float Radius = 0.4f;
  float Weight = 1000.0f;  // wheel mass
  float Distance = 0.2f;   // suspension travel
};

struct CarWheels {
  ConnectWheel wheels;
  WheelSetting setting;
};

// A surface the wheels recognise by its tag, with its sounds and particle colour.
struct HitGround {
  std::string tag = "street";
  bool grounded = false;
  std::shared_ptr<engine::AudioClip> brakeSound;
  std::shared_ptr<engine::AudioClip> groundSound;
  engine::Color brakeColor{0.8f, 0.8f, 0.78f, 0.55f};  // light grey tyre smoke
};

struct CarSetting {
  bool showNormalGizmos = false;
  engine::Ref<engine::Transform> carSteer;  // steering-wheel model, optional
  std::vector<HitGround> hitGround;
  float springs = 25000.0f;
  float dampers = 1500.0f;
  float carPower = 120.0f;
  float shiftPower = 150.0f;
  float brakePower = 8000.0f;
  engine::Vec3 shiftCentre{0.0f, -0.8f, 0.0f};
  engine::Vec3 COMOffset{0.0f};
  float maxSteerAngle = 25.0f;  // degrees; the physics step rewrites it from the speed
  float shiftDownRPM = 1500.0f;
  float shiftUpRPM = 2500.0f;
  float idleRPM = 500.0f;
  float stiffness = 2.0f;
  bool automatic = true;
  std::vector<float> gears{-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};  // index 0 is reverse
};

struct CarParticles {
  engine::Template brakeParticlePerfab;  // wheel effect; none skips the particles
  std::vector<engine::Ref<engine::GameObject>> wheelParticle;
};

// One wheel as the controller drives it: the model it turns and the collider it reads.
struct WheelComponent {
  engine::Ref<engine::Transform> wheel;
  engine::Ref<engine::WheelCollider> collider;
  engine::Vec3 startPos{0.0f};
  float rotation = 0.0f;   // spin of the model, degrees
  float rotation2 = 0.0f;  // steer of the model, degrees
  float maxSteer = 0.0f;
  bool drive = false;
  float pos_y = 0.0f;  // resting local height of the collider object
};

}  // namespace game
