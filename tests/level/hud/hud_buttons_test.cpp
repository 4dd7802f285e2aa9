#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/level/hud/TickmarkScript.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"

namespace hud_test {
namespace {

using game::AllGameStates;
using game::ScoreManager;
using game::UIManager;
using game::VornGameConstants;

class HudStartTest : public HudTest {};

TEST_F(HudStartTest, TheFirstLessonShowsTheInstructionsOnce) {
  LoadHud();
  EXPECT_TRUE(Shown(ui->InstructionPanel));
  EXPECT_TRUE(VornGameConstants::isInstructionsShown());
  LoadHud();  // the lesson again
  EXPECT_FALSE(Shown(ui->InstructionPanel));
}

TEST_F(HudStartTest, StartsWithTheEngineRunningTheBeltOffAndTheControlsHidden) {
  VornGameConstants::ABSOn(false);
  LoadHud();
  EXPECT_TRUE(UIManager::engineStarted);
  EXPECT_FALSE(ui->seatBeltOn);
  EXPECT_TRUE(ui->seatBeltButton->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(Shown(ui->onScreenUIPanel));
  EXPECT_FALSE(Shown(&ui->levelTime->gameObject()));
  EXPECT_EQ(engine::Prefs::GetInt("First Time"), 1);
  EXPECT_EQ(ui->ABSButton->gameObject().GetComponentInChildren<engine::Text>(true)->text(),
            "ABS OFF");
  EXPECT_EQ(gm->currentDriveLocal, game::AllDrivesLocal::STEERING);
  EXPECT_EQ(gm->steer.get(), ui->steering.get());  // the controller found the HUD's wheel

  TapToStart();
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HudStartTest, TimedAndMultiCarLevelsOpenWithTheirHints) {
  struct Case {
    bool timed, multi;
    const char* hint;
  };
  const Case cases[] = {{true, false, "Keep an eye on the timer!"},
                        {false, true, "Shows no. of cars parked."},
                        {true, true, "Shows no. of cars parked."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    configure = [c](game::GameManager& manager) {
      manager.isTimetrial = c.timed;
      manager.multiParkingLevel = c.multi;
    };
    LoadHud();
    EXPECT_TRUE(Shown(ui->customNotificationPanel));
    EXPECT_EQ(Text(ui->customNotificationText), c.hint);
    EXPECT_EQ(Shown(ui->multiCarCountPanel), c.multi);
    tw.StepSeconds(5.1f);
    EXPECT_FALSE(Shown(ui->customNotificationPanel));
  }
}

class ButtonsTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
    TapToStart();
  }
};

TEST_F(ButtonsTest, TheSeatBeltPaysOnceForPuttingItOn) {
  const int coins = ScoreManager::CoinBalance();
  engine::UiTestDriver hand;
  ASSERT_TRUE(hand.Tap("HUD Canvas/onScreenUIPanel/seatBeltButton"));
  EXPECT_TRUE(ui->seatBeltOn);
  EXPECT_TRUE(ui->seatBeltRewarded);
  EXPECT_EQ(ScoreManager::CoinBalance(), coins + 250);
  EXPECT_EQ(gm->totalCreditsEarned, 250);
  EXPECT_EQ(Text(ui->coinsRewardText), "+250 coins added!!");
  EXPECT_EQ(Text(ui->rewardText), "Seat belt is On!");
  auto* button = ui->seatBeltButton->GetComponent<engine::Button>();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(ui->seatBeltButton->GetComponent<engine::Image>()->sprite(), ui->seatBeltOnSprite);
  hand.Tap("HUD Canvas/onScreenUIPanel/seatBeltButton");  // fastened for good
  EXPECT_TRUE(ui->seatBeltOn);
  EXPECT_EQ(ScoreManager::CoinBalance(), coins + 250);
}

TEST_F(ButtonsTest, TakingTheBeltOffPaysNothing) {
  const int coins = ScoreManager::CoinBalance();
  ui->seatBeltOn = true;
  ui->SeatBelt();
  EXPECT_FALSE(ui->seatBeltOn);
  EXPECT_EQ(ui->seatBeltButton->GetComponent<engine::Image>()->sprite(), ui->seatBeltOffSprite);
  EXPECT_EQ(ScoreManager::CoinBalance(), coins);
  EXPECT_FALSE(ui->seatBeltRewarded);
}

TEST_F(ButtonsTest, GearLightsAndAbs) {
  ui->SwitchGear();
  EXPECT_TRUE(car->reverseGearActive);
  EXPECT_TRUE(ui->gearReverse->activeSelf());
  EXPECT_FALSE(ui->gearOn->activeSelf());
  ui->SwitchGear();
  EXPECT_FALSE(car->reverseGearActive);
  EXPECT_EQ(ui->currentGear, 0);

  auto* lamp = engine::GameObject::Create("HeadLamp");
  lamp->SetActive(false);
  car->headLights.push_back(lamp);
  ui->ToggleHeadlights();
  EXPECT_TRUE(lamp->activeSelf());
  ui->ToggleHeadlights();
  EXPECT_FALSE(lamp->activeSelf());

  const bool abs = VornGameConstants::ABSOn();
  ui->ABSToggle();
  EXPECT_EQ(VornGameConstants::ABSOn(), !abs);
  EXPECT_EQ(ui->ABSButton->gameObject().GetComponentInChildren<engine::Text>(true)->text(),
            abs ? "ABS OFF" : "ABS ON");
}

TEST_F(ButtonsTest, PauseFreezesTheLevelUnderItsOverlay) {
  ui->Accelerator(1.0f);
  engine::UiTestDriver hand;
  ASSERT_TRUE(hand.Tap("HUD Canvas/onScreenUIPanel/Pause"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(UIManager::IsEscapePause);
  EXPECT_EQ(car->accelFwd, 0.0f);
  EXPECT_FALSE(Shown(ui->onScreenUIPanel));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Pause"));
}

TEST_F(ButtonsTest, TheApplicationPauseRule) {
  struct Case {
    const char* what;
    game::GameMode mode;
    AllGameStates state;
    float timeScale;
    bool paused, levelEnd;
    bool acts, audio;
  };
  const Case cases[] = {
      {"pause while driving", game::GameMode::Chapter1, AllGameStates::INGAME, 1, true, false, true,
       false},
      {"resume", game::GameMode::Chapter1, AllGameStates::INGAME, 1, false, false, false, true},
      {"resume after the end", game::GameMode::Chapter1, AllGameStates::OTHER, 1, false, true,
       false, false},
      {"pause while slowed", game::GameMode::Chapter1, AllGameStates::INGAME, 0.5f, true, false,
       false, false},
      {"pause before driving", game::GameMode::Chapter1, AllGameStates::WAITING, 1, true, false,
       false, false},
      {"pause in free drive", game::GameMode::FREE_DRIVE, AllGameStates::INGAME, 1, true, false,
       false, true},
  };
  auto* audio = gm->gameObject().GetComponent<engine::AudioSource>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneManager::UnloadSceneAsync("Pause");
    tw.Step(1);
    ui->ShowOnScreenUI();
    UIManager::IsEscapePause = false;
    audio->enabled(true);
    VornGameConstants::gameMode(c.mode);
    gm->currentGameState = c.state;
    game::GameManager::levelEnd = c.levelEnd;
    engine::Time::timeScale(c.timeScale);
    ui->OnApplicationPause(c.paused);
    EXPECT_EQ(engine::Time::timeScale() == 0.0f, c.acts);
    EXPECT_EQ(UIManager::IsEscapePause, c.acts);
    EXPECT_EQ(Shown(ui->onScreenUIPanel), !c.acts);
    EXPECT_EQ(engine::SceneManager::IsLoaded("Pause"), c.acts);
    EXPECT_EQ(audio->enabled(), c.audio);
  }
}

TEST_F(ButtonsTest, TheMapButtonShowsAndHidesTheLevelsMap) {
  ui->map = engine::GameObject::Create("Map");
  ui->map->SetActive(false);
  ui->ShowMap();
  EXPECT_TRUE(ui->map->activeSelf());
  ui->ShowMap();
  EXPECT_FALSE(ui->map->activeSelf());
}

TEST_F(ButtonsTest, SmallReadOuts) {
  ui->UpdateMultiCarText(2, 5);
  EXPECT_EQ(Text(ui->multicarCarParkText), "2/5");
  ui->UpdateStars(5);  // at most three
  for (const auto& star : ui->stars) EXPECT_EQ(star->sprite(), ui->starSprite);
  ui->UpdateStarCityDrive(1);
  EXPECT_FALSE(ui->star2CityDrive->activeSelf());
  EXPECT_TRUE(ui->star3CityDrive->activeSelf());
  ui->UpdateTimer(42);
  EXPECT_EQ(Text(ui->timer), "42");
}

TEST_F(ButtonsTest, TheCheckpointTickShowsForTwoSeconds) {
  engine::GameObject* tick = engine::GameObject::Create("Tick");
  tick->AddComponent<game::TickmarkScript>();
  tick->SendMessage("showTickMark");
  tw.StepSeconds(1.9f);
  EXPECT_TRUE(tick->activeSelf());
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(tick->activeSelf());
}

}  // namespace
}  // namespace hud_test
