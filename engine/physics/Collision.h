#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class GameObject;

// One point where two solid colliders touch, seen from the receiving side: the normal points
// from the other collider towards this one; separation is negative while they overlap.
struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float separation = 0.0f;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What a collision callback receives: the other side of the contact, where the two touch and
// how fast the other side moved relative to the receiving one at the contact just before the
// step (so an impact reports its closing speed, not the speed left after it).
struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's body, none when it is static
  Vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;

  // The other collider's object, null once it is gone.
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
