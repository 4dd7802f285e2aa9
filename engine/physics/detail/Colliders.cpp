/*
 * Gives each registered collider a record and, where a shape can be built, a collision object tied
 * to the nearest body up the hierarchy, or to the static world when there is none. AddCollider
 * makes the record and Place fills it in; Unplace undoes Place, and RebuildCollider runs the two
 * in turn on the same record. Poses on a body are kept relative to it, so PlaceRiders can move its
 * colliders from the body's transform alone.
 */
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/Impl.h"

// Registration of colliders and where each sits in the library: static, trigger or a body's
// solid (a compound child plus the proxy that triggers and rays see).

namespace engine::physics_detail {

// ---------------------------------------------------------------------------------------------
// Poses.

Pose Impl::ColliderWorldPose(const Collider& c) const {
  const Transform& t = c.transform();
  return Pose{t.TransformPoint(c.rec_ ? c.rec_->center : Vec3(0.0f)), t.rotation(), t.lossyScale()};
}

// Takes out only the body's position and rotation; the scale stays in world terms, as the shape
// was built with it. With the body at (10, 0, 0) turned 90 degrees about Y, a collider at (10, 0,
// -2) comes out at (2, 0, 0).
Pose Impl::RelativePose(const BodyRec& b, const Pose& world) const {
  const Transform& t = b.rb->transform();
  const Quat inv = glm::inverse(t.rotation());
  return Pose{inv * (world.position - t.position()), glm::normalize(inv * world.rotation),
              world.scale};
}

btTransform Impl::BodyTransform(const BodyRec& b, const Vec3& position,
                                const Quat& rotation) const {
  // The library puts a body's origin at its centre of mass, so the local offset is rotated and
  // added; ChildTransform subtracts the same offset.
  return ToBt(position + rotation * b.com, rotation);
}

void Impl::PlaceRiders(BodyRec& b) {
  const btTransform& bodyTr = b.body->getWorldTransform();
  b.ridersAwake = b.body->isActive();
  const int state = b.ridersAwake ? ACTIVE_TAG : ISLAND_SLEEPING;
  for (ColliderRec* rec : b.colliders) {
    if (!rec->object) continue;
    rec->object->setWorldTransform(bodyTr * ChildTransform(b, *rec));
    rec->object->setActivationState(state);
    // The broadphase box has to follow the object moved by hand, or pairs and rays would be looked
    // up at its old place.
    world.updateSingleAabb(rec->object.get());
  }
}
// ---------------------------------------------------------------------------------------------
// Colliders.

BodyRec* Impl::NearestBody(Transform& t, const BodyRec* exclude) const {
  for (Transform* p = &t; p; p = p->parent()) {
    for (const auto& comp : p->gameObject().components()) {
      auto* rb = dynamic_cast<Rigidbody*>(comp.get());
      if (rb && rb->rec_ && rb->rec_ != exclude) return rb->rec_;
    }
  }
  return nullptr;
}

void Impl::Place(ColliderRec& rec, BodyRec* body) {
  Collider& c = *rec.collider;
  rec.body = body;
  // Attached before the shape is known, so a collider without a shape still belongs to its body.
  // The record must not be placed already, or it would be listed twice.
  if (body) body->colliders.push_back(&rec);
  const ColliderShape desc = c.Shape();
  // Must come before ColliderWorldPose, which reads the centre back through the collider's record.
  rec.center = desc.center;
  const Pose placed = ColliderWorldPose(c);
  std::string why;
  rec.shape = BuildShape(desc, placed.scale, body != nullptr, &why);
  if (!rec.shape.shape) {
    if (!rec.warned && !why.empty()) {
      Log::Warning("Collider on '{}' judges nothing: {}", c.gameObject().name(), why);
      rec.warned = true;
    }
    return;
  }
  rec.pose = body ? RelativePose(*body, placed) : placed;

  Role role;
  if (c.isTrigger()) {
    role = body ? Role::BodyTrigger : Role::StaticTrigger;
  } else {
    role = body ? Role::Proxy : Role::StaticSolid;
  }
  rec.tag = ObjectTag{role, &rec, body};
  rec.object = std::make_unique<btCollisionObject>();
  rec.object->setCollisionShape(rec.shape.shape.get());
  rec.object->setUserPointer(&rec.tag);
  int flags = 0;
  if (role == Role::StaticSolid || role == Role::StaticTrigger) {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  } else {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  // A proxy only reports; the push on a body's solids comes from its compound.
  if (role != Role::StaticSolid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rec.object->setCollisionFlags(flags);
  if (body) {
    rec.object->setWorldTransform(body->body->getWorldTransform() * ChildTransform(*body, rec));
  } else {
    rec.object->setWorldTransform(ToBt(placed.position, placed.rotation));
    rec.object->setActivationState(ISLAND_SLEEPING);
  }
  world.addCollisionObject(rec.object.get(), GroupOf(role, false), MaskOf(role, false));

  if (body && role == Role::Proxy) {
    body->children.push_back(&rec);
    RebuildCompound(*body);
  }
  if (body) PlaceRiders(*body);
}

void Impl::Unplace(ColliderRec& rec) {
  if (rec.object) {
    world.removeCollisionObject(rec.object.get());
    rec.object.reset();
  }
  if (BodyRec* b = rec.body) {
    EraseValue(b->colliders, &rec);
    if (std::find(b->children.begin(), b->children.end(), &rec) != b->children.end()) {
      EraseValue(b->children, &rec);
      RebuildCompound(*b);
    }
  }
  rec.childIndex = -1;
  // Dropped only after the object is gone and the compound rebuilt, since both refer to the shape
  // by raw pointer.
  rec.shape = ShapeHolder{};
  rec.body = nullptr;
}

void Impl::AddCollider(Collider& c) {
  if (c.rec_) return;
  auto rec = std::make_unique<ColliderRec>();
  rec->collider = &c;
  rec->serial = nextSerial++;
  ColliderRec* raw = rec.get();
  colliders.push_back(std::move(rec));
  c.rec_ = raw;
  Place(*raw, NearestBody(c.transform(), nullptr));
}

void Impl::RemoveCollider(Collider& c) {
  ColliderRec* rec = c.rec_;
  if (!rec) return;
  Unplace(*rec);
  // The remembered pairs point at this record, so they go before it is freed; they then produce no
  // exit event.
  ForgetPairs(rec->serial);
  c.rec_ = nullptr;
  std::erase_if(colliders, [rec](const std::unique_ptr<ColliderRec>& p) { return p.get() == rec; });
}

// Keeps the record, its serial and its body, so a contact that lasts through the rebuild continues
// as a stay.
void Impl::RebuildCollider(Collider& c) {
  ColliderRec* rec = c.rec_;
  if (!rec) return;
  BodyRec* body = rec->body;
  Unplace(*rec);
  rec->warned = false;
  Place(*rec, body);
}
}  // namespace engine::physics_detail
