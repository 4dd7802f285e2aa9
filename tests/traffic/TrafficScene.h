/*
 * Gives traffic tests a fixture with its own world, one lane network and helpers that build lanes,
 * cars, walkers and boxes in it. A test adds its lanes first, because Lane returns the index that
 * CarOn places a car by, then advances the world with Steps or Seconds and reads the outcome
 * through Pos and Body.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/LaneNetwork.h"
#include "engine/traffic/TrafficCar.h"
#include "engine/traffic/TrafficPedestrian.h"
#include "tests/support/TestWorld.h"

namespace traffic_test {

using namespace engine;

inline constexpr float kStep = 0.02f;  // one physics step a frame

// Lanes, agents and obstacles of our own on real physics, riding clear of any ground.
struct TrafficScene : testing::Test {
  // Must stay above net: members are initialized in order, and net's initializer already creates a
  // game object.
  testing_support::TestWorld tw;
  LaneNetwork* net = GameObject::Create("Lanes")->AddComponent<LaneNetwork>();

  void Steps(int n) { tw.Step(n, kStep); }
  // Adding a half rounds to the nearest step instead of cutting down: 12 s is 600 steps, and a
  // quotient of 149.99 still gives 150.
  void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

  int Lane(std::initializer_list<Vec3> points, float speed = 8.0f, int priority = 0,
           LaneKind kind = LaneKind::Road) {
    LaneDef def;
    def.points = points;
    def.speed = speed;
    def.priority = priority;
    def.kind = kind;
    return net->AddLane(def);
  }

  // A car as the templates build it: the body on the root, the box on a child.
  static TrafficCar* Car(const std::string& name = "TrafficCar", Transform* parent = nullptr) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<Rigidbody>()->mass(1200.0f);
    GameObject* shell = GameObject::Create("body", &root->transform());
    shell->tag("Obstacles");
    shell->AddComponent<BoxCollider>()->size(Vec3(1.8f, 1.4f, 4.2f));
    return root->AddComponent<TrafficCar>();
  }
  TrafficCar* CarOn(int lane, float along) {
    TrafficCar* car = Car();
    car->PlaceOnLane(*net, lane, along);
    return car;
  }

  static TrafficPedestrian* Walker(const std::string& name = "Walker",
                                   Transform* parent = nullptr) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<Rigidbody>()->mass(70.0f);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->radius(0.3f);
    capsule->height(1.8f);
    return root->AddComponent<TrafficPedestrian>();
  }

  // Adds no Rigidbody; a test that needs one adds it through the returned collider's object.
  static BoxCollider* Box(const std::string& name, const Vec3& at, const Vec3& size,
                          const std::string& tag, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->tag(tag);
    go->transform().position(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    box->isTrigger(trigger);
    return box;
  }

  // Needs an agent whose own object carries a Rigidbody, as those from Car and Walker do.
  static Rigidbody& Body(Component* agent) { return *agent->GetComponent<Rigidbody>(); }
  static Vec3 Pos(Component* agent) { return agent->transform().position(); }
};

}  // namespace traffic_test
