#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "content/roads/Signals.h"
#include "content/scenes/City.h"
#include "content/scenes/LevelSet.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "engine/traffic/TrafficCar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/level/rules/TrainTrigger.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "tests/level/PlayFixture.h"
#include "tests/support/game/LevelDriver.h"

namespace level_test {

using testing_support::Driver;
namespace {

using game::AllGameStates;
using game::GameManager;
using game::VornGameConstants;

// Holds the car where it stands until the crossing's light shows `phase` with at least `left`
// seconds of it to come.
void WaitForTheLight(Driver& driver, content::roads::SignalPhase phase, float left) {
  const auto* light = engine::FindObjectOfType<content::roads::TrafficLight>();
  ASSERT_NE(light, nullptr);
  for (int i = 0; i < 30 * 30 && !(light->phase() == phase && light->phaseTimeLeft() >= left);
       ++i) {
    driver.Coast(Driver::kDt);
  }
  ASSERT_EQ(light->phase(), phase);
}

// One leg of a level's drive along the avenue's northbound lane.
struct Leg {
  float stopZ;
  bool backwards;
  // The spot this leg ends at; -1 for a stop that serves nothing.
  int spot;
  // The spot is served on the way, with the car still moving (a checkpoint).
  bool onTheWay = false;
  // The car waits there for a green light with time to cross.
  bool waitForGreen = false;
};

struct LevelCase {
  const char* scene;
  int level;
  std::vector<Leg> legs;
  int tableCoins;  // the level bonus and the three star rewards of the shipped tables
};

// The car with a bonus of the shipped catalogue: 25 coins a win, 4 lives, a tank of 6.
constexpr const char* kBonusCar = "ts_bus_021";
constexpr int kCarBonus = 25;

// Level 2's light at the market crossing: the bus (11 m long) centred here stops with its nose
// a metre short of the stop line at z -21.
constexpr float kAtTheSignal = -27.5f;

class LevelPlayTest : public PlayFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelPlayTest, ParksInEachSpotInTurnAndBanksTheWin) {
  const LevelCase& c = GetParam();
  VornGameConstants::CurrentCar(kBonusCar);
  game::CarDynamicData::SetCarFuel(kBonusCar, 2, 0);
  LoadLevel(c.scene);
  ASSERT_EQ(gm->temp->name().find(kBonusCar), 0u) << gm->temp->name();
  const int coinsBefore = game::ScoreManager::CoinBalance();
  PassIntroAndTouch();
  Driver driver(tw, *gm);

  const float lane = 3.0f;
  for (size_t i = 0; i < c.legs.size(); ++i) {
    const Leg& leg = c.legs[i];
    SCOPED_TRACE(testing::Message() << "leg " << i << " to z " << leg.stopZ);
    const bool reached = driver.DriveTo(lane, leg.stopZ, leg.backwards, 60.0f, [&] {
      if (leg.spot >= 0) return gm->IsServed(leg.spot);
      return std::abs(driver.position().z - leg.stopZ) < 0.5f && std::abs(driver.along()) < 0.05f;
    });
    const engine::Vec3 p = driver.position();
    std::printf(
        "[figures] %s leg %zu (spot %d): done %d at %.1f s, car at (%.2f, %.2f), moving "
        "%.2f m/s\n",
        c.scene, i, leg.spot, reached, engine::Time::timeSinceLevelLoad(), p.x, p.z,
        driver.along());
    ASSERT_TRUE(reached);
    // Passengers got out at a spot before the last: the view and the controls come back first.
    const bool last = leg.spot + 1 == static_cast<int>(gm->allParkings.size());
    if (leg.spot >= 0 && !last && !ui->onScreenUIPanel->activeInHierarchy()) {
      WaitForTheControls();
    }
    if (leg.waitForGreen) WaitForTheLight(driver, content::roads::SignalPhase::Green, 6.0f);
    if (leg.onTheWay) {
      EXPECT_GT(std::abs(driver.along()), 1.0f);
    }
  }

  // In the frame of the last report the level is won; the controller's next frame books the win
  // and moves on.
  ASSERT_TRUE(probe->stateAtLastReport);
  EXPECT_EQ(*probe->stateAtLastReport, AllGameStates::GAMEWIN);
  EXPECT_LT(probe->speedAtLastReport, 0.2f);
  EXPECT_TRUE(GameManager::levelEnd);
  tw.Step(2);
  EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);

  // Three stars with every life left: the car's bonus and the level's table coins.
  EXPECT_FLOAT_EQ(gm->currentDamage, static_cast<float>(gm->maxDamage));
  const std::string stars = "Chapter1_levelstars_" + std::to_string(c.level);
  EXPECT_EQ(engine::Prefs::GetInt(stars), 3);
  EXPECT_EQ(VornGameConstants::carBonusCoins, kCarBonus);
  EXPECT_EQ(game::ScoreManager::CoinBalance() - coinsBefore, kCarBonus + c.tableCoins);
  EXPECT_EQ(VornGameConstants::CoinsEarned(), kCarBonus + c.tableCoins);
  EXPECT_EQ(game::CarDynamicData::GetCarFuel(kBonusCar), 2 + VornGameConstants::FuelRewardGold());
  EXPECT_FLOAT_EQ(VornGameConstants::XPEarned, 0.3f);
  EXPECT_EQ(VornGameConstants::totalStarCount(), 3);
  EXPECT_EQ(VornGameConstants::totalXPCount(), 1);
  EXPECT_TRUE(game::ScoreManager::IsLevelUnlocked(game::GameMode::Chapter1, c.level + 1));
  EXPECT_FALSE(gm->myCar->active);
  // A passengers' exit bay is reverse-only; backed into facing north, it is left as it stands.
  for (const auto& spot : gm->allParkings) {
    if (auto* chars = spot->GetComponent<game::PSCharacterAnimationSettings>()) {
      EXPECT_TRUE(spot->CheckDirection);
      EXPECT_EQ(chars->Entry_Exit_side, game::VehicleSide::RIGHT);
    }
  }
}

// Level 1: the bay ahead, then the yellow bay behind it, backing up. Level 2: the bus stop, a
// green light at the market crossing, through the checkpoint beyond it without stopping, on past
// the depot bay and back into it.
// Level 3: on past the market stop and back into it, where passengers get out, then on back into
// the passengers' exit bay.
INSTANTIATE_TEST_SUITE_P(
    Chapter1, LevelPlayTest,
    ::testing::Values(
        LevelCase{"Chapter1_Level_1", 1, {{-40, false, 0}, {-62, true, 1}}, 100 + 50 + 100 + 150},
        LevelCase{"Chapter1_Level_2",
                  2,
                  {{-60, false, 0},
                   {kAtTheSignal, false, -1, false, true},
                   {45, false, 1, true},
                   {45, false, -1},
                   {30, true, 2}},
                  110 + 55 + 110 + 165},
        LevelCase{"Chapter1_Level_3",
                  3,
                  {{45, false, -1}, {30, true, 0}, {8, true, 1}},
                  120 + 60 + 120 + 180}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class PlayTest : public PlayFixture {
 protected:
  void SetUp() override { LoadLevel("Chapter1_Level_1"); }
};

TEST_F(PlayTest, CrashesUntilNoLivesAreLeftAndHandsOverToTheEndScreen) {
  const int coinsBefore = game::ScoreManager::CoinBalance();
  PassIntroAndTouch();
  Driver driver(tw, *gm);
  const float lives = gm->currentDamage;
  ASSERT_GT(lives, 0.0f);

  // Into the houses east of the avenue, again and again, each life lost in its own crash.
  int crashes = 0;
  float last = lives;
  auto step = [&] {
    tw.Step(1, Driver::kDt);
    if (gm->currentDamage < last) ++crashes;
    last = gm->currentDamage;
  };
  for (int attempt = 0; attempt < 10 && gm->currentGameState == AllGameStates::INGAME; ++attempt) {
    const int before = crashes;
    for (int i = 0; i < 300 && crashes == before; ++i) {
      const engine::Vec3 fwd = gm->myCar->transform().forward();
      driver.Steer(std::clamp(2.0f * (1.0f - std::atan2(fwd.x, fwd.z)), -0.6f, 0.6f));
      gm->myCar->CarAccelBack(0.0f);
      gm->myCar->CarAccelForward(0.06f);
      step();
    }
    // Back off for the next run-up.
    driver.Release();
    gm->myCar->CarAccelBack(-0.06f);
    for (int i = 0; i < 60; ++i) step();
    driver.Release();
    for (int i = 0; i < 15; ++i) step();
  }
  std::printf("[figures] %d crashes from %.0f lives, lost at %.1f s\n", crashes, lives,
              gm->reviveStartTimer);
  EXPECT_EQ(crashes, static_cast<int>(lives));
  ASSERT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  EXPECT_EQ(VornGameConstants::reasonForLosing, game::ReasonGameLose::Damage);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("GameOver"));

  const float stoppedAt = gm->reviveStartTimer;
  float loadedAt = -1.0f;
  for (int i = 0; i < 150 && loadedAt < 0.0f; ++i) {
    tw.Step(1, Driver::kDt);
    if (engine::SceneManager::IsLoaded("GameOver")) loadedAt = engine::Time::timeSinceLevelLoad();
  }
  ASSERT_GT(loadedAt, 0.0f);
  EXPECT_NEAR(loadedAt - stoppedAt, 3.0f, 0.05f);
  EXPECT_FALSE(VornGameConstants::didWinLevel);
  tw.Step(1);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Chapter1_Level_1"));
  EXPECT_FALSE(GameManager::gameManager);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), coinsBefore);
  EXPECT_EQ(engine::Prefs::GetInt("Chapter1_levelstars_1"), 0);
}

// The outer box of everything drawn of an object and its children.
engine::Bounds DrawnBounds(engine::GameObject& go) {
  const auto renderers = go.GetComponentsInChildren<engine::Renderer>();
  engine::Bounds b = renderers.front()->bounds();
  for (const engine::Renderer* r : renderers) b.Encapsulate(r->bounds());
  return b;
}

float Gap(const engine::Bounds& a, const engine::Bounds& b) {
  return glm::length(
      glm::max(glm::abs(a.center - b.center) - a.extents - b.extents, engine::Vec3(0.0f)));
}

// Level 3's railway, on the playthrough's first leg: the bus's way in lowers the barriers and
// starts the train, which crosses ahead of the bus and never touches it; the barriers lift 7 s
// later. A traffic car coming south down the avenue meanwhile waits at its barrier, north of the
// train, and drives over once they lift.
TEST_F(PlayFixture, LevelThreesTrainCrossesAheadOfTheBusWhileTheBarriersHoldTheTraffic) {
  LoadLevel("Chapter1_Level_3");
  auto* crossing = engine::FindObjectOfType<game::Train_Trigger>();
  ASSERT_NE(crossing, nullptr);
  ASSERT_EQ(crossing->allTrainAnimators.size(), 1u);
  ASSERT_EQ(crossing->stoppers.size(), 2u);
  engine::Animator* train = crossing->allTrainAnimators[0].get();
  EXPECT_FALSE(train->enabled());
  for (const auto& stopper : crossing->stoppers) EXPECT_FALSE(stopper->activeSelf());
  PassIntroAndTouch();
  Driver driver(tw, *gm);

  engine::GameObject* carGo = engine::GameObject::Create("SouthboundCar");
  carGo->transform().SetPositionAndRotation(engine::Vec3(-3.0f, 0.95f, -62.0f),
                                            engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  carGo->AddComponent<engine::BoxCollider>()->size(engine::Vec3(1.8f, 1.4f, 4.2f));
  carGo->AddComponent<engine::Rigidbody>()->mass(1200.0f);
  auto* traffic = carGo->AddComponent<engine::TrafficCar>();

  const float trainSouth = content::kRailwayZ - 1.5f, trainNorth = content::kRailwayZ + 1.5f;
  float loweredAt = -1.0f, liftedAt = -1.0f, laneClearAt = -1.0f, busAtTrackAt = -1.0f;
  float minGap = INFINITY, frontWhileDown = INFINITY, heldSeconds = 0.0f, heldUntil = -1.0f;
  const bool parked = driver.DriveTo(3.0f, 30.0f, false, 60.0f, [&] {
    const float t = engine::Time::timeSinceLevelLoad();
    const bool lowered = crossing->stoppers[0]->activeSelf();
    if (loweredAt < 0.0f && lowered) loweredAt = t;
    if (loweredAt >= 0.0f && liftedAt < 0.0f && !lowered) liftedAt = t;
    const engine::Bounds bus = DrawnBounds(gm->myCar->gameObject());
    const engine::Bounds rails = DrawnBounds(train->gameObject());
    minGap = std::min(minGap, Gap(bus, rails));
    if (laneClearAt < 0.0f && rails.min().x > bus.max().x) laneClearAt = t;
    if (busAtTrackAt < 0.0f && bus.max().z >= trainSouth) busAtTrackAt = t;
    if (lowered) frontWhileDown = std::min(frontWhileDown, carGo->transform().position().z - 2.1f);
    if (traffic->held()) {
      heldSeconds += Driver::kDt;
      heldUntil = t;
    }
    return gm->IsServed(0);
  });
  ASSERT_TRUE(parked);

  std::printf(
      "[figures] railway: barriers down %.2f s to %.2f s; train clear of the bus's lane %.2f s "
      "after the barriers went down, %.2f s before the bus reached the track; closest %.2f m; "
      "traffic car held %.2f s, %.2f m north of the train, until %.2f s\n",
      loweredAt, liftedAt, laneClearAt - loweredAt, busAtTrackAt - laneClearAt, minGap, heldSeconds,
      frontWhileDown - trainNorth, heldUntil);
  ASSERT_GE(loweredAt, 0.0f);
  EXPECT_TRUE(train->enabled());
  EXPECT_NEAR(liftedAt - loweredAt, game::Train_Trigger::kReleaseSeconds, 0.05f);
  EXPECT_GT(minGap, 1.0f);
  EXPECT_GT(busAtTrackAt - laneClearAt, 0.5f);
  // Kept north of the track while the barriers were down, held at its barrier until they lifted,
  // then over the railway and on south.
  EXPECT_GT(frontWhileDown, trainNorth);
  EXPECT_GT(heldSeconds, 2.0f);
  EXPECT_NEAR(heldUntil, liftedAt, 0.05f);
  EXPECT_LT(carGo->transform().position().z, trainSouth - 10.0f);
  EXPECT_FALSE(traffic->held());
}

// Level 2's crossing driven through as its light turns red or green: the red costs a life, and
// the signal's words and the angry face are what the instructor shows, for long enough to read.
struct SignalCase {
  const char* name;
  content::roads::SignalPhase phase;
  bool costs;
};

class SignalPlayTest : public PlayFixture, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SignalPlayTest, TheMarketCrossingsLight) {
  LoadLevel("Chapter1_Level_2");
  PassIntroAndTouch();
  Driver driver(tw, *gm);
  ASSERT_TRUE(driver.DriveTo(3.0f, kAtTheSignal, false, 60.0f, [&] {
    return std::abs(driver.position().z - kAtTheSignal) < 0.5f && std::abs(driver.along()) < 0.05f;
  }));
  WaitForTheLight(driver, GetParam().phase, 8.0f);
  const float lives = gm->currentDamage;
  // On until the nose is over the crossing, or a life is gone.
  driver.DriveTo(3.0f, 45.0f, false, 10.0f,
                 [&] { return gm->currentDamage < lives || driver.position().z > -10.0f; });
  const game::UIManager* ui = game::UIManager::ui.get();
  ASSERT_NE(ui, nullptr);
  const char* words = "Breaking the signal will cost you a life!";
  auto shown = [&] {
    return ui->notificationPanel->activeInHierarchy() ? ui->notificationText->text() : "";
  };
  std::printf("[figures] %s: lives %.0f -> %.0f at z %.1f, %.1f m/s\n", GetParam().name, lives,
              gm->currentDamage, driver.position().z, driver.along());
  if (!GetParam().costs) {
    EXPECT_FLOAT_EQ(gm->currentDamage, lives);
    EXPECT_NE(shown(), words);
    return;
  }
  EXPECT_FLOAT_EQ(gm->currentDamage, lives - 1.0f);
  EXPECT_EQ(VornGameConstants::reasonForLosing, game::ReasonGameLose::Damage);
  EXPECT_EQ(shown(), words);
  ASSERT_TRUE(ui->angryFace);
  EXPECT_EQ(ui->instructorFace->sprite(), ui->angryFace);
  driver.Coast(2.0f);
  EXPECT_EQ(shown(), words);
  EXPECT_EQ(ui->instructorFace->sprite(), ui->angryFace);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, SignalPlayTest,
    ::testing::Values(SignalCase{"Red", content::roads::SignalPhase::Red, true},
                      SignalCase{"Green", content::roads::SignalPhase::Green, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level_test
