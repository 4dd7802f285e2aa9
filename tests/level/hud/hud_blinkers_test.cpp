#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/level/AudioManager.h"
#include "game/level/hud/Blinkers.h"
#include "game/level/vehicle/Cars.h"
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

TEST_F(BlinkersTest, TheIndicatorSoundTicksOnlyWhileASideIsOn) {
  auto* sounds = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
  sounds->blipAudio = std::make_shared<engine::AudioClip>("blip", 0.1f);
  auto* cars = car->gameObject().AddComponent<game::Cars>();
  tw.Step(1);
  ASSERT_TRUE(cars->blinkerAudio);
  // Blips heard over the next two seconds.
  auto blips = [&] {
    int heard = 0;
    bool was = cars->blinkerAudio->isPlaying();
    for (int frame = 0; frame < 60; ++frame) {
      tw.Step(1);
      const bool now = cars->blinkerAudio->isPlaying();
      if (now && !was) ++heard;
      was = now;
    }
    return heard;
  };
  EXPECT_EQ(blips(), 0);
  left->StartBlinker();
  EXPECT_GE(blips(), 3);  // every half second
  right->StartBlinker();  // the other side takes over the sound
  EXPECT_GE(blips(), 3);
  right->StartBlinker();  // tapped off
  EXPECT_EQ(blips(), 0);
  left->StartBlinker();
  tw.StepSeconds(7.1f);  // its own switch-off
  EXPECT_FALSE(left->isOn());
  EXPECT_EQ(blips(), 0);
}

TEST_F(BlinkersTest, AnUnknownSideDoesNothing) {
  left->myType = 5;
  left->StartBlinker();
  EXPECT_FALSE(left->isOn());
  EXPECT_FALSE(car->isLeftBlinkerOn);
}

}  // namespace
}  // namespace hud_test
