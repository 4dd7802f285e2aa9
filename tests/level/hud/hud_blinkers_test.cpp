#include <gtest/gtest.h>

#include "game/level/hud/Blinkers.h"
#include "tests/level/hud/HudTestScene.h"

namespace hud_test {
namespace {

// The HUD's two indicator buttons, over a car with one lamp a side.
class BlinkersTest : public HudTest {
 protected:
  game::Blinkers* left = nullptr;
  game::Blinkers* right = nullptr;

  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
    car->leftBlinker.push_back(engine::GameObject::Create("LeftLamp", &car->transform()));
    car->rightBlinker.push_back(engine::GameObject::Create("RightLamp", &car->transform()));
    left = ui->leftBlinkerButton->GetComponent<game::Blinkers>();
    right = ui->rightBlinkerButton->GetComponent<game::Blinkers>();
    ASSERT_TRUE(left && right);
  }
};

TEST_F(BlinkersTest, OneSideSwitchesTheOtherOff) {
  left->StartBlinker();
  EXPECT_TRUE(left->isOn());
  EXPECT_TRUE(car->isLeftBlinkerOn);
  right->StartBlinker();
  EXPECT_FALSE(left->isOn());
  EXPECT_FALSE(car->isLeftBlinkerOn);
  EXPECT_TRUE(right->isOn());
  EXPECT_TRUE(car->isRightBlinkerOn);
  right->StartBlinker();  // a tap on a lit side switches it off
  EXPECT_FALSE(right->isOn());
  EXPECT_FALSE(car->isRightBlinkerOn);
}

TEST_F(BlinkersTest, AnIndicatorSwitchesItselfOffSevenSecondsAfterItWasSwitchedOn) {
  left->StartBlinker();
  tw.StepSeconds(6.9f);
  EXPECT_TRUE(left->isOn());
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(left->isOn());
  EXPECT_FALSE(car->isLeftBlinkerOn);
}

TEST_F(BlinkersTest, OffAndOnAgainKeepsItOnForSevenSecondsFromTheNewStart) {
  left->StartBlinker();
  tw.StepSeconds(2.0f);
  left->StartBlinker();  // off
  tw.StepSeconds(2.0f);
  left->StartBlinker();  // on again at 4 s
  tw.StepSeconds(3.5f);  // past the first switch-on's seven seconds
  EXPECT_TRUE(left->isOn());
  EXPECT_TRUE(car->isLeftBlinkerOn);
  tw.StepSeconds(3.4f);
  EXPECT_TRUE(left->isOn());
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(left->isOn());
}

TEST_F(BlinkersTest, ASideSwitchedOffByTheOtherDoesNotCutTheOtherShort) {
  right->StartBlinker();
  tw.StepSeconds(5.0f);
  left->StartBlinker();  // the right one's pending switch-off must not touch the left one
  tw.StepSeconds(3.0f);
  EXPECT_TRUE(left->isOn());
  EXPECT_TRUE(car->isLeftBlinkerOn);
  EXPECT_FALSE(right->isOn());
}

TEST_F(BlinkersTest, AnUnknownSideDoesNothing) {
  left->myType = 5;
  left->StartBlinker();
  EXPECT_FALSE(left->isOn());
  EXPECT_FALSE(car->isLeftBlinkerOn);
}

}  // namespace
}  // namespace hud_test
