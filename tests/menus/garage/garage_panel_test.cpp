// The details panel, the coin unlock, paint and fuel.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/ColorPicker.h"
#include "game/level/hud/BarPanel.h"
#include "game/level/vehicle/Cars.h"
#include "game/state/EventManager.h"
#include "game/state/Profile.h"
#include "tests/menus/garage/GarageFixture.h"

namespace menus_test {
namespace {

using game::CarDynamicData;

// The colour the shown car's body wears.
engine::Color BodyColour() {
  // Call this only while the garage is open with a car on show, since it goes straight through
  // both pointers. A body has several shared materials; myMaterialNumInOrder picks the one slot
  // whose colour is compared.
  game::Cars* car = game::BaseGarage::_inst->CurrentCarScript();
  return car->body->sharedMaterials()[car->myMaterialNumInOrder]->color();
}

// Builds the settings key for one channel of one car, such as ColorCodeOf5thMat_red_ts_bus_017.
// The default of -1 lies outside the 0 to 1 range of a colour channel, so a channel never stored
// can be told from one stored as 0.
float Stored(const std::string& channel, const std::string& car) {
  return engine::Prefs::GetFloat("ColorCodeOf5thMat_" + channel + "_" + car, -1.0f);
}

// Feeds three cars straight to the panel, without pressing the arrows, so the test itself has to
// put the category, the local garage and the index in step with each car first.
TEST_F(GarageTest, ThePanelDescribesTheShownCar) {
  struct Case {
    std::string car;
    bool unlocked;
    std::string speed, number;
    bool coins, xp, drive;
    std::string price, driveText;
  };
  const std::vector<Case> cases = {
      {"hm_hbk_005", false, "120mph", "2/ 3", true, true, false, "7500", ""},
      {"ts_bus_021", true, "90mph", "2/ 3", false, false, true, "2500", "DRIVE"},
      // The starter bus is the catalogue's own unlocked car, and the current one.
      {"ts_bus_017", false, "80mph", "1/ 3", false, false, true, "0", "DRIVING"},
  };
  // The starter bus becomes the current car here and stays so for all rows, which is why its
  // button reads DRIVING while the other unlocked bus offers DRIVE.
  OpenGarage("ts_bus_017");
  CarDynamicData::UnlockCar("ts_bus_021");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car);
    const auto car = Catalogue().FindCar(c.car);
    // The category has to be set before UpdateLocalGarage, and both before the panel is filled,
    // because the number shown counts within a category: "2/ 3" is the second of three cars, not
    // of the whole catalogue.
    V::CurrentCarCategory(game::ToString(car._CarCategory));
    Garage()->UpdateLocalGarage();
    // The index counts from zero while _CarNumbInGarage counts from one. The rows hold just first
    // and second cars, so 0 or 1 is enough; a row with a third car would need 2 here.
    V::Last_Current_Index(car._CarNumbInGarage == 1 ? 0 : 1);
    Panel()->UpdateVehicleDetails(car);
    EXPECT_EQ(Text(Panel()->CarSpeed), c.speed);
    EXPECT_EQ(Text(Panel()->CarNumber), c.number);
    EXPECT_EQ(Text(Panel()->CarName), c.car);
    EXPECT_EQ(Text(Panel()->CoinButtonText), c.price);
    EXPECT_EQ(On(Panel()->CoinsButton), c.coins);
    EXPECT_EQ(On(Panel()->UnlockByXPLabel), c.xp);
    // Checked for cars whose XP label is hidden too: the text is expected to be filled in for each
    // car, and the unlock state decides just whether it is seen.
    EXPECT_EQ(ButtonText(Panel()->UnlockByXPLabel),
              "UNLOCK WITH\nXP " + std::to_string(car._XPValue));
    EXPECT_EQ(On(Panel()->SelectCurrentCar), c.drive);
    if (c.drive) {
      EXPECT_EQ(ButtonText(Panel()->SelectCurrentCar), c.driveText);
    }
  }
  // The catalogue counted above the panel, and the showroom's walls in one colour set.
  EXPECT_EQ(engine::GameObject::Find("Garage Canvas/TopBar/DynamicCarLabel")
                ->GetComponent<engine::Text>()
                ->text(),
            "ALL 24 CARS");
  // The first wall fixes the reference and the rest must match it, so the test holds whichever
  // colour set the showroom picked. The first eight characters of the material's name stand for
  // the set; what follows them may differ from wall to wall.
  std::string wall;
  for (const char* name : {"WallNorth", "WallEast", "WallWest", "WallSouth"}) {
    auto* r = engine::GameObject::Find(name)->GetComponent<engine::Renderer>();
    const std::string set = r->sharedMaterials()[0]->name().substr(0, 8);
    if (wall.empty()) wall = set;
    EXPECT_EQ(set, wall) << name;
  }
  // The health bars light one a point.
  const auto bus = Catalogue().FindCar("ts_bus_017");
  // The last row already showed this bus, but showing it again keeps the count below right if rows
  // are added or moved.
  Panel()->UpdateVehicleDetails(bus);
  // Each comparison adds 1 for a bar whose sprite is not barOff and 0 for one that is, so the sum
  // is the number of lit bars, to be equal to the car's health points.
  int lit = 0;
  for (const auto& bar : Panel()->healthBars->Bars)
    lit += bar->sprite() != Panel()->healthBars->barOff;
  EXPECT_EQ(lit, bus._Health);
}

// The rows share one profile and run in order: the first buys ts_bus_021, and the third relies on
// that purchase to find the car already unlocked. Moving or removing the first row breaks the
// unlockedBefore values of later ones.
TEST_F(GarageTest, CoinsUnlockTheShownCarOnceAndOnlyWithEnough) {
  struct Case {
    const char* name;
    std::string car;
    int balance;
    bool unlockedBefore;
    bool unlocks, popup;
    int coinsAfter;
  };
  // The second and third buses cost 2500 and 4000 coins; the starter bus is sold for nothing.
  const std::vector<Case> cases = {
      {"exactly enough", "ts_bus_021", 2500, false, true, false, 0},
      {"one coin short", "ts_bus_024", 3999, false, false, true, 3999},
      {"already unlocked", "ts_bus_021", 9000, true, false, false, 9000},
      {"not sold for coins", "ts_bus_017", 9000, true, false, false, 9000},
  };
  OpenGarage("ts_bus_017");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh garage for each row drops the pop-ups and the car left on show by the row before,
    // while unlocks stay in the profile. The walk with _Next stops at index 3, so a missing car
    // fails the assertion below instead of looping for ever.
    engine::SceneManager::LoadScene("Garage");
    tw.Step(1);
    while (Shown() != c.car && V::Last_Current_Index() < 3) Garage()->_Next();
    tw.Step(1);
    ASSERT_EQ(Shown(), c.car);
    // The first unlock opened Chapter 1, which unlocks its starter bus too.
    ASSERT_EQ(CarDynamicData::IsCarUnlocked(c.car), c.unlockedBefore);
    // The stored balance and the CoinsEarned value are both set to the row's amount, so that the
    // checks below can show both ending at the same figure after the taps.
    SetCoins(c.balance);
    V::CoinsEarned(c.balance);
    const int owned = game::Profile::CarsOwned();
    // Two quick taps, as a finger gives them, before any refresh.
    Garage()->CoinPurchaseButton();
    // With 2500 coins the first tap leaves 0. If the second tap looked at the balance before the
    // unlock, it would find too few coins and raise the pop-up, so the popup value of false in
    // that row also fixes the order of those checks.
    Garage()->CoinPurchaseButton();
    EXPECT_EQ(CarDynamicData::IsCarUnlocked(c.car), c.unlocks || c.unlockedBefore);
    EXPECT_EQ(game::ScoreManager::CoinBalance(), c.coinsAfter) << "charged once at most";
    EXPECT_EQ(game::Profile::CarsOwned(), owned + (c.unlocks ? 1 : 0));
    EXPECT_EQ(V::CoinsEarned(), c.coinsAfter);
    EXPECT_EQ(On(Garage()->CarLockedPopUp), c.popup);
    if (c.unlocks) {
      // The car stays on show; the refresh redraws the panel with DRIVE.
      tw.StepSeconds(0.5f);
      EXPECT_EQ(Shown(), c.car);
      EXPECT_TRUE(On(Panel()->SelectCurrentCar));
      EXPECT_FALSE(On(Panel()->CoinsButton));
      EXPECT_TRUE(game::ScoreManager::IsChapterUnlocked(game::GameMode::Chapter1));
    }
    // The pop-up is closed through its own button, so this row covers the Later button's wiring as
    // well as the refusal.
    if (c.popup) {
      Tap("Garage Canvas/CarLockedPopUp/Card/LaterButton");
      EXPECT_FALSE(On(Garage()->CarLockedPopUp));
    }
  }
}

// The order of the rows matters: the NO_COLOR car hides the colour button, and the last row shows
// the starter bus again to find it still hidden, though the first row had it visible for the same
// car.
TEST_F(GarageTest, TheColourOptionsFollowTheCarAndThePicker) {
  struct Case {
    std::string car;
    bool pickerOwned;
    bool colourButton, palette, picker, pickerPrice;
  };
  const std::vector<Case> cases = {
      {"ts_bus_017", false, true, true, false, true},   // ALL_COLOR
      {"pt_bus_006", false, true, false, true, true},   // COLOR_SLIDER
      {"ts_bus_017", true, true, false, true, false},   // owned: the picker for every car
      {"pl_bus_055", true, false, false, true, false},  // NO_COLOR: no colour button
      {"ts_bus_017", false, false, true, false, true},  // and it stays hidden this visit
  };
  OpenGarage("ts_bus_017");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car + (c.pickerOwned ? " owned" : ""));
    V::IsColorPickerPurchased(c.pickerOwned);
    // Switched on before each row because an earlier owned row hides it. A row that expects false
    // therefore proves that the panel hid the price, and a row that expects true proves that the
    // panel left it alone.
    Panel()->PurchaseSliderUnlockCoins->SetActive(true);
    Panel()->UpdateVehicleDetails(Catalogue().FindCar(c.car));
    EXPECT_EQ(On(Panel()->ColorButton), c.colourButton);
    // The options are closed while the palette inside them may still count as on, so On has to be
    // read as the object's own switch, whatever its parents are.
    EXPECT_FALSE(On(Panel()->ColorOptions)) << "closed until the colour button opens it";
    EXPECT_EQ(On(Panel()->ColorPallete), c.palette);
    EXPECT_EQ(On(Panel()->PurchaseSlider), c.picker);
    EXPECT_EQ(On(Panel()->PurchaseSliderUnlockCoins), c.pickerPrice);
  }
}

// One long visit in which each part builds on the last: a palette colour, a refused purchase, a
// paid one, then a second car painted alone. The stored colour number tells the kinds apart, 0 to
// 3 for a palette slot and 4 for the picker.
TEST_F(GarageTest, PalettePaintIsKeptAndThePickerPaintsOnlyWhenPicked) {
  OpenGarage("ts_bus_017");
  const auto bus = Catalogue().FindCar("ts_bus_017");
  Tap("Garage Canvas/DetailsPanel/ColorButton");
  Tap("Garage Canvas/DetailsPanel/ColorOptions/ColorPallete/Color2");
  // The buttons count from one and the stored number from zero, so Color2 is kept as 1.
  EXPECT_EQ(BodyColour(), bus._PalleteColor_2.ToColor());
  EXPECT_EQ(engine::Prefs::GetInt("ts_bus_017Color Number", -1), 1);
  // The picker's slot without owning it changes nothing.
  Garage()->ColorButton_MultipleColor_func(4);
  EXPECT_EQ(engine::Prefs::GetInt("ts_bus_017Color Number", -1), 1);

  // Not enough coins: the pop-up, nothing bought.
  SetCoins(24999);
  // One coin under the price of 25000, to pin the limit from below; the purchase further down uses
  // the exact amount.
  Garage()->ColorSliderPurchaseButton();
  EXPECT_TRUE(On(Garage()->NotEnoughCoinsSlider));
  EXPECT_FALSE(V::IsColorPickerPurchased());
  Garage()->LaterColorSlider();

  // Exactly the price: bought, the shown car red and stored red, no coin left.
  SetCoins(25000);
  Garage()->ColorSliderPurchaseButton();
  EXPECT_TRUE(V::IsColorPickerPurchased());
  EXPECT_EQ(game::ScoreManager::CoinBalance(), 0);
  EXPECT_EQ(BodyColour(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Stored("red", "ts_bus_017"), 1.0f);
  // A stored 0 differs from the -1 that Stored gives for a missing key, so this shows that green
  // was written and not merely left out.
  EXPECT_EQ(Stored("green", "ts_bus_017"), 0.0f);
  EXPECT_EQ(engine::Prefs::GetInt("ts_bus_017Color Number", -1), 4);
  // The open picker does not paint over it with its own colour frame after frame.
  tw.StepSeconds(0.5f);
  EXPECT_EQ(BodyColour(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Stored("red", "ts_bus_017"), 1.0f);

  // The next car is not painted nor stored by merely being shown with the picker open.
  Garage()->_Next();
  // Half a second of frames with the picker owned gives it time to paint by itself. The red key
  // must still read -1, never stored, for the newly shown car.
  tw.StepSeconds(0.5f);
  ASSERT_EQ(Shown(), "ts_bus_021");
  EXPECT_EQ(Stored("red", "ts_bus_021"), -1.0f);
  EXPECT_EQ(engine::Prefs::GetInt("ts_bus_021Color Number", -1), 0) << "its palette colour";
  // A pick on the image paints and stores it for this car alone; the new car closed the
  // options, so the colour button opens them first.
  game::ColorPicker* picker = Panel()->cPicker.get();
  Tap("Garage Canvas/DetailsPanel/ColorButton");
  // activeInHierarchy also needs the parents to be active, which On does not show. The tap below
  // would miss the image if the options were still closed.
  ASSERT_TRUE(Panel()->PurchaseSlider->activeInHierarchy());
  engine::GameObject& image = picker->gameObject();
  finger.TapAt(image.GetComponent<engine::RectTransform>()->WorldCenter());
  tw.Step(1);
  // A count of exactly 1 also shows that buying the picker, changing cars and opening the options
  // did not register as picks.
  EXPECT_EQ(picker->pickCount, 1);
  // Compared with the picker's own result instead of a fixed colour, so the test does not depend
  // on which pixel lies at the centre of the image.
  EXPECT_EQ(BodyColour(), picker->pickedColor);
  EXPECT_FLOAT_EQ(Stored("green", "ts_bus_021"), picker->pickedColor.g);
  EXPECT_EQ(engine::Prefs::GetInt("ts_bus_021Color Number", -1), 4);
  EXPECT_EQ(Stored("red", "ts_bus_017"), 1.0f) << "the red bus keeps its colour";
}

TEST_F(GarageTest, APixelBelowTheAlphaThresholdIsRefused) {
  OpenGarage("ts_bus_017");
  game::ColorPicker* picker = Panel()->cPicker.get();
  auto* image = picker->GetComponent<engine::Image>();
  auto texture = std::make_shared<engine::Texture>(2, 1, "picker test");
  // Four bytes to a pixel, red, green, blue, alpha: the left pixel is opaque green and the right
  // one is blue with alpha 100, about 0.39 of full.
  texture->SetPixels(2, 1, {0, 255, 0, 255, 0, 0, 255, 100});
  image->sprite(engine::Sprite::Create(texture));
  Panel()->ColorOptions->SetActive(true);
  Panel()->PurchaseSlider->SetActive(true);
  tw.Step(1);
  auto* rect = picker->GetComponent<engine::RectTransform>();
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 1 are the two ends of the left edge, so their mean y is the middle height, and
  // corner 2 lies on the right edge. One unit inwards keeps each point inside the image and well
  // within its own pixel.
  const engine::Vec2 left{corners[0].x + 1, (corners[0].y + corners[1].y) / 2};
  const engine::Vec2 right{corners[2].x - 1, (corners[0].y + corners[1].y) / 2};
  // Clicks count just between OnEnter and OnExit. They are called by hand here, and the last click
  // repeats the accepted position after OnExit to show that the position alone is not enough.
  picker->OnEnter();
  picker->OnClick(left);
  EXPECT_EQ(picker->pickedColor, engine::Color(0, 1, 0, 1));
  // The marker's place after the good pick is kept, because a refused pixel must leave the marker,
  // the colour and the count as they were.
  const engine::Vec2 mark =
      picker->pickerObj->GetComponent<engine::RectTransform>()->anchoredPosition();
  picker->OnClick(right);  // alpha 100 of 255 with a tolerance of 10
  EXPECT_EQ(picker->pickedColor, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(picker->pickerObj->GetComponent<engine::RectTransform>()->anchoredPosition(), mark);
  EXPECT_EQ(picker->pickCount, 1);
  picker->OnExit();
  picker->OnClick(left);
  EXPECT_EQ(picker->pickCount, 1) << "not over the image";
}

TEST_F(GarageTest, RefillsActOnTheCurrentCarAndNeverOnAFullTank) {
  OpenGarage("ts_bus_017");
  const int capacity = Catalogue().FindCar("ts_bus_017")._CarFuel;  // 5
  struct Case {
    const char* name;
    int fuel, coins;
    bool bought;
  };
  const std::vector<Case> cases = {
      {"one short", capacity - 1, 150, true},
      {"full tank", capacity, 150, false},
      {"too few coins", capacity - 1, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarDynamicData::SetCarFuel("ts_bus_017", c.fuel, 0);
    // Raised before each row so that its clearing can be seen: a purchase lowers it, a refusal
    // leaves it up. In the first row fuel goes from 4 to 5 and coins from 150 to 50.
    CarDynamicData::IsFuelOver(true);
    SetCoins(c.coins);
    Garage()->ToggleFuelPanel();
    ASSERT_TRUE(On(Garage()->fuelRefillPanel));
    EXPECT_EQ(Text(Garage()->fuelRefillCoins), "100");
    Tap("Garage Canvas/fuelRefillPanel/Card/BuyFuelButton");
    EXPECT_EQ(CarDynamicData::GetCarFuel("ts_bus_017"), c.bought ? c.fuel + 1 : c.fuel);
    EXPECT_EQ(game::ScoreManager::CoinBalance(), c.bought ? c.coins - 100 : c.coins);
    EXPECT_EQ(CarDynamicData::IsFuelOver(), !c.bought);
    EXPECT_EQ(On(Garage()->fuelRefillPanel), !c.bought);
    // A refused purchase leaves the panel open. It is closed here because ToggleFuelPanel flips
    // the state, and the next row's call would otherwise close the panel instead of opening it.
    if (On(Garage()->fuelRefillPanel)) Garage()->ToggleFuelPanel();
  }

  // The panel's add button offers a refill only for the current car that is not full.
  CarDynamicData::SetCarFuel("ts_bus_017", 2, 0);
  // Both tanks are below capacity, so the second car's disabled button can come only from its not
  // being the current car.
  CarDynamicData::SetCarFuel("ts_bus_021", 1, 0);
  Panel()->UpdateFuel(Catalogue().FindCar("ts_bus_017"));
  EXPECT_TRUE(Panel()->fuelAddButton->interactable());
  Panel()->UpdateFuel(Catalogue().FindCar("ts_bus_021"));
  EXPECT_FALSE(Panel()->fuelAddButton->interactable()) << "the refill would fill another car";
}

TEST_F(GarageTest, FreeFuelNeedsTheInternetAndANotFullTank) {
  OpenGarage("ts_bus_017");
  std::vector<std::string> alerts;
  game::EventManager::NoInternetEvent.Subscribe(
      [&](bool, const std::string& text) { alerts.push_back(text); });
  struct Case {
    const char* name;
    bool online;
    int fuel;
    bool alert, video;
  };
  // The full tank row is offline on purpose: with no alert expected, the tank has to be checked
  // before the connection. Online, the row could not tell the two orders apart.
  const std::vector<Case> cases = {
      {"offline", false, 2, true, false},
      {"online", true, 2, false, true},
      {"full tank", false, 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Alerts, log and the video flag gather over time, so each is reset before the press;
    // otherwise a row could pass or fail on what an earlier one left.
    alerts.clear();
    log.Clear();
    V::isWatchVideoForFreeFuel = false;
    engine::Device::SetReachability(c.online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
    CarDynamicData::SetCarFuel("ts_bus_017", c.fuel, 0);
    Garage()->FreeFuel();
    EXPECT_EQ(alerts,
              c.alert ? std::vector<std::string>{V::NoInternetText} : std::vector<std::string>{});
    EXPECT_EQ(V::isWatchVideoForFreeFuel, c.video);
    EXPECT_EQ(log.ContainsExact(engine::LogLevel::Info, "show reward"), c.video);
    EXPECT_EQ(CarDynamicData::GetCarFuel("ts_bus_017"), c.fuel) << "no video was watched";
  }
  // The last row left the device offline, and the setting is not tied to this garage, so it is put
  // back before going on.
  engine::Device::SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  // The reward, once a video pays it: one unit, the marker cleared, the panel closed.
  CarDynamicData::SetCarFuel("ts_bus_017", 2, 0);
  CarDynamicData::IsFuelOver(true);
  Garage()->ToggleFuelPanel();
  // Called directly, as no video plays in the test. The panel was opened just above so that its
  // closing can be observed.
  Garage()->AwardFreeFuel();
  EXPECT_EQ(CarDynamicData::GetCarFuel("ts_bus_017"), 3);
  EXPECT_FALSE(CarDynamicData::IsFuelOver());
  EXPECT_FALSE(On(Garage()->fuelRefillPanel));
}

}  // namespace
}  // namespace menus_test
