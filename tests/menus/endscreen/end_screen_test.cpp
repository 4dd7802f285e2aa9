/*
 * Plays level ends into the end screen and checks what it shows, what it saves and where its
 * buttons lead. Open takes a level end (mode, level, next level, won, stars and, for a loss, the
 * reason) and brings up the screen that GameOver::_inst then refers to. Limits, flags and unlocks
 * sit in state shared with the game, so a test sets them before the Open or tap that should see
 * them. For a button, a test notes the size of loaded, taps, and reads LoadedSince(mark) to get
 * just the scenes that followed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/state/ChapterConfig.h"
#include "game/state/ScoreManager.h"
#include "tests/menus/endscreen/EndScreenFixture.h"

namespace menus_test {
namespace {

using game::GameMode;
using game::GameOver;
using game::ReasonGameLose;
using game::ScoreManager;

// The setting is global to Device and lasts until it is set again. Both callers use it after Open,
// so only the taps meet the missing network.
void Offline() { engine::Device::SetReachability(engine::NetworkReachability::NotReachable); }

// globalRetryCount is the number of losses that opens the next level, and -1 turns that rule off
// while losses are still counted. stored is the count expected after the given losses, in the
// preferences and on the screen alike.
struct RetryCase {
  const char* what;
  int globalRetryCount;
  int losses;
  int stored;
  bool nextUnlocked;
};

class RetryTest : public EndScreenTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryTest, LossesOfALevelCountAndOpenTheNextOneAtTheLimit) {
  const RetryCase& c = GetParam();
  V::GlobalRetryCount(c.globalRetryCount);
  // Started from level select, which clears the count.
  engine::Prefs::SetInt("levelretrycount_Chapter2Level3", 0);
  const LevelEnd loss{GameMode::Chapter2, 3, 4, false, 0, ReasonGameLose::Damage};
  // Each pass is a further loss of the same level, so the count builds up. With a limit of 2 the
  // first loss stores 1 and leaves level 4 locked; the second stores 2 and unlocks it.
  for (int i = 0; i < c.losses; ++i) Open(loss);
  // The default of -1 keeps a missing key from passing for a stored count.
  EXPECT_EQ(engine::Prefs::GetInt("levelretrycount_Chapter2Level3", -1), c.stored);
  EXPECT_EQ(GameOver::_inst->LevelRetryCount, c.stored);
  EXPECT_EQ(ScoreManager::IsLevelUnlocked(GameMode::Chapter2, 4), c.nextUnlocked);
}

INSTANTIATE_TEST_SUITE_P(EndScreen, RetryTest,
                         ::testing::Values(RetryCase{"first loss", 2, 1, 1, false},
                                           RetryCase{"second loss", 2, 2, 2, true},
                                           RetryCase{"rule off", -1, 2, 2, false}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "first loss" has to become first_loss.
                           std::string name = info.param.what;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(EndScreenTest, AWinCountsNoRetry) {
  // With a limit of 1 a single counted loss would unlock level 4, so a win mistaken for a loss
  // would fail both checks below.
  V::GlobalRetryCount(1);
  Open({GameMode::Chapter2, 3, 4, true, 3});
  EXPECT_EQ(engine::Prefs::GetInt("levelretrycount_Chapter2Level3", 0), 0);
  EXPECT_FALSE(ScoreManager::IsLevelUnlocked(GameMode::Chapter2, 4));
}

struct LoseCase {
  ReasonGameLose reason;
  const char* text;
};

TEST_F(EndScreenTest, ALossShowsTheLosePanelWithItsReason) {
  const LoseCase cases[] = {
      {ReasonGameLose::Damage, "OOPS!\n You damaged your vehicle."},
      {ReasonGameLose::PedestrianHit, "OUCH!\n You hit a pedestrian."},
      {ReasonGameLose::OutOfFuel, "You ran out of fuel \n Try again"},
      {ReasonGameLose::TimeOver, "Too slow!\nTry again and get me there."},
  };
  for (const LoseCase& c : cases) {
    SCOPED_TRACE(c.text);
    Open({GameMode::Chapter1, 5, 6, false, 0, c.reason});
    EXPECT_EQ(TextOf("ChapterPanel/LosePanel/LevelFailStatusText"), c.text);
    EXPECT_TRUE(Shown("ChapterPanel/LosePanel"));
    EXPECT_FALSE(Shown("ChapterPanel/WinPanel"));
    EXPECT_FALSE(Shown("freeDrivePanel"));
  }
}

TEST_F(EndScreenTest, AWinShowsTheMedalAndTheStatusOfItsStars) {
  const char* status[] = {"WANT TO TRY AGAIN?", "YOU CAN DO BETTER!", "WELL DONE!"};
  for (int stars = 1; stars <= 3; ++stars) {
    SCOPED_TRACE(stars);
    GameOver* screen = Open({GameMode::Chapter2, 3, 4, true, stars});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown("ChapterPanel/WinPanel"));
    EXPECT_FALSE(Shown("ChapterPanel/LosePanel"));
    // Stars run from 1 to 3 and both tables from 0, so one star reads entry 0 and three stars
    // entry 2.
    EXPECT_EQ(TextOf("ChapterPanel/WinPanel/LevelStatusText"), status[stars - 1]);
    EXPECT_EQ(screen->medalImage->sprite(), screen->medalSprites[static_cast<size_t>(stars - 1)]);
    // Without this check a null sprite would match a null entry in medalSprites and the comparison
    // above would still hold.
    EXPECT_NE(screen->medalImage->sprite(), nullptr);
  }
}

TEST_F(EndScreenTest, TheMedalSitsLowerInTheFirstFourLevels) {
  // Levels 4 and 5 lie on either side of the change from -110 to 0, so a limit off by one fails
  // here.
  const struct {
    int level;
    float y;
  } cases[] = {{4, -110.0f}, {5, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Open({GameMode::Chapter1, c.level, c.level + 1, true, 3});
    auto* rect = Widget("ChapterPanel/WinPanel/medalObject")->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.y);
  }
}

TEST_F(EndScreenTest, FreeDriveShowsItsCoinsAndHidesTheLevelRoutes) {
  V::FreeDriveCoinsCollected = 345;
  Open({GameMode::FREE_DRIVE, 1, 1, false, 0});
  EXPECT_TRUE(Shown("freeDrivePanel"));
  EXPECT_EQ(TextOf("freeDrivePanel/FreeDriveCoinsCollected"), "345");
  EXPECT_FALSE(Shown("ChapterPanel"));
  EXPECT_FALSE(Shown("Buttons/nextButton"));
  EXPECT_FALSE(Shown("Buttons/LevelsButton"));

  const size_t mark = loaded.size();
  Tap("Buttons/ReplayButton");
  // Free drive has a restart flag of its own; isReplay is the one a chapter level's replay sets.
  EXPECT_TRUE(V::isFreeDriveRestart);
  EXPECT_FALSE(V::isReplay);
  tw.StepSeconds(0.5f);
  const std::vector<std::string> since = LoadedSince(mark);
  ASSERT_FALSE(since.empty());
  EXPECT_EQ(since.front(), "Loading");
  EXPECT_NE(std::find(since.begin(), since.end(), "City1_Day"), since.end());
}

struct NextCase {
  const char* what;
  GameMode mode;
  GameMode shown;
};

// On a chapter's last level no level 11 exists, yet next leads on: to the next chapter's page.
TEST_F(EndScreenTest, NextOnTheLastLevelOpensTheNextChaptersPage) {
  const NextCase cases[] = {{"Chapter1", GameMode::Chapter1, GameMode::Chapter2},
                            {"Chapter8", GameMode::Chapter8, GameMode::FREE_DRIVE}};
  for (const NextCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag belongs to the fixture and keeps its value between cases. Left at true by Chapter1,
    // it would let Chapter8 pass without setting it.
    levelSelectFlagAtHub = false;
    Open({c.mode, 10, 0, true, 3});
    EXPECT_TRUE(GameOver::_inst->nextButton->interactable());
    const size_t mark = loaded.size();
    Tap("Buttons/nextButton");
    EXPECT_EQ(LoadedSince(mark), std::vector<std::string>{"ChapterLevelSelect"});
    EXPECT_EQ(V::gameMode(), c.shown);
    EXPECT_EQ(game::ChapterSelect::currentChapterToShow, static_cast<int>(c.shown));
    EXPECT_TRUE(levelSelectFlagAtHub);
  }
}

TEST_F(EndScreenTest, NextIsLockedWhileTheNextLevelIs) {
  // Five is more than the two losses below, so the retry rule cannot unlock level 4 and only
  // UnlockLevel does.
  V::GlobalRetryCount(5);
  Open({GameMode::Chapter2, 3, 4, false, 0});
  EXPECT_FALSE(GameOver::_inst->nextButton->interactable());
  ScoreManager::UnlockLevel(GameMode::Chapter2, 4);
  Open({GameMode::Chapter2, 3, 4, false, 0});
  EXPECT_TRUE(GameOver::_inst->nextButton->interactable());
}

struct GraceCase {
  int level;
  int next;
  bool loads;
};

class GraceTest : public EndScreenTest, public ::testing::WithParamInterface<GraceCase> {};

// Offline with "Grace_plays" 3, the levels up to 3 still load; the next one asks for a network.
TEST_P(GraceTest, OfflineTheGraceLevelsStillLoad) {
  const GraceCase& c = GetParam();
  const std::string level = "Chapter3_Level_" + std::to_string(c.next);
  // The scene is registered under the level's name so the load has something to create. The lambda
  // copies level because it runs later, when the scene is built.
  engine::SceneManager::Register(
      level, [level](engine::Scene&) { engine::GameObject::Create(level + " stand-in"); });
  // A locked next level would leave the button disabled, and the grace rule would go untested.
  ScoreManager::UnlockLevel(GameMode::Chapter3, c.next);
  Open({GameMode::Chapter3, c.level, c.next, true, 3});
  Offline();
  // Seeded with the opposite of the value expected below, so both cases prove a write: true must
  // become false when the level loads, and false must become true when it is refused.
  V::isGracePlayPopUpShown = c.loads;
  const size_t mark = loaded.size();
  Tap("Buttons/nextButton");
  tw.StepSeconds(0.5f);
  const std::vector<std::string> since = LoadedSince(mark);
  EXPECT_EQ(std::find(since.begin(), since.end(), level) != since.end(), c.loads);
  EXPECT_EQ(noInternet.size(), c.loads ? 0u : 1u);
  EXPECT_EQ(V::isGracePlayPopUpShown, !c.loads);
  EXPECT_EQ(V::currentLevelNo, c.next);
}

INSTANTIATE_TEST_SUITE_P(EndScreen, GraceTest,
                         ::testing::Values(GraceCase{2, 3, true}, GraceCase{3, 4, false}),
                         [](const auto& info) {
                           return "after_level_" + std::to_string(info.param.level);
                         });

// Home and levels both lead to ChapterLevelSelect, so the scene alone cannot tell them apart; the
// two flags do. The garage and settings routes must leave both false.
struct RouteCase {
  const char* what;
  const char* button;
  const char* scene;
  bool home, levelSelect;  // the hub's flags
};

class RouteTest : public EndScreenTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, TheRoutesLeadWhereTheySay) {
  const RouteCase& c = GetParam();
  Open({GameMode::Chapter1, 5, 6, true, 3});
  const size_t mark = loaded.size();
  Tap(c.button);
  EXPECT_EQ(LoadedSince(mark), std::vector<std::string>{c.scene});
  EXPECT_EQ(homeFlagAtHub, c.home);
  EXPECT_EQ(levelSelectFlagAtHub, c.levelSelect);
}

INSTANTIATE_TEST_SUITE_P(
    EndScreen, RouteTest,
    ::testing::Values(RouteCase{"home", "Buttons/HomeButton", "ChapterLevelSelect", true, false},
                      RouteCase{"levels", "Buttons/LevelsButton", "ChapterLevelSelect", false,
                                true},
                      RouteCase{"garage", "Buttons/GarageButton", "Garage", false, false},
                      RouteCase{"settings", "TopBar/SettingsButton", "Settings", false, false},
                      // The first won level past Chapter1's fourth shows the garage offer.
                      RouteCase{"garage_offer", "ChapterPanel/CycleList/GarageOfferButton",
                                "Garage", false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EndScreenTest, ReplayRestartsTheLevel) {
  Open({GameMode::Chapter1, 2, 3, false, 0});
  const size_t mark = loaded.size();
  Tap("Buttons/ReplayButton");
  tw.StepSeconds(0.5f);
  EXPECT_TRUE(V::isReplay);
  const std::vector<std::string> since = LoadedSince(mark);
  ASSERT_FALSE(since.empty());
  EXPECT_EQ(since.front(), "Loading");
  EXPECT_NE(std::find(since.begin(), since.end(), "Chapter1_Level_2"), since.end());
}

TEST_F(EndScreenTest, OnlyAWonLevelAnnouncesTheChapterACarOpened) {
  V::chapterUnlockedNum = 3;
  V::chapterUnlockedName = "Chapter 3";
  Open({GameMode::Chapter1, 5, 6, false, 0});
  EXPECT_FALSE(Shown("chapterUnlockedPopup"));
  // A loss must not use up the announcement: the counter stays 0 and the next win can still show
  // it.
  EXPECT_EQ(V::IsChapterUnlockPopupShown(GameMode::Chapter3), 0);

  Open({GameMode::Chapter1, 5, 6, true, 3});
  EXPECT_TRUE(Shown("chapterUnlockedPopup"));
  EXPECT_EQ(TextOf("chapterUnlockedPopup/Box/chapterUnlockedText"), "You've unlocked Chapter 3");
  EXPECT_EQ(V::IsChapterUnlockPopupShown(GameMode::Chapter3), 2);
  const auto config = game::ChapterConfig::Load(GameMode::Chapter3);
  ASSERT_TRUE(config);
  const auto& car = GameOver::_inst->chapterUnlockedVehicleImage;
  EXPECT_EQ(car->sprite(), config->defaultVehicleSprite);
  EXPECT_EQ(car->enabled(), car->sprite() != nullptr);
  const size_t mark = loaded.size();
  Tap("chapterUnlockedPopup/Box/PlayNowButton");
  EXPECT_EQ(LoadedSince(mark), std::vector<std::string>{"ChapterLevelSelect"});
  EXPECT_EQ(V::gameMode(), GameMode::Chapter3);
  // Chapter pages count from 0, so Chapter3 is page 2.
  EXPECT_EQ(game::ChapterSelect::currentChapterToShow, 2);

  // Once only.
  Open({GameMode::Chapter1, 5, 6, true, 3});
  EXPECT_FALSE(Shown("chapterUnlockedPopup"));
}

TEST_F(EndScreenTest, OfflineFeedbackAndThePromotionRaiseTheNoInternetPopUp) {
  Open({GameMode::Chapter1, 5, 6, true, 3});
  EXPECT_TRUE(Shown("PromotionPicture"));
  Offline();
  Tap("RightColumn/FeedbackButton");
  // Invoking the event with false after each tap adds nothing to noInternet, which must end with
  // one text for each of the two taps.
  game::EventManager::NoInternetEvent.Invoke(false, V::NoInternetText);
  tw.Step();
  Tap("PromotionPicture/PromotionButton");
  game::EventManager::NoInternetEvent.Invoke(false, V::NoInternetText);
  tw.Step();
  EXPECT_EQ(noInternet, (std::vector<std::string>{V::NoInternetText, V::NoInternetText}));
  EXPECT_FALSE(Shown("FeedbackPanel"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Opening web page"));

  engine::Device::SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  Tap("PromotionPicture/PromotionButton");
  // The check above found no such line while offline, so this one can only come from the latest
  // tap.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Opening web page https://"));
}

TEST_F(EndScreenTest, ThePromotionIsHiddenInTheFirstThreeLevels) {
  // The level limit applies in Chapter1 but not in Chapter2: Chapter1 hides the promotion at level
  // 3 and shows it at level 4, while Chapter2 shows it at level 1 already.
  const struct {
    GameMode mode;
    int level;
    bool shown;
  } cases[] = {
      {GameMode::Chapter1, 3, false}, {GameMode::Chapter1, 4, true}, {GameMode::Chapter2, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Open({c.mode, c.level, c.level + 1, true, 3});
    EXPECT_EQ(Shown("PromotionPicture"), c.shown);
  }
}

// Each press may undo one thing only: an open panel takes the key and the screen stays, and a
// press with no panel open leaves for the hub.
TEST_F(EndScreenTest, TheBackKeyClosesTheFuelPanelThenFeedbackThenLeaves) {
  GameOver* screen = Open({GameMode::Chapter1, 5, 6, true, 3});
  ASSERT_TRUE(game::BackKeyScreens::gameOver.live());
  screen->ToggleFuelPanel();
  EXPECT_TRUE(Shown("fuelRefillPanel"));
  engine::Input::Script().TapKey(engine::KeyCode::Escape);
  tw.Step(2);
  EXPECT_FALSE(Shown("fuelRefillPanel"));

  Tap("RightColumn/FeedbackButton");
  EXPECT_TRUE(Shown("FeedbackPanel"));
  engine::Input::Script().TapKey(engine::KeyCode::Escape);
  tw.Step(2);
  EXPECT_FALSE(Shown("FeedbackPanel"));
  // The press that closed the panel must not also leave the screen.
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GameOver");

  engine::Input::Script().TapKey(engine::KeyCode::Escape);
  tw.Step(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "ChapterLevelSelect");
}

}  // namespace
}  // namespace menus_test
