#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// The garage's turntable on the main camera: a drag spins the platform (or orbits the camera
// round the target), and a flick runs down slowly once the pointer lifts. A drag in the bottom
// fifth of the screen, where the buttons are, does not turn it.
class MouseOrbitImproved : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  // Every car the garage spawns is parented here.
  engine::Ref<engine::Transform> garageBaseObject;
  float distance = 5.0f;
  float xSpeed = 120.0f;
  float ySpeed = 120.0f;
  float yMinLimit = -20.0f;
  float yMaxLimit = 80.0f;
  float distanceMin = 0.5f;
  float distanceMax = 15.0f;
  engine::Ref<engine::Rigidbody> rigidbody;
  float x = 0.0f;
  float y = 0.0f;
  bool canRotate = false;
  engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Transform> center;
  engine::Ref<engine::Transform> rotationCenter;
  bool rotatePlatform = true;
  engine::Ref<engine::Transform> platform;
  engine::Vec2 delta{0.0f};
  engine::Vec2 lastPos{0.0f};
  engine::Vec3 negDistance{0.0f};
  engine::Vec3 position{0.0f};
  engine::Vec3 originalPos{0.0f};
  engine::Vec3 originalRot{0.0f};

  void Start() override;
  void Update() override;

  void ResetPos();
  static float ClampAngle(float angle, float min, float max);

  // One frame of the drag with the pointer state given, for the frame step and its tests.
  void Step(bool pressed, bool held, bool released, engine::Vec2 pointer, float screenHeight,
            float dt);
};

}  // namespace game
