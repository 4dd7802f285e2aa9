/*
 * Feeds scripted key events to the key map and checks what reaches the widgets, the wheel, the
 * simulated accelerometer and the game. Most tests build just the widgets they need on a bare
 * canvas, and the map finds them by name. The last two run the real first level and the garage, to
 * show that the same keys steer the bus and browse the cars. A key event takes effect at the next
 * frame, so each test alternates key events with frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "app/KeyControls.h"
#include "content/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Image.h"
#include "game/level/GameManager.h"
#include "game/level/hud/Steering.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/VornGameConstants.h"
#include "tests/app/WidgetProbe.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/FirstLevel.h"
#include "tests/support/game/QuickSplash.h"

namespace app_test {
namespace {

using engine::KeyCode;
using engine::Vec2;

// The default key map on a small HUD of widgets named as the HUD names them, driven frame by
// frame the way the window drives it: keys, then the map's touches, then the frame.
class KeyControlsTest : public ::testing::Test {
 protected:
  // Members are built in this order, so the world exists before HudCanvas creates its object, and
  // it is destroyed last.
  testing_support::TestWorld tw;
  app::KeyControls keys;
  engine::Canvas* canvas = HudCanvas();
  // The widgets' listeners keep pointers to these records, so a record may be reset by assignment
  // but must outlive its widget.
  Heard acc, brakes, honk, wheel, left, right, cover;

  engine::Transform* hud() { return &canvas->transform(); }
  engine::InputModule& input() { return tw.world().Module<engine::InputModule>(); }

  // The two rectangles do not overlap, so a touch on one pedal cannot reach the other.
  void Pedals() {
    Widget("acc", hud(), {0, 0}, {80.7f, 109.2f}, {120, 160}, engine::Color::Green(), &acc);
    Widget("brakes", hud(), {0, 0}, {203.4f, 92.8f}, {100, 120}, engine::Color::Red(), &brakes);
  }
  engine::GameObject* Wheel() {
    return Widget("steeringWheel", hud(), {1, 0}, {-137, 137}, {240, 240}, engine::Color::Grey(),
                  &wheel);
  }
  // Apply has to come before the step, so that the touches it makes are handled in that same
  // frame.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      keys.Apply(input(), 1.0f / 30.0f);
      tw.Step(1);
    }
  }
  void Key(KeyCode k, bool down) { keys.OnKey(k, down); }
};

TEST_F(KeyControlsTest, HeldPedalKeysHoldTheirWidgetsUntilLetGo) {
  Pedals();
  tw.Step(1);
  struct Case {
    KeyCode key;
    Heard* widget;
    Heard* other;
  };
  const Case cases[] = {{KeyCode::W, &acc, &brakes},
                        {KeyCode::UpArrow, &acc, &brakes},
                        {KeyCode::S, &brakes, &acc},
                        {KeyCode::DownArrow, &brakes, &acc}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    // Two keys share each pedal and its record keeps counting, so each case compares with a
    // snapshot instead of with fixed numbers.
    const Heard before = *c.widget;
    const int otherDowns = c.other->downs;
    Key(c.key, true);
    // Ten frames with a single press counted show that holding a key does not press again and
    // again.
    Frame(10);
    EXPECT_EQ(c.widget->downs, before.downs + 1);
    EXPECT_TRUE(c.widget->held()) << "a held key keeps the widget pressed";
    Key(c.key, false);
    Frame(1);
    EXPECT_FALSE(c.widget->held());
    EXPECT_EQ(c.widget->clicks, before.clicks + 1) << "the release over the widget clicks it";
    EXPECT_EQ(c.other->downs, otherDowns);
  }
}

TEST_F(KeyControlsTest, BothPedalsAndAMouseFingerAtOnce) {
  Pedals();
  // The honk record is borrowed here to listen to the pause button.
  Widget("Pause", hud(), {1, 1}, {-60, -60}, {80, 80}, engine::Color::Blue(), &honk);
  tw.Step(1);
  Key(KeyCode::W, true);
  Key(KeyCode::S, true);
  Frame(2);
  const Vec2 pause =
      engine::GameObject::Find("Pause")->GetComponent<engine::RectTransform>()->WorldCenter();
  // The window's mouse is finger 0.
  input().TouchDown(0, pause);
  Frame(1);
  input().TouchUp(0);
  Frame(1);
  EXPECT_TRUE(acc.held());
  EXPECT_TRUE(brakes.held());
  EXPECT_EQ(honk.clicks, 1);
}

// Press and release both arrive before any frame runs. The tap must still be delivered as a full
// press and release, and the spare frames show that it is not repeated.
TEST_F(KeyControlsTest, AKeyTappedBetweenFramesStillClicksOnce) {
  Widget("honkButton", hud(), {1, 0.5f}, {45, 160}, {80, 80}, engine::Color::White(), &honk);
  tw.Step(1);
  Key(KeyCode::H, true);
  Key(KeyCode::H, false);
  Frame(3);
  EXPECT_EQ(honk.downs, 1);
  EXPECT_EQ(honk.ups, 1);
  EXPECT_EQ(honk.clicks, 1);
}

// The panel is created after the pedals, with the same centre as the accelerator and a larger
// size, so it hides that pedal completely. The key acts as a finger at that spot and does not call
// the widget directly.
TEST_F(KeyControlsTest, TheFingerLandsOnWhateverCoversTheWidget) {
  Pedals();
  // A panel over the accelerator takes the touch, as it would take a finger's.
  Widget("Panel", hud(), {0, 0}, {80.7f, 109.2f}, {300, 300}, engine::Color::Black(), &cover);
  tw.Step(1);
  Key(KeyCode::W, true);
  Frame(2);
  EXPECT_EQ(acc.downs, 0);
  EXPECT_EQ(cover.downs, 1);
}

TEST_F(KeyControlsTest, MapKeysStayOutOfTheInputModelAndAbsentWidgetsDoNothing) {
  tw.Step(1);
  // The return value tells whether the map took the key; a key it refuses is left for the game's
  // own input.
  EXPECT_TRUE(keys.OnKey(KeyCode::Q, true)) << "a map key is taken even without its widget";
  EXPECT_FALSE(keys.OnKey(KeyCode::Escape, true)) << "the back key goes to the game";
  Frame(2);
  EXPECT_EQ(input().touchCount(), 0);
  // The widget appearing while the key is held gets pressed from then on.
  Heard blinker;
  Widget("leftBlinkerButton", hud(), {1, 0.5f}, {-120, 75}, {60, 60}, engine::Color::Yellow(),
         &blinker);
  // No new key event is sent: Q is still down from before, and that alone must press the widget
  // once it exists.
  Frame(2);
  EXPECT_TRUE(blinker.held());
}

TEST_F(KeyControlsTest, SteeringKeysTurnTheHudsWheelEachWayAndLetItGo) {
  // The HUD's own wheel: the level reads GetAngle() from it.
  engine::GameObject* w = Wheel();
  auto* steering = w->AddComponent<game::Steering>();
  // The element is set before the first step, so the component has its image by the time frames
  // run.
  steering->UI_Element = w->GetComponent<engine::Image>();
  tw.Step(1);
  struct Case {
    KeyCode key;
    float sign;
  };
  for (const Case c : {Case{KeyCode::D, 1.0f}, Case{KeyCode::LeftArrow, -1.0f},
                       Case{KeyCode::RightArrow, 1.0f}, Case{KeyCode::A, -1.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    // The press count below is checked against exactly 1, so each key starts with an empty record.
    // Assignment keeps the address the listeners hold.
    wheel = Heard{};
    Key(c.key, true);
    Frame(1);
    ASSERT_EQ(wheel.downs, 1);
    ASSERT_TRUE(steering->wheelBeingHeld);
    Frame(10);
    // Right is positive. Multiplying by the sign lets one pair of bounds serve both directions,
    // and a value strictly between them shows that the wheel turns gradually instead of jumping to
    // its stop.
    const float partial = steering->GetAngle() * c.sign;
    EXPECT_GT(partial, 0.2f);
    EXPECT_LT(partial, 1.0f);
    Frame(30);
    EXPECT_NEAR(steering->GetAngle(), c.sign, 0.01f)
        << "held long enough, the wheel reaches its stop";
    Key(c.key, false);
    Frame(1);
    EXPECT_FALSE(wheel.held());
    EXPECT_FALSE(steering->wheelBeingHeld);
    // Let go, it turns back to straight on its own.
    Frame(45);
    // The wheel has to be straight again here, or the next key's partial turn would start from an
    // offset.
    EXPECT_NEAR(steering->GetAngle(), 0.0f, 0.01f);
  }
}

TEST_F(KeyControlsTest, WithoutAWheelTheArrowButtonsAreHeld) {
  Widget("TurnLeftButton", hud(), {1, 0}, {-200, 100}, {100, 100}, engine::Color::White(), &left);
  Widget("TurnRightButton", hud(), {1, 0}, {-80, 100}, {100, 100}, engine::Color::White(), &right);
  tw.Step(1);
  Key(KeyCode::A, true);
  Frame(3);
  EXPECT_TRUE(left.held());
  // Changing sides lets go of one and holds the other.
  Key(KeyCode::A, false);
  // Release and press fall between the same two frames, so a single Apply has to handle the whole
  // change of sides.
  Key(KeyCode::D, true);
  Frame(3);
  EXPECT_FALSE(left.held());
  EXPECT_TRUE(right.held());
  Key(KeyCode::D, false);
  Frame(1);
  EXPECT_FALSE(right.held());
}

TEST_F(KeyControlsTest, EnterAndSpaceTapTheTitleScreen) {
  Heard tap;
  // The widget is as large as the canvas's reference size, like a title screen that can be tapped
  // anywhere.
  Widget("TapToContinue", hud(), {0.5f, 0.5f}, {0, 0}, {1280, 720}, engine::Color::Clear(), &tap);
  tw.Step(1);
  int clicks = 0;
  for (KeyCode key : {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}) {
    SCOPED_TRACE(static_cast<int>(key));
    EXPECT_TRUE(keys.OnKey(key, true));
    Frame(1);
    keys.OnKey(key, false);
    Frame(1);
    // The record is not reset between keys, so the expected total grows to 1, 2 and then 3.
    EXPECT_EQ(tap.clicks, ++clicks);
    EXPECT_FALSE(input().GetKeyDown(key)) << "the title sees the tap, not the key";
  }
}

TEST_F(KeyControlsTest, LosingFocusLetsGoAndTheMapStartsAfresh) {
  Pedals();
  tw.Step(1);
  Key(KeyCode::W, true);
  Frame(2);
  ASSERT_TRUE(acc.held());
  // What the window does when focus goes.
  keys.OnFocusLost();
  // The map and the input module each hold state of their own, so both are told to let go.
  input().ReleaseAll();
  Frame(1);
  EXPECT_FALSE(acc.held());
  // The key's release, seen after focus came back, presses nothing.
  Key(KeyCode::W, false);
  Frame(2);
  // Still one press: the late release neither presses the pedal nor leaves the key stuck. The
  // fresh press after it makes two.
  EXPECT_EQ(acc.downs, 1);
  Key(KeyCode::W, true);
  Frame(1);
  EXPECT_EQ(acc.downs, 2);
}

// With neither a wheel nor arrow buttons on the canvas, the steering keys change the acceleration
// vector and make no touches.
TEST_F(KeyControlsTest, WithNothingToSteerTheSteeringKeysTiltTheDevice) {
  tw.Step(1);
  auto accel = [&] { return input().acceleration(); };
  struct Case {
    KeyCode key;
    float sign;
  };
  for (const Case c : {Case{KeyCode::D, 1.0f}, Case{KeyCode::LeftArrow, -1.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    Key(c.key, true);
    Frame(5);
    const float partial = accel().x * c.sign;
    EXPECT_GT(partial, 0.1f) << "a held key tilts the device towards its side";
    EXPECT_LT(partial, 0.5f) << "step by step";
    Frame(30);
    // Lying flat, gravity is (0, 0, -1). Turning that unit vector sideways by an angle gives an x
    // equal to the sine of the angle.
    const float limit = std::sin(app::KeyControls::kTiltLimit * engine::kDeg2Rad);
    EXPECT_NEAR(accel().x, c.sign * limit, 1e-4f) << "up to the tilt's limit";
    EXPECT_NEAR(glm::length(accel()), 1.0f, 1e-4f) << "gravity, only turned";
    EXPECT_EQ(input().touchCount(), 0) << "no finger goes down";
    Key(c.key, false);
    Frame(15);
    // The comparison is exact, so the tilt must land on zero and not merely come close to it.
    EXPECT_EQ(accel(), engine::Vec3(0.0f, 0.0f, -1.0f)) << "let go, it lies flat again";
  }
  // Focus lost while tilted, the device lies flat at the next frame.
  Key(KeyCode::D, true);
  Frame(10);
  keys.OnFocusLost();
  input().ReleaseAll();
  Frame(2);
  EXPECT_EQ(accel(), engine::Vec3(0.0f, 0.0f, -1.0f));
  // The key was still down when focus went, so its release arrives only now, before the wheel is
  // added.
  Key(KeyCode::D, false);
  // A wheel on the screen takes the keys instead: the device stays flat.
  Wheel();
  tw.Step(1);
  Key(KeyCode::D, true);
  Frame(10);
  EXPECT_EQ(wheel.downs, 1);
  EXPECT_EQ(accel(), engine::Vec3(0.0f, 0.0f, -1.0f));
}

// The first level on the real HUD: each steering scheme of the settings steers the bus from
// the same keys, through the wheel, the arrow buttons or the device's tilt.
TEST(KeySchemesTest, EachSchemeOfTheSettingsSteersTheBusFromTheKeys) {
  testing_support::TestWorld tw;
  content::RegisterAll();
  // A fatal failure inside the helper ends only the helper. This wrapper stops the test as well,
  // before the game manager is used.
  ASSERT_NO_FATAL_FAILURE(testing_support::PlayFirstLevel(tw));
  game::GameManager* gm = game::GameManager::gameManager.get();
  app::KeyControls keys;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      keys.Apply(tw.world().Module<engine::InputModule>(), 1.0f / 30.0f);
      tw.Step(1);
    }
  };
  for (int scheme : {0, 1, 2}) {
    game::VornGameConstants::CurrentControl(scheme);
    // The HUD is already running, so it is told to take up the scheme just stored.
    game::UIManager::ui->UpdateDrive();
    for (const auto& [key, sign] : {std::pair{KeyCode::D, 1.0f}, std::pair{KeyCode::A, -1.0f}}) {
      SCOPED_TRACE(testing::Message() << "scheme " << scheme << ", key " << static_cast<int>(key));
      keys.OnKey(key, true);
      frames(20);
      EXPECT_GT(gm->myCar->steerAmount * sign, 0.2f);
      keys.OnKey(key, false);
      // The wait brings the steering back to the middle, so the opposite key and the next scheme
      // start from straight.
      frames(45);
      EXPECT_NEAR(gm->myCar->steerAmount, 0.0f, 0.02f) << "let go, the bus steers straight";
    }
  }
}

// The garage: the arrow keys step between cars and, up and down, between categories.
TEST_F(KeyControlsTest, ArrowKeysBrowseTheGarage) {
  content::RegisterAll();
  testing_support::QuickBoot(tw, 2);
  engine::SceneManager::LoadScene("Garage");
  tw.Step(1);
  tw.StepSeconds(0.5f);
  using V = game::VornGameConstants;
  ASSERT_EQ(V::CurrentCarCategory(), "Vehicle_Cat_1");
  // Two frames down and two up make each call one complete press, which must move the selection by
  // exactly one step.
  const auto press = [&](KeyCode key) {
    keys.OnKey(key, true);
    Frame(2);
    keys.OnKey(key, false);
    Frame(2);
  };
  struct Step {
    KeyCode key;
    std::string category;
    int index;
  };
  // Each row is the state after its key, continuing from the row before, so the order matters.
  // Starting at index 0, right and D lead to 2 and left goes back to 1. A change of category, up
  // or down, starts again at index 0.
  const std::vector<Step> steps = {
      {KeyCode::RightArrow, "Vehicle_Cat_1", 1}, {KeyCode::D, "Vehicle_Cat_1", 2},
      {KeyCode::LeftArrow, "Vehicle_Cat_1", 1},  {KeyCode::UpArrow, "Vehicle_Cat_2", 0},
      {KeyCode::UpArrow, "Vehicle_Cat_3", 0},    {KeyCode::DownArrow, "Vehicle_Cat_2", 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.key));
    press(s.key);
    EXPECT_EQ(V::CurrentCarCategory(), s.category);
    EXPECT_EQ(V::Last_Current_Index(), s.index);
  }
}

}  // namespace
}  // namespace app_test
