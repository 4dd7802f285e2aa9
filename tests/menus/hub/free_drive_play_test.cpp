// A free drive by day as a player starts it: unlocked in the store, from the hub's free-drive
// tile, on the real cities and bus, driven for a minute, with a star picked up on the way.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/level/freedrive/FreeDriveCoin.h"
#include "game/level/freedrive/StarObj.h"
#include "game/level/freedrive/StarSpawner.h"
#include "game/level/hud/UIManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"
#include "tests/support/game/FirstLevel.h"
#include "tests/support/game/LevelDriver.h"

namespace menus_test {
namespace {

using V = game::VornGameConstants;
using Scenes = std::vector<std::string>;

constexpr const char* kTile = "ChapterLevelSelect Canvas/Pages/PageRow/FreeDrivePage/FreeDriveTile";

// A star that shows on the avenue's lanes (x within 4 m of its middle), or none.
const engine::GameObject* AvenueStar() {
  game::StarSpawner* spawner = game::StarSpawner::instance.get();
  if (!spawner) return nullptr;
  for (const auto& star : spawner->spawnedStars) {
    if (!star) continue;
    const auto* obj = star->GetComponent<game::StarObj>();
    if (obj && obj->myStar && obj->myStar->activeSelf() &&
        std::abs(star->transform().position().x) < 4.0f) {
      return star.get();
    }
  }
  return nullptr;
}

TEST_F(HubTest, ADayFreeDriveFromTheHubTileDrivesAMinuteAndAStarPays) {
  game::ScoreManager::UnlockChapter(game::GameMode::FREE_DRIVE);
  engine::Prefs::Save();
  BootAndOpenHub();
  TapOn(*Tab(static_cast<int>(game::GameMode::FREE_DRIVE)));
  tw.StepSeconds(0.5f);
  engine::UiTestDriver finger;
  const size_t mark = loaded.size();
  ASSERT_TRUE(finger.Tap(std::string(kTile) + "/Unlocked/DriveNowButton"));
  // The special area is the fixture's stand-in.
  tw.StepSeconds(0.5f);
  EXPECT_EQ(LoadedSince(mark),
            (Scenes{"Loading", "City1_Day", "City2_Day", "SubwayScene_Day", "FreeDrive_Day_S1",
                    "Tunnel", "StarSpawn", "HUD", "ITS_FreeDrive"}));
  EXPECT_EQ(V::gameMode(), game::GameMode::FREE_DRIVE);
  game::GameManager* gm = game::GameManager::gameManager.get();
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(gm->isFreeMode);
  ASSERT_TRUE(gm->myCar);
  ASSERT_NE(game::StarSpawner::instance.get(), nullptr);
  game::UIManager* ui = game::UIManager::ui.get();
  ASSERT_NE(ui, nullptr);

  // The first touch starts the drive; the free-drive camera gives the controls back.
  engine::Input::Script().TouchDown(0, engine::Vec2(640, 360));
  tw.Step(1);
  engine::Input::Script().TouchUp(0);
  testing_support::StepUntilTheControlsShow(tw, *ui);
  ASSERT_TRUE(ui->onScreenUIPanel->activeInHierarchy());
  ASSERT_EQ(gm->currentGameState, game::AllGameStates::INGAME);

  // A minute up the avenue's northbound lane, from the first spawn point in the south.
  const int balance = game::ScoreManager::CoinBalance();
  const engine::Vec3 from = gm->myCar->transform().position();
  testing_support::Driver driver(tw, *gm);
  driver.DriveTo(3.0f, 140.0f, false, 60.0f, [] { return false; });
  const engine::Vec3 to = gm->myCar->transform().position();
  EXPECT_GT(to.z - from.z, 150.0f) << "the bus drove up the avenue";
  EXPECT_NEAR(to.x, 3.0f, 1.0f);
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::INGAME);

  // Then through the next star that shows on the avenue, ahead or behind: the spawner picks
  // any spawn point near the car, so the first one on the avenue may take a few spawns.
  const int before = gm->starCollectedInFreeDrive;
  const int beforeBalance = game::ScoreManager::CoinBalance();
  for (int tries = 0; tries < 30 && gm->starCollectedInFreeDrive == before; ++tries) {
    const engine::GameObject* star = AvenueStar();
    if (!star) {
      driver.Coast(1.0f);
      continue;
    }
    const engine::Vec3 at = star->transform().position();
    const bool behind = at.z < gm->myCar->transform().position().z;
    driver.DriveTo(at.x, at.z, behind, 30.0f,
                   [&] { return gm->starCollectedInFreeDrive > before; });
  }
  ASSERT_EQ(gm->starCollectedInFreeDrive, before + 1) << "a star on the avenue was driven through";
  const int value = V::FreeDrive_Coin_Collection;
  EXPECT_EQ(value % 5, 0);
  EXPECT_GE(value, 10);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), beforeBalance + value);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), balance + V::FreeDriveCoinsCollected);
  game::FreeDriveCoin* coin = game::FreeDriveCoin::instance.get();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->myText->text(), "+" + std::to_string(value) + " COINS");
  EXPECT_TRUE(coin->myText->enabled()) << "the pop-up shows";
}

}  // namespace
}  // namespace menus_test
