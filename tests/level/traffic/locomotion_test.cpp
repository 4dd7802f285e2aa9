// Locomotion: how the walk parameters follow in each state of the "Locomotion" controller.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/characters/PedestrianControllers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficAgent.h"
#include "game/level/traffic/Locomotion.h"
#include "game/level/traffic/PedestrianController.h"
#include "tests/support/TestWorld.h"

namespace traffic_test {
namespace {

// The states without ways between them, so that each stays while the test looks, and one
// blend from Idle to WalkRun on the trigger "Go".
std::shared_ptr<const engine::AnimatorController> StillController() {
  auto c = std::make_shared<engine::AnimatorController>("Locomotion");
  c->AddFloat("Speed");
  c->AddFloat("AngularSpeed");
  c->AddFloat("Direction");
  c->AddTrigger("Go");
  engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");
  // The full path is set by hand because the layer is called "Base Layer", while the cases ask for
  // states by names such as "Locomotion.Idle".
  for (const char* name : {"Idle", "WalkRun", "TurnOnSpot", "PlantNTurnLeft", "PlantNTurnRight"}) {
    base.AddState(name, std::make_shared<engine::AnimationClip>(name, 1.0f, true)).fullPath =
        std::string("Locomotion.") + name;
  }
  // A blend of one second is still running after the single step that the test takes, so the
  // transition can be observed.
  base.AddTransition("Idle", "WalkRun").If("Go").Duration(1.0f);
  return c;
}

// What one call of Do does to a parameter that starts at 0: it reaches the target, goes part of
// the way, or stays where it was.
enum class Follow { AtOnce, Damped, Held };

struct DampCase {
  const char* name;
  const char* state;
  bool inTransition;
  Follow speed, angularSpeed, direction;
};

class LocomotionDampingTest : public ::testing::TestWithParam<DampCase> {
 protected:
  testing_support::TestWorld tw;
};

TEST_P(LocomotionDampingTest, EachParameterFollowsAsTheStateWants) {
  const DampCase& c = GetParam();
  engine::GameObject* go = engine::GameObject::Create("Walker");
  auto* anim = go->AddComponent<engine::Animator>(StillController());
  tw.Step(1);
  anim->Play(c.state);
  if (c.inTransition) anim->SetTrigger("Go");
  tw.Step(1);
  ASSERT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName(c.state));
  // During a blend the current state is still the one being left, so the blending case is named
  // Idle too. Only this flag tells it from the plain Idle case.
  ASSERT_EQ(anim->IsInTransition(0), c.inTransition);

  game::Locomotion locomotion(anim);
  constexpr float kSpeed = 0.8f;
  constexpr float kDirection = 20.0f;  // degrees
  // No step follows, so the values read below are the work of this one call.
  locomotion.Do(kSpeed, kDirection);

  const float dt = engine::Time::deltaTime();
  ASSERT_GT(dt, 0.0f);
  const auto expect = [&](const char* param, float target, Follow f, float dampTime) {
    const float v = anim->GetFloat(param);
    switch (f) {
      case Follow::AtOnce: EXPECT_FLOAT_EQ(v, target) << param; break;
      case Follow::Damped:
        // Exponential approach from 0. With a dt of 0.01 s and a damp time of 0.1 s it covers
        // about 9.5 % of the way, so Speed would be near 0.076 of its 0.8. The tolerance grows
        // with the target.
        EXPECT_NEAR(v, target * (1.0f - std::exp(-dt / dampTime)), 1e-4f * target) << param;
        break;
      case Follow::Held: EXPECT_NEAR(v, 0.0f, 1e-3f) << param; break;
    }
  };
  expect("Speed", kSpeed, c.speed, 0.1f);
  // The turn is meant to take 0.2 s, so 20 degrees give a target of 100 degrees per second.
  expect("AngularSpeed", kDirection / 0.2f, c.angularSpeed, 0.25f);
  expect("Direction", kDirection, c.direction, 1.0f);
}

constexpr Follow kNow = Follow::AtOnce;
constexpr Follow kDamp = Follow::Damped;
constexpr Follow kHeld = Follow::Held;

// The first and last rows share the state and differ only in the blend, which changes how
// AngularSpeed and Direction follow but not Speed.
INSTANTIATE_TEST_SUITE_P(
    States, LocomotionDampingTest,
    ::testing::Values(
        // name, state, in transition, Speed, AngularSpeed, Direction
        DampCase{"Idle", "Locomotion.Idle", false, kNow, kNow, kNow},
        DampCase{"WalkRun", "Locomotion.WalkRun", false, kDamp, kDamp, kNow},
        DampCase{"TurnOnSpot", "Locomotion.TurnOnSpot", false, kDamp, kNow, kHeld},
        DampCase{"PlantNTurnLeft", "Locomotion.PlantNTurnLeft", false, kDamp, kNow, kHeld},
        DampCase{"PlantNTurnRight", "Locomotion.PlantNTurnRight", false, kDamp, kNow, kHeld},
        DampCase{"IdleBlendingIntoWalkRun", "Locomotion.Idle", true, kNow, kDamp, kHeld}),
    [](const auto& info) { return std::string(info.param.name); });

// Both calls must return quietly with a null animator.
TEST(LocomotionTest, WithoutAnAnimatorItDoesNothing) {
  testing_support::TestWorld tw;
  game::Locomotion locomotion(nullptr);
  locomotion.Do(1.0f, 10.0f);
  locomotion.Do2(1.0f, 10.0f);
  EXPECT_EQ(locomotion.animator(), nullptr);
}

// The pedestrian's controller feeds its driver's pace and steering (in degrees, 45 a full
// lock) into the walk every frame, and keeps the body upright.
TEST(LocomotionTest, ThePedestrianWalksAsItsDriverSays) {
  testing_support::TestWorld tw;
  engine::GameObject* go = engine::GameObject::Create("Pedestrian");
  auto* rb = go->AddComponent<engine::Rigidbody>();
  // There is no ground in this world, so gravity would make the body fall.
  rb->useGravity(false);
  auto* agent = go->AddComponent<engine::TrafficAgent>();
  auto* anim = go->AddComponent<engine::Animator>(StillController());
  go->AddComponent<game::PedestrianController>();
  tw.Step(1);
  // The expected Speed of 0.6 is 0.8 less 0.2, and the Direction is -0.5 of 45 degrees, or -22.5.
  // The walker stands in Idle, where parameters follow at once, so one step is enough for exact
  // values.
  agent->onUpdate(-0.5f, 0.2f, 0.8f, false);
  tw.Step(1);
  EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.6f);
  EXPECT_FLOAT_EQ(anim->GetFloat("Direction"), -22.5f);
  // The mask picks out the rotation bits, so all of them must be set while position bits may be
  // anything.
  EXPECT_EQ(rb->constraints() & engine::RigidbodyConstraints::FreezeRotation,
            engine::RigidbodyConstraints::FreezeRotation);
}

// The content's controller walks off above a speed of 0.1 and stands again below it.
TEST(LocomotionTest, TheCityControllerWalksAndStands) {
  testing_support::TestWorld tw;
  engine::GameObject* go = engine::GameObject::Create("Walker");
  auto* anim = go->AddComponent<engine::Animator>(content::characters::LocomotionController());
  game::Locomotion locomotion(anim);
  struct Step {
    float speed;
    const char* state;
  };
  // One animator goes through all three steps, so the last one tests the way back from walking and
  // not a fresh start.
  for (const Step& s : {Step{0.0f, "Locomotion.Idle"}, Step{0.7f, "Locomotion.WalkRun"},
                        Step{0.0f, "Locomotion.Idle"}}) {
    for (int frame = 0; frame < 30; ++frame) {
      // Called once per frame, because in WalkRun the speed is damped and moves a little with each
      // call. Falling from 0.7 to 0.1 at a damp time of 0.1 s takes about 0.19 s, well within the
      // 30 frames.
      locomotion.Do(s.speed, 0.0f);
      tw.Step(1);
    }
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName(s.state))
        << anim->GetCurrentAnimatorStateInfo(0).fullPath << " at speed " << s.speed;
  }
}

}  // namespace
}  // namespace traffic_test
