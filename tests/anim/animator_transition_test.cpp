/*
 * Checks how an Animator moves through the states of its controller: by triggers, conditions, exit
 * times, blends and direct Play calls, and what disabling, hiding or rebinding does to it. A test
 * first builds the whole controller, with parameters, one layer, states and transitions, and then
 * hands it to Make. The first step enters the default state without advancing its time. Parameters
 * set afterwards are acted on in the next step, so the usual rhythm is set, step, then compare the
 * current state. Later tests cover speed, root motion and mistakes in the controller's content.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/anim/AnimTestControllers.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using anim_test::Clip;
using anim_test::Current;

namespace {

// The length of one step of the test world, so 30 steps make one second.
constexpr float kFrame = 1.0f / 30.0f;

struct AnimatorTransitionTest : testing::Test {
  testing_support::TestWorld tw;

  // Each call makes a new object, and several animators may share one controller. Nothing is
  // entered until the world is stepped.
  Animator* Make(std::shared_ptr<AnimatorController> c) {
    return GameObject::Create("Character")->AddComponent<Animator>(std::move(c));
  }
};

// The passenger pattern: one trigger walks in, the same trigger again gets in.
TEST_F(AnimatorTransitionTest, ATriggerIsConsumedByOneTransition) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("EnterCar");
  auto& base = c->AddLayer("Base Layer");
  base.AddState("Idle", Clip("idle", 1, true));
  base.AddState("Walk", Clip("walk", 1, true));
  base.AddState("GetIn", Clip("getin", 2));
  base.AddTransition("Idle", "Walk").If("EnterCar");
  // Both transitions test the same trigger, so if the first one left it set, "Walk" would go on to
  // "GetIn" one frame later. The ten steps below rule that out.
  base.AddTransition("Walk", "GetIn").If("EnterCar");
  Animator* a = Make(c);
  tw.Step();
  ASSERT_EQ(Current(*a), "Idle");

  a->SetTrigger("EnterCar");
  tw.Step();
  EXPECT_EQ(Current(*a), "Walk");
  EXPECT_FALSE(a->GetBool("EnterCar")) << "the transition consumed the trigger";
  tw.Step(10);
  EXPECT_EQ(Current(*a), "Walk") << "one trigger takes one transition";

  a->SetTrigger("EnterCar");
  tw.Step();
  EXPECT_EQ(Current(*a), "GetIn");
}

TEST_F(AnimatorTransitionTest, ATriggerWaitsUntilATransitionTakesIt) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Close");
  auto& base = c->AddLayer("Base Layer");
  base.AddState("Open", Clip("open", 0.5f));
  base.AddState("Shown", Clip("shown", 1, true));
  base.AddState("Closing", Clip("close", 0.5f));
  // No condition here: "Open" leaves once its 0.5 s clip has played through.
  base.AddTransition("Open", "Shown").ExitTime(1.0f);
  base.AddTransition("Shown", "Closing").If("Close");
  Animator* a = Make(c);
  tw.Step();
  a->SetTrigger("Close");  // set while "Open" plays, which does not test it
  // Five steps bring "Open" to about 0.17 s, well before its end, so the trigger has to be still
  // waiting.
  tw.Step(5);
  EXPECT_EQ(Current(*a), "Open");
  EXPECT_TRUE(a->GetBool("Close"));
  // This runs past the end of "Open", enters "Shown" and lets the waiting trigger lead on to
  // "Closing" within the same stretch.
  tw.StepSeconds(0.6f);
  EXPECT_EQ(Current(*a), "Closing");
  EXPECT_FALSE(a->GetBool("Close"));
}

// The exit time counts passes of the clip, which equals seconds here because the clip lasts 1 s.
// The expected switch is in seconds after the state was entered.
struct ExitTimeCase {
  const char* name;
  bool loop;
  float exitTime;
  float boolAt;  // seconds after the state was entered
  float expectedSwitch;
};

class ExitTimeTest : public AnimatorTransitionTest,
                     public testing::WithParamInterface<ExitTimeCase> {};

// A 1 s clip; the bool "Go" leads to "Next" through a transition with an exit time.
TEST_P(ExitTimeTest, ABoolTransitionWaitsForItsExitTime) {
  const ExitTimeCase& tc = GetParam();
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Go");
  auto& base = c->AddLayer("Base Layer");
  base.AddState("Play", Clip("play", 1.0f, tc.loop));
  base.AddState("Next");
  base.AddTransition("Play", "Next").If("Go").ExitTime(tc.exitTime);
  Animator* a = Make(c);
  tw.Step();  // enters "Play" at time 0

  // A value of -1 means no switch yet. The loop gives up after 150 frames, or 5 s, and the -1 then
  // fails the comparison below.
  float t = 0.0f, switchedAt = -1.0f;
  for (int frame = 0; frame < 150 && switchedAt < 0; ++frame) {
    // The small margin absorbs the rounding error of adding up frames. The bool is set before the
    // step so that this very step can act on it.
    if (t + 1e-4f >= tc.boolAt) a->SetBool("Go", true);
    tw.Step();
    t += kFrame;
    if (Current(*a) == "Next") switchedAt = t;
  }
  EXPECT_NEAR(switchedAt, tc.expectedSwitch, kFrame + 1e-4f) << tc.name;
}

// A once-through clip stays past its exit time, so a bool set at 1.5 s switches at once. A looping
// clip has to reach the mark again: with exit time 0.75 and the bool at 1.0 s that is 1.75 s, and
// with exit time 0 and the bool at 0.5 s it is the start of the next pass, 1.0 s. An exit time of
// 1.5 is met midway through the second pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitTimeTest,
    testing::Values(
        ExitTimeCase{"bool early, once-through clip", false, 0.75f, 0.0f, 0.75f},
        ExitTimeCase{"bool late, once-through clip goes at once", false, 0.75f, 1.5f, 1.5f},
        ExitTimeCase{"bool early, looping clip", true, 0.75f, 0.0f, 0.75f},
        ExitTimeCase{"bool late, looping clip waits for the next pass", true, 0.75f, 1.0f, 1.75f},
        ExitTimeCase{"exit time past one pass", true, 1.5f, 0.0f, 1.5f},
        ExitTimeCase{"exit time 0 on a looping clip is taken at the first pass", true, 0.0f, 0.0f,
                     kFrame},
        ExitTimeCase{"exit time 0, bool late, looping clip waits for the next pass", true, 0.0f,
                     0.5f, 1.0f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// One float holds the value for every parameter type; the test truncates it for an int and takes
// nonzero as true for a bool.
struct ConditionCase {
  AnimatorConditionMode mode;
  AnimatorControllerParameterType type;
  float threshold;
  float value;
  bool taken;
};

class ConditionTest : public AnimatorTransitionTest,
                      public testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, ConditionsCompareTheParameterWithTheThreshold) {
  const ConditionCase& tc = GetParam();
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("P", tc.type);
  auto& base = c->AddLayer("Base Layer");
  base.AddState("A");
  base.AddState("B");
  // The condition is added directly, since the mode comes from the case.
  base.AddTransition("A", "B").conditions.push_back({tc.mode, "P", tc.threshold});
  Animator* a = Make(c);
  // Enters "A" without testing the transition. The case of an int 2 less than 2 depends on this:
  // the parameter still has its default here, and a default of 0 would already satisfy the
  // condition.
  tw.Step();
  switch (tc.type) {
    case AnimatorControllerParameterType::Float: a->SetFloat("P", tc.value); break;
    case AnimatorControllerParameterType::Int:
      a->SetInteger("P", static_cast<int>(tc.value));
      break;
    default: a->SetBool("P", tc.value != 0.0f); break;
  }
  tw.Step();
  EXPECT_EQ(Current(*a), tc.taken ? "B" : "A");
}

using M = AnimatorConditionMode;
using T = AnimatorControllerParameterType;
// Greater and Less are strict, which the cases with equal values show: 0.5 against 0.5 and 2
// against 2 stay in "A".
INSTANTIATE_TEST_SUITE_P(Cases, ConditionTest,
                         testing::Values(ConditionCase{M::If, T::Bool, 0, 1, true},
                                         ConditionCase{M::If, T::Bool, 0, 0, false},
                                         ConditionCase{M::IfNot, T::Bool, 0, 0, true},
                                         ConditionCase{M::Greater, T::Float, 0.5f, 0.6f, true},
                                         ConditionCase{M::Greater, T::Float, 0.5f, 0.5f, false},
                                         ConditionCase{M::Less, T::Float, 0.5f, 0.4f, true},
                                         ConditionCase{M::Less, T::Int, 2, 2, false},
                                         ConditionCase{M::Equals, T::Int, 3, 3, true},
                                         ConditionCase{M::Equals, T::Int, 3, 4, false},
                                         ConditionCase{M::NotEqual, T::Int, 3, 4, true}));

TEST_F(AnimatorTransitionTest, ABlendEntersTheDestinationAtItsStartAndLeavesTheSourceAtItsEnd) {
  std::vector<std::string> log;
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Go");
  auto& base = c->AddLayer("Base Layer");
  // Hands the behaviours the shared list; RecordingBehaviour writes through this pointer without
  // testing it, so no recorded state may go without it.
  auto record = [&](anim_test::RecordingBehaviour& b) { b.log = &log; };
  base.AddState("A", Clip("a", 1, true)).AddBehaviour<anim_test::RecordingBehaviour>(record);
  base.AddState("B", Clip("b", 1, true)).AddBehaviour<anim_test::RecordingBehaviour>(record);
  base.AddTransition("A", "B").If("Go").Duration(0.09f);  // ends on the third frame
  Animator* a = Make(c);
  tw.Step(2);
  // Drops the entry and updates of "A" from the first two steps, so the list starts with the
  // blend.
  log.clear();

  a->SetTrigger("Go");
  tw.Step();
  EXPECT_TRUE(a->IsInTransition(0));
  // During a blend the source is still the current state and the destination is the next one; they
  // change places only when the blend ends.
  EXPECT_EQ(Current(*a), "A");
  EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "B");
  tw.Step(2);  // 0.067 s of 0.09
  EXPECT_TRUE(a->IsInTransition(0));
  tw.Step();
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_EQ(Current(*a), "B");
  EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "");
  // By step: "Enter B, Update A" starts the blend at 0 s, two steps of "Update A, Update B" follow
  // at 0.033 and 0.067 s, and at 0.1 s, past the 0.09, come "Exit A, Update B". The destination is
  // not updated in the step that enters it.
  EXPECT_EQ(log, (std::vector<std::string>{"Enter B", "Update A", "Update A", "Update B",
                                           "Update A", "Update B", "Exit A", "Update B"}));
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionsRespectTransitionToSelf) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Hit");
  auto& base = c->AddLayer("Base Layer");
  base.AddState("Idle", Clip("idle", 1, true));
  base.AddState("Hurt", Clip("hurt", 1, true));
  // The bool stays set, so this transition applies in every step. Allowed to lead to itself, it
  // would restart "Hurt" again and again.
  base.AddAnyStateTransition("Hurt").If("Hit").canTransitionToSelf = false;
  Animator* a = Make(c);
  tw.Step();
  a->SetBool("Hit", true);
  tw.Step();
  ASSERT_EQ(Current(*a), "Hurt");
  tw.Step(10);
  EXPECT_EQ(Current(*a), "Hurt");
  // Ten steps of a 1 s clip give about 0.33; a restarting state would stay near 0.
  EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f) << "it did not restart";
}

TEST_F(AnimatorTransitionTest, PlaySwitchesAtTheNextPassAndLeavesAPlayingStateAlone) {
  std::vector<std::string> log;
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base Layer");
  auto record = [&](anim_test::RecordingBehaviour& b) { b.log = &log; };
  base.AddState("Idle", Clip("idle", 1, true)).AddBehaviour<anim_test::RecordingBehaviour>(record);
  auto& empty = base.AddState("Empty", Clip("empty", 1, true));
  // A declared full path replaces the one made from the layer's name, and the state can be played
  // by it or by its short name, as both calls below do.
  empty.fullPath = "Hints.Empty";
  empty.AddBehaviour<anim_test::RecordingBehaviour>(record);
  Animator* a = Make(c);
  tw.Step(3);

  a->Play("Hints.Empty");
  EXPECT_EQ(Current(*a), "Idle") << "the switch waits for the animation pass";
  tw.Step();
  EXPECT_EQ(Current(*a), "Empty");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  tw.Step(6);
  a->Play("Empty");
  tw.Step();
  // Six steps before the call and one after it make seven frames, so the repeated Play did not
  // touch the time.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 7 * kFrame, 1e-4)
      << "playing the current state without a time goes on";
  // An explicit time restarts even the state that is playing, which counts as leaving and entering
  // it.
  a->Play("Empty", 0, 0.0f);
  tw.Step();
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

  // The one exit comes from the restart with time 0. The two entries are the first Play and that
  // restart; the Play without a time adds neither.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Exit Empty"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Enter Empty"), 2);
  EXPECT_EQ(log[0], "Enter Idle");

  LogCapture cap;
  a->Play("Nowhere");
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "no state 'Nowhere'"));
}

// A state with a declared id is found and reported by that id. "Walk" declares none and gets the
// hash of its layer and state name. The names keep working beside a declared id, with or without
// the layer.
TEST_F(AnimatorTransitionTest, StatesAreFoundByTheirDeclaredId) {
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base Layer");
  base.AddState("Walk", Clip("walk", 1, true));
  base.AddState("Stand", Clip("stand", 1, true)).id = 533282942;
  Animator* a = Make(c);
  tw.Step();
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).id, StringToHash("Base Layer.Walk"));
  EXPECT_TRUE(a->HasState(0, 533282942));
  a->Play(533282942);
  tw.Step();
  const AnimatorStateInfo s = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(s.id, 533282942);
  EXPECT_TRUE(s.IsName("Base Layer.Stand"));
  EXPECT_TRUE(s.IsName("Stand"));
}

TEST_F(AnimatorTransitionTest, RebindReturnsToTheDefaultStateWithDefaultParameters) {
  std::vector<std::string> log;
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Enter");
  c->AddFloat("Speed", 1.0f);
  auto& base = c->AddLayer("Base Layer");
  // "Wait" is added second, so it has to be named as the state to begin with.
  base.defaultState = "Wait";
  auto record = [&](anim_test::RecordingBehaviour& b) { b.log = &log; };
  base.AddState("Walk", Clip("walk", 1, true));
  base.AddState("Wait", Clip("wait", 1, true)).AddBehaviour<anim_test::RecordingBehaviour>(record);
  base.AddTransition("Wait", "Walk").If("Enter");
  Animator* a = Make(c);
  tw.Step();
  a->SetBool("Enter", true);
  a->SetFloat("Speed", 0.75f);
  tw.Step(5);
  ASSERT_EQ(Current(*a), "Walk");

  a->Rebind();
  // Rebind shows at once, before another step: the state, the bool and the float are already back
  // at their defaults.
  EXPECT_EQ(Current(*a), "Wait");
  EXPECT_FALSE(a->GetBool("Enter"));
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.0f);
  tw.Step();
  // The second entry follows the rebind. No further exit appears, because "Enter" is false again
  // and the transition to "Walk" stays closed. "Walk" has no recorder, so its own calls are
  // missing from the list.
  EXPECT_EQ(log, (std::vector<std::string>{"Enter Wait", "Exit Wait", "Enter Wait"}));
}

TEST_F(AnimatorTransitionTest, ADisabledControllerHoldsItsStateAndTime) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Go");
  auto& base = c->AddLayer("Base Layer");
  base.AddState("A", Clip("a", 1, true));
  base.AddState("B", Clip("b", 1, true));
  base.AddTransition("A", "B").If("Go");
  Animator* a = Make(c);
  tw.Step(10);
  const float held = a->GetCurrentAnimatorStateInfo(0).normalizedTime;

  a->enabled(false);
  // Parameters can be set while the controller is disabled; the trigger is kept but not acted on.
  a->SetTrigger("Go");
  tw.Step(20);
  EXPECT_EQ(Current(*a), "A");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, held);

  a->enabled(true);
  tw.Step();
  EXPECT_EQ(Current(*a), "B") << "the held trigger is taken once enabled";
}

// Unlike disabling the animator, deactivating its object loses both the state and the parameters.
TEST_F(AnimatorTransitionTest, HidingTheObjectStartsTheControllerOver) {
  std::vector<std::string> log;
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("animID");
  auto& base = c->AddLayer("Base Layer");
  auto record = [&](anim_test::RecordingBehaviour& b) { b.log = &log; };
  base.AddState("Intro", Clip("intro", 1)).AddBehaviour<anim_test::RecordingBehaviour>(record);
  base.AddState("Idle", Clip("idle", 1, true));
  base.AddTransition("Intro", "Idle").ExitTime(1.0f);
  Animator* a = Make(c);
  tw.StepSeconds(1.5f);
  ASSERT_EQ(Current(*a), "Idle");
  // A value other than the default, so that the reset to 0 below can be told from a value left
  // alone.
  a->SetFloat("animID", 0.4f);

  a->gameObject().SetActive(false);
  tw.Step(3);
  a->gameObject().SetActive(true);
  // Checked before any step: "Intro" is reported as soon as the object is shown again.
  EXPECT_EQ(Current(*a), "Intro");
  EXPECT_FLOAT_EQ(a->GetFloat("animID"), 0.0f);
  tw.Step();
  // One entry at the very start and one after the object came back. The step above is taken before
  // counting, so the list holds the second entry.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Enter Intro"), 2);
}

TEST_F(AnimatorTransitionTest, ASpeedParameterScalesTheStateAndItsLength) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("Speed", 1.0f);
  auto& base = c->AddLayer("Base Layer");
  // The state's own speed and the parameter multiply: 2 x 0.75 plays the clip at 1.5 times its
  // pace.
  auto& walk = base.AddState("Walk", Clip("walk", 2.0f, true));
  walk.speed = 2.0f;
  walk.speedParameter = "Speed";
  Animator* a = Make(c);
  tw.Step();
  a->SetFloat("Speed", 0.75f);
  tw.Step(30);  // one second at 2 x 0.75 of a 2 s clip
  const AnimatorStateInfo s = a->GetCurrentAnimatorStateInfo(0);
  // One second at 1.5 covers 1.5 s of the 2 s clip, which is 0.75 of a pass. The multiplier
  // reports the parameter alone, while the length is the clip's length divided by the full speed,
  // about 1.33 s.
  EXPECT_NEAR(s.normalizedTime, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(s.speedMultiplier, 0.75f);
  EXPECT_NEAR(s.length, 2.0f / 1.5f, 1e-5f);
}

TEST_F(AnimatorTransitionTest, RootMotionMovesTheObjectAlongItsFacingAtTheStateSpeed) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("Speed", 1.0f);
  auto& base = c->AddLayer("Base Layer");
  auto& walk = base.AddState("Walk", Clip("walk", 1, true));
  // The velocity is in the object's own space, so a turn of 90 degrees about Y sends its forward
  // motion along world X.
  walk.rootVelocity = {0, 0, 1.2f};
  walk.speedParameter = "Speed";
  Animator* a = Make(c);
  a->transform().eulerAngles({0, 90, 0});  // facing +X
  tw.Step();                               // enters; no motion yet
  a->SetFloat("Speed", 0.5f);
  tw.Step(30);
  // 1.2 units per second at half speed for one second give 0.6.
  EXPECT_NEAR(a->transform().position().x, 0.6f, 1e-3f);
  EXPECT_NEAR(a->transform().position().z, 0.0f, 1e-3f);

  a->applyRootMotion(false);
  tw.Step(30);
  // The position has not changed during another second of playing, so without root motion the clip
  // leaves the object in place.
  EXPECT_NEAR(a->transform().position().x, 0.6f, 1e-3f);
}

TEST_F(AnimatorTransitionTest, ContentErrorsAreReportedOnceAndIgnored) {
  // The capture starts before the controller is built, so errors are counted whether they arise
  // while building it or in Make.
  LogCapture cap;
  auto c = std::make_shared<AnimatorController>("Passenger");
  c->AddBool("Enter");
  auto& base = c->AddLayer("Base Layer");
  base.AddState("A");
  base.AddState("B");
  base.AddTransition("A", "B");                    // neither condition nor exit time
  base.AddTransition("A", "Nowhere").If("Enter");  // missing state
  base.AddTransition("A", "B").If("Missing");      // missing parameter
  Animator* a = Make(c);
  Make(c);  // a second animator does not repeat the controller's errors
  // One error for each of the three bad transitions, although two animators use the controller.
  EXPECT_EQ(cap.Count(LogLevel::Error), 3);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "no condition and no exit time"));
  tw.Step(5);
  // The bad transitions are dropped rather than treated as unconditional, which would have led to
  // "B" by now.
  EXPECT_EQ(Current(*a), "A");

  a->SetBool("GetOut", true);
  a->SetBool("GetOut", true);
  // Reading the unknown parameter gives false and adds no warning of its own, so the count below
  // stays at one after two writes and a read.
  EXPECT_FALSE(a->GetBool("GetOut"));
  EXPECT_EQ(cap.Count(LogLevel::Warning), 1) << "an unknown parameter is reported once";
}

}  // namespace
