#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/hud/Steering.h"
#include "tests/level/hud/HudTestScene.h"

namespace hud_test {
namespace {

using engine::Vec2;

constexpr const char* kWheel = "HUD Canvas/onScreenUIPanel/steeringWheel";

// The HUD's wheel worked by a finger, through the pointer routing.
class SteeringTest : public HudTest {
 protected:
  game::Steering* wheel = nullptr;
  Vec2 centre{0.0f};
  engine::UiTestDriver finger{3};

  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
    OpenTheLevel();
    wheel = ui->steering.get();
    ASSERT_NE(wheel, nullptr);
    centre = *engine::UiTestDriver::CenterOf(kWheel);
  }

  // A point `radius` from the centre at `degrees` clockwise from straight up.
  Vec2 At(float degrees, float radius = 60.0f) const {
    const float r = degrees * engine::kDeg2Rad;
    return centre + Vec2(std::sin(r), std::cos(r)) * radius;
  }

  // Presses at the first point and drags through the others, one frame each.
  void Trace(const std::vector<Vec2>& points) {
    finger.PressAt(points.front());
    for (size_t i = 1; i < points.size(); ++i) finger.DragTo(points[i]);
  }
};

TEST_F(SteeringTest, TheWheelTurnsByTheAngleTheFingerSweeps) {
  struct Case {
    const char* what;
    std::vector<float> degrees;
    float angle;
  };
  const Case cases[] = {
      {"a quarter right", {0, 30, 60, 90}, 90},
      {"a quarter left", {0, -45, -90}, -90},
      {"right from the side", {90, 135}, 45},
      {"right, then back", {0, 90, 40}, 40},
      {"over the bottom, clamped", {0, 60, 120, 170, 190, 240, 270}, 200},
      {"left over the bottom, clamped", {0, -90, -170, -190, -240}, -200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wheel->wheelAngle = 0.0f;
    std::vector<Vec2> points;
    for (float d : c.degrees) points.push_back(At(d));
    Trace(points);
    EXPECT_TRUE(wheel->wheelBeingHeld);
    EXPECT_NEAR(wheel->wheelAngle, c.angle, 0.05f);
    EXPECT_NEAR(wheel->GetAngle(), c.angle / 200.0f, 1e-3f);
    finger.Release();
    EXPECT_FALSE(wheel->wheelBeingHeld);
  }
}

TEST_F(SteeringTest, MovesNearTheCentreDoNotTurnTheWheel) {
  Trace({At(0), At(90, 15.0f), At(180, 15.0f), At(90, 15.0f)});
  EXPECT_EQ(wheel->wheelAngle, 0.0f);
  // Leaving the centre, the wheel turns from where the finger came out.
  finger.DragTo(At(120));
  EXPECT_NEAR(wheel->wheelAngle, 30.0f, 0.05f);
}

TEST_F(SteeringTest, LetGoTheWheelReturnsAt200DegreesASecond) {
  Trace({At(0), At(60), At(120), At(170), At(190), At(270)});
  ASSERT_NEAR(wheel->wheelAngle, 200.0f, 0.05f);
  finger.Release();
  tw.StepSeconds(0.5f - 1.0f / 30.0f);  // the release frame counted already
  EXPECT_NEAR(wheel->wheelAngle, 100.0f, 1.0f);
  EXPECT_NEAR(ui->steeringWheel->transform().localEulerAngles().z, 360.0f - 100.0f, 1.0f);
  tw.StepSeconds(0.55f);
  EXPECT_EQ(wheel->wheelAngle, 0.0f);
  EXPECT_EQ(wheel->GetAngle(), 0.0f);
}

TEST_F(SteeringTest, TheLevelSteersTheCarByTheWheel) {
  Trace({At(0), At(50)});
  tw.Step(1);
  EXPECT_NEAR(car->steerAmount, 50.0f / 200.0f, 1e-3f);
  Trace({At(0), At(-80)});  // a new grip, from straight ahead to the left
  tw.Step(1);
  EXPECT_LT(car->steerAmount, 0.0f);
}

TEST_F(SteeringTest, HidingTheWheelLetsGo) {
  Trace({At(0), At(45)});
  ui->HideOnScreenUI();
  EXPECT_FALSE(wheel->wheelBeingHeld);
}

}  // namespace
}  // namespace hud_test
