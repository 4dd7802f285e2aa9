/*
 * Drives the HUD overlay by direct calls and by simulated taps, and checks the panels, saved
 * preferences, level state and scenes that change. HudStartTest leaves loading to its tests, so
 * that they can prepare settings before the HUD starts; ButtonsTest loads it and opens the level
 * in SetUp, so its tests begin in play with the on-screen controls shown. Much of the state is
 * static or saved, such as the time scale, GameConstants and the preferences, so loops over cases
 * set it again before each call. Delayed effects are reached by stepping the test world's clock.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/store/Store.h"
#include "game/level/AudioManager.h"
#include "game/level/hud/TickmarkScript.h"
#include "game/level/vehicle/Cars.h"
#include "game/state/CarAndLevelUnlockManager.h"
#include "game/state/GameConstants.h"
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
  // Nothing is reset in between, so the flag set by the first load is what keeps the panel closed
  // on the second.
  LoadHud();  // the lesson again
  EXPECT_FALSE(Shown(ui->InstructionPanel));
}

TEST_F(HudStartTest, StartsWithTheEngineRunningTheBeltOffAndTheControlsHidden) {
  // Has to come before LoadHud: the button's label is checked straight after the start, with no
  // toggle in between to redraw it.
  VornGameConstants::ABSOn(false);
  LoadHud();
  EXPECT_TRUE(UIManager::engineStarted);
  EXPECT_FALSE(ui->seatBeltOn);
  EXPECT_TRUE(ui->seatBeltButton->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(Shown(ui->onScreenUIPanel));
  EXPECT_FALSE(Shown(&ui->levelTime->gameObject()));
  // This key is spelt with a capital T; the test of the older start reads "First time".
  EXPECT_EQ(engine::Prefs::GetInt("First Time"), 1);
  EXPECT_EQ(ui->ABSButton->gameObject().GetComponentInChildren<engine::Text>(true)->text(),
            "ABS OFF");
  EXPECT_EQ(gm->currentDriveLocal, game::AllDrivesLocal::STEERING);
  EXPECT_EQ(gm->steer.get(), ui->steering.get());  // the controller found the HUD's wheel

  OpenTheLevel();
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HudStartTest, TimedAndMultiCarLevelsOpenWithTheirHints) {
  struct Case {
    bool timed, multi;
    const char* hint;
  };
  // The third row fixes the priority: on a level that is both timed and multi-car, the multi-car
  // hint is the one shown.
  const Case cases[] = {{true, false, "Keep an eye on the timer!"},
                        {false, true, "Shows no. of cars parked."},
                        {true, true, "Shows no. of cars parked."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    // Replaces the hook set in HudTest::SetUp, so the controller has no audio source in this test.
    // The hook must be set before LoadHud, which builds the level with it.
    configure = [c](game::GameManager& manager) {
      manager.isTimetrial = c.timed;
      manager.multiParkingLevel = c.multi;
    };
    LoadHud();
    EXPECT_TRUE(Shown(ui->customNotificationPanel));
    EXPECT_EQ(Text(ui->customNotificationText), c.hint);
    EXPECT_EQ(Shown(ui->multiCarCountPanel), c.multi);
    // The hint has to be gone by 5.1 s; the next case then starts from a fresh load.
    tw.StepSeconds(5.1f);
    EXPECT_FALSE(Shown(ui->customNotificationPanel));
  }
}

// SetUp steps 4.1 s of level time through OpenTheLevel, which also closes the lesson's
// instructions, so that panel is not in the way of a tap.
class ButtonsTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
    OpenTheLevel();
  }
};

TEST_F(ButtonsTest, TheSeatBeltPaysOnceForPuttingItOn) {
  const int coins = ScoreManager::CoinBalance();
  engine::UiTestDriver hand;
  ASSERT_TRUE(hand.Tap("HUD Canvas/onScreenUIPanel/seatBeltButton"));
  EXPECT_TRUE(ui->seatBeltOn);
  EXPECT_TRUE(ui->seatBeltRewarded);
  EXPECT_EQ(ScoreManager::CoinBalance(), coins + 250);
  // The reward is booked twice over: in the player's lasting balance and in the sum earned on this
  // level.
  EXPECT_EQ(gm->totalCreditsEarned, 250);
  EXPECT_EQ(Text(ui->coinsRewardText), "+250 coins added!!");
  EXPECT_EQ(Text(ui->rewardText), "Seat belt is On!");
  auto* button = ui->seatBeltButton->GetComponent<engine::Button>();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(ui->seatBeltButton->GetComponent<engine::Image>()->sprite(), ui->seatBeltOnSprite);
  // The tap's result is not checked, since the button no longer takes input; what counts is that
  // the belt stays on and the balance does not rise to 500.
  hand.Tap("HUD Canvas/onScreenUIPanel/seatBeltButton");  // fastened for good
  EXPECT_TRUE(ui->seatBeltOn);
  EXPECT_EQ(ScoreManager::CoinBalance(), coins + 250);
}

TEST_F(ButtonsTest, TakingTheBeltOffPaysNothing) {
  const int coins = ScoreManager::CoinBalance();
  // Set directly rather than by a tap, which would pay the reward and disable the button.
  // SeatBelt() then toggles from on to off, and seatBeltRewarded stays false.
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

  // Read first because the setting may hold either value here; the expected label is the opposite
  // of what was found.
  const bool abs = VornGameConstants::ABSOn();
  ui->ABSToggle();
  EXPECT_EQ(VornGameConstants::ABSOn(), !abs);
  EXPECT_EQ(ui->ABSButton->gameObject().GetComponentInChildren<engine::Text>(true)->text(),
            abs ? "ABS OFF" : "ABS ON");
}

TEST_F(ButtonsTest, PauseFreezesTheLevelUnderItsOverlay) {
  // The pedal is held down before the pause, so the zero read from accelFwd below shows that
  // pausing lets go of it.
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
  // The overlay opens only for a pause in play at time scale 1 outside free drive. The audio
  // column follows a different rule: the source goes off even when the level is slowed or still
  // waiting and no overlay opens. It stays on in free drive, and a resume after the level's end
  // leaves it off.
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
    // A case that pauses leaves the overlay loaded, the controls hidden and the time at 0.
    // Unloading is asynchronous, so a frame is run before the next case relies on the scene being
    // gone.
    engine::SceneManager::UnloadSceneAsync("Pause");
    tw.Step(1);
    ui->ShowOnScreenUI();
    UIManager::IsEscapePause = false;
    // Switched on for each case, so a false reading afterwards can only come from the call under
    // test.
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
  // Of the two objects checked, the value 1 hides the second star and leaves the third active.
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

TEST_F(ButtonsTest, TheGarageButtonRecordsWhereItWasOpenedFrom) {
  using Modes = game::GameConstants::Modes;
  using game::GameConstants;
  engine::SceneManager::Register("Loading", [](engine::Scene&) {});
  // The program under test may already have a first scene; an empty one is registered only if it
  // does not.
  if (!engine::SceneManager::Exists("Boot")) {
    engine::SceneManager::Register("Boot", [](engine::Scene&) {});
  }
  auto* constants = engine::GameObject::Create("GameConstants")->AddComponent<GameConstants>();
  engine::GameObject::Create("Unlocks")->AddComponent<game::CarAndLevelUnlockManager>();
  tw.Step(1);
  struct Case {
    Modes mode;
    bool freeMode, newCarBlip;
    const char* screen;
    int theme;
  };
  // Two rows step out of the pattern. With newCarBlip set, the trip also counts as coming from the
  // unlock pop-up and the car counter goes to 0. With freeMode set, the origin is "free" whatever
  // the mode, while the theme still follows the mode: basement gives 1.
  const Case cases[] = {
      {Modes::parking, false, false, "parking", 0},
      {Modes::cartest, false, false, "cartest", 10},
      {Modes::citytest, false, false, "citytest", 3},
      {Modes::citysnow, false, false, "citysnow", 5},
      {Modes::cityrain, false, false, "cityrain", 4},
      {Modes::newcity1, false, false, "newcity1", 7},
      {Modes::newcity3, false, true, "newcity3", 9},
      {Modes::free, false, false, "before", -1},  // a mode with no origin leaves both
      {Modes::basement, true, false, "free", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Marker values that no origin uses, so a field ToGarage leaves alone can be told from one it
    // writes. The "before" and -1 in the table's free row are these markers, unchanged.
    GameConstants::fromScreen = "before";
    GameConstants::themeNumber = -1;
    GameConstants::comingFromCarUnlockPopUp = false;
    GameConstants::carCounterOverride = 5;
    GameConstants::ShowNewxCarBlip(c.newCarBlip);
    constants->currentScene = GameConstants::Scenes::MAIN_MENU;
    constants->currentMode = c.mode;
    gm->isFreeMode = c.freeMode;
    ui->ToGarage();
    EXPECT_EQ(constants->currentScene, GameConstants::Scenes::CAR_SELECT);
    EXPECT_EQ(GameConstants::fromScreen, c.screen);
    EXPECT_EQ(GameConstants::themeNumber, c.theme);
    EXPECT_EQ(GameConstants::comingFromCarUnlockPopUp, c.newCarBlip);
    EXPECT_EQ(GameConstants::carCounterOverride, c.newCarBlip ? 0 : 5);
  }
  // The trip itself was asked for once: the loading overlay now, the first scene just after.
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Loading"));
  // Asked before any frame has run: the loading overlay is there at once, while the first scene
  // needs the next step.
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Boot"));
  tw.Step(1);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Boot"));
}

TEST_F(ButtonsTest, ModeSelectLeavesForTheGarageOverTheFirstScene) {
  if (!engine::SceneManager::Exists("Boot")) {
    engine::SceneManager::Register("Boot", [](engine::Scene&) {});
  }
  game::GameConstants::restartCount = 3;
  // Opened before the call, because the warning about a missing overlay is given during it.
  engine::LogCapture log;
  ui->GotoModeSelect();
  EXPECT_EQ(game::GameConstants::restartCount, 0);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Boot"));
  // The garage comes over the first scene; a program without one says so, and the first scene
  // still loads.
  if (engine::SceneManager::Exists("Garage")) {
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Garage"));
  } else {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no \"Garage\" overlay"));
  }
}

TEST_F(ButtonsTest, RateAndFeedbackNeedTheInternet) {
  struct Case {
    bool online;
    bool rated;
  };
  // Offline, both calls are refused: no keys are written and the share panel flag stays set.
  // Online, both go through and the flag is cleared.
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.online ? "online" : "offline");
    engine::Device::SetReachability(c.online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
    // Cleared for each case, so a 1 read below was written by this case's RateUs and not left from
    // earlier.
    engine::Prefs::DeleteKey("car4");
    engine::Prefs::DeleteKey("rated");
    ui->externalLinkclicked = false;
    ui->showingSharePanel = true;
    engine::LogCapture log;
    ui->RateUs();
    ui->ShowFeedbackPanel();
    EXPECT_EQ(ui->externalLinkclicked, c.rated);
    EXPECT_EQ(engine::Prefs::GetInt("car4"), c.rated ? 1 : 0);
    EXPECT_EQ(engine::Prefs::GetInt("rated"), c.rated ? 1 : 0);
    EXPECT_EQ(ui->showingSharePanel, !c.online);
    // The alerts are toasts, shown on the main thread's next turn.
    tw.Step(1);
    // One alert is expected for each of the two refused calls, hence two offline and none online.
    int alerts = 0;
    for (const auto& entry : log.Entries()) {
      if (entry.text.find("YOU ARE NOT CONNECTED TO INTERNET.") != std::string::npos) ++alerts;
    }
    EXPECT_EQ(alerts, c.online ? 0 : 2);
  }
}

TEST_F(ButtonsTest, TheOlderStartShowsTheStartupTextFullScreen) {
  gm->startupText = "Park between the cones";
  // Undoes what OpenTheLevel did: controls hidden, level waiting, time stopped. Without this the
  // checks below would hold before ShowStartButton was even called.
  ui->onScreenUIPanel->SetActive(false);
  gm->currentGameState = AllGameStates::WAITING;
  engine::Time::timeScale(0.0f);
  ui->ShowStartButton();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Shown(ui->onScreenUIPanel));
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_EQ(engine::Prefs::GetInt("First time"), 1);
  EXPECT_TRUE(Shown(ui->notificationPanelFull));
  EXPECT_EQ(Text(ui->FullNotificationText), "Park between the cones");
  // This start uses the full-screen panel alone; StartGame, tested next, puts the same text in the
  // smaller one.
  EXPECT_FALSE(Shown(ui->notificationPanel));
  ui->OKOnFullNotification();
  EXPECT_FALSE(Shown(ui->notificationPanelFull));
}

TEST_F(ButtonsTest, StartGameHandsOverToAFreshHudOnce) {
  gm->startupText = "Welcome aboard";
  // The flag decides which way StartGame goes. While false, the call swaps in a new HUD and sets
  // it; once true, the next call starts the level in the HUD at hand.
  gm->addedNewHud = false;
  game::UIManager* first = ui;
  first->StartGame();
  EXPECT_EQ(UIManager::ui.get(), nullptr);  // until the new one wakes
  EXPECT_TRUE(gm->addedNewHud);
  tw.Step(2);
  ASSERT_NE(UIManager::ui.get(), nullptr);
  // The old pointer is used only for its address here. The fixture's ui is then moved to the new
  // HUD, because the checks that follow read panels through it.
  EXPECT_NE(UIManager::ui.get(), first);
  ui = UIManager::ui.get();
  // The new HUD's start button drives on in the same HUD.
  ui->StartGame();
  EXPECT_EQ(UIManager::ui.get(), ui);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_TRUE(Shown(ui->onScreenUIPanel));
  EXPECT_TRUE(Shown(ui->notificationPanel));
  EXPECT_EQ(Text(ui->notificationText), "Welcome aboard");
  EXPECT_TRUE(ui->isShowingImportantNotifiacation);
}

TEST_F(ButtonsTest, TheHornSoundsOnTheCar) {
  auto* sounds = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
  sounds->honkAudioCar = std::make_shared<engine::AudioClip>("honk", 0.5f);
  auto* cars = car->gameObject().AddComponent<game::Cars>();
  // The clip is in place before this frame, which gives Cars its start; the honk source is read
  // only afterwards.
  tw.Step(1);
  ASSERT_TRUE(cars->honk);
  EXPECT_FALSE(cars->honk->isPlaying());
  engine::UiTestDriver hand;
  ASSERT_TRUE(hand.Tap("HUD Canvas/onScreenUIPanel/honkButton"));
  EXPECT_TRUE(cars->honk->isPlaying());
}

TEST_F(ButtonsTest, InstructorFacesFollowTheLivesLeft) {
  game::VornGameConstants::CurrentlyChosenCharacter("Owen");
  struct Case {
    float lives;
    const char* face;
  };
  // The face changes somewhere between 1.5 and 1 lives: 1.5 is still happy, 1 is already stern,
  // and so is 0.
  for (const Case c : {Case{3, "Char/Owen_happy"}, Case{1.5f, "Char/Owen_happy"},
                       Case{1, "Char/Owen_stern"}, Case{0, "Char/Owen_stern"}}) {
    SCOPED_TRACE(c.lives);
    gm->currentDamage = c.lives;
    ui->UpdateCharacter();
    const auto& shown = ui->instructorFace->sprite();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->texture(), engine::Resources::Load<engine::Texture>(c.face));
    EXPECT_EQ(shown->pivot(), engine::Vec2(0.5f, 0.5f));
  }
  // An instructor without faces: said, and no face shown.
  game::VornGameConstants::CurrentlyChosenCharacter("Nobody");
  engine::LogCapture log;
  // Lives are still 0 from the last case, yet the warning names the happy face, so that picture is
  // looked up whichever face is due. The sprite must also be cleared, or the previous instructor's
  // would remain.
  ui->UpdateCharacter();
  EXPECT_EQ(ui->instructorFace->sprite(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Char/Nobody_happy"));
}

TEST_F(ButtonsTest, TheBlinkerHintPointsToTheHandsSide) {
  for (const auto drive : {game::AllDrives::LEFT_HAND, game::AllDrives::RIGHT_HAND}) {
    const bool left = drive == game::AllDrives::LEFT_HAND;
    SCOPED_TRACE(left ? "left hand" : "right hand");
    // Both arrows are hidden for each hand, so the second round cannot pass on an arrow left
    // showing by the first.
    ui->leftBlinkersNotification->SetActive(false);
    ui->rightBlinkersNotification->SetActive(false);
    gm->currentDrive = drive;
    ui->ShowBlinkersNotification();
    EXPECT_TRUE(Shown(ui->blinkersNotificationPanel));
    EXPECT_EQ(Shown(ui->leftBlinkersNotification), left);
    EXPECT_EQ(Shown(ui->rightBlinkersNotification), !left);
    tw.StepSeconds(4.9f);
    EXPECT_TRUE(Shown(ui->blinkersNotificationPanel));
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(Shown(ui->blinkersNotificationPanel));
  }
}

TEST_F(ButtonsTest, TheHudListensOnlyWhileEnabledAndOthersKeepListening) {
  // A listener of the level, subscribed before the HUD came and went.
  int levelHeard = 0;
  UIManager::updateMedalEvent.Subscribe([&] { ++levelHeard; });
  ui->gameObject().SetActive(false);
  // 65 s reads as 01:05, a text the label must not show until the HUD is enabled again.
  game::GameManager::levelTime = 65;
  UIManager::updateMedalEvent.Invoke();
  EXPECT_NE(Text(ui->levelTime), "01:05");  // disabled: the HUD did not redraw
  ui->gameObject().SetActive(true);
  UIManager::updateMedalEvent.Invoke();
  EXPECT_EQ(Text(ui->levelTime), "01:05");
  // One for each Invoke, including the one made while the HUD was disabled: by leaving the event
  // the HUD removes its own handler and not the level's.
  EXPECT_EQ(levelHeard, 2);
}

}  // namespace
}  // namespace hud_test
