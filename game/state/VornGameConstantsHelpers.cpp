/*
 * Answers questions about prices, medal times, rewards, the selected vehicle, chapter names and
 * the device, and updates the vehicle choice and the coin balance. Most answers start from a
 * stored setting or a fixed table and are then converted or bounds-checked, so bad positions give
 * 0 or an empty string. Work that belongs to the car catalogue, the garage or the on-screen alert
 * goes through callbacks in StateHooks. Each callback is tested before it is called, because it
 * may be unset.
 */
#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/ClampedSum.h"
#include "game/state/EnumHelper.h"
#include "game/state/StateHooks.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"

namespace game {

using engine::Prefs;

namespace {
void LogInfo(const std::string& text) { engine::Log::Write(engine::LogLevel::Info, text); }
void LogError(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, text); }

// Chapter prices and XP thresholds by GameMode value 1 (Chapter2) to 8 (FREE_DRIVE).
constexpr std::array<int, 8> kChapterCoins = {5000,  10000, 15000, 20000,
                                              30000, 45000, 60000, 100000};
constexpr std::array<int, 8> kChapterXP = {3, 5, 8, 10, 12, 15, 17, 100};

// Mode 1 reads element 0, so mode 3 costs 15000 coins or 8 XP. Value 0 and anything above 8 give 0
// without a log entry, unlike ElementOrZero.
int ChapterTable(const std::array<int, 8>& table, GameMode mode) {
  const int value = static_cast<int>(mode);
  return value >= 1 && value <= 8 ? table[value - 1] : 0;
}

// Element `index` of the integer array under `key`. The level tables are meant to be complete;
// a short or missing one reads as 0 rather than past its end.
int ElementOrZero(const std::string& key, int index) {
  const auto values = ArrayPrefs::GetIntArray(key);
  if (index >= 0 && index < static_cast<int>(values.size())) return values[index];
  LogError(key + " has no element " + std::to_string(index));
  return 0;
}
}  // namespace

// Works out the category from the current car's name, not from the stored category. Without the
// catalogue callback it falls back to the first category.
std::string VornGameConstants::GetCarCategoryForGarage() {
  const auto& hooks = StateHooks::Get();
  if (!hooks.carCategoryByName) {
    LogError("GetCarCategoryForGarage: the car catalogue is not loaded");
    return ToString(VehicleCategory::Vehicle_Cat_1);
  }
  const std::string car = CurrentCar();
  // Membership of the first category's list is asked first and overrides whatever the catalogue
  // would say. The callback is optional; without it the catalogue alone decides.
  if (hooks.firstCategoryListHoldsCar && hooks.firstCategoryListHoldsCar(car)) {
    return ToString(VehicleCategory::Vehicle_Cat_1);
  }
  return ToString(static_cast<VehicleCategory>(hooks.carCategoryByName(car)));
}

// Converting before the division keeps the fraction: a stored 90 gives 1.5, not 1.
float VornGameConstants::Pause_Interstital_Timer_Minutes() {
  return static_cast<float>(Pause_Interstitial_Timer()) / 60.0f;
}

int VornGameConstants::totallevelCoinsEarned() {
  return ClampedSum({rewardCoins, levelBonusCoins});
}

// A device that reports exactly 1024 MB still counts as low.
bool VornGameConstants::UseLowRes() { return engine::Device::SystemMemoryMB() <= 1024; }

bool VornGameConstants::CheatModeEnabled() { return false; }

int VornGameConstants::Random_freedrive_coin_value() {
  const int r = engine::Random::Range(Min_FreeDrive_Coin_Value(), Max_FreeDrive_Coin_Value());
  // Integer division drops the remainder, so a draw of 23 becomes 4 * 5 = 20.
  return r / 5 * 5;
}

VehicleCategory VornGameConstants::GetCurrentVehicleCategoryInt() {
  return EnumHelper::ToEnum(CurrentCarCategory(), VehicleCategory::Vehicle_Cat_1);
}

// Takes a vehicle's name, not a category. If the catalogue callback is unset, nothing is stored at
// all.
void VornGameConstants::SetCurrentVehicleCategoryString(const std::string& vehicle) {
  const auto& hooks = StateHooks::Get();
  if (!hooks.carCategoryByName) return;
  const auto category = static_cast<VehicleCategory>(hooks.carCategoryByName(vehicle));
  // The last choice is kept in two separate settings, one for the first category and one for all
  // the others. This has to come before the garage callback, whose branch returns early.
  if (category != VehicleCategory::Vehicle_Cat_1) {
    CurrentValidCar(vehicle);
  } else {
    CurrentValidBus(vehicle);
  }
  // An open garage takes the car through its own selection, which sets the category.
  if (hooks.garageVehicleSelected) {
    hooks.garageVehicleSelected(vehicle);
    return;
  }
  CurrentCarCategory(ToString(category));
}

// Tells only that some network is reachable, not that a server would answer.
bool VornGameConstants::IsInternetAvailable() {
  return engine::Device::Reachability() != engine::NetworkReachability::NotReachable;
}

float VornGameConstants::ApplicationVersion() {
  const std::string& text = engine::Device::ApplicationVersion();
  float version = 0.0f;
  // Reads the longest leading number and ignores the rest, so "1.2.3" gives 1.2, and "1.10" equals
  // "1.1". Text that starts with a space or a letter is an error and gives 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  if (error != std::errc() || end == text.data()) {
    LogError("Application version \"" + text + "\" is not a number");
    return 0.0f;
  }
  return version;
}

// Each label is the upper edge of its band: 10 plays give "10", 11 give "20" and 61 give "61+".
// Zero falls into the first band.
std::string VornGameConstants::GetGameplays() {
  const int c = GamePlayCounter();
  if (c <= 10) return "10";
  if (c <= 20) return "20";
  if (c <= 30) return "30";
  if (c <= 40) return "40";
  if (c <= 50) return "50";
  if (c <= 60) return "60";
  return "61+";
}

// Changes the balance as well as answering, so call it once per purchase. The answer uses the
// balance from before the subtraction: with 30 earned and a price of 100 it stores -70 and returns
// "EARNED", and the next call returns "BOUGHT".
std::string VornGameConstants::IsCoinsBought(int amt) {
  const int earned = CoinsEarned();
  CoinsEarned(earned - amt);
  return earned > 0 ? "EARNED" : "BOUGHT";
}

int VornGameConstants::GetDefaultChapterCoins(GameMode mode) {
  return ChapterTable(kChapterCoins, mode);
}

int VornGameConstants::GetDefaultChapterXP(GameMode mode) { return ChapterTable(kChapterXP, mode); }

// The key is the mode's name followed directly by the medal's name. Levels count from 1, so level
// 1 reads element 0, and level 0 is logged and gives 0.
int VornGameConstants::GetMedalTime(GameMode mode, MedalType m, int lvl) {
  return ElementOrZero(ToString(mode) + ToString(m), lvl - 1);
}

int VornGameConstants::GetPotentialLevelReward(int lvlNum) {
  const std::string mode = ToString(gameMode());
  // Four arrays per mode hold one number per level. A missing one is logged and adds 0, while the
  // others still count.
  auto cell = [&](const char* part) { return ElementOrZero(mode + part, lvlNum - 1); };
  return ClampedSum({cell("_star_1"), cell("_star_2"), cell("_star_3"), cell("_bonus")});
}

int VornGameConstants::IsChapterUnlockPopupShown(GameMode mode) {
  return Prefs::GetInt("ChapterUnlockGameOverPopup_" + ToString(mode), 0);
}

// The key must stay identical to the one IsChapterUnlockPopupShown reads.
void VornGameConstants::SetChapterUnlockPopupStatus(GameMode mode, int val) {
  Prefs::SetInt("ChapterUnlockGameOverPopup_" + ToString(mode), val);
  Prefs::Save();
}

int VornGameConstants::GetInterimScreenGarageOrder(int order) {
  auto values = GetintermScreenGarageCarOrder();
  // With no stored order, positions 0 to 19 stand for cars 2 to 21. The list is filled locally and
  // not written back.
  if (values.empty()) {
    for (int car = 2; car <= 21; ++car) values.push_back(car);
  }
  if (order >= 0 && order < static_cast<int>(values.size())) return values[order];
  LogError("GetInterimScreenGarageOrder: no entry " + std::to_string(order));
  return 0;
}

std::string VornGameConstants::GetModeNameString(int num) {
  return ToString(static_cast<GameMode>(num));
}

// The cast does no range check, so callers must pass a number that GameMode declares.
GameMode VornGameConstants::GetGameMode(int num) { return static_cast<GameMode>(num); }

VehicleCategory VornGameConstants::GetVehicleCategoryByIndex(int index) {
  return static_cast<VehicleCategory>(index);
}

int VornGameConstants::GetEnumIndex(VehicleCategory category) { return static_cast<int>(category); }

// Position 0 is valid here, unlike in the chapter price tables, where it gives 0.
std::string VornGameConstants::GetChapterName(int num) {
  if (num >= 0 && num < static_cast<int>(VornCrossGame::ChapterNames.size())) {
    return std::string(VornCrossGame::ChapterNames[num]);
  }
  LogError("GetChapterName: no chapter " + std::to_string(num));
  return {};
}

std::string VornGameConstants::GetCurrentChapterName() {
  return GetChapterName(static_cast<int>(gameMode()));
}

std::string VornGameConstants::GetCurrentChapterFormattedString() {
  return "Chapter " + GetCurrentChapterName() + ":" + lastUnlockedLevel();
}

int VornGameConstants::GetCurrentChapterNum() {
  const GameMode mode = gameMode();
  LogInfo("Game mode " + ToString(mode));
  return static_cast<int>(mode);
}

int VornGameConstants::MaxLevelsInChapter() { return 10; }

int VornGameConstants::GetDoubleCoinAmount(int coinsWon) { return coinsWon * 2; }

std::string VornGameConstants::OfflineGarageJsonFileName() { return "car_data_wqe_android_1_0"; }

void VornGameConstants::ShowNoInternetPopup() {
  const auto& hooks = StateHooks::Get();
  if (!hooks.showAlertToast) return;
  hooks.showAlertToast(kNoInternetTitle, kNoInternetMessage, "OK");
}

void VornGameConstants::VibrateDevice(float /*time*/) { engine::Device::Vibrate(); }

void VornGameConstants::ShowActivityView() {}

void VornGameConstants::HideActivityView() {}

void VornGameConstants::Log(const std::string& /*s*/) {}

}  // namespace game
