#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/characters/PedestrianControllers.h"
#include "content/kit/Kit.h"
#include "content/levels/LevelTable.h"
#include "content/roads/Lanes.h"
#include "content/roads/Signals.h"
#include "content/roads/Signs.h"
#include "content/scenes/LevelKit.h"
#include "content/scenes/LevelSet.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/traffic/TrafficCar.h"
#include "game/level/GameManager.h"
#include "game/level/rules/BlinkerReward.h"
#include "game/level/rules/StopSigns.h"
#include "game/level/traffic/CrossingPedestrian.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/ChapterConfig.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/FirstLevel.h"
#include "tests/support/game/QuickSplash.h"
#include "tests/support/game/RouteDriver.h"

namespace {

using content::level::SpotKind;
using content::levels::LevelRow;
using content::levels::Stage;
using engine::Vec3;
using game::AllGameStates;
using game::GameManager;
using testing_support::RouteDriver;

// What a played level came to.
struct Outcome {
  bool won = false;
  bool results = false;
  float seconds = 0.0f;
  float lives = 0.0f, maxLives = 0.0f;
  int coins = 0;
  double wallSeconds = 0.0;
  std::string failure;
};

// Sees the level won: made before the level, so its Update runs ahead of the controller's, which
// turns a win into its bookkeeping in the frame after the last report.
class WinProbe : public engine::Behaviour {
 public:
  bool sawWin = false;
  void Update() override {
    const GameManager* gm = GameManager::gameManager.get();
    sawWin = sawWin || (gm && gm->currentGameState == AllGameStates::GAMEWIN);
  }
};

class LevelsFixture : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;

  LevelsFixture() { content::RegisterAll(); }

  // The chapter's mode and its default car, as the hub leaves them for a level of the chapter.
  static void ChooseChapter(game::GameMode mode) {
    game::VornGameConstants::gameMode(mode);
    const auto config = game::ChapterConfig::Load(mode);
    ASSERT_TRUE(config);
    game::VornGameConstants::CurrentCar(config->DefaultVehicleName());
  }

  // Loads `scenes` after the boot scene, opens the level and lets the driver play `row` to the
  // results screen.
  Outcome Play(const LevelRow& row, const std::function<void()>& load,
               const std::function<void(RouteDriver&)>& watch = {}) {
    const auto wallStart = std::chrono::steady_clock::now();
    Outcome out;
    testing_support::QuickBoot(tw);
    engine::GameObject* probeGo = engine::GameObject::Create("WinProbe");
    engine::DontDestroyOnLoad(probeGo);
    WinProbe* probe = probeGo->AddComponent<WinProbe>();
    load();
    tw.Step(1);
    GameManager* gm = GameManager::gameManager.get();
    EXPECT_NE(gm, nullptr);
    if (!gm) return out;
    // Settled on its springs before the first touch.
    tw.StepSeconds(1.0f);
    const int coinsBefore = game::ScoreManager::CoinBalance();
    const float touchedAt = engine::Time::time();
    testing_support::OpenTheLevel(tw);
    if (::testing::Test::HasFatalFailure()) return out;
    RouteDriver driver(tw, *gm);
    if (watch) watch(driver);
    const bool played = driver.Play(row);
    out.failure = driver.failure();
    out.won = played && (probe->sawWin || gm->currentGameState == AllGameStates::GAMEWIN);
    out.seconds = engine::Time::time() - touchedAt;
    out.lives = gm->currentDamage;
    out.maxLives = static_cast<float>(gm->maxDamage);
    for (int i = 0; i < 30 * 30 && !out.results; ++i) {
      tw.Step(1, RouteDriver::kDt);
      out.results = engine::SceneManager::IsLoaded("InterimScreen");
    }
    out.coins = game::ScoreManager::CoinBalance() - coinsBefore;
    out.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return out;
  }
};

// ---- The driver on a yard of its own -------------------------------------------------------

// A flat yard: north from the start through a stop sign to a crossroads, right there, east
// through a light to a second crossroads, left there over a zebra, where a walker crosses once
// the car comes near, into a bay; on through a checkpoint and past a side road, then back round
// the corner into a bay along it.
constexpr float kSignZ = -30.0f;
constexpr float kLightX = 55.0f;
constexpr float kEastX = 100.0f;
constexpr float kZebraZ = 22.0f;
constexpr float kSideZ = 90.0f;

Stage Leg(std::vector<Vec3> via, Vec3 at, bool reverse, bool spot, SpotKind kind,
          float heading = 0.0f) {
  Stage s;
  s.via = std::move(via);
  s.at = at;
  s.reverse = reverse;
  s.spot = spot;
  s.kind = kind;
  s.heading = heading;
  return s;
}

LevelRow YardRow() {
  LevelRow row;
  row.spawn = Vec3(0, 0, -80);
  row.route = {
      Leg({Vec3(0, 0, 0), Vec3(kEastX, 0, 0)}, Vec3(kEastX, 0, 40), false, true, SpotKind::Plain),
      Leg({}, Vec3(kEastX, 0, 60), false, true, SpotKind::Checkpoint),
      Leg({}, Vec3(kEastX, 0, 118), false, false, SpotKind::Plain),
      Leg({Vec3(kEastX, 0, kSideZ)}, Vec3(kEastX + 20, 0, kSideZ), true, true,
          SpotKind::ReverseOnly, 270.0f),
  };
  return row;
}

// A walker at the zebra's west kerb who walks over once the car reaches the trigger before it,
// and stops at the far side.
engine::GameObject* ZebraWalker() {
  engine::GameObject* walker =
      content::kit::Empty("ZebraWalker", Vec3(kEastX - 6.2f, 0, kZebraZ), 90.0f);
  content::characters::KinematicWalkerBody(*walker);
  walker->AddComponent<engine::Animator>(content::characters::CrossingPedestrianController());
  auto* sign = walker->AddComponent<game::PedestrianRoadSign>();
  walker->AddComponent<game::MoveForward>()->speed = 1.3f;
  content::kit::Trigger("ZebraTrigger", Vec3(kEastX, 1.5f, kZebraZ - 12.0f), Vec3(5, 3, 4))
      ->AddComponent<game::PedestrianTrigger>()
      ->myPedestrian = sign;
  content::kit::Trigger("ZebraFarSide", Vec3(kEastX + 6.8f, 1.0f, kZebraZ), Vec3(0.8f, 2, 3),
                        nullptr, engine::TrafficCar::kStopTag);
  return walker;
}

content::roads::SignalPhase gYardLight = content::roads::SignalPhase::Green;

void RegisterYard() {
  engine::SceneManager::Register("RouteDriverYard", [](engine::Scene&) {
    content::kit::Ground("Ground", Vec3(50, 0, 20), 300, 300);
    content::level::LevelDef def;
    def.level = 1;
    def.next = 2;
    def.start = YardRow().spawn;
    def.spots = {{Vec3(kEastX, 0, 40), 90.0f, SpotKind::Plain, "In the bay"},
                 {Vec3(kEastX, 0, 60), 90.0f, SpotKind::Checkpoint, ""},
                 {Vec3(kEastX + 20, 0, kSideZ), 0.0f, SpotKind::ReverseOnly, "Backed in"}};
    def.passengersWalkIn = false;
    content::level::Level(def);
    content::level::IntroPages();
    content::roads::StopSign("YardStop", {.at = Vec3(0, 0, kSignZ)});
    auto* light = content::roads::SignalCrossing("YardLight", {.stopLine = Vec3(kLightX, 0, 0),
                                                               .yaw = 90.0f,
                                                               .laneFrom = -3.0f,
                                                               .laneTo = 3.0f,
                                                               .verge = 0.0f});
    light->firstPhase = gYardLight;
    content::roads::Crossroads("WestCrossroads", Vec3(0, 0, 0), 12.0f, 12.0f);
    content::roads::Crossroads("EastCrossroads", Vec3(kEastX, 0, 0), 12.0f, 12.0f);
    ZebraWalker();
  });
}

struct YardCase {
  const char* name;
  content::roads::SignalPhase firstPhase;
  // The chapter whose default car drives.
  game::GameMode chapter;
};

void PrintTo(const YardCase& c, std::ostream* os) { *os << c.name; }

class YardTest : public LevelsFixture, public ::testing::WithParamInterface<YardCase> {};

// The route's turns both ways, a bay after a turn, a checkpoint at speed and a yellow bay backed
// into round a corner, with the stop sign paid, the light crossed on green whatever it showed on
// arrival, each turn at a crossroads made with its indicator on and the walker let over the
// zebra.
TEST_P(YardTest, DrivesTheRouteAndObeysTheJudges) {
  RegisterYard();
  gYardLight = GetParam().firstPhase;
  ASSERT_NO_FATAL_FAILURE(ChooseChapter(GetParam().chapter));
  const LevelRow row = YardRow();

  engine::Ref<game::StopSign> sign;
  const content::roads::TrafficLight* light = nullptr;
  bool signRewarded = false;
  std::vector<std::string> lightAtLine;
  std::vector<int> indicatorsOut;  // per crossroads left: -1 left, 1 right, 0 none
  std::vector<bool> inJunction;
  std::vector<game::BlinkerReward*> junctions;
  float lastX = 0.0f, lastNoseZ = -1e9f;
  // Where the walker was when the car's nose reached the zebra, and the car's speed through
  // the checkpoint.
  float walkerX = 0.0f, checkpointSpeed = -1.0f;
  const Outcome out = Play(
      row, [] { engine::SceneManager::LoadScene("RouteDriverYard"); },
      [&](RouteDriver& driver) {
        for (auto* s : engine::FindObjectsOfType<game::StopSign>()) {
          if (!s->isStopper) sign = s;
        }
        light = engine::FindObjectOfType<content::roads::TrafficLight>();
        junctions = engine::FindObjectsOfType<game::BlinkerReward>();
        inJunction.assign(junctions.size(), false);
        lastX = driver.position().x;
        driver.onFrame = [&] {
          if (sign && sign->rewarded) signRewarded = true;
          const Vec3 p = driver.position();
          const game::VehicleControl& car = driver.car();
          const float half = driver.halfLength();
          const float nose = p.x + half;
          if (light && lastX + half < kLightX && nose >= kLightX) {
            lightAtLine.push_back(light->phase() == content::roads::SignalPhase::Red     ? "red"
                                  : light->phase() == content::roads::SignalPhase::Amber ? "amber"
                                                                                         : "green");
          }
          lastX = p.x;
          const engine::GameObject* walker = engine::GameObject::Find("ZebraWalker");
          const float noseZ = p.z + half;
          if (walker && p.x > kEastX - 3.0f && lastNoseZ < kZebraZ - 1.5f &&
              noseZ >= kZebraZ - 1.5f) {
            walkerX = walker->transform().position().x;
          }
          lastNoseZ = p.x > kEastX - 3.0f ? noseZ : lastNoseZ;
          GameManager* gm = GameManager::gameManager.get();
          if (checkpointSpeed < 0.0f && gm && gm->allParkings.size() > 1 && gm->IsServed(1)) {
            checkpointSpeed = driver.along();
          }
          for (size_t i = 0; i < junctions.size(); ++i) {
            const bool inside = junctions[i]->isActive;
            if (inJunction[i] && !inside) {
              indicatorsOut.push_back(car.isLeftBlinkerOn ? -1 : car.isRightBlinkerOn ? 1 : 0);
            }
            inJunction[i] = inside;
          }
        };
      });
  std::printf("[figures] yard (%s): %.1f s, lives %.0f/%.0f, coins %d, wall %.2f s\n",
              GetParam().name, out.seconds, out.lives, out.maxLives, out.coins, out.wallSeconds);
  ASSERT_TRUE(out.won) << out.failure;
  EXPECT_TRUE(out.results);
  EXPECT_FLOAT_EQ(out.lives, out.maxLives);
  EXPECT_TRUE(signRewarded);
  EXPECT_EQ(lightAtLine, std::vector<std::string>{"green"});
  EXPECT_EQ(indicatorsOut, (std::vector<int>{1, -1}));
  EXPECT_GT(walkerX, kEastX + 3.0f) << "the walker was still on the lane";
  EXPECT_GT(checkpointSpeed, 1.0f);
}

// Each light phase met on arrival, with a long car and two short ones.
INSTANTIATE_TEST_SUITE_P(
    Lights, YardTest,
    ::testing::Values(
        YardCase{"GreenBus", content::roads::SignalPhase::Green, game::GameMode::Chapter1},
        YardCase{"AmberHatchback", content::roads::SignalPhase::Amber, game::GameMode::Chapter2},
        YardCase{"RedSuv", content::roads::SignalPhase::Red, game::GameMode::Chapter8}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Every level of every chapter ----------------------------------------------------------

struct LevelCase {
  std::string chapter;
  game::GameMode mode;
  LevelRow row;
};

// Every row of the eight chapters' tables.
std::vector<LevelCase> Levels() {
  std::vector<LevelCase> cases;
  for (int n = 1; n <= 8; ++n) {
    const std::string chapter = "Chapter" + std::to_string(n);
    const auto mode =
        static_cast<game::GameMode>(static_cast<int>(game::GameMode::Chapter1) + n - 1);
    for (const LevelRow& row : content::levels::Chapter(chapter)) {
      cases.push_back({chapter, mode, row});
    }
  }
  return cases;
}

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.chapter << " level " << c.row.level; }

class LevelsPlayTest : public LevelsFixture, public ::testing::WithParamInterface<LevelCase> {};

// Each level loaded as the hub loads it and played to its results screen by the driver: won
// with every life, within the level's time limit and the shipped table's gold time.
TEST_P(LevelsPlayTest, TheDriverWinsTheLevel) {
  const LevelCase& c = GetParam();
  const std::string scene = c.chapter + "_Level_" + std::to_string(c.row.level);
  ASSERT_NO_FATAL_FAILURE(ChooseChapter(c.mode));
  const Outcome out = Play(c.row, [&] {
    const auto set = content::LoadLevelSceneSet(scene);
    ASSERT_FALSE(set.empty());
  });
  int stages = 0;
  for (const Stage& s : c.row.route) stages += s.spot ? 1 : 0;
  std::printf("[figures] %s: time %.1f s, lives %.0f/%.0f, coins %d, stages %d, wall %.2f s\n",
              scene.c_str(), out.seconds, out.lives, out.maxLives, out.coins, stages,
              out.wallSeconds);
  ASSERT_TRUE(out.won) << out.failure;
  EXPECT_TRUE(out.results) << "the results screen never loaded";
  EXPECT_FLOAT_EQ(out.lives, out.maxLives);
  if (c.row.timeLimit > 0) {
    EXPECT_LE(out.seconds, static_cast<float>(c.row.timeLimit));
  }
  const int gold =
      game::VornGameConstants::GetMedalTime(c.mode, game::MedalType::Gold, c.row.level);
  EXPECT_LE(out.seconds, static_cast<float>(gold)) << "the table's gold time";
}

INSTANTIATE_TEST_SUITE_P(Chapters, LevelsPlayTest, ::testing::ValuesIn(Levels()),
                         [](const auto& info) {
                           return info.param.chapter + "_Level" +
                                  std::to_string(info.param.row.level);
                         });

}  // namespace
