#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct Impl;
struct BodyRec;
}  // namespace physics_detail

// Axes a body may not move along or turn about (world axes), combinable with |.
struct RigidbodyConstraints {
  enum : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
  };
};

// A body the simulation moves: its object's transform follows it after every fixed step, and a
// transform set by code moves the body at the next step. Its colliders are those on its object
// and below it down to the next body. Drag is a damping of the velocity by 1 / (1 + drag x dt)
// a step, so any drag (250 holds a car) slows without ever reversing or adding energy.
// A kinematic body reads zero velocity; it follows MovePosition and its transform, pushes
// dynamic bodies and still triggers. Spin is held to 7 rad/s after every step. A setter given a
// NaN or infinite value logs a warning and keeps the old value, so no such value reaches the
// simulation.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void mass(float value);
  float drag() const { return drag_; }
  void drag(float value);
  float angularDrag() const { return angularDrag_; }
  void angularDrag(float value);
  bool useGravity() const { return useGravity_; }
  void useGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void isKinematic(bool value);
  int constraints() const { return constraints_; }
  void constraints(int value);

  Vec3 velocity() const;
  void velocity(const Vec3& v);
  Vec3 angularVelocity() const;  // world axes, rad/s
  void angularVelocity(const Vec3& w);
  float speed() const { return glm::length(velocity()); }

  // In the object's rotated frame, metres (unscaled). Until set, the volume-weighted centre of
  // the body's colliders; can be set at any step.
  Vec3 centerOfMass() const;
  void centerOfMass(const Vec3& local);
  Vec3 worldCenterOfMass() const;

  // The body's pose (its object's pose as of the last step or teleport).
  Vec3 position() const;
  Quat rotation() const;
  // Kinematic: moves there during the next step (pushing what is in the way). Dynamic: placed
  // there at the next step, keeping its velocity.
  void MovePosition(const Vec3& p);

  // Newtons, acting over the next step.
  void AddForce(const Vec3& force);
  void AddRelativeForce(const Vec3& localForce);  // in the object's rotated frame
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Impl;
  void Changed();  // a setting the library holds changed
  bool Usable(const Vec3& v, const char* what) const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraints::None;
  bool autoCenterOfMass_ = true;
  Vec3 centerOfMass_{0.0f};
  physics_detail::BodyRec* rec_ = nullptr;
};

}  // namespace engine
