#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/level/traffic/Locomotion.h"

namespace engine {
class Animator;
class Collider;
class PathFollower;
class Rigidbody;
}  // namespace engine

namespace game {

// A pedestrian of the traffic: its driver's throttle and steering become the walk of its
// "Locomotion" controller, and a hit by the player's car is judged here, once per impact, with
// the pedestrian held in place until the car has backed off. The car's colliders that touch
// together, and a car that bounces back into it within a second, make one impact.
class PedestrianController : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> anim;
  float speed = 0.0f;
  float direction = 0.0f;
  std::unique_ptr<Locomotion> locomotion;
  engine::Ref<engine::Rigidbody> body;
  // The path follower on the parent, when the pedestrian rides one.
  engine::Ref<engine::PathFollower> parentMove;
  // A hit ends the level, also in free drive and on an invincible car.
  bool instantGameOver = false;
  engine::Vec3 lastPosition{0.0f};
  engine::Ref<engine::Rigidbody> parentRigid;

  static constexpr float kHeldMass = 100000.0f;

  void OnAIUpdate(float steering, float brake, float throttle, bool isUpSideDown);
  float UpdateSpeed() const;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Hold();
  void Release();
  void JudgeHit();

  // The car's colliders touching the pedestrian: an impact lasts while any of them touches.
  std::vector<engine::Ref<engine::Collider>> carContacts_;
  float lastContactEnd_ = -1000.0f;
};

}  // namespace game
