// One physics step of a flat city: a ground, 100 blocks, 300 trigger volumes and 41 cars (one
// player car and 40 others) driving circles through the triggers. The same city runs on our
// wheel colliders (the whole physics world step: sync, wheels, simulation, write-back, pairs
// and callbacks) and on Bullet's own ray-cast vehicle in a bare Bullet world (simulation and a
// pass over the trigger manifolds). The runs without cars give the cost per car.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

// Builds two cities from one Layout and times both through one template, RunCity, which needs a
// constructor taking a car count, Step, MeanSpeed and Events. OurCity makes game objects and calls
// the physics world's fixed step directly; BulletCity holds plain Bullet objects and steps them
// itself. In both, Step first sets the drive from the speeds the last step left, then simulates.
// Events is a running total, so RunCity reports its growth over the timed loop.
constexpr float kStep = 0.02f;
constexpr float kBlock = 60.0f;  // street grid
constexpr int kGrid = 10;
constexpr float kSteerDegrees = 10.0f;
// 2.8 / tan(10 degrees) = 2.8 / 0.1763 = 15.9 m. Work it out again if the wheel positions or
// kSteerDegrees change, or the cars leave the circle the triggers stand on.
constexpr float kCircle = 15.9f;  // 2.8 m wheelbase at 10 degrees
constexpr float kSpeed = 10.0f;

// Each 60 m cell has a 20 m wide block in its middle. The circle around the crossing at 60 reaches
// 75.9 and the next block starts at 80, so a car on its circle misses the walls.
struct Layout {
  std::vector<Vec3> blocks, triggers, carCentres;
  Layout() {
    for (int i = 0; i < kGrid; ++i) {
      for (int j = 0; j < kGrid; ++j) {
        blocks.push_back({(i + 0.5f) * kBlock, 7.5f, (j + 0.5f) * kBlock});
        const Vec3 crossing(i * kBlock, 1.0f, j * kBlock);
        // Three volumes on each crossing's circle, so that every lap crosses some.
        triggers.push_back(crossing + Vec3(kCircle, 0, 0));
        triggers.push_back(crossing + Vec3(0, 0, kCircle));
        triggers.push_back(crossing + Vec3(-kCircle, 0, 0));
      }
    }
    // Starts at 1 to leave out the crossings on the grid's edge at 0. With nine to a row, 41 cars
    // fill rows 1 to 4 and five places of row 5.
    for (int i = 1; i < kGrid && carCentres.size() < 41; ++i) {
      for (int j = 1; j < kGrid && carCentres.size() < 41; ++j) {
        carCentres.push_back({i * kBlock, 0.0f, j * kBlock});
      }
    }
  }
  // A car starts on its circle facing +Z; steering right it circles its crossing.
  static Vec3 Start(const Vec3& centre) { return centre + Vec3(-kCircle, 0.75f, 0.0f); }
};

// ---------------------------------------------------------------------------------------------
// Ours.

struct Counter : MonoBehaviour {
  int events = 0;  // overlaps, one a step each
  void OnTriggerEnter(Collider&) override { ++events; }
  void OnTriggerStay(Collider&) override { ++events; }
};

// The world is made before the constructor body creates objects in it. Entry c of cars and of
// throttle belongs to the same car.
struct OurCity {
  std::unique_ptr<World> world = std::make_unique<World>();
  std::vector<std::array<WheelCollider*, 4>> cars;
  std::vector<std::array<float, 4>> throttle;
  PhysicsWorld* physics = nullptr;

  explicit OurCity(size_t carCount) {
    Log::SetPrintLevel(LogLevel::Error);
    const Layout layout;
    auto* ground = GameObject::Create("Ground");
    // The box is 1 m thick, so its top lies at y = 0. It runs from -50 to 650, which leaves ground
    // under the volumes around the crossings at 0.
    ground->transform().position({kGrid * kBlock / 2, -0.5f, kGrid * kBlock / 2});
    ground->AddComponent<BoxCollider>()->size({kGrid * kBlock + 100, 1, kGrid * kBlock + 100});
    for (const Vec3& b : layout.blocks) {
      auto* go = GameObject::Create("Block");
      go->transform().position(b);
      go->AddComponent<BoxCollider>()->size({20, 15, 20});
    }
    for (const Vec3& t : layout.triggers) {
      auto* go = GameObject::Create("Zone");
      go->transform().position(t);
      auto* box = go->AddComponent<BoxCollider>();
      box->size({4, 2, 4});
      box->isTrigger(true);
      go->AddComponent<Counter>();
    }
    for (size_t c = 0; c < carCount; ++c) AddCar(Layout::Start(layout.carCentres[c]));
    physics = &PhysicsWorld::Current();
  }

  void AddCar(const Vec3& at) {
    auto* root = GameObject::Create("Car");
    root->transform().position(at);
    auto* shell = root->AddComponent<BoxCollider>();
    shell->center({0, 0.2f, 0});
    shell->size({1.8f, 0.8f, 4.4f});
    auto* cabin = GameObject::Create("Cabin", &root->transform());
    cabin->transform().localPosition({0, 0.8f, -0.3f});
    cabin->AddComponent<BoxCollider>()->size({1.6f, 0.6f, 2.2f});
    auto* rb = root->AddComponent<Rigidbody>();
    rb->mass(1500);
    rb->centerOfMass({0, -0.3f, 0});
    WheelColliderDef d;
    d.radius = 0.4f;
    d.mass = 1000;
    d.suspensionDistance = 0.2f;
    d.suspensionSpring = {25000, 1500, 0.5f};
    d.forwardFriction = {2, 20000, 20, 5000, 2};
    d.sidewaysFriction = {0.2f, 20000, 2, 7500, 2};
    std::array<WheelCollider*, 4> wheels{};
    // Front pair first: indices 0 and 1 are the ones steered below. Axles at 1.4 and -1.4 give the
    // wheelbase used for kCircle.
    const Vec3 at4[4] = {
        {0.8f, -0.2f, 1.4f}, {-0.8f, -0.2f, 1.4f}, {0.8f, -0.2f, -1.4f}, {-0.8f, -0.2f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
      auto* go = GameObject::Create("Wheel", &root->transform());
      go->transform().localPosition(at4[i]);
      wheels[static_cast<size_t>(i)] = go->AddComponent<WheelCollider>(d);
    }
    wheels[0]->steerAngle(kSteerDegrees);
    wheels[1]->steerAngle(kSteerDegrees);
    cars.push_back(wheels);
    throttle.push_back({});
  }

  // The car templates' throttle: torque builds below the wanted wheel speed, cut above it.
  void Drive() {
    // In rpm: 10 / (2 * pi * 0.4) = 3.98 turns a second, about 239 rpm. The 0.4 repeats the radius
    // set in AddCar, so change both together.
    const float wanted = kSpeed / (2 * 3.14159265f * 0.4f) * 60;
    for (size_t c = 0; c < cars.size(); ++c) {
      for (size_t k = 0; k < 4; ++k) {
        float& t = throttle[c][k];
        // From rest the torque goes 810, 1539, 2195 and on towards 8100, where 0.9 * 8100 + 810
        // gives 8100 again. A step above the wanted rpm drops it to 0 and the build-up starts
        // over.
        t = cars[c][k]->rpm() > wanted ? 0.0f : 0.9f * t + 810.0f;
        cars[c][k]->motorTorque(t);
      }
    }
  }
  void Step() {
    Drive();
    physics->OnFixedStep(kStep);
  }
  float MeanSpeed() const {
    float sum = 0;
    for (const auto& c : cars) sum += c[0]->attachedRigidbody()->speed();
    return cars.empty() ? 0.0f : sum / static_cast<float>(cars.size());
  }
  int Events() const {
    int n = 0;
    for (Counter* c : FindObjectsOfType<Counter>()) n += c->events;
    return n;
  }
};

// ---------------------------------------------------------------------------------------------
// Bullet's own vehicle.

// Bullet's default raycaster stops at the first object, trigger volumes included, and then
// reports no ground; a game skips volumes that have no contact response, as this one does.
struct SolidRaycaster : btVehicleRaycaster {
  explicit SolidRaycaster(btDynamicsWorld* w) : world(w) {}
  struct Solids : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return o->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
    }
  };
  // Null means nothing solid was hit, which the vehicle takes as a wheel in the air. The hit
  // object is returned as it is because the ground and blocks are plain btCollisionObjects, while
  // Bullet's default raycaster accepts only rigid bodies.
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    Solids ray(from, to);
    world->rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
  }
  btDynamicsWorld* world;
};

// Member order matters: the world is built from the dispatcher, broadphase, solver and config
// above it, and the shapes must outlive the objects that point to them.
struct BulletCity {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  SolidRaycaster raycaster{&world};
  // btBoxShape takes half extents, so these are half the sizes in OurCity: 300 + 50 here against
  // 700 there.
  btBoxShape groundShape{btVector3(kGrid * kBlock / 2 + 50, 0.5f, kGrid* kBlock / 2 + 50)};
  btBoxShape blockShape{btVector3(10, 7.5f, 10)};
  btBoxShape zoneShape{btVector3(2, 1, 2)};
  btBoxShape shellShape{btVector3(0.9f, 0.4f, 2.2f)};
  btBoxShape cabinShape{btVector3(0.8f, 0.3f, 1.1f)};
  btCompoundShape carShape;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
  btRaycastVehicle::btVehicleTuning tuning;
  int events = 0;

  explicit BulletCity(size_t carCount) {
    const Layout layout;
    AddStatic(groundShape, {kGrid * kBlock / 2, -0.5f, kGrid * kBlock / 2}, false);
    for (const Vec3& b : layout.blocks) AddStatic(blockShape, b, false);
    for (const Vec3& t : layout.triggers) AddStatic(zoneShape, t, true);
    btTransform local;
    local.setIdentity();
    local.setOrigin(btVector3(0, 0.2f + 0.3f, 0));  // relative to a centre of mass 0.3 m down
    carShape.addChildShape(local, &shellShape);
    local.setOrigin(btVector3(0, 0.8f + 0.3f, -0.3f));
    carShape.addChildShape(local, &cabinShape);
    // Bullet multiplies the suspension force by the chassis mass, so the spring rate of 25000 is
    // divided by 1500 kg, giving about 16.7.
    tuning.m_suspensionStiffness = 25000.0f / 1500.0f;
    tuning.m_suspensionDamping = 2.3f;
    tuning.m_suspensionCompression = 4.4f;
    tuning.m_frictionSlip = 10.0f;
    tuning.m_maxSuspensionTravelCm = 20.0f;
    tuning.m_maxSuspensionForce = 20000.0f;
    for (size_t c = 0; c < carCount; ++c) AddCar(Layout::Start(layout.carCentres[c]));
  }
  // The Bullet world keeps raw pointers and is destroyed after the vectors that own these objects.
  // Without the removals its destructor would read freed memory.
  ~BulletCity() {
    for (auto& v : vehicles) world.removeVehicle(v.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
    for (auto& s : statics) world.removeCollisionObject(s.get());
  }

  void AddStatic(btCollisionShape& shape, const Vec3& at, bool trigger) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&shape);
    btTransform t;
    t.setIdentity();
    t.setOrigin(btVector3(at.x, at.y, at.z));
    o->setWorldTransform(t);
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                         (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // The mask is all bits but the static one, so static objects never pair with each other.
    // Otherwise the volumes, whose bottoms touch the ground at y = 0, would add pairs with it.
    world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    statics.push_back(std::move(o));
  }

  void AddCar(const Vec3& at) {
    btVector3 inertia;
    carShape.calculateLocalInertia(1500, inertia);
    btTransform t;
    t.setIdentity();
    // A Bullet body's origin is its centre of mass, so the start height of 0.75 becomes 0.45.
    t.setOrigin(btVector3(at.x, at.y - 0.3f, at.z));
    btRigidBody::btRigidBodyConstructionInfo info(1500, nullptr, &carShape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(t);
    // A car put to sleep would drop out of the simulation and make the step look cheaper.
    body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get());
    auto v = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster);
    v->setCoordinateSystem(0, 1, 2);
    const btVector3 down(0, -1, 0), axle(-1, 0, 0);
    const btVector3 at4[4] = {
        {0.8f, 0.1f, 1.4f}, {-0.8f, 0.1f, 1.4f}, {0.8f, 0.1f, -1.4f}, {-0.8f, 0.1f, -1.4f}};
    for (int i = 0; i < 4; ++i) v->addWheel(at4[i], down, axle, 0.2f, 0.4f, tuning, i < 2);
    for (int i = 0; i < 4; ++i) v->getWheelInfo(i).m_rollInfluence = 0.1f;
    // Bullet takes radians. A positive angle turns the wheels from +Z towards +X, where the
    // circle's centre lies.
    v->setSteeringValue(kSteerDegrees * 3.14159265f / 180, 0);
    v->setSteeringValue(kSteerDegrees * 3.14159265f / 180, 1);
    world.addVehicle(v.get());
    bodies.push_back(std::move(body));
    vehicles.push_back(std::move(v));
  }

  void Step() {
    for (auto& v : vehicles) {
      // Four wheels at 1500 N push the 1500 kg car at up to 4 m/s2 until it reaches kSpeed.
      const float force = v->getCurrentSpeedKmHour() / 3.6f < kSpeed ? 1500.0f : 0.0f;
      for (int i = 0; i < 4; ++i) v->applyEngineForce(force, i);
    }
    // With 0 substeps Bullet advances by exactly the time given, in a single step.
    world.stepSimulation(kStep, 0, kStep);
    // The trigger pass a game would need: which volumes hold a car.
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      if (m->getNumContacts() == 0) continue;
      const bool trigger =
          !m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse();
      // Bullet can keep contact points at a small positive distance, so a real overlap needs a
      // negative one. Reading just the first point gives at most one event per manifold and step.
      if (trigger && m->getContactPoint(0).getDistance() < 0) ++events;
    }
  }
  float MeanSpeed() const {
    float sum = 0;
    for (const auto& b : bodies) sum += b->getLinearVelocity().length();
    return bodies.empty() ? 0.0f : sum / static_cast<float>(bodies.size());
  }
  int Events() const { return events; }
};

template <typename City>
void RunCity(benchmark::State& state) {
  const size_t cars = static_cast<size_t>(state.range(0));
  City city(cars);
  for (int i = 0; i < 200; ++i) city.Step();  // settle and get going
  const int before = city.Events();
  for (auto _ : state) city.Step();
  state.counters["cars"] = static_cast<double>(cars);
  state.counters["mean_speed"] = city.MeanSpeed();
  state.counters["trigger_overlaps_per_step"] =
      static_cast<double>(city.Events() - before) / static_cast<double>(state.iterations());
}

void BM_OurWheelColliders(benchmark::State& state) { RunCity<OurCity>(state); }
void BM_BulletRaycastVehicle(benchmark::State& state) { RunCity<BulletCity>(state); }

}  // namespace

// Time with 41 cars less time with none, divided by 41, is the cost per car. Layout has 41 centres
// and they are indexed unchecked, so a larger Arg needs more of them.
BENCHMARK(BM_OurWheelColliders)->Arg(0)->Arg(41)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletRaycastVehicle)->Arg(0)->Arg(41)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
