/*
 * Checks when the animator calls OnAnimatorIK and what its IK goals hold during and after a pass.
 * IKDriver logs the layer of each call, then either writes goals or reads them back, depending on
 * its active flag. The tests step the world to run a pass, then compare the driver's record with
 * the animator's getters.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/anim/AnimTestControllers.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Sets goals while active, reads them back while not, like the character IK driver.
struct IKDriver : Behaviour {
  bool active = true;
  std::vector<int> layers;
  Vec3 readBack{0.0f};
  // Starts at a value no test expects, so reading 0 later proves that the callback ran and stored
  // it.
  float readWeight = -1.0f;
  void OnAnimatorIK(int layer) override {
    layers.push_back(layer);
    Animator* a = GetComponent<Animator>();
    if (active) {
      a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
      a->SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
      a->SetLookAtWeight(1.0f, 0.3f, 0.6f, 1.0f, 0.5f);
      a->SetLookAtPosition({0, 1, 5});
      a->bodyPosition({0, 0.9f, 0});
    } else {
      readBack = a->GetIKPosition(AvatarIKGoal::LeftHand);
      readWeight = a->GetIKPositionWeight(AvatarIKGoal::LeftHand);
    }
  }
};

struct IKTest : testing::Test {
  // Declared before go, so the world exists by the time the object is created in it.
  testing_support::TestWorld tw;
  GameObject* go = GameObject::Create("Kid");

  static std::shared_ptr<AnimatorController> Controller(bool upperLayerIK) {
    auto c = std::make_shared<AnimatorController>();
    auto& base = c->AddLayer("Base Layer");
    base.ikPass = true;
    base.AddState("Idle");
    auto& upper = c->AddLayer("Upper");
    upper.ikPass = upperLayerIK;
    upper.AddState("Wave");
    return c;
  }
};

TEST_F(IKTest, OnAnimatorIKRunsForLayersWithAnIKPassAndItsGoalsReadBack) {
  // Off the origin, so a goal reset to the character's position, (5, 0, 0), can be told from a
  // zeroed one and from the (1, 2, 3) set earlier.
  go->transform().position({5, 0, 0});
  auto* a = go->AddComponent<Animator>(Controller(true));
  auto* d = go->AddComponent<IKDriver>();
  tw.Step();
  EXPECT_EQ(d->layers, (std::vector<int>{0, 1}));
  EXPECT_EQ(a->GetIKPosition(AvatarIKGoal::LeftHand), Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
  EXPECT_FLOAT_EQ(a->lookAtWeights().head, 0.6f);
  EXPECT_EQ(a->lookAtPosition(), Vec3(0, 1, 5));
  EXPECT_EQ(a->bodyPosition(), Vec3(0, 0.9f, 0));

  // Each pass starts from the character's own pose with no weight.
  d->active = false;
  tw.Step();
  EXPECT_EQ(d->readBack, Vec3(5, 0, 0));
  EXPECT_FLOAT_EQ(d->readWeight, 0.0f);
  EXPECT_EQ(a->bodyPosition(), Vec3(5, 0, 0));
}

TEST_F(IKTest, ADisabledDriverOrAnimatorGetsNoIKCall) {
  auto* a = go->AddComponent<Animator>(Controller(false));
  auto* d = go->AddComponent<IKDriver>();
  d->enabled(false);
  tw.Step();
  EXPECT_TRUE(d->layers.empty());
  d->enabled(true);
  tw.Step();
  EXPECT_EQ(d->layers, (std::vector<int>{0})) << "the upper layer has no IK pass";
  // With the driver still enabled, the count staying at 1 shows that the animator's own switch
  // stops the calls too.
  a->enabled(false);
  tw.Step();
  EXPECT_EQ(d->layers.size(), 1u);
}

}  // namespace
