// The level's own rules that reach into the HUD overlay: the first run's trigger rules and the
// application pause.
#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "engine/store/Store.h"
#include "game/level/vehicle/CustomPlayerController.h"
#include "tests/level/hud/HudTestScene.h"

namespace level_test {
namespace {

using game::ReasonGameLose;
using game::VornGameConstants;

// The HUD over a level of our own, with the player car's collision rules on the stub car.
class WithHudTest : public hud_test::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
    ASSERT_TRUE(gm->temp);
    gm->temp->AddComponent<game::CustomPlayerController>();
    tw.Step(1);
  }
  engine::GameObject& BrakeButton() const { return ui->brakeButton->gameObject(); }
};

struct TriggerCase {
  const char* name;
  const char* tag;
  int firstTime;  // the stored "First Time": 1 once the HUD has started on an earlier run
  bool brakeShown;
  bool levelLost;
};

class FirstRunTrigger : public WithHudTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(FirstRunTrigger, ShowsTheBrakeButtonAndAPedestrianEndsTheLevel) {
  const TriggerCase& c = GetParam();
  engine::Prefs::SetInt("First Time", c.firstTime);
  // The first run starts with the accelerator alone.
  BrakeButton().SetActive(false);
  const float lives = gm->currentDamage;
  VornGameConstants::reasonForLosing = ReasonGameLose::OutOfFuel;

  engine::GameObject* zone =
      content::kit::Trigger("Zone", gm->temp->transform().position(), {3, 3, 8}, nullptr, c.tag);
  tw.Step(2);
  EXPECT_EQ(BrakeButton().activeSelf(), c.brakeShown);
  EXPECT_FLOAT_EQ(gm->currentDamage, c.levelLost ? 0.0f : lives);
  EXPECT_EQ(VornGameConstants::reasonForLosing,
            c.levelLost ? ReasonGameLose::PedestrianHit : ReasonGameLose::OutOfFuel);
  EXPECT_EQ(zone->activeSelf(), !c.levelLost);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, FirstRunTrigger,
    ::testing::Values(TriggerCase{"PedestrianOnTheFirstRun", "Pedestrian", 0, true, true},
                      TriggerCase{"AnyTriggerOnTheFirstRun", "Untagged", 0, true, false},
                      TriggerCase{"PedestrianOnALaterRun", "Pedestrian", 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WithHudTest, PausingTheAppLetsGoOfTheAcceleratorAndResumingKeepsItReleased) {
  OpenTheLevel();
  ui->Accelerator(1.0f);
  ASSERT_GT(car->accelFwd, 0.0f);
  const int fuel = game::CarDynamicData::GetCarFuel(VornGameConstants::defaultBus);

  tw.world().SetApplicationPaused(true);
  EXPECT_TRUE(game::UIManager::isAppPaused);
  EXPECT_FLOAT_EQ(car->accelFwd, 0.0f);
  tw.world().SetApplicationPaused(false);
  EXPECT_FALSE(game::UIManager::isAppPaused);
  EXPECT_FLOAT_EQ(car->accelFwd, 0.0f);
  // Letting go is no press: the tank is as it was.
  EXPECT_EQ(game::CarDynamicData::GetCarFuel(VornGameConstants::defaultBus), fuel);
}

}  // namespace
}  // namespace level_test
