#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/Impl.h"

// One fixed step, in the order PhysicsWorld.h states.

namespace engine::physics_detail {

namespace {
// Every body's spin is held to this after each step, so a hard knock cannot spin a car (or a
// crate) up without bound; the car tuning was made with it.
constexpr btScalar kMaxSpin = 7.0f;  // rad/s

bool Doomed(const Component& c) { return c.destroyPending() || c.gameObject().destroyPending(); }

bool SameTransform(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}
}  // namespace

void Impl::Step(float dt) {
  fixedDt = dt;
  DropDoomed();
  SyncFromTransforms();
  for (auto& b : bodies) {
    b->preLinear = b->body->getLinearVelocity();
    b->preAngular = b->body->getAngularVelocity();
  }
  StepWheels(dt);
  ApplyDrag(dt);
  // Exactly one step of dt: no sub-steps, no interpolation.
  world.stepSimulation(dt, 0, dt);
  WriteBack();
}

void Impl::DropDoomed() {
  // What is destroyed stops judging at once, even before the end of the frame removes it.
  std::vector<Collider*> doomedColliders;
  for (auto& c : colliders) {
    if (Doomed(*c->collider)) doomedColliders.push_back(c->collider);
  }
  for (Collider* c : doomedColliders) RemoveCollider(*c);
  std::vector<WheelCollider*> doomedWheels;
  for (WheelCollider* w : wheels) {
    if (Doomed(*w)) doomedWheels.push_back(w);
  }
  for (WheelCollider* w : doomedWheels) RemoveWheel(*w);
  std::vector<Rigidbody*> doomedBodies;
  for (auto& b : bodies) {
    if (Doomed(*b->rb)) doomedBodies.push_back(b->rb);
  }
  for (Rigidbody* rb : doomedBodies) RemoveBody(*rb);
}

void Impl::Teleport(BodyRec& b, const Vec3& position, const Quat& rotation, bool keepMotion) {
  btRigidBody& body = *b.body;
  const btTransform tr = BodyTransform(b, position, rotation);
  body.setWorldTransform(tr);
  body.setInterpolationWorldTransform(tr);
  if (!keepMotion) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
  if (!b.kinematic) body.activate(true);
  if (b.inWorld) world.updateSingleAabb(&body);
  b.written = tr;
}

void Impl::SyncFromTransforms() {
  for (auto& up : bodies) {
    BodyRec& b = *up;
    Transform& t = b.rb->transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    bool moved = false;
    if (p != b.pose.position || q != b.pose.rotation) {
      // Moved by code: the body jumps there, keeping its motion.
      Teleport(b, p, q, true);
      b.pose.position = p;
      b.pose.rotation = q;
      moved = true;
    }
    if (b.hasMovePosition) {
      const Vec3 mp = b.movePosition;
      if (b.kinematic) {
        // Only the target: the library derives the velocity that carries the body there.
        b.body->setWorldTransform(BodyTransform(b, mp, q));
      } else {
        Teleport(b, mp, q, true);
        b.hasMovePosition = false;
      }
      moved = true;
    }

    bool childMoved = false;
    // Rebuilding a collider changes the list being walked; walk a copy kept across steps.
    syncScratch.assign(b.colliders.begin(), b.colliders.end());
    for (ColliderRec* rec : syncScratch) {
      const Pose rel = RelativePose(b, ColliderWorldPose(*rec->collider));
      if (rel == rec->pose) continue;
      if (rel.scale != rec->pose.scale) {
        RebuildCollider(*rec->collider);
        continue;
      }
      rec->pose = rel;
      if (rec->childIndex >= 0) {
        b.compound.updateChildTransform(rec->childIndex, ToBt(rel.position - b.com, rel.rotation),
                                        false);
        childMoved = true;
      }
      moved = true;
    }
    if (childMoved) {
      b.compound.recalculateLocalAabb();
      if (b.inWorld) world.updateSingleAabb(b.body.get());
    }
    if (moved || b.ridersAwake != b.body->isActive()) PlaceRiders(b);
  }

  const auto all = colliders.size();
  for (size_t i = 0; i < all && i < colliders.size(); ++i) {
    ColliderRec& rec = *colliders[i];
    if (rec.body || !rec.object) continue;
    const Pose now = ColliderWorldPose(*rec.collider);
    if (now == rec.pose) continue;
    if (now.scale != rec.pose.scale) {
      RebuildCollider(*rec.collider);
      continue;
    }
    rec.pose = now;
    rec.object->setWorldTransform(ToBt(now.position, now.rotation));
    world.updateSingleAabb(rec.object.get());
  }
}

void Impl::ApplyDrag(float dt) {
  // Drag scales the velocity the step would reach by 1 / (1 + drag x dt). Folded in as a force
  // before the step, it acts where the library's own damping would, for any drag.
  for (auto& up : bodies) {
    BodyRec& b = *up;
    btRigidBody& body = *b.body;
    if (b.kinematic || !body.isActive() || body.getInvMass() == 0.0f) continue;
    const float linear = 1.0f - 1.0f / (1.0f + std::max(0.0f, b.rb->drag()) * dt);
    const float angular = 1.0f - 1.0f / (1.0f + std::max(0.0f, b.rb->angularDrag()) * dt);
    if (linear > 0.0f) {
      const btVector3 accel =
          (body.getTotalForce() + body.getGravity() * body.getLinearFactor() / body.getInvMass()) *
          body.getInvMass();
      const btVector3 next = body.getLinearVelocity() + accel * dt;
      body.applyCentralForce(-next * (linear / (dt * body.getInvMass())));
    }
    if (angular > 0.0f) {
      const btVector3 next =
          body.getAngularVelocity() + body.getInvInertiaTensorWorld() * body.getTotalTorque() * dt;
      // Torque = world inertia x the change of spin (inertia from its inverse, axis by axis).
      const btMatrix3x3& basis = body.getWorldTransform().getBasis();
      const btVector3 invLocal = body.getInvInertiaDiagLocal();
      const btVector3 local = next * basis;  // into the body's axes
      const btVector3 inertiaLocal(invLocal.x() > 0 ? 1 / invLocal.x() : 0,
                                   invLocal.y() > 0 ? 1 / invLocal.y() : 0,
                                   invLocal.z() > 0 ? 1 / invLocal.z() : 0);
      const btVector3 torqueLocal = -local * inertiaLocal * (angular / dt);
      body.applyTorque(basis * torqueLocal);
    }
  }
}

void Impl::WriteBack() {
  for (auto& up : bodies) {
    BodyRec& b = *up;
    btRigidBody& body = *b.body;
    Transform& t = b.rb->transform();
    if (b.kinematic) {
      if (b.hasMovePosition) {
        const btTransform& tr = body.getWorldTransform();
        const Quat q = FromBt(tr.getRotation());
        t.SetPositionAndRotation(FromBt(tr.getOrigin()) - q * b.com, q);
        b.pose.position = t.position();
        b.pose.rotation = t.rotation();
        b.hasMovePosition = false;
        b.written = tr;
        PlaceRiders(b);
      }
      // What the library derived from the move, for impacts and the trigger riders.
      b.preLinear = body.getLinearVelocity();
      b.preAngular = body.getAngularVelocity();
      continue;
    }
    const btScalar spin = body.getAngularVelocity().length();
    if (spin > kMaxSpin) body.setAngularVelocity(body.getAngularVelocity() * (kMaxSpin / spin));

    const btTransform& tr = body.getWorldTransform();
    if (SameTransform(tr, b.written)) {
      // Riders still follow the body into sleep, so that their pairs rest with it.
      if (b.ridersAwake != body.isActive()) PlaceRiders(b);
      continue;
    }
    const Quat q = FromBt(tr.getRotation());
    t.SetPositionAndRotation(FromBt(tr.getOrigin()) - q * b.com, q);
    b.pose.position = t.position();
    b.pose.rotation = t.rotation();
    b.written = tr;
    PlaceRiders(b);
  }
}

}  // namespace engine::physics_detail
