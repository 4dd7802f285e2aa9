/*
 * Checks how an Animator runs the behaviours attached to its controller's states: the order of
 * their callbacks, one set of instances per animator, and what happens when a callback throws,
 * hides the object or swaps the controller. A controller is built with a setup function for each
 * behaviour that needs one, an animator is created from it, and the world is stepped to run
 * passes. Most results are read from a log of callback names that the recording behaviours share
 * by pointer.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/anim/AnimTestControllers.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using anim_test::Clip;
using anim_test::Current;
using anim_test::RecordingBehaviour;

namespace {

struct StateBehaviourTest : testing::Test {
  testing_support::TestWorld tw;
};

TEST_F(StateBehaviourTest, BehavioursSeeEnterThenEachUpdateThenExit) {
  std::vector<std::string> log;
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base Layer");
  auto record = [&](RecordingBehaviour& b) { b.log = &log; };
  base.AddState("GetIn", Clip("getin", 0.09f)).AddBehaviour<RecordingBehaviour>(record);
  base.AddState("Seated", Clip("seated", 1, true)).AddBehaviour<RecordingBehaviour>(record);
  base.AddTransition("GetIn", "Seated").ExitTime(1.0f);
  GameObject::Create("Passenger")->AddComponent<Animator>(c);

  tw.Step(6);  // 0.09 s clip: entered on the first pass, left on the fourth
  // The pass that enters a state gives it no update, and neither does the pass that leaves it. So
  // GetIn is updated on passes two and three only, and Seated on five and six. On a change the new
  // state is entered before the old one is exited.
  EXPECT_EQ(log,
            (std::vector<std::string>{"Enter GetIn", "Update GetIn", "Update GetIn", "Enter Seated",
                                      "Exit GetIn", "Update Seated", "Update Seated"}));
}

// The passenger counter: each animator has its own behaviour, set up from the controller.
struct CountingBehaviour : StateMachineBehaviour {
  float maxDistance = 0.0f;
  int entered = 0;
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++entered; }
};

TEST_F(StateBehaviourTest, EachAnimatorGetsItsOwnConfiguredBehaviours) {
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base Layer");
  base.AddState("Walk").AddBehaviour<CountingBehaviour>(
      [](CountingBehaviour& b) { b.maxDistance = 1.5f; });
  auto* a = GameObject::Create("P1")->AddComponent<Animator>(c);
  auto* b = GameObject::Create("P2")->AddComponent<Animator>(c);
  tw.Step();
  // Only the first animator is rebound, so its next pass enters Walk again while the other just
  // carries on. A count of 2 also shows that Rebind keeps the behaviour instance, since a new one
  // would be back at 1.
  a->Rebind();
  tw.Step();

  CountingBehaviour* ba = a->GetBehaviour<CountingBehaviour>();
  CountingBehaviour* bb = b->GetBehaviour<CountingBehaviour>();
  ASSERT_TRUE(ba && bb);
  EXPECT_NE(ba, bb);
  EXPECT_FLOAT_EQ(ba->maxDistance, 1.5f);
  EXPECT_EQ(ba->entered, 2);
  EXPECT_EQ(bb->entered, 1);
}

// A behaviour that sets a trigger on every update once near the door, like the walk-in.
struct EntryTrigger : StateMachineBehaviour {
  // Not owned, and read on each update without a null check, so the setup function has to fill it
  // in and the door must outlive the walk.
  Transform* door = nullptr;
  float maxDistance = 1.0f;
  void OnStateUpdate(Animator& a, const AnimatorStateInfo&, int) override {
    if (Vector3::Distance(a.transform().position(), door->position()) < maxDistance) {
      a.SetTrigger("EnterCar");
    }
  }
};

TEST_F(StateBehaviourTest, ABehaviourDrivesTheControllerThroughItsParameters) {
  GameObject* door = GameObject::Create("Door");
  door->transform().position({0, 0, 2});
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("EnterCar");
  auto& base = c->AddLayer("Base Layer");
  auto& walk = base.AddState("Walk", Clip("walk", 1, true));
  // Walking at 1 m/s towards a door at z = 2 with a reach of 1, the passenger comes within range
  // just after z = 1, about one second in. After 0.9 s it is still short of that; by 1.2 s the
  // trigger has been set and taken.
  walk.rootVelocity = {0, 0, 1};
  walk.AddBehaviour<EntryTrigger>([door](EntryTrigger& b) { b.door = &door->transform(); });
  base.AddState("GetIn", Clip("getin", 2));
  base.AddTransition("Walk", "GetIn").If("EnterCar");
  auto* a = GameObject::Create("Passenger")->AddComponent<Animator>(c);

  tw.StepSeconds(0.9f);
  EXPECT_EQ(Current(*a), "Walk");
  tw.StepSeconds(0.3f);
  EXPECT_EQ(Current(*a), "GetIn") << "within a metre of the door";
  // It stops a frame or two after coming within reach (the trigger is taken at the next pass).
  EXPECT_GT(a->transform().position().z, 1.0f);
  EXPECT_LT(a->transform().position().z, 1.15f);
}

struct Throwing : StateMachineBehaviour {
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
    throw std::runtime_error("broken behaviour");
  }
};

TEST_F(StateBehaviourTest, AThrowingBehaviourIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> log;
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base Layer");
  // The throwing behaviour comes first, so the recorder after it is reached only if the exception
  // is caught per behaviour and not around the whole state.
  base.AddState("A").AddBehaviour<Throwing>().AddBehaviour<RecordingBehaviour>(
      [&](RecordingBehaviour& b) { b.log = &log; });
  GameObject::Create("X")->AddComponent<Animator>(c);
  LogCapture cap;
  tw.Step(2);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "broken behaviour"));
  EXPECT_EQ(log, (std::vector<std::string>{"Enter A", "Update A"}));
}

// Setting a behaviour up can throw anything (content code): that behaviour is left out, the
// failure is logged and the state's other behaviours still bind.
TEST_F(StateBehaviourTest, ABehaviourThatFailsToBuildIsLeftOutAndLogged) {
  std::vector<std::string> log;
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base Layer");
  base.AddState("A")
      .AddBehaviour<RecordingBehaviour>([](RecordingBehaviour&) { throw 7; })
      .AddBehaviour<RecordingBehaviour>(
          [](RecordingBehaviour&) { throw std::runtime_error("no door"); })
      .AddBehaviour<RecordingBehaviour>([&](RecordingBehaviour& b) { b.log = &log; });
  // Starts before the animator is added, so errors raised while the behaviours are being bound are
  // captured as well.
  LogCapture cap;
  GameObject::Create("X")->AddComponent<Animator>(c);
  tw.Step(2);
  // One error for each failed setup, and none repeated by the two steps that follow.
  EXPECT_EQ(cap.Count(LogLevel::Error), 2);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "no door"));
  EXPECT_EQ(log, (std::vector<std::string>{"Enter A", "Update A"}));
}

// A behaviour that hides its own object: the pass stops there, nothing else is called.
struct Hider : StateMachineBehaviour {
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
    a.gameObject().SetActive(false);
  }
};

TEST_F(StateBehaviourTest, HidingTheObjectFromABehaviourEndsThePass) {
  std::vector<std::string> log;
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base Layer");
  // The hider is added ahead of the recorder, so the recorder's Enter would be the next call in
  // the same pass. An empty log after three steps also shows that the hidden object gets no later
  // passes.
  base.AddState("A").AddBehaviour<Hider>().AddBehaviour<RecordingBehaviour>(
      [&](RecordingBehaviour& b) { b.log = &log; });
  auto* a = GameObject::Create("X")->AddComponent<Animator>(c);
  tw.Step(3);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(a->gameObject().activeSelf());
}

// Swaps its animator's controller from inside the pass, freeing the controller it came from.
struct Swapper : StateMachineBehaviour {
  // Shares ownership of the replacement, which keeps it alive until the animator has taken it.
  std::shared_ptr<AnimatorController> next;
  int seen = 0;
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
    ++seen;
    a.runtimeAnimatorController(next);
  }
};

TEST_F(StateBehaviourTest, ABehaviourMaySwapTheControllerFromInsideThePass) {
  std::vector<std::string> log;
  auto second = std::make_shared<AnimatorController>();
  second->AddLayer("Base Layer")
      .AddState("Other")
      .AddBehaviour<RecordingBehaviour>([&](RecordingBehaviour& b) { b.log = &log; });
  // Created without a controller, so that the first one can be built and handed over in the inner
  // scope below.
  auto* a = GameObject::Create("X")->AddComponent<Animator>();
  {
    auto first = std::make_shared<AnimatorController>();
    auto clip = Clip("clip", 1.0f);
    // Due at the very start of the clip, on the pass that also swaps the controller, and nothing
    // on the object receives it.
    clip->AddEvent(0.0f, "Nobody");
    first->AddLayer("Base Layer")
        .AddState("Swap", clip)
        .AddBehaviour<Swapper>([second](Swapper& s) { s.next = second; });
    a->runtimeAnimatorController(first);
  }  // the animator holds the only reference to the first controller now
  tw.Step(2);
  EXPECT_EQ(Current(*a), "Other");
  // The first pass ends with the swap and the second enters Other. Had the new controller been
  // entered within the first pass, an "Update Other" would follow here.
  EXPECT_EQ(log, (std::vector<std::string>{"Enter Other"}));
}

}  // namespace
