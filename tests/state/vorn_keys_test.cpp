/*
 * Pins the facade's preference properties: the literal key, the default on a fresh install, the
 * stored kind and the number of saves per write. One table describes the plain properties, and a
 * macro with a template turns each entry into a row holding two checks, one for the default and
 * one for the write. Two tests walk that table, the first on an untouched store. Properties that
 * convert, clamp, fall back or build their key from the mode have tests of their own after it.
 */
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/state/ArrayPrefs.h"
#include "game/state/VornGameConstants.h"
#include "tests/state/StateFixture.h"

namespace game::testing {
namespace {

using engine::Prefs;
using V = VornGameConstants;

// A value other than the default, to write through the setter.
int Sample(int def) { return def + 7; }
float Sample(float def) { return def + 0.5f; }
bool Sample(bool def) { return !def; }
std::string Sample(const std::string& def) { return def + "x"; }
// The array samples ignore the default and differ in length from the array defaults in the table,
// so a setter that kept the old length would be caught.
std::vector<int> Sample(const std::vector<int>&) { return {5, 6}; }
std::vector<float> Sample(const std::vector<float>&) { return {1.5f}; }
std::vector<bool> Sample(const std::vector<bool>&) { return {true, false, true}; }

// The value sits under the literal key, in the store kind its type is kept as.
void ExpectStored(const std::string& key, int v) { EXPECT_EQ(Prefs::GetInt(key, INT_MIN), v); }
// NaN is unequal even to itself, so a missing key cannot pass by accident. The other scalar
// overloads use fallbacks that the samples do not take, such as INT_MIN.
void ExpectStored(const std::string& key, float v) { EXPECT_EQ(Prefs::GetFloat(key, NAN), v); }
// Booleans are kept as the integers 1 and 0, and the fallback of -1 is neither, so an absent key
// fails for false as well.
void ExpectStored(const std::string& key, bool v) { EXPECT_EQ(Prefs::GetInt(key, -1), v ? 1 : 0); }
void ExpectStored(const std::string& key, const std::string& v) {
  EXPECT_EQ(Prefs::GetString(key, "<none>"), v);
}
// Arrays are read back through ArrayPrefs, so this checks the key and the element type but not the
// encoded text. The samples are not empty, which keeps an empty result from passing.
void ExpectStored(const std::string& key, const std::vector<int>& v) {
  EXPECT_EQ(ArrayPrefs::GetIntArray(key), v);
}
void ExpectStored(const std::string& key, const std::vector<float>& v) {
  EXPECT_EQ(ArrayPrefs::GetFloatArray(key), v);
}
void ExpectStored(const std::string& key, const std::vector<bool>& v) {
  EXPECT_EQ(ArrayPrefs::GetBoolArray(key), v);
}

// The checks for one property with its value type hidden, so that numbers, text and arrays fit in
// one table. The write check is given the store because it resets and reads the save count.
struct Row {
  std::string property;
  std::function<void()> checkDefault;
  std::function<void(engine::MemoryStore&)> checkWrite;
};

// The closures copy their captures because the row outlives this call. The write check clears the
// save count, writes once, then reads through both the getter and the literal key. The getter
// alone would not notice a getter and setter that agree on a wrong key. T has to be named by the
// caller, since it cannot be deduced from a lambda passed as std::function.
template <typename T>
Row MakeRow(std::string property, std::string key, T def, std::function<T()> get,
            std::function<void(const T&)> set, int saves) {
  return {property, [=] { EXPECT_EQ(get(), def); },
          [=](engine::MemoryStore& store) {
            const T sample = Sample(def);
            store.ResetSaveCount();
            set(sample);
            EXPECT_EQ(store.SaveCount(), saves);
            EXPECT_EQ(get(), sample);
            ExpectStored(key, sample);
          }};
}

// Takes the value type from the getter, with any reference or const removed, and uses the property
// name as the row's label. The getter and setter are overloads of one static name, so the lambdas
// need no captures. A default with commas inside braces must be wrapped in parentheses, as for
// RewardVideo_Coins, or the preprocessor would split it into several arguments.
#define KEY_SAVES(prop, key, def, saves)      \
  MakeRow<std::decay_t<decltype(V::prop())>>( \
      #prop, key, def, [] { return V::prop(); }, [](const auto& v) { V::prop(v); }, saves)
// The usual case of one save per write. Rows that expect no save use the longer form with 0.
#define KEY(prop, key, def) KEY_SAVES(prop, key, def, 1)

using S = std::string;
using Ints = std::vector<int>;
using Bools = std::vector<bool>;
using Floats = std::vector<float>;

// Every plain key of the facade with its default on a fresh install.
std::vector<Row> KeyTable() {
  // Where key and property names differ, as with carPayoffEarned and CurrentCarPayoff, stored
  // values are found only under the key, so renaming a property must not touch it. CurrentCar
  // expects one save because no catalogue hook is installed here; with one, a write also files the
  // car and its category, three saves in all. The FreeDriveUnlockVideoCounter default of 30 is
  // really that of FreeDriveUnlockVideoCount, which it follows until written.
  return {
      // Current selection and mode
      KEY(CurrentCar, "CurrentCar", S("")),
      KEY(CurrentCarCategory, "CurrentCarCategory", S("Vehicle_Cat_1")),
      KEY(CurrentValidCar, "CurrentValidCar", S("")),
      KEY(CurrentValidBus, "CurrentValidBus", S("")),
      KEY(Last_Current_Index, "Last_Current_Index", 0),
      KEY(lastUnlockedLevel, "lastUnlockedLevel", S("1")),
      // Progress and XP
      KEY(totalStarCount, "totalStarCount", 0),
      KEY(totalXPCount, "totalXPCount", 0),
      KEY(previousXP, "previousXP", 0.0f),
      KEY(previousXPFloat, "previousXPFloat", 0.0f),
      KEY(previousXPInterimInt, "previousXPInterimInt", 0),
      KEY(XPBonusMultiplier, "XPBonusMultiplier", 1.25f),
      KEY(CoinsEarned, "CoinsEarned", 0),
      KEY(CarUnlockBlip, "CarUnlockBlip", false),
      KEY(CarUnlockPopUpNumber, "CarUnlockPopUpNumber", 0),
      KEY(IsColorPickerPurchased, "IsColorPickerPurchased", false),
      // Coin rewards, penalties and prices
      KEY(DefaultCoinBalance, "DefaultCoinBalance", 300),
      KEY(RoadSignsCoinsReward, "RoadSignsCoinsReward", 100),
      KEY(RoadSignsCoinsPenalty, "RoadSignsCoinsPenalty", 10),
      KEY(BlinkersCoinsReward, "BlinkersCoinsReward", 100),
      KEY(BlinkersCoinsPenalty, "BlinkersCoinsPenalty", 10),
      KEY(PutSeatBeltCoinsReward, "PutSeatBeltCoinsReward", 250),
      KEY(Revive_Coins_1, "Revive_Coins_1", 200),
      KEY(Revive_Coins_2, "Revive_Coins_2", 300),
      KEY(Revive_Coins_3, "Revive_Coins_3", 400),
      KEY(Revive_Coins_4, "Revive_Coins_4", 500),
      KEY(Revive_Coins_5, "Revive_Coins_5", 600),
      KEY(RewardVideo_Coins, "RewardVideo_Coins", (Ints{100, 200, 300})),
      KEY(colorsliderunlock_coins, "colorsliderunlock_coins", 25000),
      KEY(InterimScreenCarPriceRange, "InterimScreenCarPriceRange", 5000),
      KEY(GlobalRetryCount, "GlobalRetryCount", 2),
      // Fuel
      KEY(FuelRefillCoins, "FuelRefillCoins", 100),
      KEY(FuelRefillAmount, "FuelRefillAmount", 1),
      KEY(FuelRewardGold, "FuelRewardGold", 2),
      KEY(FuelRewardSilver, "FuelRewardSilver", 1),
      KEY(FuelRewardBronze, "FuelRewardBronze", 1),
      // Free drive
      KEY(FreeDriveUnlockVideoCount, "FreeDriveUnlockVideoCount", 30),
      KEY(FreeDriveUnlockVideoCounter, "FreeDriveUnlockVideoCounter", 30),
      KEY(Min_FreeDrive_Coin_Value, "Min_FreeDrive_Coin_Value", 10),
      KEY(Max_FreeDrive_Coin_Value, "Max_FreeDrive_Coin_Value", 100),
      KEY(FreeDrive_Coin_Spawn, "FreeDrive_Coin_Spawn", 5),
      KEY(FreeDrive_Destruct_Time, "FreeDrive_Destruct_Time", 15),
      KEY(FreeDriveAdBreakInterval, "FreeDriveAdBreakInterval", 1.0f),
      KEY(FDAdBreakIntervalExtended, "FreeDriveAdBreakIntervalExtended", 2.0f),
      // Settings and controls
      KEY(CurrentControl, "CurrentControl", 0),
      KEY(IsManualTransmission, "IsManualTransmission", false),
      KEY(ABSOn, "ABSOn", true),
      KEY(music, "music", 6.0f),
      KEY(CurrentlyChosenCharacter, "CurrentlyChosenCharacter", S("")),
      KEY(isInstructionsShown, "isInstructionsShown", false),
      KEY(IsInGameBannerOn, "IsInGameBannerOn", 1),
      KEY(CheatModeON, "CheatModeON", false),
      // Counters, rate-us and pop-up flags
      KEY(GamePlayCounter, "GamePlayCounter", 0),
      KEY(SessionCounter, "SessionCounter", 0),
      KEY(StoreAccessCounter, "StoreAccessCounter", 0),
      KEY(RateUsGameWinCounter, "RateUsGameWinCounter", 0),
      KEY(RateUsDone, "RateUsDone", false),
      KEY(RateUs_3_StarCountDay_1, "RateUs_3_StarCountDay_1", 0),
      KEY(RateUs_3_StarCountDay_2, "RateUs_3_StarCountDay_2", 0),
      KEY(RateUs_3_StarCountDay_3, "RateUs_3_StarCountDay_3", 0),
      KEY(RateUs_3_StarPopupShownDay_1, "RateUs_3_StarPopupShownDay_1", false),
      KEY(RateUs_3_StarPopupShownDay_2, "RateUs_3_StarPopupShownDay_2", false),
      KEY(RateUs_3_StarPopupShownDay_3, "RateUs_3_StarPopupShownDay_3", false),
      KEY(TimesUpdatePopupShown, "TimesUpdatePopupShown", 0),
      KEY(LatestAppVersion, "LatestAppVersion", 1.0f),
      KEY(VornGDPRPopupShown, "VornGDPRPopupShown", false),
      KEY(AssetBundleDownloadCarCount, "AssetBundleDownloadCarCount", 101),
      // Timing, content versions and arrays
      KEY(Pause_Interstitial_Timer, "Pause_Interstitial_Timer", 120),
      KEY(RewardInterval, "RewardInterval", 0.117f),
      KEY(dynamicVersionDynamicCars, "dynamicVersionDynamicCars", 0.0f),
      KEY_SAVES(DynamicVersionChapters, "dynamicVersionChapters", Floats(10, 0.0f), 0),
      KEY(isCarUnlockPopUpShown, "isCarUnlockPopUpShown", Bools(141, false)),
      // Keys that no code reads or writes
      KEY(rewardSystemResetVideoCounter, "rewardSystemResetVideoCounter", 0),
      KEY(carPayoffEarned, "CurrentCarPayoff", 10),
      KEY(DownloadingTextCount, "DownloadingTextCount", 0),
      KEY(dynamicVersionChallenge, "dynamicVersionChallenge", 0.0f),
      KEY(dynamicVersionSchoolChapter, "dynamicVersionSchoolChapter", 0.0f),
      KEY(dynamicVersionFieldChapter, "dynamicVersionFieldChapter", 0.0f),
      KEY(dynamicVersionTeacherChapter, "dynamicVersionTeacherChapter", 0.0f),
      KEY(dynamicVersionVIPChapter, "dynamicVersionVIPChapter", 0.0f),
      KEY(MopubGDPRConsentDone, "MopubGDPRConsentDone", false),
      KEY(isVornConsentPopUpShown, "isVornConsentPopUpShown", false),
      KEY(isMopubConsentPopUpShown, "isMopubConsentPopUpShown", false),
      KEY(ControlsFlipped, "ControlsFlipped", false),
      KEY(InterstitialTimer, "InterstitialTimer", 120),
      KEY(AdditionalGiveAwayCoins, "AdditionalGiveAwayCoins", 0),
      KEY(Star_1_CoinsReward, "Star_1_CoinsReward", 100),
      KEY(Star_2_CoinsReward, "Star_2_CoinsReward", 200),
      KEY(Star_3_CoinsReward, "Star_3_CoinsReward", 300),
      KEY(TrafficSignalsCoinsReward, "TrafficSignalsCoinsReward", 100),
      KEY(TrafficSignalsCoinsPenalty, "TrafficSignalsCoinsPenalty", 10),
      KEY(PutSeatBeltCoinsPenalty, "PutSeatBeltCoinsPenalty", 10),
      KEY(Challenges_Timer_Level_2, "Challenges_Timer_Level_2", 30),
      KEY(Challenges_Timer_Level_5, "Challenges_Timer_Level_5", 60),
      KEY(Challenges_Timer_Level_8, "Challenges_Timer_Level_8", 40),
      KEY(Challenges_Timer_Level_12, "Challenges_Timer_Level_12", 90),
      KEY(Challenges_Timer_Level_15, "Challenges_Timer_Level_15", 60),
      KEY(Challenges_Timer_Level_18, "Challenges_Timer_Level_18", 130),
      KEY(Challenges_Timer_Level_22, "Challenges_Timer_Level_22", 50),
      KEY(Challenges_Timer_Level_24, "Challenges_Timer_Level_24", 50),
      KEY(Minimum_Speed_Level_4, "Minimum_Speed_Level_4", 90),
      KEY(Minimum_Speed_Level_9, "Minimum_Speed_Level_9", 110),
      KEY(Minimum_Speed_Level_14, "Minimum_Speed_Level_14", 120),
      KEY(Minimum_Speed_Level_19, "Minimum_Speed_Level_19", 130),
      KEY(Minimum_Speed_Level_23, "Minimum_Speed_Level_23", 140),
      KEY(NoOFAdsWatched, "NoOFAdsWatched", 0),
      KEY(NoOFAdsWatchedForCoins, "NoOFAdsWatchedForCoins", 0),
      KEY(Grace_plays_message, "Grace_plays_message",
          S("Please switch on your internet to continue playing")),
      KEY(CarWithinRangePopupShownForCar, "CarWithinRangePopupShownForCar", Ints(35, 0)),
      KEY(DayDailyRewardCollected, "DayDailyRewardCollected", Bools(30, false)),
      KEY_SAVES(InterimScreenGarageCarCounter, "InterimScreenGarageCarCounter", 0, 0),
      KEY(GetintermScreenGarageCarOrder, "GetintermScreenGarageCarOrder", Ints{}),
      KEY(Grace_plays, "Grace_plays", 3),
  };
}

class VornKeysTest : public StateTest {};

TEST_F(VornKeysTest, AFreshInstallReadsEveryKeyAtItsDefault) {
  for (const auto& row : KeyTable()) {
    SCOPED_TRACE(row.property);
    row.checkDefault();
  }
  // These have no table row: the mode is kept as text but read as an enum, the sensitivity is
  // converted, and the last two build their key from a mode.
  EXPECT_EQ(V::gameMode(), GameMode::Chapter1);
  EXPECT_EQ(V::tiltSensitivity(), 3);
  EXPECT_FALSE(V::IsGameModePlayed());
  EXPECT_EQ(V::IsChapterUnlockPopupShown(GameMode::Chapter4), 0);
  // Placed last so that it covers all the reads above. A getter that stored its default would
  // freeze it, and a default changed later would not reach that player.
  EXPECT_EQ(store.Values().size(), 0u) << "reading must not create keys";
}

TEST_F(VornKeysTest, EverySetterStoresUnderItsKeyAndSavesOnceUnlessExempt) {
  // The rows share one store and earlier samples stay in it, which is harmless because a write
  // check looks only at its own property and resets the count itself.
  for (const auto& row : KeyTable()) {
    SCOPED_TRACE(row.property);
    row.checkWrite(store);
  }
}

TEST_F(VornKeysTest, ModeAndSensitivityKeepTheirStoredKinds) {
  V::gameMode(GameMode::FREE_DRIVE);
  EXPECT_EQ(store.SaveCount(), 1);
  // The mode is stored by name and not by number, so reordering the enum would leave a saved
  // choice intact while renaming an entry would not.
  EXPECT_EQ(Prefs::GetString("CurrentGameMode"), "FREE_DRIVE");
  EXPECT_EQ(V::gameMode(), GameMode::FREE_DRIVE);

  // Sensitivity is a float in the store and a whole step to the game.
  V::tiltSensitivity(7);
  EXPECT_EQ(store.SaveCount(), 2);
  EXPECT_EQ(Prefs::GetFloat("sensitivity", -1.0f), 7.0f);
  // Fractions can only come from a raw write, because the setter takes whole steps. The read cuts
  // toward zero: 4.9 gives 4, and -1.5 gives -1 where rounding down would give -2.
  Prefs::SetFloat("sensitivity", 4.9f);
  EXPECT_EQ(V::tiltSensitivity(), 4);
  Prefs::SetFloat("sensitivity", -1.5f);
  EXPECT_EQ(V::tiltSensitivity(), -1);
}

// A damaged settings file may hold any float; the step read from it is still a whole number.
TEST_F(VornKeysTest, ADamagedSensitivityStillReadsAsAWholeStep) {
  // 2147483520 is the largest float below 2^31, so the largest step a float can stand for.
  const struct {
    // Converting NaN or an out-of-range float to int is undefined in C++, so the getter has to
    // test the value first. NaN falls back to the default of 3, and values too large or too small
    // take the nearest step that a float can represent. INT_MAX cannot be the upper limit because
    // as a float it rounds up to 2147483648, which no longer fits. INT_MIN is exactly -2147483648
    // as a float, so it can be the lower one.
    float stored;
    int expected;
  } cases[] = {
      {NAN, 3},
      {INFINITY, 2147483520},
      {1e10f, 2147483520},
      {2147483648.0f, 2147483520},  // 2^31, just past the int range
      {2147483520.0f, 2147483520},
      {-2147483648.0f, INT_MIN},
      {-1e10f, INT_MIN},
      {-INFINITY, INT_MIN},
      {11.99f, 11},
      {-0.5f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Prefs::SetFloat("sensitivity", c.stored);
    EXPECT_EQ(V::tiltSensitivity(), c.expected);
  }
}

TEST_F(VornKeysTest, AnUnknownStoredModeOrCategoryReadsAsTheFirst) {
  // Differs from a real mode name only in the case of its first letter, so names must match
  // exactly.
  Prefs::SetString("CurrentGameMode", "chapter2");
  EXPECT_EQ(V::gameMode(), GameMode::Chapter1);
  Prefs::SetString("CurrentCarCategory", "Vehicle_Cat_9");
  EXPECT_EQ(V::GetCurrentVehicleCategoryInt(), VehicleCategory::Vehicle_Cat_1);
  // A known name comes last to show that the first category is a fallback and not a constant
  // answer.
  V::CurrentCarCategory("Vehicle_Cat_4");
  EXPECT_EQ(V::GetCurrentVehicleCategoryInt(), VehicleCategory::Vehicle_Cat_4);
}

TEST_F(VornKeysTest, GameModePlayedIsOneKeyPerMode) {
  V::gameMode(GameMode::Chapter3);
  // Selecting the mode saves too, so the count is cleared to leave only the flag's own save.
  store.ResetSaveCount();
  V::IsGameModePlayed(true);
  EXPECT_EQ(store.SaveCount(), 1);
  EXPECT_EQ(Prefs::GetInt("IsGameModePlayedChapter3", -1), 1);
  EXPECT_TRUE(V::IsGameModePlayed());
  // The call has no mode argument and answers for the current one, so the loop switches modes to
  // look at the other flags. Switching must not mark a mode as played.
  for (GameMode other : {GameMode::Chapter1, GameMode::Chapter2, GameMode::FREE_DRIVE}) {
    V::gameMode(other);
    EXPECT_FALSE(V::IsGameModePlayed()) << ToString(other);
  }
}

TEST_F(VornKeysTest, FreeDriveUnlockCounterFollowsTheCountUntilWritten) {
  // No counter is stored yet, so it reads as the count, 12. Once 4 has been written the link is
  // cut, and raising the count to 20 no longer shows in the counter.
  V::FreeDriveUnlockVideoCount(12);
  EXPECT_EQ(V::FreeDriveUnlockVideoCounter(), 12);
  V::FreeDriveUnlockVideoCounter(4);
  V::FreeDriveUnlockVideoCount(20);
  EXPECT_EQ(V::FreeDriveUnlockVideoCounter(), 4);
}

TEST_F(VornKeysTest, CoinsEarnedIsNeverStoredNegative) {
  V::CoinsEarned(-50);
  // The fallback of -1 tells a stored 0 from a key that was not written. The clamped write still
  // saves.
  EXPECT_EQ(Prefs::GetInt("CoinsEarned", -1), 0);
  EXPECT_EQ(store.SaveCount(), 1);
}

TEST_F(VornKeysTest, RewardVideoCoinsFallBackWhenStoredEmpty) {
  // An empty list is accepted by the setter but counts as no setting when read, so the three
  // default amounts come back.
  V::RewardVideo_Coins({});
  EXPECT_EQ(V::RewardVideo_Coins(), (Ints{100, 200, 300}));
  // Written as raw text because the setter can only store a well-formed list.
  Prefs::SetString("RewardVideo_Coins", "AQEA");  // corrupt reads as empty too
  EXPECT_EQ(V::RewardVideo_Coins(), (Ints{100, 200, 300}));
}

TEST_F(VornKeysTest, SettersWithOnlyALogLine) {
  // This setter has no key behind it: the store stays empty, nothing is saved, and the log line is
  // its only visible effect.
  V::storePreviousScene("Garage");
  EXPECT_EQ(store.Values().size(), 0u);
  EXPECT_EQ(store.SaveCount(), 0);
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "StorePreviousScene Garage"));

  // This one does store and save, as its table row shows, and the log line comes on top of that.
  V::totalXPCount(12);
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "XP Cheat 12"));
}

}  // namespace
}  // namespace game::testing
