#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct Impl;
struct ColliderRec;
}  // namespace physics_detail

// A solid or trigger volume of its object. It belongs to the nearest rigid body on its object
// or above it (the body moves it and it shapes the body's collisions); without one it is
// static. The object's layer and tag are the collider's. It judges only while it is enabled
// and its object active: disabling it forgets its contacts and trigger overlaps without exit
// callbacks.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool value);
  // The rigid body this collider belongs to, none when static or not judging.
  Rigidbody* attachedRigidbody() const;

  virtual ColliderShape Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Subclasses call this whenever a property of their shape changes.
  void ShapeChanged();
  // Setters check their value with these: false, with a warning naming the object, when it is
  // unusable, and the setter then keeps its old value.
  bool Finite(const char* what, const Vec3& v) const;
  bool Size(const char* what, const Vec3& v) const;                // finite, every axis above 0
  bool Length(const char* what, float v, bool zeroAllowed) const;  // finite, above (or at) 0
  bool Axis(int axis) const;                                       // 0, 1 or 2

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Impl;
  bool isTrigger_ = false;
  physics_detail::ColliderRec* rec_ = nullptr;
};

}  // namespace engine
