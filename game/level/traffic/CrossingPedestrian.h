#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

// The crossing pedestrian: it stands at the kerb until the player's car reaches the road-side
// trigger, then walks straight ahead until a "Stop" volume ends its walk for good.
namespace game {

// On the pedestrian: its animation controller's bool "walking".
class PedestrianRoadSign : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> anim;

  void StartPedestrian();
  void StopPedestrin();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// On the road-side trigger: the player's car starts `myPedestrian` walking.
class PedestrianTrigger : public engine::Behaviour {
 public:
  engine::Ref<PedestrianRoadSign> myPedestrian;

  void OnTriggerEnter(engine::Collider& other) override;
};

// Walks its object along its own forward axis, except while its animation controller plays the
// standing state.
class MoveForward : public engine::Behaviour {
 public:
  // The id of the standing state in the pedestrian's animation controller.
  static constexpr int kStandingState = 533282942;

  float speed = 1.0f;  // metres per second
  engine::Ref<engine::Animator> anim;
  bool skippedFrame = false;

  void Start() override;
  void Update() override;
};

}  // namespace game
