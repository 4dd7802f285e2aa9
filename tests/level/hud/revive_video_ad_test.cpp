// The revive by video on a real time-trial level, with the kit started as the game starts it and
// the ads of the local mediation simulation: the ad holds the level while it shows, a watched ad
// revives, a skipped one pays nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/sim/SimulatedAdMediationSdk.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/state/Profile.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/PlayFixture.h"
#include "tests/support/StepUntil.h"

namespace level_test {
namespace {

using game::AllGameStates;
using Sim = engine::SimulatedAdMediationSdk;

constexpr const char* kWatchVideo = "HUD Canvas/revivePanel/WatchAdButton";

class ReviveVideoAdTest : public PlayFixture {
 protected:
  void SetUp() override {
    engine::AdMediationSdk::Install(sdk);
    // The boot scene's end closes the launch's app-open window; this run has no boot.
    game::Quenda::MaxAdsManager::isshowdedFirst = true;
    bool started = false;
    game::Quenda::QuendaManager::InitSDK([&started](bool) { started = true; });
    ASSERT_TRUE(started) << "with no settings address the kit goes straight to the mediation";
    ASSERT_NO_FATAL_FAILURE(LoadLevel("Chapter1_Level_1"));
    ASSERT_NO_FATAL_FAILURE(PassIntroAndTouch());
    // The first lesson's instructions, closed as the player closes them.
    if (ui->InstructionPanel && ui->InstructionPanel->activeInHierarchy()) {
      ASSERT_TRUE(finger.Tap("HUD Canvas/InstructionPanel/OKButton"));
    }
    ASSERT_TRUE(sdk->initialized());
    ASSERT_TRUE(testing_support::StepUntil(
        tw, [] { return game::Quenda::BaseQuendaManager::Instance().RewardVideoIsReady(); }));
    game::VornGameConstants::reviveCounter = 0;
  }
  void TearDown() override { engine::AdMediationSdk::Install(nullptr); }

  // Makes the level a two-second time trial and drives until its time is up.
  void RunOutOfTime() {
    gm->isTimetrial = true;
    gm->timer = 0.0f;
    gm->maxTimeInSeconds = 2;
    ui->originalMaxTimeInSec = 2;
    ui->Accelerator(1.0f);
    ASSERT_TRUE(testing_support::StepUntil(
        tw, [this] { return gm->currentGameState == AllGameStates::REVIVE; }));
    ASSERT_EQ(game::VornGameConstants::reasonForLosing, game::ReasonGameLose::TimeOver);
    ASSERT_TRUE(ui->revivePanel->activeInHierarchy());
  }

  // Taps the video on the revive panel and sees the ad come up over the level.
  void WatchTheVideo() {
    log.Clear();
    ASSERT_TRUE(finger.Tap(kWatchVideo));
    tw.Step(1);
    ASSERT_TRUE(sdk->showing());
    ASSERT_TRUE(tw.world().gameHeld());
    ASSERT_NE(engine::GameObject::Find("AdOverlay"), nullptr);
  }

  // A toast with `text` on screen, or told of in the log where toasts are not drawn.
  bool ToastAskedFor(const std::string& text) {
    tw.Step(1);
    for (const engine::Text* label : engine::FindObjectsOfType<engine::Text>()) {
      if (label->text() == text) return true;
    }
    return log.ContainsExact(engine::LogLevel::Info, "toast: " + text);
  }

  bool Loaded(const char* scene) const { return engine::SceneManager::IsLoaded(scene); }

  std::shared_ptr<Sim> sdk = std::make_shared<Sim>();
  engine::UiTestDriver finger;
  engine::LogCapture log;
};

TEST_F(ReviveVideoAdTest, AWatchedVideoRevivesAndTheLevelGoesOn) {
  ASSERT_NO_FATAL_FAILURE(RunOutOfTime());
  ASSERT_NO_FATAL_FAILURE(WatchTheVideo());

  // Far longer than the revive window in real time, none of it in game time.
  const float gameTime = engine::Time::timeSinceLevelLoad();
  tw.StepSeconds(10.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), gameTime);
  EXPECT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  EXPECT_FALSE(Loaded("GameOver"));
  EXPECT_FALSE(finger.Tap("AdOverlay/AdCloseButton")) << "no close before the ad's end";

  tw.StepSeconds(static_cast<float>(Sim::kRewardedAdSeconds) - 10.0f + 0.2f);
  ASSERT_TRUE(finger.Tap("AdOverlay/AdCloseButton"));
  tw.Step(1);
  EXPECT_FALSE(sdk->showing());
  EXPECT_FALSE(tw.world().gameHeld());
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_EQ(gm->currentDamage, static_cast<float>(gm->maxDamage));
  EXPECT_FALSE(ui->revivePanel->activeInHierarchy());
  EXPECT_TRUE(ui->onScreenUIPanel->activeInHierarchy());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // The car drives on and the clock runs, past the old revive window.
  const engine::Vec3 from = gm->myCar->transform().position();
  const float timer = gm->timer;
  ui->Accelerator(1.0f);
  tw.StepSeconds(1.0f);
  EXPECT_GT(engine::Vector3::Distance(gm->myCar->transform().position(), from), 0.5f);
  EXPECT_GT(gm->timer, timer + 0.9f);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_FALSE(Loaded("GameOver"));
  EXPECT_EQ(game::Profile::LoseCount(), 0);
}

TEST_F(ReviveVideoAdTest, ASkippedVideoPaysNothingAndTheLossIsHandedOver) {
  ASSERT_NO_FATAL_FAILURE(RunOutOfTime());
  ASSERT_NO_FATAL_FAILURE(WatchTheVideo());
  tw.StepSeconds(5.0f);
  ASSERT_TRUE(finger.Tap("AdOverlay/AdSkipButton"));
  tw.Step(1);
  EXPECT_FALSE(sdk->showing());
  EXPECT_FALSE(tw.world().gameHeld());
  EXPECT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  EXPECT_TRUE(ToastAskedFor("Please watch video ads and receive in return."));

  // The revive window runs on from where the ad held it, and ends in the end screen.
  tw.StepSeconds(3.1f);
  EXPECT_TRUE(Loaded("GameOver"));
  EXPECT_EQ(game::Profile::LoseCount(), 1);
}

}  // namespace
}  // namespace level_test
