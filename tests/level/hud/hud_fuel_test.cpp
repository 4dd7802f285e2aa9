/*
 * Drives the accelerator, refill and cancel calls of a HUD directly and checks the stored fuel of
 * the default bus, the fuel-over flag and the refill panel. Start loads a HUD and then writes fuel
 * and flag through CarDynamicData, whose values outlast the HUD, so NextLevel can hand them to a
 * fresh one. Time moves only when a test steps it, in real seconds where the stop sequence is
 * measured.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "game/level/hud/BarPanel.h"
#include "game/state/EventManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"

namespace hud_test {
namespace {

using game::CarDynamicData;
using game::ScoreManager;
using game::VornGameConstants;

const std::string kBus = VornGameConstants::defaultBus;  // capacity 5 in the catalogue

// The fuel a level uses: the stub level with the real catalogue, at time scale 0 where the
// fuel-over sequence must still run on real time.
class FuelTest : public HudTest {
 protected:
  void SetUp() override {
    // No HUD is loaded here; ui and car are usable only after a test has called Start.
    HudTest::SetUp();
    withCatalogue = true;
  }

  // Fuel and flag are written after the load, so they stand whatever loading leaves there. The two
  // are independent: Start(3, true) is a tank with three units that is still marked empty.
  void Start(int fuel, bool over) {
    LoadHud();
    CarDynamicData::SetCarFuel(kBus, fuel, 0);
    CarDynamicData::IsFuelOver(over);
  }

  // The same car in the level after: a fresh level and HUD.
  void NextLevel() {
    // Neither fuel nor flag is written here: the new HUD has to meet what the last level left
    // behind.
    withCatalogue = false;
    LoadHud();
  }

  // No frame passes between press and release, so a test that reads Fuel() right after this sees
  // what the calls themselves took.
  void Press() {
    ui->Accelerator(1.0f);
    ui->Accelerator(0.0f);
  }
  void Frames(float realSeconds) { tw.StepSeconds(realSeconds); }
  int Fuel() const { return CarDynamicData::GetCarFuel(kBus); }
};

TEST_F(FuelTest, TheLastUnitPlaysOnAndTheNextLevelStopsAtItsFirstPress) {
  Start(1, false);
  Press();
  EXPECT_EQ(Fuel(), 0);
  EXPECT_TRUE(CarDynamicData::IsFuelOver());
  // Longer than the whole stop sequence measured below, so a stop wrongly begun by this press
  // would have shown by now.
  Frames(4.0f);
  EXPECT_FALSE(ui->isAcceleratorDisabled);
  EXPECT_FALSE(Shown(ui->fuelRefillPanel));

  NextLevel();
  // UpdateCoinBalance takes a difference, so this leaves exactly 50 coins whatever the balance
  // was.
  ScoreManager::UpdateCoinBalance(50 - ScoreManager::CoinBalance());
  engine::Time::timeScale(0.0f);
  ui->Accelerator(1.0f);
  EXPECT_GT(car->accelFwd, 0.0f);
  Frames(1.4f);
  EXPECT_GT(car->accelFwd, 0.0f);  // still driving for 1.5 s
  // 1.4 + 0.2 = 1.6 s after the press, just past the 1.5 s of driving.
  Frames(0.2f);
  EXPECT_EQ(car->accelFwd, 0.0f);
  EXPECT_TRUE(ui->isAcceleratorDisabled);
  ui->Accelerator(1.0f);
  EXPECT_EQ(car->accelFwd, 0.0f);
  // Now 2.8 s after the press and the panel is still hidden; the next 0.2 s reaches 3.0 s, when it
  // must be open.
  Frames(1.2f);
  EXPECT_FALSE(Shown(ui->fuelRefillPanel));
  Frames(0.2f);
  ASSERT_TRUE(Shown(ui->fuelRefillPanel));
  EXPECT_EQ(Text(ui->fuelRefillCoins), "100");
  EXPECT_FALSE(ui->fuelRefillCoinsBtn->interactable());  // 50 coins are short of 100
  Frames(5.0f);
  ui->Accelerator(1.0f);
  EXPECT_EQ(car->accelFwd, 0.0f);
  EXPECT_EQ(Fuel(), 0);
}

TEST_F(FuelTest, TheGaugeFlashesTheUnitTakenAndFollowsTheUnlimitedSwitch) {
  // Whether bar `index` lights up at some moment of the next three seconds.
  auto flashes = [&](int index) {
    // All 90 frames run even once the bar has lit, so a litBars() call afterwards counts bars that
    // have settled.
    bool lit = false;
    for (int frame = 0; frame < 90; ++frame) {
      tw.Step(1);
      lit = lit || ui->carFuel->Bars[index]->sprite() != ui->carFuel->barOff;
    }
    return lit;
  };
  auto litBars = [&] {
    int lit = 0;
    // Each comparison adds 0 or 1, so the sum is the number of lit bars.
    for (const auto& bar : ui->carFuel->Bars) lit += bar->sprite() != ui->carFuel->barOff;
    return lit;
  };
  // A tank already marked empty by another car takes its unit without the flash.
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over ? "marked empty" : "not marked");
    Start(3, over);
    ui->ShowOnScreenUI();
    Press();
    // Going from 3 units to 2 takes the third bar, index 2. Unmarked, it lights again while
    // flashing; marked, it stays dark in every frame.
    EXPECT_EQ(flashes(2), !over);
    EXPECT_EQ(litBars(), 2);
  }

  CarDynamicData::SetCarFuel(kBus, 5, 0);
  CarDynamicData::unlimitedFuelUpdateEvent.Invoke();
  EXPECT_EQ(litBars(), 5);
  ui->gameObject().SetActive(false);  // a disabled HUD no longer listens
  CarDynamicData::SetCarFuel(kBus, 1, 0);
  // A HUD that still listened would redraw the gauge with one lit bar instead of five.
  CarDynamicData::unlimitedFuelUpdateEvent.Invoke();
  EXPECT_EQ(litBars(), 5);
}

TEST_F(FuelTest, ALevelTakesOneUnitHoweverOftenThePedalIsPressed) {
  Start(4, false);
  // The first press sets hasReducedFuel, and while that is set later presses take nothing: 4
  // becomes 3, not 1.
  for (int i = 0; i < 3; ++i) Press();
  EXPECT_EQ(Fuel(), 3);
  EXPECT_TRUE(ui->hasReducedFuel);
}

TEST_F(FuelTest, ReleasesNeverUseFuelNorStartTheClock) {
  Start(4, false);
  ui->Accelerator(0.0f);
  // Not zero, yet small enough to count as a release.
  ui->Accelerator(0.005f);
  tw.world().SetApplicationPaused(true);  // the controller releases the pedal
  tw.world().SetApplicationPaused(false);
  gm->currentGameState = game::AllGameStates::GAMELOSE;  // the stop procedure releases it too
  tw.Step(2);
  EXPECT_EQ(Fuel(), 4);
  EXPECT_FALSE(ui->hasReducedFuel);
  EXPECT_FALSE(gm->timerStarted);
}

TEST_F(FuelTest, AFlagLeftByAnotherCarStopsTheCarThatUsesItsLastUnitAtOnce) {
  Start(1, true);
  engine::Time::timeScale(0.0f);
  ui->Accelerator(1.0f);
  EXPECT_EQ(Fuel(), 0);
  // The same single unit as in the first test, but the flag was set before the press, so the stop
  // sequence starts with it and is complete after 3.0 s.
  Frames(3.1f);
  EXPECT_TRUE(ui->isAcceleratorDisabled);
  EXPECT_TRUE(Shown(ui->fuelRefillPanel));
}

TEST_F(FuelTest, UnlimitedFuelTakesNothingAndNeverStops) {
  // An empty, marked tank would stop the car within the 4 s below if fuel were limited.
  Start(0, true);
  CarDynamicData::IsUnlimitedFuel(true);
  ui->Accelerator(1.0f);
  Frames(4.0f);
  EXPECT_EQ(Fuel(), 0);
  EXPECT_FALSE(ui->isAcceleratorDisabled);
  EXPECT_FALSE(Shown(ui->fuelRefillPanel));
  EXPECT_GT(car->accelFwd, 0.0f);
}

TEST_F(FuelTest, RefillForCoins) {
  struct Case {
    int coins, fuel;
    bool refills;
  };
  // The price is 100 coins and the tank holds 5. Exactly 100 coins suffice, 99 do not, and a full
  // tank refuses the purchase however many coins there are.
  const Case cases[] = {{150, 0, true}, {100, 4, true}, {99, 0, false}, {500, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, fuel " << c.fuel);
    Start(c.fuel, true);
    ScoreManager::UpdateCoinBalance(c.coins - ScoreManager::CoinBalance());
    // Puts the HUD by hand into the state the stop sequence ends in, without waiting for it.
    ui->hasReducedFuel = true;
    ui->isAcceleratorDisabled = true;
    ui->fuelRefillPanel->SetActive(true);
    ui->BuyFuelWithCoins();
    EXPECT_EQ(Fuel(), c.refills ? c.fuel + 1 : c.fuel);
    EXPECT_EQ(ScoreManager::CoinBalance(), c.refills ? c.coins - 100 : c.coins);
    EXPECT_EQ(CarDynamicData::IsFuelOver(), !c.refills);
    EXPECT_EQ(ui->isAcceleratorDisabled, !c.refills);
    EXPECT_EQ(Shown(ui->fuelRefillPanel), !c.refills);
    if (!c.refills) continue;
    // The next press of this level takes a unit again.
    Press();
    // With fuel 4 the refill gives 5 and this press takes it back to 4; had the refill left
    // hasReducedFuel set, 5 would remain.
    EXPECT_EQ(Fuel(), c.fuel);
  }
}

TEST_F(FuelTest, RefillForAVideo) {
  Start(0, true);
  ui->isAcceleratorDisabled = true;
  ui->fuelRefillPanel->SetActive(true);

  int noInternet = 0;
  game::EventManager::NoInternetEvent.Subscribe([&](bool show, std::string text) {
    ++noInternet;
    EXPECT_TRUE(show);
    EXPECT_EQ(text, VornGameConstants::NoInternetText);
  });
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  ui->FreeFuel();
  EXPECT_EQ(noInternet, 1);

  // Online, but no video is ready yet: nothing is granted and the pop-up stays.
  engine::Device::SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  // Capturing starts after the offline attempt, so the message has to come from the online one.
  engine::LogCapture log;
  ui->FreeFuel();
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "show reward"));
  EXPECT_EQ(Fuel(), 0);
  EXPECT_TRUE(Shown(ui->fuelRefillPanel));

  // Called directly in place of a watched video: this call, not FreeFuel, grants the unit, clears
  // the flag and frees the pedal.
  ui->AwardFreeFuel();
  EXPECT_EQ(Fuel(), 1);
  EXPECT_FALSE(CarDynamicData::IsFuelOver());
  EXPECT_FALSE(ui->isAcceleratorDisabled);
  EXPECT_FALSE(Shown(ui->fuelRefillPanel));
}

TEST_F(FuelTest, ClosingTheRefillLosesTheLevelForFuel) {
  Start(0, true);
  engine::Time::timeScale(0.0f);
  ui->CancelFuelRefill();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(VornGameConstants::reasonForLosing, game::ReasonGameLose::OutOfFuel);
  EXPECT_FALSE(VornGameConstants::didWinLevel);
  // The scenes are checked only after a frame has passed since the cancel.
  tw.Step(1);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
  EXPECT_FALSE(engine::SceneManager::IsLoaded("HUD"));
}

}  // namespace
}  // namespace hud_test
