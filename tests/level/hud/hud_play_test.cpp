#include <algorithm>
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/level/hud/Steering.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/FirstLevel.h"

namespace hud_test {
namespace {

using engine::UiTestDriver;
using engine::Vec2;
using game::AllGameStates;
using game::CarDynamicData;
using game::GameManager;
using game::UIManager;
using game::VornGameConstants;

constexpr float kDt = 1.0f / 30.0f;
constexpr const char* kAcc = "HUD Canvas/onScreenUIPanel/acc";
constexpr const char* kBrakes = "HUD Canvas/onScreenUIPanel/brakes";
constexpr const char* kWheel = "HUD Canvas/onScreenUIPanel/steeringWheel";
constexpr const char* kEngine = "HUD Canvas/onScreenUIPanel/engineStartButton";
const std::string kBus = VornGameConstants::defaultBus;

// "Chapter1_Level_1" in its city with the default bus, played only through the widgets a
// player touches: the intro pages' buttons, the HUD's start, engine and belt buttons, the
// pedals held by one finger and the wheel turned by another.
class HudPlayTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;
  UiTestDriver tapper{1, kDt};
  UiTestDriver pedalFinger{2, kDt};
  UiTestDriver wheelFinger{3, kDt};
  const char* pedalHeld = nullptr;
  Vec2 wheelCentre{0.0f};
  float wheelAngle = 0.0f;

  void SetUp() override {
    content::RegisterAll();
    engine::GameObject::Create("Catalogue")->AddComponent<CarDynamicData>();
    engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
    tw.Step(1);
  }

  void StartLevel() {
    content::LoadLevelSceneSet("Chapter1_Level_1");
    tw.Step(1);
    gm = GameManager::gameManager.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->myCar);
    tw.StepSeconds(1.0f);  // the bus settles on its springs
  }

  void Tap(const char* path) { ASSERT_TRUE(tapper.Tap(path)) << path; }

  // The intro pages, the right-hand layout chosen on the way (the controls page comes only the
  // first time), then the passengers' walk-in.
  void PassTheIntroAndStart() {
    Tap("IntroCanvas/LevelInfo/Continue");
    if (engine::GameObject* page = engine::GameObject::Find("Controls");
        page && page->activeInHierarchy()) {
      Tap("IntroCanvas/Controls/RightHand");
      Tap("IntroCanvas/Controls/Continue");
    }
    Tap("IntroCanvas/Ready/Continue");
    tw.Step(2);
    ui = UIManager::ui.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);  // the first touch started it
    if (ui->InstructionPanel->activeSelf()) {
      Tap("HUD Canvas/InstructionPanel/OKButton");
    }
    // The passengers walk in and board; the controls come back once they are in.
    testing_support::StepUntilTheControlsShow(tw, *ui);
    ASSERT_TRUE(ui->onScreenUIPanel->activeInHierarchy());
    EXPECT_EQ(gm->currentDrive, game::AllDrives::RIGHT_HAND);
    EXPECT_EQ(gm->currentDriveLocal, game::AllDrivesLocal::STEERING);
  }

  engine::Vec3 Position() const { return gm->myCar->transform().position(); }
  float Along() const {
    return engine::Vector3::Dot(gm->myCarRigidbody->velocity(), gm->myCar->transform().forward());
  }

  // The finger on the wheel, `degrees` clockwise from the top of the wheel.
  Vec2 OnWheel(float degrees) const {
    const float r = degrees * engine::kDeg2Rad;
    return wheelCentre + Vec2(std::sin(r), std::cos(r)) * 80.0f;
  }

  void GripWheel() {
    wheelCentre = *UiTestDriver::CenterOf(kWheel);
    wheelFinger.PressAt(wheelCentre + Vec2(0.0f, 60.0f));
    // Straight out from the centre: the drag begins without turning the wheel.
    wheelFinger.DragTo(OnWheel(0.0f));
    wheelAngle = 0.0f;
  }

  // Holds one pedal (or none) with the pedal finger; a change takes a frame.
  void Pedal(const char* path) {
    if (path == pedalHeld) return;
    if (pedalHeld) pedalFinger.Release();
    if (path) {
      ASSERT_TRUE(pedalFinger.Press(path)) << path;
    }
    pedalHeld = path;
  }

  // One frame of driving along the lane at x = laneX towards z = stopZ, facing north, forward
  // or backing up: the wheel keeps the bus on the lane, the pedals bring it to rest there.
  void Frame(float laneX, float stopZ, bool backwards) {
    const engine::Vec3 p = Position();
    const engine::Vec3 fwd = gm->myCar->transform().forward();
    const float yaw = std::atan2(fwd.x, fwd.z);
    const float dir = backwards ? -1.0f : 1.0f;
    const float wantYaw = std::clamp(-dir * 0.12f * (p.x - laneX), -0.3f, 0.3f);
    const float steer = std::clamp(dir * 2.0f * (wantYaw - yaw), -0.6f, 0.6f);
    const float angle = steer * ui->steering->maximumSteeringAngle;

    const float left = (stopZ - p.z) * dir;
    const float speed = Along() * dir;
    const float target = left <= 0.15f ? 0.0f : std::min(5.0f, 0.9f * std::sqrt(left));
    if (speed < target - 0.2f) {
      Pedal(backwards ? kBrakes : kAcc);  // the automatic box backs up on the brake
    } else if (!backwards && speed > target + 0.8f && speed > 2.2f) {
      Pedal(kBrakes);
    } else {
      Pedal(nullptr);
    }
    if (std::fabs(angle - wheelAngle) > 0.5f) {
      wheelFinger.DragTo(OnWheel(angle));
      wheelAngle = angle;
    } else {
      tw.Step(1, kDt);
    }
  }

  bool DriveTo(float laneX, float stopZ, bool backwards, float seconds, int spot) {
    for (int i = 0; i < static_cast<int>(seconds / kDt) && !gm->IsServed(spot); ++i) {
      Frame(laneX, stopZ, backwards);
    }
    Pedal(nullptr);
    const engine::Vec3 p = Position();
    std::printf("[figures] spot %d: served %d at %.1f s, bus at (%.2f, %.2f), %.2f m/s\n", spot,
                gm->IsServed(spot), engine::Time::timeSinceLevelLoad(), p.x, p.z, Along());
    return gm->IsServed(spot);
  }

  // The bay ahead, then backing into the yellow bay behind it, and the win.
  void ParkInEverySpot() {
    GripWheel();
    ASSERT_TRUE(DriveTo(3.0f, -40.0f, false, 60.0f, 0));
    ASSERT_TRUE(DriveTo(3.0f, -62.0f, true, 60.0f, 1));
    wheelFinger.Release();
    EXPECT_TRUE(GameManager::levelEnd);
    tw.Step(2);
    EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);
  }
};

TEST_F(HudPlayTest, ParksInEverySpotThroughTheHudAndWins) {
  StartLevel();
  const int coinsBefore = game::ScoreManager::CoinBalance();
  PassTheIntroAndStart();

  // The engine runs when the HUD starts; stopped, the pedals only ask for it.
  Tap(kEngine);
  ASSERT_FALSE(UIManager::engineStarted);
  Pedal(kAcc);
  tw.StepSeconds(0.5f);
  EXPECT_EQ(gm->myCar->accelFwd, 0.0f);
  EXPECT_TRUE(ui->noMapNotification->activeSelf());
  Pedal(nullptr);
  Tap(kEngine);
  ASSERT_TRUE(UIManager::engineStarted);
  EXPECT_FALSE(ui->engineButton->interactable());
  Tap("HUD Canvas/onScreenUIPanel/seatBeltButton");
  EXPECT_EQ(game::ScoreManager::CoinBalance(), coinsBefore + 250);

  const int fuel = CarDynamicData::GetCarFuel(kBus);
  ParkInEverySpot();
  // Three stars: the level's 400 coins and the belt's 250; one fuel unit used, the gold refill.
  EXPECT_EQ(engine::Prefs::GetInt("Chapter1_levelstars_1"), 3);
  EXPECT_EQ(game::ScoreManager::CoinBalance() - coinsBefore, 650);
  EXPECT_EQ(CarDynamicData::GetCarFuel(kBus),
            std::min(5, fuel - 1 + VornGameConstants::FuelRewardGold()));
  EXPECT_TRUE(game::ScoreManager::IsLevelUnlocked(game::GameMode::Chapter1, 2));

  // After the win the HUD says what was won: the last bay's words, three lit
  // stars and the level's coins, with the driving controls gone.
  EXPECT_FALSE(ui->onScreenUIPanel->activeInHierarchy());
  ASSERT_TRUE(ui->levelEndPanel->activeInHierarchy());
  EXPECT_EQ(ui->levelEndText->text(), gm->allParkings.back()->notificationText);
  EXPECT_FALSE(ui->levelEndText->text().empty());
  EXPECT_EQ(ui->levelEndCoinsText->text(), "+400");
  ASSERT_EQ(ui->stars.size(), 3u);
  for (const auto& star : ui->stars) EXPECT_EQ(star->sprite(), ui->starSprite);
  // It stays while the passengers get out; then the results screen takes over.
  tw.StepSeconds(2.0f);
  EXPECT_TRUE(ui->levelEndPanel->activeInHierarchy()) << "it stays";
  tw.StepSeconds(2.0f);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("InterimScreen"));
}

// Two stars light two of the three.
TEST_F(HudPlayTest, TheLevelEndLightsTheStarsWon) {
  StartLevel();
  PassTheIntroAndStart();
  gm->currentDamage = 2.0f;
  ParkInEverySpot();
  ASSERT_TRUE(ui->levelEndPanel->activeInHierarchy());
  EXPECT_EQ(ui->stars[0]->sprite(), ui->starSprite);
  EXPECT_EQ(ui->stars[1]->sprite(), ui->starSprite);
  EXPECT_NE(ui->stars[2]->sprite(), ui->starSprite);
}

TEST_F(HudPlayTest, TheLastUnitDrivesOnAndTheNextStartStopsForACoinRefill) {
  CarDynamicData::SetCarFuel(kBus, 1, 0);
  CarDynamicData::IsFuelOver(false);
  StartLevel();
  game::ScoreManager::UpdateCoinBalance(300 - game::ScoreManager::CoinBalance());
  PassTheIntroAndStart();

  // This attempt spends the last unit and drives on with an empty tank.
  Pedal(kAcc);
  tw.StepSeconds(4.0f);
  EXPECT_GT(gm->myCar->accelFwd, 0.0f);
  EXPECT_EQ(CarDynamicData::GetCarFuel(kBus), 0);
  EXPECT_TRUE(CarDynamicData::IsFuelOver());
  EXPECT_FALSE(ui->isAcceleratorDisabled);
  EXPECT_FALSE(ui->fuelRefillPanel->activeInHierarchy());
  Pedal(nullptr);

  // The level again: its first press runs for a moment on what is left, then the car stops.
  StartLevel();
  PassTheIntroAndStart();
  GripWheel();
  Pedal(kAcc);
  tw.StepSeconds(1.0f);
  EXPECT_GT(gm->myCar->accelFwd, 0.0f);
  tw.StepSeconds(0.6f);
  EXPECT_EQ(gm->myCar->accelFwd, 0.0f);  // the accelerator went dead, held as it is
  tw.StepSeconds(1.5f);
  ASSERT_TRUE(ui->fuelRefillPanel->activeInHierarchy());
  EXPECT_TRUE(ui->fuelRefillCoinsBtn->interactable());
  Pedal(nullptr);
  // Both attempts ran over the avenue's speed limit; the refill's price is what this tap takes.
  const int coinsBeforeRefill = game::ScoreManager::CoinBalance();
  Tap("HUD Canvas/fuelRefillPanel/fuelRefillCoinsBtn");
  EXPECT_FALSE(ui->fuelRefillPanel->activeInHierarchy());
  EXPECT_EQ(game::ScoreManager::CoinBalance(), coinsBeforeRefill - 100);
  EXPECT_FALSE(CarDynamicData::IsFuelOver());
  EXPECT_EQ(CarDynamicData::GetCarFuel(kBus), 1);

  wheelFinger.Release();
  ParkInEverySpot();
  // The refilled unit went at the next press; the win refills the tank and clears the mark.
  EXPECT_EQ(CarDynamicData::GetCarFuel(kBus), VornGameConstants::FuelRewardGold());
  EXPECT_FALSE(CarDynamicData::IsFuelOver());
}

}  // namespace
}  // namespace hud_test
