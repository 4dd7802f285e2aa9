#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;
namespace physics_detail {
struct Impl;
}

// The simulation of one world, on Bullet. Every fixed step it runs these phases in order:
//   1. forget what is being destroyed; take transforms moved by code into the bodies,
//   2. wheels: suspension and tyre forces onto their bodies,
//   3. one simulation step of exactly dt (no sub-steps: the same inputs give the same state),
//   4. poses back into the transforms of moving bodies,
//   5. trigger and collision pairs compared with the last step's, then their callbacks from that
//      snapshot; a callback whose colliders or receiver stopped judging meanwhile is dropped.
// Components register themselves while enabled; game code uses Physics:: and the components.
class PhysicsWorld : public WorldModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current world's physics, created on first use.
  static PhysicsWorld& Current() { return World::Current().Module<PhysicsWorld>(); }
  // Null when the current world has no physics yet (or no world exists).
  static PhysicsWorld* Find();

  void OnFixedStep(float dt) override;

  Vec3 gravity() const { return gravity_; }

  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
               bool queryTriggers, RaycastHit* hit);

  // Counts for tests and benchmarks.
  int bodyCount() const;
  int colliderCount() const;
  int pairCount() const;
  uint64_t stepCount() const { return steps_; }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class WheelCollider;

  void Add(Collider& c);
  void Remove(Collider& c);
  void Rebuild(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);
  void Rebuild(Rigidbody& rb);
  void Add(WheelCollider& w);
  void Remove(WheelCollider& w);

  std::unique_ptr<physics_detail::Impl> impl_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  uint64_t steps_ = 0;
};

}  // namespace engine
