// The multi-car level, Chapter 1 level 4, played headless on the real city and buses: each bus
// is driven in turn to its own bay, the HUD counts the parked ones, the pedals, steering and
// chase camera go to the next bus, and the parked buses stay put.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/DeveloperInputs.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/guidance/TimeTrail.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/LevelTestScene.h"
#include "tests/level/PlayFixture.h"
#include "tests/support/game/LevelDriver.h"

namespace level_test {

using testing_support::Driver;
namespace {

using game::AllGameStates;
using game::TimeTrail;
using game::VornGameConstants;

constexpr const char* kLevel = "Chapter1_Level_4";
constexpr float kLane = 3.0f;
// Where each bus parks, in the order they are driven.
constexpr float kBays[] = {-30.0f, -50.0f, -70.0f};

class MultiCarLevelTest : public PlayFixture {
 protected:
  TimeTrail* trail = nullptr;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LoadLevel(kLevel));
    trail = engine::FindObjectOfType<TimeTrail>();
    ASSERT_NE(trail, nullptr);
    ASSERT_EQ(trail->cars.size(), 3u);
    EXPECT_TRUE(gm->multiParkingLevel);
    EXPECT_FALSE(gm->temp) << "the level spawns no car of its own";
  }

  engine::GameObject& Bus(int i) const { return *trail->cars[i]; }
  game::VehicleControl& Control(int i) const {
    return *Bus(i).GetComponent<game::VehicleControl>();
  }
  engine::Rigidbody& Body(int i) const { return *Bus(i).GetComponent<engine::Rigidbody>(); }
  engine::Vec3 Where(int i) const { return Bus(i).transform().position(); }
  std::string Count() const { return ui->multicarCarParkText->text(); }

  // Bus `driven` has the wheel: the level's car, the chase camera's target, light and free;
  // every other bus stands parked, too heavy to push, with its body shown.
  void ExpectDriven(int driven) const {
    SCOPED_TRACE("bus " + std::to_string(driven) + " driven");
    EXPECT_EQ(trail->carCounter, driven);
    EXPECT_EQ(gm->myCar.get(), &Control(driven));
    EXPECT_EQ(gm->myCarRigidbody.get(), &Body(driven));
    ASSERT_TRUE(game::CarCameras::instance);
    EXPECT_EQ(game::CarCameras::instance->Target.get(), &Bus(driven).transform());
    EXPECT_EQ(game::Cars::instance.get(), Bus(driven).GetComponent<game::Cars>());
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE("bus " + std::to_string(k));
      const bool me = k == driven;
      EXPECT_EQ(Control(k).active, me);
      EXPECT_TRUE(Control(k).enabled());
      EXPECT_FALSE(Body(k).isKinematic());
      EXPECT_FLOAT_EQ(Body(k).mass(), me ? TimeTrail::kDrivenMass : TimeTrail::kParkedMass);
      auto* cars = Bus(k).GetComponent<game::Cars>();
      EXPECT_EQ(cars->enabled(), me);
      EXPECT_TRUE(cars->body->enabled());
    }
  }

  // Presses the HUD's accelerator and right arrow for a second: the driven bus moves off and
  // steers, every other bus stays where it is. Then lets go and lets the bus come to rest.
  void ExpectTheHudDrives(int driven) {
    SCOPED_TRACE("HUD controls bus " + std::to_string(driven));
    const engine::Vec3 start = Where(driven);
    std::vector<engine::Vec3> others;
    std::vector<float> steers;
    for (int k = 0; k < 3; ++k) {
      others.push_back(Where(k));
      steers.push_back(Control(k).steer);
    }
    ui->Accelerator(1.0f);
    ui->TurnRightButton(1.0f);
    tw.StepSeconds(1.0f, Driver::kDt);
    EXPECT_GT(Control(driven).steer, 0.05f);
    ui->Accelerator(0.0f);
    ui->ResetValue();
    tw.StepSeconds(2.0f, Driver::kDt);
    EXPECT_GT(Where(driven).z - start.z, 0.3f);
    for (int k = 0; k < 3; ++k) {
      if (k == driven) continue;
      EXPECT_LT(glm::distance(Where(k), others[k]), 0.01f) << "bus " << k;
      EXPECT_FLOAT_EQ(Control(k).steer, steers[k]) << "bus " << k;
    }
  }
};

// The whole level: 0/3 at the start, each bus to its bay in turn, the count after each, the
// controls and the camera handed on, the parked ones left where they stopped, and the win.
TEST_F(MultiCarLevelTest, EachBusParksInTurnAndTheLastWinsTheLevel) {
  const int coinsBefore = game::ScoreManager::CoinBalance();
  PassIntroAndTouch();
  Driver driver(tw, *gm);
  tw.Step(1);
  EXPECT_TRUE(ui->multiCarCountPanel->activeInHierarchy());
  EXPECT_EQ(Count(), "0/3");
  ExpectDriven(0);
  EXPECT_FLOAT_EQ(gm->currentDamage, 4.0f);
  EXPECT_EQ(gm->maxDamage, 4);

  std::vector<engine::Vec3> parkedAt;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("bus " + std::to_string(i) + " to z " + std::to_string(kBays[i]));
    if (i > 0) {
      ASSERT_NO_FATAL_FAILURE(ExpectTheHudDrives(i));
    }
    const bool parked =
        driver.DriveTo(kLane, kBays[i], false, 60.0f, [&] { return gm->IsServed(i); });
    const engine::Vec3 p = Where(i);
    std::printf("[figures] level 4 bus %d parked %d at %.1f s at (%.2f, %.2f)\n", i, parked,
                engine::Time::timeSinceLevelLoad(), p.x, p.z);
    ASSERT_TRUE(parked);
    parkedAt.push_back(p);
    tw.Step(1);
    if (i < 2) {
      EXPECT_EQ(Count(), std::to_string(i + 1) + "/3");
      ExpectDriven(i + 1);
    }
    for (size_t k = 0; k < parkedAt.size(); ++k) {
      EXPECT_LT(glm::distance(Where(static_cast<int>(k)), parkedAt[k]), 0.05f)
          << "bus " << k << " stays where it was parked";
    }
  }

  ASSERT_TRUE(probe->stateAtLastReport);
  EXPECT_EQ(*probe->stateAtLastReport, AllGameStates::GAMEWIN);
  tw.Step(2);
  EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);
  EXPECT_EQ(Count(), "2/3") << "the count is of the buses parked before the last";
  EXPECT_FALSE(Control(2).active);
  EXPECT_EQ(engine::Prefs::GetInt("Chapter1_levelstars_4"), 3);
  // The default bus's bonus is 0; level 4's table pays its bonus and the three star rewards.
  EXPECT_EQ(game::ScoreManager::CoinBalance() - coinsBefore, 130 + 65 + 130 + 195);
  EXPECT_TRUE(game::ScoreManager::IsLevelUnlocked(game::GameMode::Chapter1, 5));
  EXPECT_TRUE(ui->levelEndPanel->activeInHierarchy());
  EXPECT_EQ(ui->levelEndText->text(), "All three buses parked!");

  // No passenger gets out to open the results: the level opens them itself.
  tw.StepSeconds(game::GameManager::kResultsDelay - 0.2f);
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("InterimScreen"));
  tw.StepSeconds(0.4f);
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("InterimScreen"));
}

// Once the chase camera has swung behind, it frames the driven bus from behind, and after the
// hand-over the next one.
TEST_F(MultiCarLevelTest, TheChaseCameraFollowsTheDrivenBus) {
  PassIntroAndTouch();
  Driver driver(tw, *gm);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto behind = [&](int i) {
    const engine::Vec3 d = camera->transform().position() - Where(i);
    return engine::Vector3::Dot(d, Bus(i).transform().forward());
  };
  auto inView = [&](int i) {
    const engine::Vec3 v = camera->WorldToViewportPoint(Where(i) + engine::Vec3(0, 1.5f, 0));
    return v.z > 0.0f && v.x > 0.3f && v.x < 0.7f && v.y > 0.2f && v.y < 0.8f;
  };
  tw.StepSeconds(6.0f);
  EXPECT_LT(behind(0), -8.0f);
  EXPECT_TRUE(inView(0));

  ASSERT_TRUE(driver.DriveTo(kLane, kBays[0], false, 60.0f, [&] { return gm->IsServed(0); }));
  driver.Coast(8.0f);
  std::printf("[figures] camera %.1f m behind bus 1, %.1f m from bus 0\n", -behind(1),
              glm::distance(camera->transform().position(), Where(0)));
  EXPECT_LT(behind(1), -8.0f);
  EXPECT_LT(glm::distance(camera->transform().position(), Where(1)), 20.0f);
  EXPECT_TRUE(inView(1));
}

// A parked bus cannot be pushed. The next bus driven into its back bounces off and leaves it
// where it stood, and so does 3 s at full throttle against it. The crash costs one life,
// counted for the driven bus alone.
TEST_F(MultiCarLevelTest, TheNextBusDrivenIntoAParkedOneCannotPushIt) {
  PassIntroAndTouch();
  Driver driver(tw, *gm);
  ASSERT_TRUE(driver.DriveTo(kLane, kBays[0], false, 60.0f, [&] { return gm->IsServed(0); }));
  driver.Coast(1.0f);
  const engine::Vec3 parked = Where(0);
  const float lives = gm->currentDamage;
  auto moved = [&] { return glm::distance(Where(0), parked); };

  // Bus 1 on past its bay, aiming for bus 0's middle, until the two touch.
  float impact = 0.0f, before = 0.0f;
  ASSERT_TRUE(driver.DriveTo(kLane, parked.z, false, 60.0f, [&] {
    if (gm->currentDamage < lives) return true;
    before = driver.along();
    return false;
  }));
  impact = before;
  EXPECT_FLOAT_EQ(gm->currentDamage, lives - 1.0f);
  driver.Coast(2.0f);
  const float bumped = moved();

  // Then held against it at full throttle.
  for (int f = 0; f < 30 * 3; ++f) {
    Control(1).CarAccelForward(0.06f);
    tw.Step(1, Driver::kDt);
  }
  const float shoved = moved();
  driver.Coast(5.0f);
  const float after = moved();
  driver.Coast(5.0f);
  std::printf(
      "[figures] bus 1 hit parked bus 0 at %.2f m/s: bus 0 moved %.4f m; after 3 s at full "
      "throttle against it %.3f m, %.3f m once it stopped\n",
      impact, bumped, shoved, after);
  EXPECT_GT(impact, 1.5f);
  EXPECT_LT(bumped, 0.02f);
  EXPECT_LT(after, 0.02f);
  EXPECT_FLOAT_EQ(moved(), after) << "at rest again";
  EXPECT_LT(Where(1).z, parked.z - 10.0f) << "bus 1 stays behind bus 0";
}

// The key R hands the wheel to the driven bus again (the camera's swing and the time trial's
// count start over), only while the developer inputs are on.
struct KeyCase {
  const char* name;
  bool developer;
};

class MultiCarKeyTest : public MultiCarLevelTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MultiCarKeyTest, TheKeyRReselectsTheDrivenBusOnlyWithDeveloperInputs) {
  game::DeveloperInputs::enabled = GetParam().developer;
  PassIntroAndTouch();
  tw.StepSeconds(3.0f);
  game::CarCameras::instance->yawAngle = 90.0f;
  gm->timer = 7.0f;
  engine::Input::Script().TapKey(engine::KeyCode::R);
  tw.Step(1);
  const bool reselected = GetParam().developer;
  EXPECT_FLOAT_EQ(game::CarCameras::instance->yawAngle, reselected ? 0.0f : 90.0f);
  EXPECT_FLOAT_EQ(gm->timer, reselected ? 0.0f : 7.0f);
  ExpectDriven(0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MultiCarKeyTest,
                         ::testing::Values(KeyCase{"Game", false}, KeyCase{"Developer", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A car index past the level's cars parks every bus and leaves the level's car as it was; the
// controller's SwitchCar takes a bus of the level as its car, and refuses one it lacks.
TEST_F(MultiCarLevelTest, BadCarIndicesAreLoggedAndChangeNothingOfTheLevelsCar) {
  PassIntroAndTouch();
  engine::LogCapture log;
  trail->carchanging(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no car 3 of 3"));
  EXPECT_EQ(gm->myCar.get(), &Control(0));
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(Control(k).active) << "bus " << k;

  gm->SwitchCar(2);
  EXPECT_EQ(gm->myCar.get(), &Control(2));
  EXPECT_EQ(gm->myCarRigidbody.get(), &Body(2));
  EXPECT_EQ(Bus(2).transform().parent(), &gm->carsContainer->transform());
  gm->SwitchCar(7);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no multi-car level car 7"));
  EXPECT_EQ(gm->myCar.get(), &Control(2));
}

// Level 3's win unlocks this level, and the scene of the unlocked number loads it in its city.
TEST_F(PlayFixture, LevelThreesWinLeadsToTheMultiCarLevel) {
  LoadLevel("Chapter1_Level_3");
  PassIntroAndTouch();
  gm->Winthegame();
  ASSERT_TRUE(game::ScoreManager::IsLevelUnlocked(game::GameMode::Chapter1, 4));
  const std::string next = "Chapter1_Level_" + std::to_string(VornGameConstants::nextLevelNumber);
  EXPECT_EQ(next, kLevel);
  content::LoadLevelSceneSet(next);
  tw.Step(2);
  gm = game::GameManager::gameManager.get();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->thisLevelNumber, 4);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("City1_Day"));
  auto* trail = engine::FindObjectOfType<TimeTrail>();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(gm->myCar.get(), trail->cars[0]->GetComponent<game::VehicleControl>());
}

// The controller's side, on a scene of two floating cars and two goals: a served spot or
// checkpoint hands the wheel to the next car; a goal reported out of turn hands nothing.
struct GoalCase {
  const char* name;
  bool checkpoint;
};

class MultiCarStepsTest : public LevelTest, public ::testing::WithParamInterface<GoalCase> {
 protected:
  std::vector<engine::GameObject*> cars;

  void SetUp() override {
    spotSpecs = {{{0, 0, 20}, 90.0f, GetParam().checkpoint}, {{0, 0, 40}}};
    configure = [](game::GameManager& m) { m.multiParkingLevel = true; };
    sceneExtras = [this] {
      auto* trail = engine::GameObject::Create("TimeTrail")->AddComponent<TimeTrail>();
      for (int i = 0; i < 2; ++i) {
        engine::GameObject* car = engine::GameObject::Create("Car" + std::to_string(i));
        car->transform().position(engine::Vec3(0.0f, 0.0f, -10.0f * static_cast<float>(i)));
        car->AddComponent<engine::Rigidbody>()->useGravity(false);
        car->AddComponent<game::VehicleControl>();
        trail->cars.push_back(car);
        cars.push_back(car);
      }
    };
    ASSERT_NO_FATAL_FAILURE(Load());
  }
  game::VehicleControl* Control(int i) const {
    return cars[i]->GetComponent<game::VehicleControl>();
  }
};

TEST_P(MultiCarStepsTest, AServedGoalHandsTheWheelToTheNextCar) {
  EXPECT_FALSE(gm->temp) << "nothing spawned";
  ASSERT_EQ(gm->myCar.get(), Control(0));
  auto* trail = engine::FindObjectOfType<TimeTrail>();

  gm->Parked(1, "", false);
  EXPECT_EQ(trail->carCounter, 0) << "out of turn";
  EXPECT_EQ(gm->myCar.get(), Control(0));

  gm->Parked(0, "", GetParam().checkpoint);
  EXPECT_TRUE(gm->IsServed(0));
  EXPECT_EQ(trail->carCounter, 1);
  EXPECT_EQ(gm->myCar.get(), Control(1));
  EXPECT_EQ(gm->myCarRigidbody.get(), cars[1]->GetComponent<engine::Rigidbody>());
  EXPECT_FALSE(Control(0)->active);
  EXPECT_FLOAT_EQ(cars[0]->GetComponent<engine::Rigidbody>()->mass(), TimeTrail::kParkedMass);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
}

INSTANTIATE_TEST_SUITE_P(Goals, MultiCarStepsTest,
                         ::testing::Values(GoalCase{"Spot", false}, GoalCase{"Checkpoint", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level_test
