/*
 * Tests the parts of the game constants facade that do more than pass one key through: filing the
 * current car by category, coin and reward sums, medal times, chapter names, the static fields
 * handed between screens, and device facts. Inputs are arranged through raw preferences, array
 * preferences, the state hooks or the engine's device settings, and results are checked together
 * with stored keys, save counts and log lines. Several helpers ask other systems through optional
 * hooks, so they are tried both with a hook installed and without one.
 */
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"
#include "tests/state/StateFixture.h"

namespace game::testing {
namespace {

using engine::Prefs;
using V = VornGameConstants;

class VornHelpersTest : public StateTest {
 protected:
  // A car catalogue with a few cars by name and category number.
  void InstallCatalogue(std::map<std::string, int> categories) {
    // The map is captured by copy because the hook outlives this call. An unknown name answers 0,
    // the same as a car in the first category.
    StateHooks::Get().carCategoryByName = [categories](const std::string& name) {
      auto it = categories.find(name);
      return it == categories.end() ? 0 : it->second;
    };
    // Unlike the hook above, this one separates the two cases: an unknown name gives false and a
    // car of category 0 gives true.
    StateHooks::Get().firstCategoryListHoldsCar = [categories](const std::string& name) {
      auto it = categories.find(name);
      return it != categories.end() && it->second == 0;
    };
  }
};

TEST_F(VornHelpersTest, CarsWithoutADefaultReadEmptyBeforeTheirFirstWrite) {
  // The facade names default cars for these, but their text reads go through the wrapper.
  EXPECT_EQ(V::CurrentCar(), "");
  EXPECT_EQ(V::CurrentValidCar(), "");
  EXPECT_EQ(V::CurrentValidBus(), "");
}

TEST_F(VornHelpersTest, WritingTheCurrentCarWithoutACatalogueOnlyStoresIt) {
  V::CurrentCar("hm_hbk_003");
  EXPECT_EQ(store.SaveCount(), 1);
  EXPECT_EQ(V::CurrentCar(), "hm_hbk_003");
  // The getters would return a default in any case, so HasKey is what proves that nothing more was
  // written.
  EXPECT_FALSE(Prefs::HasKey("CurrentValidCar"));
  EXPECT_FALSE(Prefs::HasKey("CurrentValidBus"));
  EXPECT_FALSE(Prefs::HasKey("CurrentCarCategory"));
}

TEST_F(VornHelpersTest, WritingTheCurrentCarFilesItByCategory) {
  // Category numbers start at 0 and the stored names at 1, so category 2 becomes Vehicle_Cat_3.
  // Category 0 is filed as the valid bus and category 2 as the valid car, each leaving the other
  // key alone.
  InstallCatalogue({{"ts_bus_017", 0}, {"hm_hbk_003", 2}});

  V::CurrentCar("hm_hbk_003");
  EXPECT_EQ(V::CurrentValidCar(), "hm_hbk_003");
  EXPECT_EQ(V::CurrentValidBus(), "");
  EXPECT_EQ(V::CurrentCarCategory(), "Vehicle_Cat_3");
  EXPECT_EQ(store.SaveCount(), 3);  // the car, the valid car, the category

  // An unknown name counts as category 0.
  V::CurrentCar("nope");
  EXPECT_EQ(V::CurrentValidBus(), "nope");
  EXPECT_EQ(V::CurrentCarCategory(), "Vehicle_Cat_1");
}

TEST_F(VornHelpersTest, AnOpenGarageTakesTheCarAndTheCategoryStays) {
  InstallCatalogue({{"hm_hbk_003", 2}});
  std::vector<std::string> selected;
  // Installing this hook is what makes the garage count as open. The car still becomes the valid
  // car, but its category is not stored, although the catalogue knows it. Collecting the names in
  // a list also shows that the hook is called just once.
  StateHooks::Get().garageVehicleSelected = [&](const std::string& n) { selected.push_back(n); };

  V::CurrentCar("hm_hbk_003");
  EXPECT_EQ(selected, (std::vector<std::string>{"hm_hbk_003"}));
  EXPECT_EQ(V::CurrentValidCar(), "hm_hbk_003");
  EXPECT_FALSE(Prefs::HasKey("CurrentCarCategory"));
}

TEST_F(VornHelpersTest, GarageOpensOnTheCurrentCarsCategory) {
  EXPECT_EQ(V::GetCarCategoryForGarage(), "Vehicle_Cat_1");  // no catalogue: logged fallback
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

  InstallCatalogue({{"ts_bus_017", 0}, {"hm_hbk_003", 5}});
  // A raw write, because the facade's setter would also store the category. This way the answer
  // has to come from the catalogue lookup.
  Prefs::SetString("CurrentCar", "hm_hbk_003");
  EXPECT_EQ(V::GetCarCategoryForGarage(), "Vehicle_Cat_6");
  Prefs::SetString("CurrentCar", "ts_bus_017");
  EXPECT_EQ(V::GetCarCategoryForGarage(), "Vehicle_Cat_1");
  // For this name the installed hooks answer 0 and false, and the garage still opens on the first
  // category.
  Prefs::SetString("CurrentCar", "unknown");
  EXPECT_EQ(V::GetCarCategoryForGarage(), "Vehicle_Cat_1");
}

TEST_F(VornHelpersTest, FreeDriveCoinValueIsAMultipleOfFiveInItsRange) {
  struct Case {
    int min, max;
    std::set<int> allowed;
  };
  // The sets fit a draw that leaves out the maximum and is then rounded down to a multiple of
  // five. From 12 to 14 the draw is 12 or 13 and both become 10, which is below the minimum. From
  // 10 to 100 the highest draw, 99, becomes 95, so 100 is not allowed.
  const std::vector<Case> cases = {
      {10, 11, {10}},
      {12, 14, {10}},
      {10, 100, {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95}},
  };
  // The fixed seed makes the draws repeatable. The loop proves that 200 values per range stay
  // inside the allowed set, not that each allowed value turns up.
  engine::Random::InitState(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.min);
    V::Min_FreeDrive_Coin_Value(c.min);
    V::Max_FreeDrive_Coin_Value(c.max);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(c.allowed.count(V::Random_freedrive_coin_value()));
  }
}

TEST_F(VornHelpersTest, GameplaysBucketLabels) {
  // Each bucket includes its upper end: 10 is still labelled 10 and 11 moves on to 20. Zero falls
  // in the first bucket, and counts above 60 share the last label.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "10"},  {10, "10"}, {11, "20"}, {20, "20"},  {21, "30"},  {35, "40"},
      {50, "50"}, {51, "60"}, {60, "60"}, {61, "61+"}, {500, "61+"}};
  for (const auto& [count, label] : cases) {
    V::GamePlayCounter(count);
    EXPECT_EQ(V::GetGameplays(), label) << count;
  }
}

TEST_F(VornHelpersTest, SpendingLowersEarnedCoinsNotBelowZero) {
  struct Case {
    int earned, spend, stored;
    std::string label;
  };
  // The label depends on whether there were earned coins before the spend, not on whether they
  // covered it. With 300 earned and 500 spent, the label is EARNED and the remainder of -200 is
  // stored as 0.
  const std::vector<Case> cases = {
      {300, 500, 0, "EARNED"},
      {0, 500, 0, "BOUGHT"},
      {800, 500, 300, "EARNED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earned);
    Prefs::SetInt("CoinsEarned", c.earned);
    // Resetting here limits the count to the call under test. One save is expected even in the row
    // where the stored value stays 0.
    store.ResetSaveCount();
    EXPECT_EQ(V::IsCoinsBought(c.spend), c.label);
    EXPECT_EQ(Prefs::GetInt("CoinsEarned", -1), c.stored);
    EXPECT_EQ(store.SaveCount(), 1);
  }
}

TEST_F(VornHelpersTest, DefaultChapterPricesAndXP) {
  struct Case {
    GameMode mode;
    int coins, xp;
  };
  // The values 9 and -1 lie outside the modes, which run from 0 to 8, and must give zero instead
  // of indexing past the tables. The trace line passes them to ToString too, so that function has
  // to accept them as well.
  const std::vector<Case> cases = {
      {GameMode::Chapter1, 0, 0},          {GameMode::Chapter2, 5000, 3},
      {GameMode::Chapter3, 10000, 5},      {GameMode::Chapter4, 15000, 8},
      {GameMode::Chapter5, 20000, 10},     {GameMode::Chapter6, 30000, 12},
      {GameMode::Chapter7, 45000, 15},     {GameMode::Chapter8, 60000, 17},
      {GameMode::FREE_DRIVE, 100000, 100}, {static_cast<GameMode>(9), 0, 0},
      {static_cast<GameMode>(-1), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.mode));
    EXPECT_EQ(V::GetDefaultChapterCoins(c.mode), c.coins);
    EXPECT_EQ(V::GetDefaultChapterXP(c.mode), c.xp);
  }
}

TEST_F(VornHelpersTest, MedalTimesAndLevelRewardsComeFromTheLevelTables) {
  // Levels count from 1 and table cells from 0, so level 2 reads the second cell, 55.
  ArrayPrefs::SetIntArray("Chapter1Gold", {40, 55, 70});
  ArrayPrefs::SetIntArray("Chapter2Silver", {90});
  EXPECT_EQ(V::GetMedalTime(GameMode::Chapter1, MedalType::Gold, 2), 55);
  EXPECT_EQ(V::GetMedalTime(GameMode::Chapter2, MedalType::Silver, 1), 90);

  V::gameMode(GameMode::Chapter2);
  ArrayPrefs::SetIntArray("Chapter2_star_1", {10, 11});
  ArrayPrefs::SetIntArray("Chapter2_star_2", {20, 21});
  ArrayPrefs::SetIntArray("Chapter2_star_3", {30, 31});
  ArrayPrefs::SetIntArray("Chapter2_bonus", {5, 6});
  // The reward adds one cell from each of four tables, all named after the current mode. For level
  // 2 that makes 69.
  EXPECT_EQ(V::GetPotentialLevelReward(2), 11 + 21 + 31 + 6);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  // A settings file may hold any cell; the sum saturates instead of overflowing.
  const int32_t max = std::numeric_limits<int32_t>::max();
  const int32_t min = std::numeric_limits<int32_t>::min();
  for (const char* part : {"_star_1", "_star_3", "_bonus"}) {
    ArrayPrefs::SetIntArray(std::string("Chapter2") + part, {max, min});
  }
  ArrayPrefs::SetIntArray("Chapter2_star_2", {1, -1});
  // Level 1 adds three times the largest value plus 1, and level 2 three times the smallest plus
  // -1. A plain 32-bit sum would overflow, which is undefined for signed integers, so the limit
  // has to be applied while adding or on a wider type.
  EXPECT_EQ(V::GetPotentialLevelReward(1), max);
  EXPECT_EQ(V::GetPotentialLevelReward(2), min);
}

TEST_F(VornHelpersTest, AShortOrMissingLevelTableReadsZeroInsteadOfPastItsEnd) {
  // With one cell stored, level 2 asks for the cell just past the end and level 0 for the one
  // before the start. Chapter3 has no bronze table at all.
  ArrayPrefs::SetIntArray("Chapter1Gold", {40});
  EXPECT_EQ(V::GetMedalTime(GameMode::Chapter1, MedalType::Gold, 2), 0);
  EXPECT_EQ(V::GetMedalTime(GameMode::Chapter1, MedalType::Gold, 0), 0);
  EXPECT_EQ(V::GetMedalTime(GameMode::Chapter3, MedalType::Bronze, 1), 0);

  ArrayPrefs::SetIntArray("Chapter1_star_1", {10});
  EXPECT_EQ(V::GetPotentialLevelReward(1), 10);  // the other three tables are missing
  // A lower bound, since the three missing tables must each be reported and the medal reads above
  // may log errors too.
  EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(VornHelpersTest, ChapterUnlockPopupStatusIsPerMode) {
  // The stored 2 shows that this status is an integer and not a flag, despite the name of its
  // getter. The score manager's function of the same name uses a different key.
  V::SetChapterUnlockPopupStatus(GameMode::Chapter5, 2);
  EXPECT_EQ(store.SaveCount(), 1);
  EXPECT_EQ(Prefs::GetInt("ChapterUnlockGameOverPopup_Chapter5", -1), 2);
  EXPECT_EQ(V::IsChapterUnlockPopupShown(GameMode::Chapter5), 2);
  EXPECT_EQ(V::IsChapterUnlockPopupShown(GameMode::Chapter6), 0);
}

TEST_F(VornHelpersTest, InterimGarageOrderFallsBackToTheBuiltInOrder) {
  // Without a stored order the built-in one applies. It has 20 entries, so index 19 is the last
  // valid one and index 20 reads as 0.
  EXPECT_EQ(V::GetInterimScreenGarageOrder(0), 2);
  EXPECT_EQ(V::GetInterimScreenGarageOrder(19), 21);
  EXPECT_EQ(V::GetInterimScreenGarageOrder(20), 0);  // past the end: logged
  // Called with a list, this writes the order in spite of its name, and the stored list then
  // replaces the built-in one as a whole.
  V::GetintermScreenGarageCarOrder({9, 8});
  EXPECT_EQ(V::GetInterimScreenGarageOrder(1), 8);
  // Storing an empty list counts as having no order, so index 1 gives the built-in 3 again.
  V::GetintermScreenGarageCarOrder({});
  EXPECT_EQ(V::GetInterimScreenGarageOrder(1), 3);
}

TEST_F(VornHelpersTest, ChapterNamesAndNumbers) {
  // Names are looked up by a zero-based index, so index 6 is the seventh chapter. An index on
  // either side of the range gives empty text.
  EXPECT_EQ(V::GetChapterName(0), "City Drive");
  EXPECT_EQ(V::GetChapterName(6), "Prisoner's Drive");
  EXPECT_EQ(V::GetChapterName(8), "Free Drive");
  EXPECT_EQ(V::GetChapterName(-1), "");
  EXPECT_EQ(V::GetChapterName(9), "");
  EXPECT_EQ(V::GetModeNameString(3), "Chapter4");
  EXPECT_EQ(V::GetModeNameString(8), "FREE_DRIVE");
  EXPECT_EQ(V::GetGameMode(8), GameMode::FREE_DRIVE);
  // The index starts at 0 and the category names at 1, hence 7 for Vehicle_Cat_8 here and 2 for
  // Vehicle_Cat_3 below.
  EXPECT_EQ(V::GetVehicleCategoryByIndex(7), VehicleCategory::Vehicle_Cat_8);
  EXPECT_EQ(V::GetEnumIndex(VehicleCategory::Vehicle_Cat_3), 2);

  V::gameMode(GameMode::Chapter4);
  // The level is kept as text and goes into the formatted string unchanged.
  V::lastUnlockedLevel("7");
  EXPECT_EQ(V::GetCurrentChapterName(), "Crazy Bus Drive");
  EXPECT_EQ(V::GetCurrentChapterFormattedString(), "Chapter Crazy Bus Drive:7");
  EXPECT_EQ(V::GetCurrentChapterNum(), 3);
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "Game mode Chapter4"));
}

TEST_F(VornHelpersTest, SmallDerivedValues) {
  // The timer is stored in seconds and defaults to 120. The 90 written next must give 1.5 minutes,
  // which an integer division would cut to 1.
  EXPECT_EQ(V::Pause_Interstital_Timer_Minutes(), 2.0f);
  V::Pause_Interstitial_Timer(90);
  EXPECT_EQ(V::Pause_Interstital_Timer_Minutes(), 1.5f);

  V::rewardCoins = 120;
  V::levelBonusCoins = 30;
  EXPECT_EQ(V::totallevelCoinsEarned(), 150);

  EXPECT_FALSE(V::CheatModeEnabled());
  EXPECT_EQ(V::MaxLevelsInChapter(), 10);
  EXPECT_EQ(V::GetDoubleCoinAmount(75), 150);
  EXPECT_EQ(V::OfflineGarageJsonFileName(), "car_data_wqe_android_1_0");
}

// The test above leaves 120 and 30 in these statics, so when both run in one process this one
// holds only if the fields are put back between tests.
TEST_F(VornHelpersTest, HandOverFieldsStartAtZero) {
  EXPECT_EQ(V::rewardCoins, 0);
  EXPECT_EQ(V::levelBonusCoins, 0);
  EXPECT_EQ(V::totallevelCoinsEarned(), 0);
}

// One hand-over field: whether it holds its initial value, and a change away from it.
struct HandOverField {
  // Only the pointer is kept, so the text must outlive the record. The table below passes string
  // literals.
  const char* name;
  std::function<bool()> atInitial;
  std::function<void()> change;
};

// The field is captured by reference so that both functions act on the live static, while the two
// values are copied because the parameters end with this call. T is deduced from three arguments
// that must agree exactly, which is why the table spells out std::string and float literals.
template <typename T>
HandOverField Field(const char* name, T& field, T initial, T other) {
  return {name, [&field, initial] { return field == initial; }, [&field, other] { field = other; }};
}

TEST_F(VornHelpersTest, HandOverFieldsStartAtTheirInitialValuesAndResetRestoresThem) {
  const HandOverField fields[] = {
      Field("currentLevelNumber", V::currentLevelNumber, 1, 7),
      Field("nextLevelNumber", V::nextLevelNumber, 1, 8),
      Field("currentLevelNo", V::currentLevelNo, 0, 4),
      Field("reasonForLosing", V::reasonForLosing, ReasonGameLose::Damage,
            ReasonGameLose::TimeOver),
      Field("XPMultiplier", V::XPMultiplier, 0.1f, 0.5f),
      Field("XPEarned", V::XPEarned, 0.0f, 3.0f),
      Field("chapterUnlockedName", V::chapterUnlockedName, std::string(), std::string("Police")),
      Field("chapterUnlockedNum", V::chapterUnlockedNum, 1, 8),
      Field("levelPlayFrom", V::levelPlayFrom, std::string(), std::string("Pause")),
      Field("rewardsystemClickedFrom", V::rewardsystemClickedFrom, std::string("Interim Screen"),
            std::string("Game Over")),
      Field("didWinLevel", V::didWinLevel, false, true),
      Field("GarageFromLevelEnd", V::GarageFromLevelEnd, false, true),
      Field("isWatchVideoForFreeFuel", V::isWatchVideoForFreeFuel, false, true),
      Field("ScreenRes", V::ScreenRes, engine::Vec2(0.0f, 0.0f), engine::Vec2(1920.0f, 1080.0f)),
      Field("adFreeVideoSource", V::adFreeVideoSource,
            AdFreeVideoSource::interimscreen_adfree_video,
            AdFreeVideoSource::gameoverscreen_adfree_video),
      Field("_storepreference", V::_storepreference, StorePreference::CAR, StorePreference::COINS),
      Field("NoOFAdsWatchedPerLevel", V::NoOFAdsWatchedPerLevel, 0.0f, 2.0f),
  };
  for (const auto& f : fields) EXPECT_TRUE(f.atInitial()) << f.name << " at start";
  for (const auto& f : fields) f.change();
  // Guards the table itself: if a row's second value equalled its initial one, the last loop would
  // pass without any reset.
  for (const auto& f : fields) EXPECT_FALSE(f.atInitial()) << f.name << " was changed";
  // One reset has to restore the whole table, so a static that it leaves out is reported by name
  // in the loop below.
  V::ResetStatics();
  for (const auto& f : fields) EXPECT_TRUE(f.atInitial()) << f.name << " after ResetStatics";
}

TEST_F(VornHelpersTest, DeviceFacts) {
  struct Memory {
    int mb;
    bool lowRes;
  };
  // The limit is inclusive: 1024 MB still counts as low and 1025 does not.
  for (auto [mb, lowRes] : {Memory{512, true}, Memory{1024, true}, Memory{1025, false}}) {
    engine::Device::SetSystemMemoryMB(mb);
    EXPECT_EQ(V::UseLowRes(), lowRes) << mb;
  }

  using engine::NetworkReachability;
  engine::Device::SetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(V::IsInternetAvailable());
  engine::Device::SetReachability(NetworkReachability::ViaCarrierData);
  EXPECT_TRUE(V::IsInternetAvailable());
  engine::Device::SetReachability(NetworkReachability::ViaLocalAreaNetwork);
  EXPECT_TRUE(V::IsInternetAvailable());

  V::VibrateDevice(0.5f);
  EXPECT_EQ(engine::Device::VibrationCount(), 1);
}

TEST_F(VornHelpersTest, ApplicationVersionIsTheVersionTextAsANumber) {
  // The leading number is taken and the rest dropped, so 1.2.3 reads as 1.2 without an error. Text
  // with no leading number gives 0 and one logged error.
  const std::vector<std::pair<std::string, float>> cases = {
      {"1.0", 1.0f}, {"2.5", 2.5f}, {"1.25", 1.25f}, {"3", 3.0f}, {"1.2.3", 1.2f}, {"abc", 0.0f}};
  for (const auto& [text, version] : cases) {
    engine::Device::SetApplicationVersion(text);
    EXPECT_EQ(V::ApplicationVersion(), version) << text;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // only "abc"
}

TEST_F(VornHelpersTest, NoInternetPopupGoesToTheToastsWhenPresent) {
  V::ShowNoInternetPopup();  // no toasts: nothing happens
  std::vector<std::string> shown;
  StateHooks::Get().showAlertToast = [&](const std::string& t, const std::string& m,
                                         const std::string& b) {
    shown = {t, m, b};
  };
  // The three texts are kept in the order in which the hook receives them, so a swapped title and
  // message would fail here.
  V::ShowNoInternetPopup();
  EXPECT_EQ(shown, (std::vector<std::string>{"NO INTERNET CONNECTION.",
                                             "YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.",
                                             "OK"}));
}

// These texts are parts of stored keys, so changing a single character would make existing values
// read as unset. The underscores are deliberately uneven: the stars part starts with one because
// the mode name goes in front of it, as in Chapter4_levelstars_6.
TEST_F(VornHelpersTest, KeyPrefixes) {
  EXPECT_EQ(V::KEY_ISLEVELUNLOCKED, "islevelunlocked_Level_");
  EXPECT_EQ(V::KEY_LEVELSCORE, "levelscore_");
  EXPECT_EQ(V::KEY_LEVELSTARS, "_levelstars_");
  EXPECT_EQ(V::KEY_LEVELCHECK, "levelcheck_");
  EXPECT_EQ(V::KEY_COINBALANCE, "coinbalance");
  EXPECT_EQ(V::KEY_ISCARUNLOCKED, "CarIsUnlock_");
  EXPECT_EQ(V::KEY_CAR_FUEL, "CarFuel_");
  EXPECT_EQ(V::KEY_LEVELRETRYCOUNT, "levelretrycount_");
  EXPECT_EQ(V::KEY_ISCHAPTERUNLOCKED, "ischapterunlocked_");
  EXPECT_EQ(V::KEY_CHAPTERUNLOCKCOINS, "unlock_chapter_coins_");
  EXPECT_EQ(V::KEY_CHAPTERUNLOCKXP, "unlock_chapter_XP_");
  EXPECT_EQ(V::KEY_CHAPTERUNLOCKPOPUPSHOWN, "unlock_chapterpopup_shown");
  EXPECT_EQ(V::KEY_DOUBLECOINVIDEOCOUNT, "doublecoinvideocount_");
}

}  // namespace
}  // namespace game::testing
