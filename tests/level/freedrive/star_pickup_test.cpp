// Driving through a coin star: what it pays, where the payment goes and what the pop-up says;
// and the ad break's hold on the pause overlay.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/freedrive/FreeDriveAdBreak.h"
#include "game/level/freedrive/FreeDriveCoin.h"
#include "game/level/freedrive/StarSpawner.h"
#include "game/level/hud/UIManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/freedrive/FreeDriveTestScene.h"

namespace freedrive_test {
namespace {

using V = game::VornGameConstants;

class StarPickupTest : public FreeDriveTest {
 protected:
  // The stars come when the test spawns them.
  void SetUp() override {
    FreeDriveTest::SetUp();
    Setting("FreeDrive_Coin_Spawn", 1000);
  }

  // A star spawned at the one spawn point, settled on the ground.
  engine::Ref<engine::GameObject> SettledStar() {
    spawner->SpawnRandomStar();
    tw.StepSeconds(2.0f);
    return spawner->spawnedStars[0];
  }

  // Puts the car on the star and lets the physics see it.
  void DriveThrough(const engine::GameObject& star) {
    const engine::Vec3 at = star.transform().position();
    PlaceCar({at.x, 0.0f, at.z}, 0.0f);
    tw.Step(2);
  }

  game::FreeDriveCoin* coin() const { return game::FreeDriveCoin::instance.get(); }
};

TEST_F(StarPickupTest, EachPickUpPaysAMultipleOfFiveFromTenToNinetyFiveAndShowsIt) {
  // Far from the car, so the star is met only when the test drives there.
  points = {{0, 2.5f, 15}};
  ASSERT_NO_FATAL_FAILURE(LoadDrive());
  ASSERT_NE(coin(), nullptr);
  EXPECT_FALSE(coin()->myText->enabled()) << "the pop-up is hidden until a pick-up";
  std::set<int> values;
  int paid = 0;
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    PlaceCar({0, 0, -10}, 0.0f);
    tw.Step(1);
    const int balance = game::ScoreManager::CoinBalance();
    const int earned = V::CoinsEarned();
    const int stored = game::GameConstants::collectedStars();
    const int stars = V::starsCollected;
    const int inDrive = gm->starCollectedInFreeDrive;
    engine::Ref<engine::GameObject> star = SettledStar();
    ASSERT_TRUE(star);
    DriveThrough(*star);

    const int value = V::FreeDrive_Coin_Collection;
    EXPECT_EQ(value % 5, 0);
    EXPECT_GE(value, 10);
    EXPECT_LE(value, 95);
    values.insert(value);
    paid += value;
    EXPECT_EQ(game::ScoreManager::CoinBalance(), balance + value);
    EXPECT_EQ(V::CoinsEarned(), earned + value);
    EXPECT_EQ(V::FreeDriveCoinsCollected, paid);
    EXPECT_EQ(game::GameConstants::collectedStars(), stored + 1);
    EXPECT_EQ(V::starsCollected, stars + 1);
    EXPECT_EQ(gm->starCollectedInFreeDrive, inDrive + 1);
    EXPECT_EQ(coin()->myText->text(), "+" + std::to_string(value) + " COINS");
    EXPECT_TRUE(coin()->myText->enabled()) << "the pop-up shows";
    EXPECT_FALSE(star) << "collected stars go at once";
    EXPECT_FALSE(spawner->spawnedStars[0]) << "and free their slot";
  }
  EXPECT_GT(values.size(), 5u) << "the amount is drawn each time";
  tw.StepSeconds(2.5f);
  EXPECT_FALSE(coin()->myText->enabled()) << "the pop-up hides again";
}

TEST_F(StarPickupTest, TwoCollidersOfTheCarInOneStepPayOnce) {
  points = {{0, 2.5f, 15}};
  ASSERT_NO_FATAL_FAILURE(LoadDrive());
  // A second collider tagged "Car" beside the body's, both inside the star's volume at once.
  engine::GameObject* second = engine::GameObject::Create("Bumper", &car->transform());
  second->tag("Car");
  second->transform().localPosition(engine::Vec3(0.0f, 0.0f, 2.0f));
  second->AddComponent<engine::BoxCollider>()->size(engine::Vec3(2.0f, 1.0f, 1.0f));
  tw.Step(1);
  const int balance = game::ScoreManager::CoinBalance();
  const int stored = game::GameConstants::collectedStars();
  engine::Ref<engine::GameObject> star = SettledStar();
  ASSERT_TRUE(star);
  DriveThrough(*star);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), balance + V::FreeDrive_Coin_Collection);
  EXPECT_EQ(V::FreeDriveCoinsCollected, V::FreeDrive_Coin_Collection);
  EXPECT_EQ(game::GameConstants::collectedStars(), stored + 1);
  EXPECT_EQ(gm->starCollectedInFreeDrive, 1);
}

TEST_F(StarPickupTest, OnlyTheCarCollects) {
  points = {{0, 2.5f, 15}};
  ASSERT_NO_FATAL_FAILURE(LoadDrive());
  engine::Ref<engine::GameObject> star = SettledStar();
  ASSERT_TRUE(star);
  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  stranger->transform().position(star->transform().position());
  stranger->AddComponent<engine::Rigidbody>()->isKinematic(true);
  stranger->AddComponent<engine::BoxCollider>()->size(engine::Vec3(2.0f));
  tw.Step(2);
  EXPECT_TRUE(star);
  EXPECT_EQ(gm->starCollectedInFreeDrive, 0);
}

// The ad break holds the application pause: while its interstitial is on (the ad pausing the
// application), pausing opens no overlay.
TEST_F(StarPickupTest, PausingDuringAnAdBreakOpensNoPauseOverlay) {
  engine::SceneManager::Register("Pause", [](engine::Scene&) {});
  ASSERT_NO_FATAL_FAILURE(LoadDrive());
  game::UIManager* ui = game::UIManager::ui.get();
  game::FreeDriveAdBreak* adBreak = game::FreeDriveAdBreak::instance.get();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(adBreak, nullptr);
  struct Case {
    const char* what;
    bool breakOn, paused, opens;
  };
  const Case cases[] = {
      {"pause during a break", true, true, false},
      {"pause without a break", false, true, true},
      {"resume without a break", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneManager::UnloadSceneAsync("Pause");
    tw.Step(1);
    game::UIManager::IsEscapePause = false;
    adBreak->ResetTimer();
    adBreak->ResumeGame();
    V::isInterstitialLoaded = true;
    if (c.breakOn) adBreak->ShowInterstitialAdBreak();
    ASSERT_EQ(adBreak->isInterstitialAdBreakOn, c.breakOn);
    ui->OnApplicationPause(c.paused);
    tw.Step(1);
    EXPECT_EQ(engine::SceneManager::IsLoaded("Pause"), c.opens);
    EXPECT_EQ(game::UIManager::IsEscapePause, c.opens);
    EXPECT_EQ(engine::Time::timeScale(), c.opens ? 0.0f : 1.0f);
  }
}

// The HUD's ad-break panel: its start panel shows while the break holds the time, the game start
// panel after it, and both go when the timer is reset.
TEST_F(StarPickupTest, TheAdBreakPanelsShowAndGoWithTheBreak) {
  ASSERT_NO_FATAL_FAILURE(LoadDrive());
  game::FreeDriveAdBreak* adBreak = game::FreeDriveAdBreak::instance.get();
  ASSERT_NE(adBreak, nullptr);
  // Hidden objects are found through their parent.
  engine::Transform* startT = adBreak->transform().Find("AdBreakStartPanel");
  engine::Transform* resumeT = adBreak->transform().Find("GameStartPanel");
  ASSERT_TRUE(startT && resumeT);
  engine::GameObject* start = &startT->gameObject();
  engine::GameObject* resume = &resumeT->gameObject();
  ASSERT_NE(start, nullptr);
  ASSERT_NE(resume, nullptr);
  EXPECT_FALSE(start->activeSelf());
  EXPECT_FALSE(resume->activeSelf());
  EXPECT_EQ(adBreak->adbreakVideoText->text(), "DON'T DISTURB ME FOR NEXT 2 MINS!");
  adBreak->ShowAdBreakStartPanel();
  tw.Step(2);
  EXPECT_TRUE(start->activeSelf()) << "shown with the time held";
  adBreak->ShowGameStartPanel();
  tw.Step(2);
  EXPECT_FALSE(start->activeSelf());
  EXPECT_TRUE(resume->activeSelf());
  adBreak->ResetTimer();
  adBreak->ResumeGame();
  tw.Step(2);
  EXPECT_FALSE(start->activeSelf());
  EXPECT_FALSE(resume->activeSelf());
}

}  // namespace
}  // namespace freedrive_test
