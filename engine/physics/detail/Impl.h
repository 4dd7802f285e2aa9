#pragma once

// The physics world's inside: Bullet objects and our records of what they stand for. Only the
// physics layer's sources include this.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine::physics_detail {

// What a Bullet collision object stands for.
enum class Role : uint8_t {
  StaticSolid,    // a solid collider without a body
  Body,           // a body: the compound of its solid colliders
  Proxy,          // one solid collider of a body, seen only by triggers and rays
  BodyTrigger,    // a trigger collider that rides on a body
  StaticTrigger,  // a trigger collider without a body
};

// Broadphase groups. Static things never meet static things; solids meet through bodies;
// triggers meet single colliders (proxies), so each collider of a body reports on its own.
namespace Groups {
inline constexpr int kDynamic = 1 << 0;
inline constexpr int kKinematic = 1 << 1;
inline constexpr int kStaticSolid = 1 << 2;
inline constexpr int kProxy = 1 << 3;
inline constexpr int kBodyTrigger = 1 << 4;
inline constexpr int kStaticTrigger = 1 << 5;
}  // namespace Groups
int GroupOf(Role role, bool kinematic);
int MaskOf(Role role, bool kinematic);
inline bool IsTriggerRole(Role r) { return r == Role::BodyTrigger || r == Role::StaticTrigger; }

struct BodyRec;
struct ColliderRec;

// The user pointer of every collision object we add.
struct ObjectTag {
  Role role = Role::StaticSolid;
  ColliderRec* collider = nullptr;
  BodyRec* body = nullptr;
};

struct Pose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
  bool operator==(const Pose&) const = default;
};

// A collider's library shape and the data it points into.
struct ShapeHolder {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;
  float volume = 0.0f;
};

struct ColliderRec {
  Collider* collider = nullptr;
  uint64_t serial = 0;
  BodyRec* body = nullptr;                    // null: static
  ShapeHolder shape;                          // empty while the collider has nothing to judge with
  std::unique_ptr<btCollisionObject> object;  // static solid, trigger or proxy
  ObjectTag tag;
  Pose pose;            // static: world pose; on a body: pose in the body object's frame
  Vec3 center{0.0f};    // the shape's centre in the collider object's space
  int childIndex = -1;  // in the body's compound, for a solid on a body
  bool warned = false;
};

struct BodyRec {
  Rigidbody* rb = nullptr;
  uint64_t serial = 0;
  btCompoundShape compound{true, 4};
  std::unique_ptr<btRigidBody> body;
  ObjectTag tag;
  std::vector<ColliderRec*> colliders;  // attached, solids and triggers
  std::vector<ColliderRec*> children;   // solids, in compound child order
  std::vector<WheelCollider*> wheels;
  Vec3 com{0.0f};                                     // local centre of mass in use
  Pose pose;                                          // the object's pose as last written or read
  btVector3 preLinear{0, 0, 0}, preAngular{0, 0, 0};  // before the step, for impacts
  bool hasMovePosition = false;
  Vec3 movePosition{0.0f};
  bool kinematic = false;  // as added to the world
  bool empty = true;       // no solid child: collides with nothing
  bool inWorld = false;
  bool ridersAwake = true;
  btTransform written = btTransform::getIdentity();  // the library pose last written back
};

// A solid contact or trigger overlap between two colliders, keyed by their serials.
struct PairKey {
  uint64_t lo = 0, hi = 0;
  bool trigger = false;
  auto operator<=>(const PairKey&) const = default;
};

struct RawContact {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // towards the lower-serial collider
  float separation = 0.0f;
};

struct PairState {
  ColliderRec* lo = nullptr;
  ColliderRec* hi = nullptr;
  std::vector<RawContact> contacts;
};

// One callback to make after the step, held by handles so that it can be dropped.
struct PendingEvent {
  enum class Phase { Enter, Stay, Exit } phase = Phase::Enter;
  bool trigger = false;
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  Vec3 velocityA{0.0f}, velocityB{0.0f};  // at the contact, before the step
  std::vector<RawContact> contacts;       // normals towards a
};

struct Impl {
  Impl();
  ~Impl();

  // Registration (Bodies.cpp).
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void RebuildCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void ApplyBodySettings(BodyRec& b);
  void SetCenterOfMass(BodyRec& b, const Vec3& com);
  void AddWheel(WheelCollider& w);
  void RemoveWheel(WheelCollider& w);

  // The step (Step.cpp).
  void Step(float dt);
  void DropDoomed();
  void SyncFromTransforms();
  void ApplyDrag(float dt);
  void WriteBack();
  void PlaceRiders(BodyRec& b);

  // Wheels (Wheels.cpp).
  void StepWheels(float dt);

  // Pairs and callbacks (Contacts.cpp).
  std::vector<PendingEvent> CollectPairs();
  void Dispatch(const std::vector<PendingEvent>& events);
  void ForgetPairs(uint64_t serial);
  // Registered, and its object neither inactive nor being destroyed.
  static bool IsJudging(const Collider& c);

  // Queries (Queries.cpp).
  bool Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask,
               bool queryTriggers, const BodyRec* exclude, RaycastHit* hit);

  // Helpers.
  BodyRec* NearestBody(Transform& t, const BodyRec* exclude) const;
  void Place(ColliderRec& rec, BodyRec* body);
  void Unplace(ColliderRec& rec);
  void RebuildCompound(BodyRec& b);
  void AddBodyToWorld(BodyRec& b);
  void RemoveBodyFromWorld(BodyRec& b);
  void Teleport(BodyRec& b, const Vec3& position, const Quat& rotation, bool keepMotion);
  btTransform BodyTransform(const BodyRec& b, const Vec3& position, const Quat& rotation) const;
  void ResolveWheelBody(WheelCollider& w, const BodyRec* exclude);
  Pose ColliderWorldPose(const Collider& c) const;
  Pose RelativePose(const BodyRec& b, const Pose& world) const;

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::unique_ptr<btOverlapFilterCallback> filter;
  btEmptyShape emptyShape;  // stands in for a body without solid colliders

  std::vector<std::unique_ptr<BodyRec>> bodies;         // registration order
  std::vector<std::unique_ptr<ColliderRec>> colliders;  // registration order
  std::vector<WheelCollider*> wheels;                   // registration order
  std::map<PairKey, PairState> pairs;                   // as of the last step
  std::vector<ColliderRec*> syncScratch;                // SyncFromTransforms' walk
  uint64_t nextSerial = 1;
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  float fixedDt = 0.02f;
};

// The pose of a solid in its body's compound, whose origin is the centre of mass.
inline btTransform ChildTransform(const BodyRec& b, const ColliderRec& rec) {
  return ToBt(rec.pose.position - b.com, rec.pose.rotation);
}

template <typename T>
void EraseValue(std::vector<T>& v, const T& x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// Builds the library shape of a collider at the given scale; empty when there is nothing to
// build (a mesh without triangles), with the reason in `why`.
ShapeHolder BuildShape(const ColliderShape& s, const Vec3& scale, bool onBody, std::string* why);

}  // namespace engine::physics_detail
