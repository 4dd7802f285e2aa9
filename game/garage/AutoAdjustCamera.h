#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace game {

// Frames the garage car from its measured bounds instead of a preset: the camera backs off
// until a body of the car's aspect fills the view with the car's margin, and its rig rises to
// the car's height. Without a car to measure (or with nothing in the carousel) it leaves the
// camera where it is.
class AutoAdjustCamera : public engine::Behaviour {
 public:
  inline static engine::Ref<AutoAdjustCamera> instance;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { instance.reset(); }};
  static constexpr float _targetVehicleLength = 8.8f;

  float distance = 0.0f;
  float distanceMultiplier = 1.0f;
  float height = 0.0f;
  engine::Ref<engine::Camera> cam;
  float rotationFactor = 1.0f;
  std::array<engine::Vec3, 8> pts{};
  engine::Vec3 InitialCamRot{0.0f};
  float minAspect = 2.0f;
  float maxAspect = 2.5f;
  float CamAspect = 1.0f;
  float margin = 1.0f;
  float heightFactor = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // One framing step; false (nothing moved) when there is nothing to frame.
  bool Frame(float dt);
};

}  // namespace game
