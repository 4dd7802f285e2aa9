/*
 * Runs the same physics scene repeatedly and compares a 64-bit hash of what happened, so that even
 * a difference in the last bit of a float shows. RunScene builds a fresh world, drives the car
 * with inputs worked out from the step number alone, and feeds the state after each step into a
 * Hasher. The callback logs are added at the end, which makes their order count as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

// FNV-1a over the bytes of every value fed in.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Add(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    // The product wraps modulo 2^64, which is well defined for unsigned integers.
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // Hashes the bytes and not the value, so 0.0f and -0.0f differ. That is stricter than comparing
  // with ==.
  void Add(float f) { Add(&f, sizeof f); }
  void Add(const Vec3& v) { Add(&v, sizeof v); }
  void Add(const Quat& q) { Add(&q, sizeof q); }
  void Add(const std::string& s) { Add(s.data(), s.size()); }
};

// A stack of crates knocked over by a car that drives, steers and brakes through a trigger, for
// `steps` steps; the hash covers every pose, speed, wheel spin and callback.
uint64_t RunScene(int steps, float steerBias) {
  testing_support::TestWorld tw;
  Ground();
  std::vector<Rigidbody*> bodies;
  // Crates stand one on another at heights 0.5 to 5.5, with every second one shifted by 0.3: crate
  // 3 is at x = 0.3, y = 3.5.
  for (int i = 0; i < 6; ++i) {
    bodies.push_back(
        DynamicBox("Crate" + std::to_string(i),
                   {0.3f * static_cast<float>(i % 2), 0.5f + static_cast<float>(i), 12.0f}, 20.0f));
  }
  auto* ball = GameObject::Create("Ball");
  ball->transform().position({2.0f, 4.0f, 12.0f});
  ball->AddComponent<SphereCollider>()->radius(0.4f);
  bodies.push_back(ball->AddComponent<Rigidbody>());
  auto* zoneLog = Trigger("Zone", {0.0f, 1.0f, 6.0f}, {6.0f, 2.0f, 2.0f})
                      ->gameObject()
                      .AddComponent<Recorder>();
  TestCar car;
  auto* carLog = car.root->AddComponent<Recorder>();
  bodies.push_back(car.body);

  Hasher h;
  for (int i = 0; i < steps; ++i) {
    // Three seconds of driving, then braking without motor torque. The steering swings by 10
    // degrees either way, once in about 126 steps.
    car.Motor(i < 150 ? 400.0f : 0.0f);
    car.Brake(i < 150 ? 0.0f : 3000.0f);
    car.Steer(steerBias + 10.0f * std::sin(static_cast<float>(i) * 0.05f));
    tw.Step(1, 0.02f);
    for (Rigidbody* rb : bodies) {
      h.Add(rb->transform().position());
      h.Add(rb->transform().rotation());
      h.Add(rb->velocity());
      h.Add(rb->angularVelocity());
    }
    for (WheelCollider* w : car.wheels) h.Add(w->rpm());
  }
  for (const auto& e : zoneLog->log) h.Add(e);
  for (const auto& e : carLog->log) h.Add(e);
  // Guards the comparison itself: if the car reached nothing, equal hashes would say little about
  // contacts.
  EXPECT_FALSE(zoneLog->log.empty()) << "the car crossed the zone";
  EXPECT_FALSE(carLog->log.empty()) << "the car hit the crates";
  return h.h;
}

TEST(PhysicsDeterminism, SameSceneAndInputsGiveTheSameStateRunAfterRun) {
  const uint64_t first = RunScene(300, 0.0f);
  EXPECT_EQ(RunScene(300, 0.0f), first);
  EXPECT_EQ(RunScene(300, 0.0f), first);
  EXPECT_NE(RunScene(300, 0.5f), first) << "the hash sees the state";
}

}  // namespace
