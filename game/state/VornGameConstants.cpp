/*
 * Gives typed access to the game's settings, with a getter and a setter of the same name for each
 * key. Plain keys are generated from a list by the VORN_KEY macro; those that need a limit, a
 * conversion, a per-mode key or an array are written out by hand below it. Getters read the store
 * on each call and hold no copy. Values passed between scenes are ordinary static fields instead,
 * and ResetStatics puts them back to their initial values.
 */
#include "game/state/VornGameConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/EnumHelper.h"
#include "game/state/PrefsWrapper.h"

namespace game {

using engine::Prefs;

namespace {
// Names the route a generated getter takes to the store. It matters for booleans and text, where
// the routes treat a missing key differently; numbers read the same way on all three.
enum class Layer { Store, Wrapper, Arrays };

int ReadKey(Layer, const char* key, int def) { return Prefs::GetInt(key, def); }
float ReadKey(Layer, const char* key, float def) { return Prefs::GetFloat(key, def); }
// The default counts only on the Arrays route. On the other two a missing key is false, even when
// the key list gives true.
bool ReadKey(Layer layer, const char* key, bool def) {
  return layer == Layer::Arrays ? ArrayPrefs::GetBool(key, def) : PrefsWrapper::GetBool(key);
}
// On the Wrapper route a missing key reads as empty text, because PrefsWrapper drops the default;
// the other two routes pass it on.
std::string ReadKey(Layer layer, const char* key, const std::string& def) {
  return layer == Layer::Wrapper ? PrefsWrapper::GetString(key, def) : Prefs::GetString(key, def);
}

void WriteKey(const char* key, int value) { Prefs::SetInt(key, value); }
void WriteKey(const char* key, float value) { Prefs::SetFloat(key, value); }
void WriteKey(const char* key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }
void WriteKey(const char* key, const std::string& value) { Prefs::SetString(key, value); }

void LogInfo(const std::string& text) { engine::Log::Write(engine::LogLevel::Info, text); }

// These texts are the stored keys themselves. Changing one makes existing players' values under
// the old key unreachable.
constexpr char kCurrentGameMode[] = "CurrentGameMode";
constexpr char kCurrentCar[] = "CurrentCar";
constexpr char kCoinsEarned[] = "CoinsEarned";
constexpr char kTotalXPCount[] = "totalXPCount";
constexpr char kSensitivity[] = "sensitivity";
constexpr char kFreeDriveUnlockVideoCounter[] = "FreeDriveUnlockVideoCounter";
constexpr char kIsGameModePlayed[] = "IsGameModePlayed";
constexpr char kInterimScreenGarageCarCounter[] = "InterimScreenGarageCarCounter";
constexpr char kDynamicVersionChapters[] = "dynamicVersionChapters";
constexpr char kRewardVideoCoins[] = "RewardVideo_Coins";
constexpr char kIsCarUnlockPopUpShown[] = "isCarUnlockPopUpShown";
constexpr char kCarWithinRangePopupShownForCar[] = "CarWithinRangePopupShownForCar";
constexpr char kDayDailyRewardCollected[] = "DayDailyRewardCollected";
constexpr char kGetintermScreenGarageCarOrder[] = "GetintermScreenGarageCarOrder";
}  // namespace

// Expands each entry of the key list into a getter and a setter that saves at once. T(def) selects
// the ReadKey overload: a bare string literal would convert to bool in preference to std::string
// and pick the wrong one.
#define VORN_KEY(T, layer, name, key, def)                                   \
  T VornGameConstants::name() { return ReadKey(Layer::layer, key, T(def)); } \
  void VornGameConstants::name(In<T> value) {                                \
    WriteKey(key, value);                                                    \
    Prefs::Save();                                                           \
  }
#include "game/state/VornGameConstantsKeys.inc"
#undef VORN_KEY

// The mode is stored by name, not number, so reordering the enum leaves saved games readable while
// renaming a mode does not.
GameMode VornGameConstants::gameMode() {
  return EnumHelper::ToEnum(Prefs::GetString(kCurrentGameMode, "Chapter1"), GameMode::Chapter1);
}

void VornGameConstants::gameMode(GameMode value) {
  Prefs::SetString(kCurrentGameMode, ToString(value));
  Prefs::Save();
}

std::string VornGameConstants::CurrentCar() {
  return PrefsWrapper::GetString(kCurrentCar, defaultBus);
}

void VornGameConstants::CurrentCar(const std::string& value) {
  PrefsWrapper::SetString(kCurrentCar, value);
  Prefs::Save();
  // Setting the car here also passes its name to the category update; writing the key directly
  // would skip that step.
  SetCurrentVehicleCategoryString(value);
}

int VornGameConstants::CoinsEarned() { return Prefs::GetInt(kCoinsEarned, 0); }

void VornGameConstants::CoinsEarned(int value) {
  // A negative amount is stored as 0, so -50 reads back as 0.
  Prefs::SetInt(kCoinsEarned, std::max(value, 0));
  Prefs::Save();
}

int VornGameConstants::totalXPCount() { return Prefs::GetInt(kTotalXPCount, 0); }

// Replaces the total; a caller that awards XP must add it to the current total first.
void VornGameConstants::totalXPCount(int value) {
  Prefs::SetInt(kTotalXPCount, value);
  LogInfo("XP Cheat " + std::to_string(value));
  Prefs::Save();
}

int VornGameConstants::tiltSensitivity() {
  // The setting is kept as a float but used as an integer, so a stored 3.7 reads as 3. NaN has to
  // be caught before the clamp, which would let it through.
  const float stored = Prefs::GetFloat(kSensitivity, 3.0f);
  // Converting a float outside the int range is undefined, so such values are pinned first.
  if (std::isnan(stored)) return 3;
  // The largest int, 2147483647, becomes 2147483648 as a float, one too many to convert back. The
  // upper bound is therefore the next float below, 2147483520, while -2147483648 fits an int
  // exactly.
  const float limit = static_cast<float>(std::numeric_limits<int>::max());
  return static_cast<int>(std::clamp(std::trunc(stored), -limit, std::nextafter(limit, 0.0f)));
}

void VornGameConstants::tiltSensitivity(int value) {
  Prefs::SetFloat(kSensitivity, static_cast<float>(value));
  Prefs::Save();
}

int VornGameConstants::FreeDriveUnlockVideoCounter() {
  // Until a value is stored, the counter starts at the configured count, not at 0.
  return Prefs::GetInt(kFreeDriveUnlockVideoCounter, FreeDriveUnlockVideoCount());
}

void VornGameConstants::FreeDriveUnlockVideoCounter(int value) {
  Prefs::SetInt(kFreeDriveUnlockVideoCounter, value);
  Prefs::Save();
}

bool VornGameConstants::IsGameModePlayed() {
  // There is one flag per mode, with the mode name as the end of the key. Getter and setter both
  // use the mode current at the call, so switching mode first reads or writes another flag.
  return ArrayPrefs::GetBool(kIsGameModePlayed + ToString(gameMode()), false);
}

void VornGameConstants::IsGameModePlayed(bool value) {
  ArrayPrefs::SetBool(kIsGameModePlayed + ToString(gameMode()), value);
  Prefs::Save();
}

int VornGameConstants::InterimScreenGarageCarCounter() {
  return Prefs::GetInt(kInterimScreenGarageCarCounter, 0);
}

// Sets the value without saving, so a caller that needs it kept at once must call Prefs::Save.
void VornGameConstants::InterimScreenGarageCarCounter(int value) {
  Prefs::SetInt(kInterimScreenGarageCarCounter, value);
}

std::vector<float> VornGameConstants::DynamicVersionChapters() {
  return ArrayPrefs::GetFloatArray(kDynamicVersionChapters, 0.0f, 10);
}

void VornGameConstants::DynamicVersionChapters(const std::vector<float>& value) {
  ArrayPrefs::SetFloatArray(kDynamicVersionChapters, value);
}

std::vector<int> VornGameConstants::RewardVideo_Coins() {
  auto coins = ArrayPrefs::GetIntArray(kRewardVideoCoins);
  // An empty array means no override, so storing an empty list brings back the default rewards
  // instead of giving none.
  return coins.empty() ? defaultVideoRewardCoins : coins;
}

void VornGameConstants::RewardVideo_Coins(const std::vector<int>& value) {
  ArrayPrefs::SetIntArray(kRewardVideoCoins, value);
  Prefs::Save();
}

std::vector<bool> VornGameConstants::isCarUnlockPopUpShown() {
  return ArrayPrefs::GetBoolArray(kIsCarUnlockPopUpShown, false, 141);
}

void VornGameConstants::isCarUnlockPopUpShown(const std::vector<bool>& value) {
  ArrayPrefs::SetBoolArray(kIsCarUnlockPopUpShown, value);
  Prefs::Save();
}

std::vector<int> VornGameConstants::CarWithinRangePopupShownForCar() {
  return ArrayPrefs::GetIntArray(kCarWithinRangePopupShownForCar, 0, 35);
}

void VornGameConstants::CarWithinRangePopupShownForCar(const std::vector<int>& value) {
  ArrayPrefs::SetIntArray(kCarWithinRangePopupShownForCar, value);
  Prefs::Save();
}

std::vector<bool> VornGameConstants::DayDailyRewardCollected() {
  return ArrayPrefs::GetBoolArray(kDayDailyRewardCollected, false, 30);
}

void VornGameConstants::DayDailyRewardCollected(const std::vector<bool>& value) {
  ArrayPrefs::SetBoolArray(kDayDailyRewardCollected, value);
  Prefs::Save();
}

std::vector<int> VornGameConstants::GetintermScreenGarageCarOrder() {
  return ArrayPrefs::GetIntArray(kGetintermScreenGarageCarOrder);
}

void VornGameConstants::GetintermScreenGarageCarOrder(const std::vector<int>& value) {
  ArrayPrefs::SetIntArray(kGetintermScreenGarageCarOrder, value);
  Prefs::Save();
}

void VornGameConstants::storePreviousScene(const std::string& value) {
  LogInfo("StorePreviousScene " + value);
}

// Each entry of the hand-over list becomes one assignment of its initial value, so a field added
// to that list is reset without a change here.
void VornGameConstants::ResetStatics() {
#define VORN_HANDOVER(T, name, initial) name = initial;
#include "game/state/VornGameConstantsHandOver.inc"
#undef VORN_HANDOVER
}

}  // namespace game
