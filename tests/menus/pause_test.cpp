/*
 * Follows the ways out of a paused level: resume, the back key, the hub, the garage and restart,
 * and the restart that is refused. Outside the free-drive test, a level is played and paused
 * first, then the panels are tapped by path. Results are read from shared state: the loaded
 * scenes, the time scale (0 paused, 1 running), the VGC flags and the captured log. Where a check
 * is about one tap, `loaded` or the log is cleared before it, so that earlier entries cannot
 * satisfy it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Slider.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/OverlayTestScene.h"
#include "tests/support/game/QuickSplash.h"

namespace menus_test {
namespace {

using engine::LogLevel;
using engine::Time;
using game::Pause;
using VGC = game::VornGameConstants;

TEST_F(OverlayTest, ThePauseButtonFreezesTheLevelUnderTheOverlay) {
  PlayLevel();
  // The bus must be rolling when the pause comes; one at rest would keep its place even if the
  // level went on running.
  ASSERT_TRUE(hand.Press("HUD Canvas/onScreenUIPanel/acc"));
  tw.Step(30);
  hand.Release();
  TapPause();
  EXPECT_TRUE(Loaded("Pause"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(game::UIManager::IsEscapePause);
  EXPECT_FALSE(Shown(ui->onScreenUIPanel));
  EXPECT_TRUE(Shown(Pause::pause->pausePanel));
  const engine::Vec3 at = CarAt();
  tw.Step(60);
  EXPECT_EQ(CarAt(), at) << "the rolling bus stands still under the overlay";
}

// A way out of the paused level: the taps on the pause panel and its question, where it leads,
// and what the hub or the garage is told.
struct Leave {
  // Also the source of the test's name, once its spaces and punctuation are stripped.
  const char* what;
  // Tapped in order from the pause panel. The last one must leave the quit question open, because
  // the test itself taps its yes.
  std::vector<std::string> taps;
  const char* scene;
  // The middle part of the log line expected after the yes, matched exactly.
  const char* placement;
  // The flags expected when `scene` loads; each row sets exactly one of them.
  bool home, levelSelect, garageFromPause;
};

class LeaveTest : public OverlayTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveTest, YesLeavesTheLevelForTheHubOrTheGarage) {
  const Leave& c = GetParam();
  PlayLevel();
  // Not zero, so that the check for 0 below proves that leaving resets it.
  VGC::reviveCounter = 2;
  TapPause();
  for (const std::string& tap : c.taps) Tap(tap);
  EXPECT_TRUE(Shown(Pause::pause->reallyWantToQuitPanel)) << "the question is asked first";
  EXPECT_FALSE(Shown(Pause::pause->pausePanel));
  // What the screen is told, as it finds it when it wakes (the hub clears it when it starts).
  bool home = false, levelSelect = false, garageFromPause = false;
  engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene* s, engine::LoadSceneMode) {
    // Other scenes may load on the way; without this test they would overwrite the flags noted for
    // the destination.
    if (s->name() != c.scene) return;
    home = VGC::clickedHomeBtn;
    levelSelect = VGC::clickedLevelSelectBtn;
    garageFromPause = VGC::GarageFromPause;
  });
  log.Clear();
  Tap(kQuit + "YesButton");
  EXPECT_TRUE(Loaded(c.scene));
  EXPECT_FALSE(Loaded("Chapter1_Level_1"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(VGC::reviveCounter, 0);
  EXPECT_EQ(home, c.home);
  EXPECT_EQ(levelSelect, c.levelSelect);
  EXPECT_EQ(garageFromPause, c.garageFromPause);
  EXPECT_TRUE(log.ContainsExact(
      LogLevel::Info,
      std::string("======== Inter Ads Close callback action ") + c.placement + "============="));
}

INSTANTIATE_TEST_SUITE_P(
    Pause, LeaveTest,
    ::testing::Values(
        Leave{
            "home", {kPausePanel + "HomeButton"}, "ChapterLevelSelect", "home", true, false, false},
        Leave{"levels",
              {kPausePanel + "LevelsButton"},
              "ChapterLevelSelect",
              "level_select",
              false,
              true,
              false},
        Leave{"garage", {kPausePanel + "GarageButton"}, "Garage", "garage", false, false, true},
        // The garage asked and taken back leaves the way to the hub's first chapter.
        Leave{"garage, no, home",
              {kPausePanel + "GarageButton", kQuit + "NoButton", kPausePanel + "HomeButton"},
              "ChapterLevelSelect",
              "home",
              true,
              false,
              false}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may not hold spaces or commas: "garage, no, home" becomes "garagenohome". The
      // cast is needed because isalnum is undefined for negative char values.
      std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
      return name;
    });

TEST_F(OverlayTest, ResumeAndTheBackKeyLetTheLevelRunAgain) {
  PlayLevel();
  // Both ways run in the same level, so the second round also shows that a resumed level can be
  // paused again.
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "resume button");
    TapPause();
    if (backKey) {
      BackKey();
    } else {
      Tap(kPausePanel + "ResumeButton");
    }
    tw.Step(1);
    EXPECT_FALSE(Loaded("Pause"));
    EXPECT_EQ(Pause::pause.get(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(game::UIManager::IsEscapePause);
    EXPECT_TRUE(Shown(ui->onScreenUIPanel));
  }
  const engine::Vec3 at = CarAt();
  ASSERT_TRUE(hand.Press("HUD Canvas/onScreenUIPanel/acc"));
  tw.Step(30);
  hand.Release();
  EXPECT_GT(CarAt().z, at.z + 1.0f) << "the accelerator drives again";
}

TEST_F(OverlayTest, TheBackKeyOnAQuestionTakesItBack) {
  PlayLevel();
  TapPause();
  Tap(kPausePanel + "HomeButton");
  // With a question open the back key only returns to the pause panel; from the panel itself it
  // would resume the level.
  BackKey();
  EXPECT_TRUE(Shown(Pause::pause->pausePanel));
  EXPECT_FALSE(Shown(Pause::pause->reallyWantToQuitPanel));
  EXPECT_FALSE(VGC::clickedHomeBtn) << "as its no: the home asked is forgotten";
  EXPECT_EQ(Time::timeScale(), 0.0f) << "still paused";
  // So a garage asked next leads to the garage.
  Tap(kPausePanel + "GarageButton");
  Tap(kQuit + "YesButton");
  EXPECT_TRUE(Loaded("Garage"));
}

TEST_F(OverlayTest, RestartPlaysTheLevelAgainFromTheFrozenOne) {
  // The composition expected below ends with this scene, so an empty one is registered when the
  // content has none.
  if (!engine::SceneManager::Exists("SubwayScene_Day")) {
    engine::SceneManager::Register("SubwayScene_Day", [](engine::Scene&) {});
  }
  PlayLevel();
  VGC::reviveCounter = 2;
  TapPause();
  Tap(kPausePanel + "RestartButton");
  EXPECT_TRUE(Shown(Pause::pause->reallyWantToRestartPanel));
  Tap(kRestart + "NoButton");
  EXPECT_TRUE(Shown(Pause::pause->pausePanel));
  EXPECT_FALSE(Shown(Pause::pause->reallyWantToRestartPanel));
  // A Ref tests false once its object is destroyed, which is how the end of the old level is seen
  // further down.
  const engine::Ref<game::GameManager> before(gm);
  // Cleared after the declined question, so the list holds only what the accepted restart loads.
  loaded.clear();
  Tap(kPausePanel + "RestartButton");
  Tap(kRestart + "YesButton");
  EXPECT_TRUE(VGC::isReplay);
  EXPECT_EQ(VGC::replayComingFrom, "Pause Screen");
  EXPECT_TRUE(log.ContainsExact(LogLevel::Info,
                                "======== Inter Ads Close callback action restart============="));
  // Three frames bring up the loading overlay but not the level. The time scale is still 0 here,
  // so a wait counted in scaled time would never end.
  tw.Step(3);
  EXPECT_EQ(Time::timeScale(), 0.0f) << "the composition waits in real time";
  EXPECT_EQ(loaded, std::vector<std::string>{"Loading"}) << "the overlay at once";
  tw.StepSeconds(0.3f);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "City1_Day", "Chapter1_Level_1",
                                              "SubwayScene_Day"}));
  EXPECT_FALSE(Loaded("Pause"));
  EXPECT_FALSE(before) << "the frozen level is gone";
  ASSERT_NE(game::GameManager::gameManager.get(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1.0f) << "the new level runs";
  // Unlike leaving for the hub or the garage, which sets the counter to 0.
  EXPECT_EQ(VGC::reviveCounter, 2) << "the revive counter is left as it is";
}

TEST_F(OverlayTest, RestartInFreeDriveTakesTheSameCityAtTheNextSpawnPoint) {
  // The special scene is the one the last level composition left.
  game::VornCrossGame::SubwaySceneDay = "JailScene_Night";
  // These scenes are part of the expected load order; any that the content lacks is registered
  // empty.
  for (const char* scene :
       {"City1_Night", "City2_Night", "JailScene_Night", "FreeDrive_Night_S3"}) {
    if (!engine::SceneManager::Exists(scene)) {
      engine::SceneManager::Register(scene, [](engine::Scene&) {});
    }
  }
  testing_support::QuickBoot(tw);
  // The mode is set before the overlay loads, so that the overlay already finds free drive when it
  // wakes.
  VGC::gameMode(game::GameMode::FREE_DRIVE);
  VGC::freeDrive_mode = static_cast<int>(game::FreeDriveModes::Night);
  // With 2 stored, the restart loads FreeDrive_Night_S3 and stores 3.
  engine::Prefs::SetInt("spawnPoints", 2);
  engine::SceneManager::LoadScene("Pause", engine::LoadSceneMode::Additive);
  tw.Step(1);
  Pause* pause = Pause::pause.get();
  ASSERT_NE(pause, nullptr);
  // In free drive the overlay's sensitivity slider is the free-drive one.
  ASSERT_NE(pause->sensitivitySliderFreeDrive.get(), nullptr);
  pause->sensitivitySliderFreeDrive->value(7.0f);
  EXPECT_EQ(VGC::tiltSensitivity(), 7);
  // Subscribed after the overlay has loaded, so "Pause" is not in the list and the restart's own
  // loads start it.
  engine::SceneManager::sceneLoaded().Subscribe(
      [this](engine::Scene* s, engine::LoadSceneMode) { loaded.push_back(s->name()); });
  // Called directly, without the question. The flag is up as soon as the call returns and is down
  // again once the new drive has been composed.
  pause->RestartYes();
  EXPECT_TRUE(VGC::isFreeDriveRestart);
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(VGC::isFreeDriveRestart) << "the new drive's level controller takes it";
  EXPECT_EQ(loaded,
            (std::vector<std::string>{"Loading", "City1_Night", "City2_Night", "JailScene_Night",
                                      "FreeDrive_Night_S3", "Tunnel", "StarSpawn", "HUD",
                                      "ITS_FreeDrive", "Tarn_TunnelPart"}));
  EXPECT_EQ(engine::Prefs::GetInt("spawnPoints"), 3);
  EXPECT_EQ(VGC::gameMode(), game::GameMode::FREE_DRIVE);
}

// Without the manager, or with a level it cannot compose, the restart is refused: the question
// goes and the level stays paused.
TEST_F(OverlayTest, WithoutAPlaceToGoThePausedLevelStaysPaused) {
  // The order matters: the manager is destroyed in the second round and not put back, so the level
  // it cannot compose has to come first. The level number is still 99 by then, yet the warning
  // expected is the one about the manager.
  const struct {
    const char* what;
    const char* warning;
  } cases[] = {{"no such level", "Chapter1 has no level 99"},
               {"no manager", "no LevelDataManager"}};
  PlayLevel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Compared as a std::string, since == on two char pointers would compare addresses.
    if (std::string(c.what) == "no manager") {
      engine::Destroy(&game::LevelDataManager::instance->gameObject());
      // Lets the destruction take effect before the level is paused.
      tw.Step(1);
    } else {
      VGC::currentLevelNumber = 99;
    }
    TapPause();
    loaded.clear();
    Tap(kPausePanel + "RestartButton");
    Tap(kRestart + "YesButton");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    EXPECT_TRUE(Shown(Pause::pause->pausePanel));
    EXPECT_FALSE(Shown(Pause::pause->reallyWantToRestartPanel));
    EXPECT_FALSE(VGC::isReplay);
    // As long as the wait in which an accepted restart loads its scenes, so a late load would be
    // caught too.
    tw.StepSeconds(0.3f);
    EXPECT_TRUE(loaded.empty()) << "no overlay, no scene";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The next round pauses again, so it needs a running level with no overlay over it.
    Tap(kPausePanel + "ResumeButton");
    tw.Step(1);
  }
}

}  // namespace
}  // namespace menus_test
