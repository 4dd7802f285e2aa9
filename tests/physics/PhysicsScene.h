#pragma once

// Small scenes for the physics tests: a ground, boxes, and a test car on four wheels.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace physics_test {

using namespace engine;

inline GameObject* Ground(const Vec3& size = {200.0f, 1.0f, 200.0f}) {
  auto* go = GameObject::Create("Ground");
  go->transform().position({0.0f, -0.5f, 0.0f});  // top face at y = 0
  go->AddComponent<BoxCollider>()->size(size);
  go->tag("street");
  return go;
}

inline BoxCollider* Box(const std::string& name, const Vec3& at, const Vec3& size = Vector3::one,
                        Transform* parent = nullptr) {
  auto* go = GameObject::Create(name, parent);
  go->transform().position(at);
  auto* box = go->AddComponent<BoxCollider>();
  box->size(size);
  return box;
}

inline Rigidbody* DynamicBox(const std::string& name, const Vec3& at, float mass = 1.0f,
                             const Vec3& size = Vector3::one) {
  BoxCollider* box = Box(name, at, size);
  auto* rb = box->gameObject().AddComponent<Rigidbody>();
  rb->mass(mass);
  return rb;
}

inline BoxCollider* Trigger(const std::string& name, const Vec3& at, const Vec3& size) {
  BoxCollider* box = Box(name, at, size);
  box->isTrigger(true);
  return box;
}

// Every trigger and collision callback its object receives, as "Enter:Other" and so on.
struct Recorder : MonoBehaviour {
  std::vector<std::string> log;
  std::vector<Collision> collisions;
  int enters = 0, stays = 0, exits = 0;
  void OnTriggerEnter(Collider& c) override { Note("Enter", c), ++enters; }
  void OnTriggerStay(Collider& c) override { Note("Stay", c), ++stays; }
  void OnTriggerExit(Collider& c) override { Note("Exit", c), ++exits; }
  void OnCollisionEnter(const Collision& c) override { Hit("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Hit("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Hit("CollisionExit", c); }
  void Note(const char* what, Collider& c) {
    log.push_back(std::string(what) + ":" + c.gameObject().name());
  }
  void Hit(const char* what, const Collision& c) {
    log.push_back(std::string(what) + ":" + (c.gameObject() ? c.gameObject()->name() : "?"));
    collisions.push_back(c);
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
  }
};

// The test car: a 1,500 kg body box on four wheels with the vehicle tuning of the car templates
// (radius 0.4, suspension 0.2, spring 25000, damper 1500, wheel mass 1000) and their friction.
struct TestCar {
  GameObject* root = nullptr;
  Rigidbody* body = nullptr;
  WheelCollider* wheels[4] = {};  // front right, front left, rear right, rear left

  static constexpr float kRadius = 0.4f;
  static constexpr float kTravel = 0.2f;
  static constexpr float kHalfTrack = 0.8f;
  static constexpr float kHalfBase = 1.4f;
  static constexpr float kWheelY = -0.2f;  // wheel centres at full compression, in the car

  static WheelColliderDef Def() {
    WheelColliderDef d;
    d.radius = kRadius;
    d.mass = 1000.0f;
    d.suspensionDistance = kTravel;
    d.suspensionSpring = JointSpring{25000.0f, 1500.0f, 0.5f};
    d.forwardFriction = WheelFrictionCurve{2.0f, 20000.0f, 20.0f, 5000.0f, 2.0f};
    d.sidewaysFriction = WheelFrictionCurve{0.2f, 20000.0f, 2.0f, 7500.0f, 2.0f};
    return d;
  }

  explicit TestCar(const Vec3& at = {0.0f, 0.75f, 0.0f}, float yawDegrees = 0.0f) {
    root = GameObject::Create("Car");
    root->transform().position(at);
    root->transform().rotation(Quaternion::Euler(0.0f, yawDegrees, 0.0f));
    auto* shell = root->AddComponent<BoxCollider>();
    shell->center({0.0f, 0.2f, 0.0f});
    shell->size({1.8f, 0.8f, 4.4f});
    body = root->AddComponent<Rigidbody>();
    body->mass(1500.0f);
    body->angularDrag(0.05f);
    // Low, as the car templates shift it, so that the tyres do not roll the car over.
    body->centerOfMass({0.0f, -0.3f, 0.0f});
    const Vec3 at4[4] = {{kHalfTrack, kWheelY, kHalfBase},
                         {-kHalfTrack, kWheelY, kHalfBase},
                         {kHalfTrack, kWheelY, -kHalfBase},
                         {-kHalfTrack, kWheelY, -kHalfBase}};
    const char* names[4] = {"FR", "FL", "RR", "RL"};
    for (int i = 0; i < 4; ++i) {
      auto* go = GameObject::Create(names[i], &root->transform());
      go->transform().localPosition(at4[i]);
      wheels[i] = go->AddComponent<WheelCollider>(Def());
    }
  }

  Vec3 position() const { return root->transform().position(); }
  float speed() const { return body->speed(); }
  float forwardSpeed() const { return glm::dot(body->velocity(), root->transform().forward()); }
  void Motor(float torque) {
    for (auto* w : wheels) w->motorTorque(torque);
  }
  void Brake(float torque) {
    for (auto* w : wheels) w->brakeTorque(torque);
  }
  void Steer(float degrees) {
    wheels[0]->steerAngle(degrees);
    wheels[1]->steerAngle(degrees);
  }
};

}  // namespace physics_test
