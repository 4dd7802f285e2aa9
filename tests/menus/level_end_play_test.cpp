// The screens after a level, played from the hub on the real settings store: two wins of the
// first level with the results, the free gift and the end screen between them, on to the next
// level, and that level lost twice with its retry counter rising until the one after it opens.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/menus/results/CoinFlow.h"
#include "game/menus/results/InterimScreen.h"
#include "game/menus/rewards/RewardInterface.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/FirstLevel.h"
#include "tests/support/game/LevelDriver.h"

namespace menus_test {
namespace {

using game::AllGameStates;
using game::GameManager;
using game::InterimScreen;
using game::ScoreManager;
using testing_support::Driver;
using V = game::VornGameConstants;

constexpr const char* kResults = "InterimScreen";
constexpr const char* kEnd = "GameOver";

bool Loaded(const char* scene) { return engine::SceneManager::IsLoaded(scene); }
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

class LevelEndPlayTest : public HubTest {
 protected:
  testing_support::TempDir dir;
  std::string file = (dir.Path() / "settings.db").string();
  engine::SqliteStore store{file};
  engine::UiTestDriver finger;

  LevelEndPlayTest() { engine::Prefs::Use(&store); }
  ~LevelEndPlayTest() override { engine::Prefs::Use(&tw.store()); }

  void Tap(const std::string& path) {
    tw.Step(1);
    ASSERT_TRUE(finger.Tap(path)) << path;
    tw.Step(1);
  }

  // Waits, frame by frame, until `scene` is loaded.
  void WaitFor(const char* scene, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30) && !Loaded(scene); ++i) {
      tw.Step(1, Driver::kDt);
    }
    ASSERT_TRUE(Loaded(scene)) << scene;
  }

  // Level 1 as a player wins it: the bay ahead, then backed into the yellow bay, where the
  // passengers get out and the results open.
  void WinLevelOne() {
    ASSERT_NO_FATAL_FAILURE(testing_support::OpenTheLevel(tw));
    GameManager* gm = GameManager::gameManager.get();
    ASSERT_NE(gm, nullptr);
    Driver driver(tw, *gm);
    ASSERT_TRUE(driver.DriveTo(3.0f, -40.0f, false, 60.0f, [&] { return gm->IsServed(0); }));
    ASSERT_TRUE(driver.DriveTo(3.0f, -62.0f, true, 60.0f, [&] { return gm->IsServed(1); }));
    ASSERT_NO_FATAL_FAILURE(WaitFor(kResults, 15.0f));
    tw.Step(2);
  }

  // Drives into the houses beside the avenue until no life is left and the end screen opens.
  void CrashUntilLost() {
    ASSERT_NO_FATAL_FAILURE(testing_support::OpenTheLevel(tw));
    GameManager* gm = GameManager::gameManager.get();
    ASSERT_NE(gm, nullptr);
    Driver driver(tw, *gm);
    for (int run = 0; run < 12 && gm->currentGameState == AllGameStates::INGAME; ++run) {
      const float lives = gm->currentDamage;
      for (int i = 0; i < 300 && gm->currentDamage == lives; ++i) {
        const engine::Vec3 fwd = gm->myCar->transform().forward();
        driver.Steer(std::clamp(2.0f * (1.0f - std::atan2(fwd.x, fwd.z)), -0.6f, 0.6f));
        gm->myCar->CarAccelBack(0.0f);
        gm->myCar->CarAccelForward(0.06f);
        tw.Step(1, Driver::kDt);
      }
      driver.Release();
      gm->myCar->CarAccelBack(-0.06f);
      for (int i = 0; i < 75; ++i) tw.Step(1, Driver::kDt);
      driver.Release();
    }
    ASSERT_NE(gm->currentGameState, AllGameStates::INGAME) << "the car kept its lives";
    ASSERT_NO_FATAL_FAILURE(WaitFor(kEnd, 5.0f));
    tw.Step(2);
  }

  // Lets the results screen's count-up run out; returns what the balance label shows then.
  std::string CountedUp() {
    tw.StepSeconds(3.0f);
    game::CoinFlow* flow = game::CoinFlow::instance.get();
    return flow && flow->TotalCoinsDisplay ? flow->TotalCoinsDisplay->text() : "(none)";
  }
};

TEST_F(LevelEndPlayTest, TwoWinsAFreeGiftTheNextLevelAndTwoLossesOfIt) {
  Boot();
  ASSERT_TRUE(finger.Tap("TitleCanvas/TapToContinue"));
  tw.Step(1);
  tw.StepSeconds(1.0f);
  ASSERT_TRUE(Loaded("ChapterLevelSelect"));
  TapOn(*Tab(0));
  tw.StepSeconds(0.5f);
  TapOn(Button(0, 1)->gameObject());
  tw.StepSeconds(0.5f);
  ASSERT_TRUE(Loaded("Chapter1_Level_1"));

  // The first win: the level banks its coins; the results count them up to the balance and pay
  // nothing more, and on a fresh store the free gift is due and offered.
  const int before = ScoreManager::CoinBalance();
  ASSERT_NO_FATAL_FAILURE(WinLevelOne());
  const int banked = ScoreManager::CoinBalance();
  const int earned = banked - before;
  EXPECT_GT(earned, 0);
  InterimScreen* results = InterimScreen::instance.get();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->CoinsEarnedText->text(), std::to_string(earned));
  EXPECT_EQ(CountedUp(), std::to_string(banked));
  EXPECT_EQ(ScoreManager::CoinBalance(), banked) << "banked once, by the level";
  ASSERT_TRUE(Shown(results->FreeGiftPopup));
  EXPECT_FALSE(Shown(results->DoubleCoinPopUp));

  // The gift: a box opened pays its coins, and the results show them once the overlay closes.
  Tap("InterimCanvas/FreeGiftPopup/FreeGiftCollectButton");
  ASSERT_TRUE(Loaded("Rewards"));
  Tap("Rewards Canvas/Card/RewardScreenPanel/BoxesPanel/Box3");
  game::RewardInterface* gift = game::RewardInterface::instance.get();
  ASSERT_NE(gift, nullptr);
  const int box = gift->coinsWon();
  EXPECT_TRUE(box == 500 || box == 750 || box == 1000 || box == 1250 || box == 1500) << box;
  EXPECT_EQ(ScoreManager::CoinBalance(), banked + box);
  Tap("Rewards Canvas/Card/CloseButton");
  EXPECT_FALSE(Loaded("Rewards"));
  EXPECT_FALSE(Shown(results->FreeGiftCollectButton)) << "no second gift is due";
  EXPECT_TRUE(Shown(results->FreeGiftCollectedText));
  EXPECT_EQ(results->CoinsEarnedText->text(), std::to_string(earned + box));
  EXPECT_EQ(engine::Prefs::GetInt("coinbalance"), banked + box);

  // The end screen, and the same level again from it.
  Tap("InterimCanvas/Buttons/ContinueButton");
  ASSERT_TRUE(Loaded(kEnd));
  Tap("GameOver Canvas/Buttons/ReplayButton");
  tw.StepSeconds(0.5f);
  ASSERT_TRUE(Loaded("Chapter1_Level_1"));

  // The second win offers the doubling, which the ad layer cannot pay yet: refused, nothing
  // paid, the offer left as it was.
  const int second = ScoreManager::CoinBalance();
  ASSERT_NO_FATAL_FAILURE(WinLevelOne());
  results = InterimScreen::instance.get();
  ASSERT_NE(results, nullptr);
  const int afterWin = ScoreManager::CoinBalance();
  EXPECT_EQ(afterWin - second, earned) << "the same level pays the same";
  ASSERT_TRUE(Shown(results->DoubleCoinPopUp));
  EXPECT_FALSE(Shown(results->FreeGiftPopup));
  Tap("InterimCanvas/DoubleCoinPopUp/DoubleCoinCollectButton");
  EXPECT_EQ(ScoreManager::CoinBalance(), afterWin);
  EXPECT_TRUE(Shown(results->DoubleCoinCollectButton));
  EXPECT_FALSE(Shown(results->DoubleCoinCollectedText));
  EXPECT_EQ(CountedUp(), std::to_string(afterWin));

  // On to level 2 from the end screen.
  Tap("InterimCanvas/Buttons/ContinueButton");
  ASSERT_TRUE(Loaded(kEnd));
  Tap("GameOver Canvas/Buttons/nextButton");
  tw.StepSeconds(0.5f);
  ASSERT_TRUE(Loaded("Chapter1_Level_2"));
  EXPECT_EQ(V::currentLevelNumber, 2);

  // Lost twice: the end screen counts the retries, and the second loss opens level 3.
  const std::string retries = "levelretrycount_Chapter1Level2";
  EXPECT_EQ(engine::Prefs::GetInt("Chapter1islevelunlocked_Level_3", 0), 0);
  for (int loss = 1; loss <= 2; ++loss) {
    SCOPED_TRACE(loss);
    ASSERT_NO_FATAL_FAILURE(CrashUntilLost());
    EXPECT_FALSE(V::didWinLevel);
    EXPECT_EQ(engine::Prefs::GetInt(retries, 0), loss);
    EXPECT_EQ(engine::Prefs::GetInt("Chapter1islevelunlocked_Level_3", 0), loss >= 2 ? 1 : 0);
    if (loss == 1) {
      Tap("GameOver Canvas/Buttons/ReplayButton");
      tw.StepSeconds(0.5f);
      ASSERT_TRUE(Loaded("Chapter1_Level_2"));
    }
  }

  // What the next start reads from the file.
  engine::SqliteStore reread(file);
  EXPECT_EQ(reread.GetInt(retries, 0), 2);
  EXPECT_EQ(reread.GetInt("Chapter1islevelunlocked_Level_3", 0), 1);
  EXPECT_EQ(reread.GetInt("coinbalance", 0), ScoreManager::CoinBalance());
  EXPECT_FALSE(reread.GetString("LastRewardTime", "").empty());
}

}  // namespace
}  // namespace menus_test
