/*
 * Checks that events placed on animation clips reach the message handlers of the same object, at
 * the right moment and the right number of times. Clips are played in two ways: as the single
 * state of an Animator's controller, or by name through the Animation clip player. A test puts
 * events on a clip, hands it to one of the two, steps the test world and compares what the
 * Handlers component recorded. Wrap modes, playing backwards, disabling and malformed clips are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/anim/AnimTestControllers.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using anim_test::Clip;

namespace {

// Records when its handlers are called, as a companion's scene handlers would be.
struct Handlers : Behaviour {
  std::vector<float> loadHudAt;
  std::vector<std::string> args;
  // The handlers are registered by name, which is how a clip event finds them; they write into
  // this component's own lists.
  void Awake() override {
    RegisterMessage("LoadHUD", [this](const std::any&) { loadHudAt.push_back(Time::time()); });
    // A parameter has to be a std::string, since any_cast throws on another type, a string literal
    // included. An event without a parameter is recorded as an empty text.
    RegisterMessage("Say", [this](const std::any& a) {
      args.push_back(a.has_value() ? std::any_cast<std::string>(a) : "");
    });
  }
};

struct AnimationEventTest : testing::Test {
  // Declared first because members are initialised in order: the world has to exist before the
  // object below is created in it.
  testing_support::TestWorld tw;
  GameObject* go = GameObject::Create("Companion");
  Handlers* h = go->AddComponent<Handlers>();

  // Builds a controller with one layer and one state, so the clip starts on the next step without
  // any parameter or transition.
  Animator* WithClip(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer").AddState("Play", std::move(clip));
    return go->AddComponent<Animator>(c);
  }
};

// The expected times count from the entry of the state; the test adds the entry frame itself.
struct EventCase {
  const char* name;
  bool loop;
  float eventTime;
  float runFor;
  std::vector<float> expectedNear;  // scaled time of each call
};

class EventTimingTest : public AnimationEventTest, public testing::WithParamInterface<EventCase> {};

// The state is entered on the first frame (time 1/30), so clip time t falls at 1/30 + t.
TEST_P(EventTimingTest, AnEventFiresOncePerPassAtItsTime) {
  const EventCase& tc = GetParam();
  auto clip = Clip("clip", 1.0f, tc.loop);
  clip->AddEvent(tc.eventTime, "LoadHUD");
  WithClip(clip);
  tw.StepSeconds(tc.runFor);
  // Stops the test on a wrong count, since the loop below indexes both lists with the same i.
  ASSERT_EQ(h->loadHudAt.size(), tc.expectedNear.size()) << tc.name;
  for (size_t i = 0; i < tc.expectedNear.size(); ++i) {
    // An event may be noticed up to one frame off its time: for 0.5 s the call is expected at
    // 0.533 s, within 0.5 to 0.567 s.
    EXPECT_NEAR(h->loadHudAt[i], 1.0f / 30 + tc.expectedNear[i], 1.0f / 30 + 1e-4f) << tc.name;
  }
}

// Running 2.7 s passes the 0.5 s mark three times when looping and once otherwise. The event at
// the end runs a second longer than its clip, which shows that resting at the end does not fire it
// again. Tests are named by index because googletest does not accept blanks in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventTimingTest,
    testing::Values(EventCase{"looping clip, every pass", true, 0.5f, 2.7f, {0.5f, 1.5f, 2.5f}},
                    EventCase{"once-through clip, once", false, 0.5f, 2.7f, {0.5f}},
                    EventCase{"event at the start", true, 0.0f, 2.1f, {0.0f, 1.0f, 2.0f}},
                    EventCase{"event at the end", false, 1.0f, 2.0f, {1.0f}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The clip is held at about 0.27 s, short of the event at 0.5 s. After three disabled seconds
// another 0.3 s brings it to about 0.57 s, which gives exactly one call.
TEST_F(AnimationEventTest, NoEventFiresWhileTheControllerIsDisabled) {
  auto clip = Clip("clip", 1.0f, true);
  clip->AddEvent(0.5f, "LoadHUD");
  Animator* a = WithClip(clip);
  tw.StepSeconds(0.3f);
  a->enabled(false);
  tw.StepSeconds(3.0f);
  EXPECT_TRUE(h->loadHudAt.empty());
  a->enabled(true);
  tw.StepSeconds(0.3f);
  EXPECT_EQ(h->loadHudAt.size(), 1u) << "it picks up where it was held";
}

TEST_F(AnimationEventTest, TheEventParameterReachesTheHandlerAndAMissingHandlerIsReportedOnce) {
  auto clip = Clip("clip", 0.5f, true);
  clip->AddEvent(0.1f, "Say", std::string("hello"));
  clip->AddEvent(0.2f, "Nobody");
  WithClip(clip);
  LogCapture cap;
  tw.StepSeconds(1.2f);
  // The 0.5 s clip meets "Say" at 0.1, 0.6 and 1.1 s. "Nobody" comes up on two passes but is
  // warned about once.
  EXPECT_EQ(h->args, (std::vector<std::string>{"hello", "hello", "hello"}));
  EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "'Nobody'"));
}

TEST_F(AnimationEventTest, AClipPlayerPlaysByNameAtItsSpeedAndFiresEvents) {
  auto wheel = Clip("WheelRotate", 1.0f, true);
  wheel->AddEvent(0.5f, "LoadHUD");
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip(wheel);
  anim->AddClip(Clip("Open", 0.5f));
  ASSERT_TRUE(anim->Play("WheelRotate"));
  anim->GetState("WheelRotate")->speed(2.0f);
  tw.StepSeconds(1.0f);
  // The state's time is not wrapped to the clip: one second at speed 2 reads 2.0 on a 1 s clip,
  // having passed the event at 0.5 and at 1.5.
  EXPECT_NEAR(anim->GetState("WheelRotate")->time(), 2.0f, 1e-3f);
  EXPECT_EQ(h->loadHudAt.size(), 2u);

  ASSERT_TRUE(anim->Play("Open"));
  EXPECT_FALSE(anim->IsPlaying("WheelRotate"));
  tw.StepSeconds(0.6f);
  EXPECT_FALSE(anim->isPlaying()) << "a once-through clip stops at its end";
  // Stopping at the end also rewinds the state to 0.
  EXPECT_FLOAT_EQ(anim->GetState("Open")->time(), 0.0f);

  LogCapture cap;
  EXPECT_FALSE(anim->Play("Missing"));
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "no clip 'Missing'"));
}

struct ClipPlayerCase {
  const char* name;
  bool clipLoops;
  WrapMode wrap;
  float speed;
  float startAt;  // seconds into the clip
  float runFor;
  std::vector<std::string> said;
};

// googletest finds this by its argument type and prints the case name on failure instead of raw
// bytes.
void PrintTo(const ClipPlayerCase& c, std::ostream* os) { *os << c.name; }

class ClipPlayerEventTest : public AnimationEventTest,
                            public testing::WithParamInterface<ClipPlayerCase> {};

// A 1 s clip saying "a" at 0.25 s and "b" at 0.75 s: the state's wrap mode decides whether it
// loops, and a negative speed meets the events in reverse order.
TEST_P(ClipPlayerEventTest, EventsFollowTheWrapModeAndTheDirection) {
  const ClipPlayerCase& tc = GetParam();
  auto clip = Clip("Wave", 1.0f, tc.clipLoops);
  clip->AddEvent(0.25f, "Say", std::string("a"));
  clip->AddEvent(0.75f, "Say", std::string("b"));
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip(clip);
  AnimationState* s = anim->GetState("Wave");
  s->wrapMode(tc.wrap);
  s->speed(tc.speed);
  // The start time is set before Play, which has to begin from it rather than from 0.
  s->time(tc.startAt);
  ASSERT_TRUE(anim->Play("Wave"));
  tw.StepSeconds(tc.runFor);
  EXPECT_EQ(h->args, tc.said) << tc.name;
}

// Looping forwards for 2.5 s meets a, b, a, b and a at 0.25, 0.75, 1.25, 1.75 and 2.25 s.
// Backwards from 0 on a looping clip wraps to the end first, so "b" comes before "a". At speed -2
// one second covers two passes, hence four calls.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipPlayerEventTest,
    testing::Values(
        ClipPlayerCase{
            "once-through clip plays once", false, WrapMode::Default, 1, 0, 2.5f, {"a", "b"}},
        ClipPlayerCase{"loop wrap mode repeats a once-through clip",
                       false,
                       WrapMode::Loop,
                       1,
                       0,
                       2.5f,
                       {"a", "b", "a", "b", "a"}},
        ClipPlayerCase{
            "backwards from the end", false, WrapMode::Default, -1, 1.0f, 1.5f, {"b", "a"}},
        ClipPlayerCase{
            "backwards on a looping clip", true, WrapMode::Default, -1, 0, 1.5f, {"b", "a", "b"}},
        ClipPlayerCase{"backwards and twice as fast with the loop wrap mode",
                       false,
                       WrapMode::Loop,
                       -2,
                       1.0f,
                       1.0f,
                       {"b", "a", "b", "a"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct BadClipCase {
  const char* name;
  float length;
  float eventTime;
  float expectedLength;
  float expectedEventTime;
  const char* log;
};

void PrintTo(const BadClipCase& c, std::ostream* os) { *os << c.name; }

class BadClipTest : public AnimationEventTest, public testing::WithParamInterface<BadClipCase> {};

// A clip with a length or an event time that makes no sense is mended with a warning, and its
// event still fires once when the clip plays through.
TEST_P(BadClipTest, IsMendedWithAWarningAndStillPlays) {
  const BadClipCase& tc = GetParam();
  // The capture starts before the clip is built because the warnings come from the constructor and
  // from AddEvent.
  LogCapture cap;
  auto clip = std::make_shared<AnimationClip>("Bad", tc.length);
  clip->AddEvent(tc.eventTime, "LoadHUD");
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, tc.log)) << tc.name;
  EXPECT_FLOAT_EQ(clip->length(), tc.expectedLength) << tc.name;
  ASSERT_EQ(clip->events().size(), 1u);
  EXPECT_FLOAT_EQ(clip->events()[0].time, tc.expectedEventTime) << tc.name;

  auto* anim = go->AddComponent<Animation>();
  anim->AddClip(clip);
  ASSERT_TRUE(anim->Play("Bad"));
  // Twice the mended length plus 0.1 s is enough for a second pass, so a clip that wrongly looped
  // would show a second call.
  tw.StepSeconds(2.0f * tc.expectedLength + 0.1f);
  EXPECT_EQ(h->loadHudAt.size(), 1u) << tc.name;
  EXPECT_FALSE(anim->isPlaying()) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipTest,
    testing::Values(
        BadClipCase{"no length", 0.0f, 0.0f, 1.0f / 30, 0.0f, "length 0 is not positive"},
        BadClipCase{"length not a number", std::nanf(""), 0.0f, 1.0f / 30, 0.0f,
                    "is not positive, using one frame"},
        BadClipCase{"event before the start", 1.0f, -0.5f, 1.0f, 0.0f,
                    "event 'LoadHUD' at -0.5 s is outside the clip, clamped"},
        BadClipCase{"event past the end", 1.0f, 2.0f, 1.0f, 1.0f, "outside the clip, clamped"},
        BadClipCase{"event time not a number", 1.0f, std::nanf(""), 1.0f, 0.0f,
                    "outside the clip, clamped"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
