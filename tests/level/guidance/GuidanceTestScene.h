#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace guidance_test {

// Where a test's car waits between its visits to the triggers.
inline const engine::Vec3 kAway(0.0f, 1.0f, -500.0f);

// A world of our own with a stand-in for the player's car: a kinematic body moved by hand,
// carrying `colliders` boxes tagged "Car" (1 x 1 x 1 m, a metre apart along z).
class GuidanceTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::GameObject* car = nullptr;

  void MakeCar(int colliders = 1) {
    car = engine::GameObject::Create("Car");
    car->transform().position(kAway);
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->isKinematic(true);
    body->useGravity(false);
    engine::GameObject* group = engine::GameObject::Create("Body", &car->transform());
    for (int i = 0; i < colliders; ++i) {
      engine::GameObject* c =
          engine::GameObject::Create("Collider" + std::to_string(i), &group->transform());
      c->transform().localPosition(engine::Vec3(0.0f, 0.0f, static_cast<float>(i)));
      c->tag("Car");
      c->AddComponent<engine::BoxCollider>()->size(engine::Vec3(1.0f));
    }
  }

  // Puts the car at `pos` and lets a frame pass, so the triggers judge it there.
  void MoveCar(const engine::Vec3& pos) {
    car->transform().position(pos);
    tw.Step(1);
  }

  // A trigger box of 2 m a side at `pos`.
  static engine::GameObject* TriggerAt(const std::string& name, const engine::Vec3& pos,
                                       engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform().position(pos);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size(engine::Vec3(2.0f));
    box->isTrigger(true);
    return go;
  }

  // An animator whose controller has one empty state per name, the first the default.
  static engine::Animator* StatesAnimator(engine::GameObject& go,
                                          std::initializer_list<const char*> states) {
    auto controller = std::make_shared<engine::AnimatorController>("States");
    engine::AnimatorControllerLayer& layer = controller->AddLayer("Base");
    for (const char* s : states) layer.AddState(s);
    return go.AddComponent<engine::Animator>(controller);
  }

  static std::string StateOf(const engine::Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(0).name;
  }
};

}  // namespace guidance_test
