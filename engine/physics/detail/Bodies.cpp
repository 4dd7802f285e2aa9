/*
 * Keeps Bullet's bodies matched to the Rigidbody and WheelCollider components. AddBody makes a
 * record with its library body and takes over the colliders and wheels below it; RemoveBody hands
 * them to the next body up before the record dies. RebuildCompound fits the shape and the centre
 * of mass to the children, then calls ApplyBodySettings because the inertia depends on both. A
 * Bullet body's origin is its centre of mass, so b.com must be up to date before BodyTransform or
 * ChildTransform is used.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/Impl.h"

// Registration of bodies and wheels: the library body of each, its compound and settings.

namespace engine::physics_detail {

namespace {
// Pairs of two parts of one body never reach the narrow phase.
struct PairFilter : btOverlapFilterCallback {
  // A custom callback replaces Bullet's own group and mask test, so that test is repeated first. A
  // body without shapes has group and mask 0 and fails it against everything.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
      return false;
    }
    const auto* ta = static_cast<const ObjectTag*>(
        static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
    const auto* tb = static_cast<const ObjectTag*>(
        static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
    // Two objects that both lack a body are not parts of the same one, so null must not count as a
    // match.
    return !(ta && tb && ta->body && ta->body == tb->body);
  }
};

// Visits the root first, then its children depth-first. It does not stop at nested bodies, so
// callers must check which body is nearest.
void ForEachInSubtree(Transform& root, const std::function<void(GameObject&)>& fn) {
  fn(root.gameObject());
  for (Transform* child : root.children()) ForEachInSubtree(*child, fn);
}

bool Alive(const Component& c) {
  return !c.destroyPending() && !c.gameObject().destroyPending() &&
         c.gameObject().activeInHierarchy();
}
}  // namespace
Impl::Impl() {
  filter = std::make_unique<PairFilter>();
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  world.setGravity(ToBt(gravity));
  // Static things keep the bounds they were given; only moving ones are refreshed each step.
  world.setForceUpdateAllAabbs(false);
}

// Components can outlive the simulation. Clearing their links makes a later Remove return early
// instead of reaching freed records.
Impl::~Impl() {
  for (auto& c : colliders) {
    if (c->object) world.removeCollisionObject(c->object.get());
    c->collider->rec_ = nullptr;
  }
  for (auto& b : bodies) {
    if (b->inWorld) world.removeRigidBody(b->body.get());
    b->rb->rec_ = nullptr;
  }
  for (WheelCollider* w : wheels) {
    w->body_ = nullptr;
    w->registered_ = false;
  }
}
// ---------------------------------------------------------------------------------------------
// Bodies.

void Impl::AddBodyToWorld(BodyRec& b) {
  // Bullet takes the group and mask only when a body is added, so a change of `empty` or
  // `kinematic` means removing the body and adding it again.
  const int group = b.empty ? 0 : GroupOf(Role::Body, b.kinematic);
  const int mask = b.empty ? 0 : MaskOf(Role::Body, b.kinematic);
  world.addRigidBody(b.body.get(), group, mask);
  b.inWorld = true;
}

void Impl::RemoveBodyFromWorld(BodyRec& b) {
  if (!b.inWorld) return;
  world.removeRigidBody(b.body.get());
  b.inWorld = false;
}

void Impl::RebuildCompound(BodyRec& b) {
  // Taking the last child each time leaves the others at their indices.
  while (b.compound.getNumChildShapes() > 0) {
    b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
  }
  if (b.rb->autoCenterOfMass_) {
    // The volume-weighted centre of the solids; the object's origin without any.
    Vec3 sum(0.0f);
    float volume = 0.0f;
    for (ColliderRec* rec : b.children) {
      sum += rec->pose.position * rec->shape.volume;
      volume += rec->shape.volume;
    }
    // Solids of volume 1 at x = 0 and volume 3 at x = 4 give x = 12 / 4 = 3.
    const Vec3 com = volume > 0.0f ? sum / volume : Vec3(0.0f);
    if (com != b.com) {
      // Keep the object where it is while the body's origin moves to the new centre.
      const Transform& t = b.rb->transform();
      b.com = com;
      const btTransform tr = BodyTransform(b, t.position(), t.rotation());
      b.body->setWorldTransform(tr);
      b.body->setInterpolationWorldTransform(tr);
    }
  }
  for (size_t i = 0; i < b.children.size(); ++i) {
    // SetCenterOfMass finds the child by this index later, so it must match the order of adding.
    b.children[i]->childIndex = static_cast<int>(i);
    b.compound.addChildShape(ChildTransform(b, *b.children[i]), b.children[i]->shape.shape.get());
  }
  const bool empty = b.children.empty();
  const bool reAdd = b.inWorld && empty != b.empty;
  // With the body already out of the world, ApplyBodySettings sees inWorld false and does not add
  // it back itself, so it is added just once, below.
  if (reAdd) RemoveBodyFromWorld(b);
  b.empty = empty;
  b.body->setCollisionShape(empty ? static_cast<btCollisionShape*>(&emptyShape) : &b.compound);
  ApplyBodySettings(b);
  if (reAdd) AddBodyToWorld(b);
  // The world refreshes bounds only for active bodies, so a sleeping one would keep its old box.
  if (b.inWorld) world.updateSingleAabb(b.body.get());
}

void Impl::ApplyBodySettings(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const bool kinematic = rb.isKinematic();
  const bool reAdd = b.inWorld && kinematic != b.kinematic;
  if (reAdd) RemoveBodyFromWorld(b);
  b.kinematic = kinematic;

  if (kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Zero mass means infinite mass to Bullet: contacts cannot push the body.
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Bullet's plain setter will not leave DISABLE_DEACTIVATION, so both directions force the
    // state.
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    const float mass = rb.mass();
    btVector3 inertia(mass / 6.0f, mass / 6.0f, mass / 6.0f);  // a unit cube without solids
    if (!b.children.empty()) b.compound.calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    // Only a body that was kinematic is reactivated; changing a setting does not wake a sleeping
    // dynamic body.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  body.updateInertiaTensor();
  // Without this flag, addRigidBody would overwrite the body's gravity with the world's, undoing
  // useGravity(false).
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Bullet turns the acceleration into a force using the current mass, so this has to come after
  // setMassProps.
  body.setGravity(rb.useGravity() && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
  // Drag is ours (ApplyDrag), so that any value stays stable.
  body.setDamping(0.0f, 0.0f);
  body.setSleepingThresholds(0.1f, 0.1f);

  const int k = rb.constraints();
  using C = RigidbodyConstraints;
  const btVector3 linear(k & C::FreezePositionX ? 0 : 1, k & C::FreezePositionY ? 0 : 1,
                         k & C::FreezePositionZ ? 0 : 1);
  const btVector3 angular(k & C::FreezeRotationX ? 0 : 1, k & C::FreezeRotationY ? 0 : 1,
                          k & C::FreezeRotationZ ? 0 : 1);
  body.setLinearFactor(linear);
  body.setAngularFactor(angular);
  // The factors only limit later forces and impulses, so motion already present on a frozen axis
  // is removed here. With FreezePositionY, (3, -2, 1) becomes (3, 0, 1).
  body.setLinearVelocity(body.getLinearVelocity() * linear);
  body.setAngularVelocity(body.getAngularVelocity() * angular);

  if (reAdd) AddBodyToWorld(b);
}

void Impl::SetCenterOfMass(BodyRec& b, const Vec3& com) {
  if (com == b.com) return;
  btRigidBody& body = *b.body;
  btTransform tr = body.getWorldTransform();
  // The centre is given in the object's frame, so its move is rotated into world axes.
  const Vec3 shift = FromBt(tr.getRotation()) * (com - b.com);
  // The object stays; the body's origin and the velocity of that point move with the centre.
  body.setLinearVelocity(body.getLinearVelocity() + body.getAngularVelocity().cross(ToBt(shift)));
  tr.setOrigin(tr.getOrigin() + ToBt(shift));
  body.setWorldTransform(tr);
  body.setInterpolationWorldTransform(tr);
  // Set before the loop, because ChildTransform places each child relative to the new centre. The
  // loop skips the bounds, which are then recalculated once for all children.
  b.com = com;
  for (ColliderRec* rec : b.children) {
    b.compound.updateChildTransform(rec->childIndex, ChildTransform(b, *rec), false);
  }
  b.compound.recalculateLocalAabb();
  if (b.inWorld) world.updateSingleAabb(&body);
  b.written = tr;
}

void Impl::AddBody(Rigidbody& rb) {
  if (rb.rec_) return;
  auto rec = std::make_unique<BodyRec>();
  // The record lives on the heap, so this reference and the pointers kept in the tag and in
  // rb.rec_ survive the move into `bodies` and the vector's growth.
  BodyRec& b = *rec;
  b.rb = &rb;
  b.serial = nextSerial++;
  b.tag = ObjectTag{Role::Body, nullptr, &b};
  b.com = rb.autoCenterOfMass_ ? Vec3(0.0f) : rb.centerOfMass_;
  const Transform& t = rb.transform();
  b.pose = Pose{t.position(), t.rotation(), Vec3(1.0f)};
  // The mass and inertia of 1 last only until ApplyBodySettings below.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &emptyShape, btVector3(1, 1, 1));
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b.tag);
  const btTransform tr = BodyTransform(b, b.pose.position, b.pose.rotation);
  b.body->setWorldTransform(tr);
  b.body->setInterpolationWorldTransform(tr);
  b.written = tr;
  rb.rec_ = &b;
  bodies.push_back(std::move(rec));
  ApplyBodySettings(b);
  AddBodyToWorld(b);

  // Colliders and wheels below now belong to this body, unless a nearer body holds them.
  ForEachInSubtree(rb.transform(), [&](GameObject& go) {
    for (Collider* c : go.GetComponents<Collider>()) {
      // Colliders that are not registered have no record and are passed over. The NearestBody test
      // leaves alone those under a body further down.
      if (c->rec_ && c->rec_->body != &b && NearestBody(c->transform(), nullptr) == &b) {
        Unplace(*c->rec_);
        Place(*c->rec_, &b);
      }
    }
    for (WheelCollider* w : go.GetComponents<WheelCollider>()) {
      if (w->registered_) ResolveWheelBody(*w, nullptr);
    }
  });
}

void Impl::RemoveBody(Rigidbody& rb) {
  BodyRec* b = rb.rec_;
  if (!b) return;
  // A copy, since moving colliders to another body may change the list being walked.
  const auto attached = b->colliders;
  for (ColliderRec* rec : attached) {
    // Passing b as the body to exclude matters, as it is still registered and would be found as
    // the nearest again.
    Unplace(*rec);
    // A collider that is going away too stays parked until its own removal.
    if (Alive(*rec->collider)) Place(*rec, NearestBody(rec->collider->transform(), b));
  }
  const auto riding = b->wheels;
  // Must run while rb.rec_ is still set: ResolveWheelBody reads the old body through it, and with
  // no other body above it would see null on both sides, return early and leave w.body_ pointing
  // at this one.
  for (WheelCollider* w : riding) ResolveWheelBody(*w, b);
  // The world keeps a raw pointer to the body, so it has to leave before the erase frees it.
  RemoveBodyFromWorld(*b);
  rb.rec_ = nullptr;
  std::erase_if(bodies, [b](const std::unique_ptr<BodyRec>& p) { return p.get() == b; });
}

// ---------------------------------------------------------------------------------------------
// Wheels.

void Impl::ResolveWheelBody(WheelCollider& w, const BodyRec* exclude) {
  BodyRec* now = w.body_ ? w.body_->rec_ : nullptr;
  BodyRec* next = NearestBody(w.transform(), exclude);
  if (now == next) return;
  if (now) EraseValue(now->wheels, &w);
  w.body_ = next ? next->rb : nullptr;
  // The last contact was made with the old body, so the wheel counts as airborne until a step
  // finds the ground again.
  w.grounded_ = false;
  if (next) next->wheels.push_back(&w);
}

void Impl::AddWheel(WheelCollider& w) {
  if (w.registered_) return;
  w.registered_ = true;
  wheels.push_back(&w);
  ResolveWheelBody(w, nullptr);
}

void Impl::RemoveWheel(WheelCollider& w) {
  if (!w.registered_) return;
  // The body has its own list of wheels, which would otherwise keep a pointer to a wheel that may
  // soon be gone.
  if (BodyRec* b = w.body_ ? w.body_->rec_ : nullptr) EraseValue(b->wheels, &w);
  EraseValue(wheels, &w);
  w.body_ = nullptr;
  w.registered_ = false;
  w.grounded_ = false;
}

}  // namespace engine::physics_detail
