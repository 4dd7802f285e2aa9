/*
 * Checks how scripted key, mouse, touch, text and sensor events appear to game code through Input.
 * Events go into the InputModule between frames and become visible with the next Step, where they
 * are spread over several frames if one frame could not show them all. The tests therefore
 * alternate scripting, stepping and reading, and KeyReader logs what a behaviour sees in its own
 * Update. A parameterised suite covers the smoothed axis, whose value depends on the number and
 * length of frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Writes what it reads of one key in its Update: "D" down, "H" held, "U" up, "-" nothing.
class KeyReader : public Behaviour {
 public:
  // The log is borrowed and must outlive every Update of this component.
  KeyReader(KeyCode key, std::vector<std::string>* log) : key_(key), log_(log) {}
  void Update() override {
    std::string s;
    if (Input::GetKeyDown(key_)) s += "D";
    if (Input::GetKey(key_)) s += "H";
    if (Input::GetKeyUp(key_)) s += "U";
    // Writes one entry in every frame, even an idle one, so positions in the log match frame
    // numbers.
    log_->push_back(s.empty() ? "-" : s);
  }

 private:
  KeyCode key_;
  std::vector<std::string>* log_;
};

// Holds the world and, declared after it, a reference to the module that scripts the input.
struct InputTest : testing::Test {
  testing_support::TestWorld tw;
  InputModule& input = Input::Script();
};

TEST_F(InputTest, KeyIsDownAndUpForExactlyOneFrame) {
  std::vector<std::string> log;
  GameObject::Create("Reader")->AddComponent<KeyReader>(KeyCode::Space, &log);
  tw.Step();
  input.PressKey(KeyCode::Space);
  tw.Step(3);
  input.ReleaseKey(KeyCode::Space);
  tw.Step(2);
  // One idle frame, three with the key held, two after its release. The key no longer counts as
  // held in the frame that reports it up.
  EXPECT_THAT(log, ElementsAre("-", "DH", "H", "H", "U", "-"));
}

TEST_F(InputTest, ATapScriptedBetweenTwoFramesIsNotLost) {
  std::vector<std::string> log;
  GameObject::Create("Reader")->AddComponent<KeyReader>(KeyCode::Escape, &log);
  input.TapKey(KeyCode::Escape);
  input.TapKey(KeyCode::Escape);
  tw.Step(5);
  // Each tap takes two frames, one down and one up, so a second tap waits for the first instead of
  // merging with it.
  EXPECT_THAT(log, ElementsAre("DH", "U", "DH", "U", "-"));
}

// Reading a key press does not consume it, so both readers log the same frames.
TEST_F(InputTest, BackKeyIsSeenByEveryReaderInItsFrame) {
  std::vector<std::string> first, second;
  GameObject::Create("Title")->AddComponent<KeyReader>(KeyCode::Escape, &first);
  GameObject::Create("BackButtonHelper")->AddComponent<KeyReader>(KeyCode::Escape, &second);
  input.TapKey(KeyCode::Escape);
  tw.Step(2);
  EXPECT_THAT(first, ElementsAre("DH", "U"));
  EXPECT_EQ(first, second);
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
  input.TouchDown(3, {100, 200});
  tw.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // The finger's id is 3 although it sits at index 0: the index only counts the current touches.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  input.TouchMove(3, {130, 190});
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(130, 190));
  // The change since the previous frame: (130 - 100, 190 - 200).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));

  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));

  input.TouchUp(3);
  tw.Step();
  // A lifted finger is still listed for one frame, so that its end can be seen, and is gone in the
  // next.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  tw.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

// A touch has one phase per frame, so three events scripted at once need three frames.
TEST_F(InputTest, AMoveAndALiftScriptedTogetherAreSeenInTurn) {
  input.TouchDown(0, {0, 0});
  input.TouchMove(0, {50, 0});
  input.TouchUp(0);
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 3; ++i) {
    tw.Step();
    phases.push_back(Input::GetTouch(0).phase);
  }
  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

// A mouse press with its moves passes through the same phases as a finger with id 0.
TEST_F(InputTest, TheMouseActsAsTouchZero) {
  input.MoveMouse({40, 60});
  input.PressMouse();
  tw.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(40, 60));

  input.MoveMouse({45, 60});
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 0));

  input.ReleaseMouse();
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  tw.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersActAsThePrimaryMouseButton) {
  input.TouchDown(0, {10, 20});
  tw.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));

  // A second finger neither presses again nor moves the pointer.
  input.TouchDown(1, {500, 500});
  tw.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));

  input.TouchUp(0);
  tw.Step();
  // The first finger is up but the second still holds the button; only lifting the last one
  // releases it.
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  input.TouchUp(1);
  tw.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// One scenario for the smoothed axis: a first phase with keys held, then an optional second phase
// after some are released or pressed.
struct AxisCase {
  const char* name;
  std::vector<KeyCode> press;    // held from the first frame
  int frames;                    // frames of 0.05 s
  std::vector<KeyCode> release;  // let go after those frames
  std::vector<KeyCode> then;     // pressed after the release
  // Stays 0 when the case has no second phase.
  int framesAfter;
  float expected;
};
// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class AxisTest : public testing::TestWithParam<AxisCase> {
 protected:
  testing_support::TestWorld tw;
};

// Four frames of 0.15 give 0.6, and ten would give 1.5 but stop at 1. From there three frames of
// gravity leave 1 - 0.45 = 0.55. Pressing the opposite key drops the value to 0 first, so one
// frame later it is -0.15 and not 0.85.
TEST_P(AxisTest, HorizontalRampsFallsAndSnaps) {
  const AxisCase& c = GetParam();
  InputModule& input = Input::Script();
  for (KeyCode k : c.press) input.PressKey(k);
  tw.Step(c.frames, 0.05f);
  // Releases and new presses are scripted before the same frame, so a change of direction has no
  // idle frame in between.
  for (KeyCode k : c.release) input.ReleaseKey(k);
  for (KeyCode k : c.then) input.PressKey(k);
  tw.Step(c.framesAfter, 0.05f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), c.expected, 1e-4f);
}

// Sensitivity and gravity are 3 a second: 0.15 a frame of 0.05 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisTest,
    testing::Values(
        AxisCase{"RampsUp", {KeyCode::RightArrow}, 4, {}, {}, 0, 0.6f},
        AxisCase{"StopsAtOne", {KeyCode::D}, 10, {}, {}, 0, 1.0f},
        AxisCase{"LeftIsNegative", {KeyCode::A}, 2, {}, {}, 0, -0.3f},
        AxisCase{
            "FallsBackByGravity", {KeyCode::RightArrow}, 10, {KeyCode::RightArrow}, {}, 3, 0.55f},
        AxisCase{"OppositeKeySnapsThroughZero",
                 {KeyCode::RightArrow},
                 10,
                 {KeyCode::RightArrow},
                 {KeyCode::LeftArrow},
                 1,
                 -0.15f},
        AxisCase{"BothDirectionsCancel", {KeyCode::A, KeyCode::D}, 5, {}, {}, 0, 0.0f}),
    [](const testing::TestParamInfo<AxisCase>& i) { return std::string(i.param.name); });

TEST_F(InputTest, RawAxisAndButtonsFollowTheKeys) {
  input.PressKey(KeyCode::W);
  input.PressKey(KeyCode::Space);
  tw.Step();
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
  // The raw axis reaches 1 in the first frame, while the smoothed one has only begun to climb.
  EXPECT_LT(Input::GetAxis("Vertical"), 1.0f);
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  tw.Step();
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
}

TEST_F(InputTest, AnAxisThatIsNotSetUpReadsZeroWithOneError) {
  LogCapture cap;
  tw.Step();
  EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
  EXPECT_FALSE(Input::GetButton("Throttle"));
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "Input axis 'Throttle' is not set up"));
  // Two reads of the unknown name, one as an axis and one as a button, log a single error between
  // them.
  EXPECT_EQ(cap.Count(LogLevel::Error), 1);
}

TEST_F(InputTest, AccelerationAndTypedTextArriveWithTheNextFrame) {
  input.SetAcceleration({0.25f, -0.5f, -0.8f});
  input.TypeText("ab");
  // Before the next frame the old reading still holds, which is (0, 0, -1) at the start.
  EXPECT_EQ(Input::acceleration(), Vec3(0, 0, -1));
  tw.Step();
  EXPECT_EQ(Input::acceleration(), Vec3(0.25f, -0.5f, -0.8f));
  EXPECT_EQ(Input::inputString(), "ab");
  tw.Step();
  // Typed text lasts for one frame, whereas the acceleration keeps its last value until a new one
  // is set.
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_EQ(Input::acceleration(), Vec3(0.25f, -0.5f, -0.8f));
}

// Held keys end with an ordinary key-up, but touches end as Canceled, so game code can tell an
// interruption from a lifted finger.
TEST_F(InputTest, LosingFocusLetsGoOfEverythingHeld) {
  input.PressKey(KeyCode::UpArrow);
  input.TouchDown(1, {5, 5});
  tw.Step();
  input.ReleaseAll();
  tw.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  tw.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, GetTouchOutOfRangeGivesADefaultTouchAndAnError) {
  LogCapture cap;
  tw.Step();
  // No touch exists, so index 2 is out of range. The id 0 comes from the default touch and does
  // not mean that finger 0 is down.
  EXPECT_EQ(Input::GetTouch(2).fingerId, 0);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "GetTouch(2)"));
}

}  // namespace
