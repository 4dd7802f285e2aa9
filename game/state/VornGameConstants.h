#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "game/state/AdFreeVideoSource.h"
#include "game/state/GameEnums.h"

namespace game {

// The game's static face onto its persisted settings. Each key has one property: a getter that
// reads the key with its default and a setter of the same name that writes it and saves the
// store at once (the few setters that do not save say so). Values live only in the settings
// store; the class itself holds fixed prefixes and tables and the hand-over fields between
// scenes. Helpers that need the car catalogue, the garage or the toasts go through StateHooks
// and leave out whatever is absent.
class VornGameConstants {
 public:
  template <typename T>
  using In = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

  // Plain keys, from the table.
#define VORN_KEY(T, layer, name, key, def) \
  static T name();                         \
  static void name(In<T> value);
#include "game/state/VornGameConstantsKeys.inc"
#undef VORN_KEY

  // "CurrentGameMode", stored by name; an unknown name reads as Chapter1.
  static GameMode gameMode();
  static void gameMode(GameMode value);
  // "CurrentCar", empty until first written; a write also runs SetCurrentVehicleCategoryString.
  static std::string CurrentCar();
  static void CurrentCar(const std::string& value);
  // "CoinsEarned"; a negative value is stored as 0.
  static int CoinsEarned();
  static void CoinsEarned(int value);
  // "totalXPCount"; the setter also logs the value.
  static int totalXPCount();
  static void totalXPCount(int value);
  // Float "sensitivity" (default 3) seen as a whole step, truncated toward zero.
  static int tiltSensitivity();
  static void tiltSensitivity(int value);
  // Follows "FreeDriveUnlockVideoCount" until first written.
  static int FreeDriveUnlockVideoCounter();
  static void FreeDriveUnlockVideoCounter(int value);
  // "IsGameModePlayed" + the current mode's name.
  static bool IsGameModePlayed();
  static void IsGameModePlayed(bool value);
  // Does not save: the value reaches the device with the next save of any key.
  static int InterimScreenGarageCarCounter();
  static void InterimScreenGarageCarCounter(int value);
  // Ten zeros until written. Does not save, like InterimScreenGarageCarCounter.
  static std::vector<float> DynamicVersionChapters();
  static void DynamicVersionChapters(const std::vector<float>& value);
  // The built-in {100, 200, 300} while missing or empty.
  static std::vector<int> RewardVideo_Coins();
  static void RewardVideo_Coins(const std::vector<int>& value);
  // 141 x false until written.
  static std::vector<bool> isCarUnlockPopUpShown();
  static void isCarUnlockPopUpShown(const std::vector<bool>& value);
  // 35 x 0 until written.
  static std::vector<int> CarWithinRangePopupShownForCar();
  static void CarWithinRangePopupShownForCar(const std::vector<int>& value);
  // 30 x false until written.
  static std::vector<bool> DayDailyRewardCollected();
  static void DayDailyRewardCollected(const std::vector<bool>& value);
  // Empty until written; read through GetInterimScreenGarageOrder.
  static std::vector<int> GetintermScreenGarageCarOrder();
  static void GetintermScreenGarageCarOrder(const std::vector<int>& value);
  // Stores nothing; only logs the scene name.
  static void storePreviousScene(const std::string& value);

  // Derived values.
  static std::string GetCarCategoryForGarage();
  static float Pause_Interstital_Timer_Minutes();
  static int totallevelCoinsEarned();
  static bool UseLowRes();
  static bool CheatModeEnabled();
  // A multiple of 5 drawn from [Min_FreeDrive_Coin_Value, Max_FreeDrive_Coin_Value).
  static int Random_freedrive_coin_value();

  static VehicleCategory GetCurrentVehicleCategoryInt();
  // Files the car under "CurrentValidCar" or "CurrentValidBus" and, unless the garage is open,
  // makes its category current. Does nothing without the car catalogue.
  static void SetCurrentVehicleCategoryString(const std::string& vehicle);
  static bool IsInternetAvailable();
  // The version text as a number; 0 (logged) when it does not start with one.
  static float ApplicationVersion();
  // Bucket label of GamePlayCounter: "10", "20", ..., "60", "61+".
  static std::string GetGameplays();
  // Lowers "CoinsEarned" by the price paid; "EARNED" when some earned coins were left before.
  static std::string IsCoinsBought(int amt);
  static int GetDefaultChapterCoins(GameMode mode);
  static int GetDefaultChapterXP(GameMode mode);
  // Level `lvl` (from 1) of the mode's medal times; 0 (logged) when the table lacks it.
  static int GetMedalTime(GameMode mode, MedalType m, int lvl);
  // Most coins level `lvlNum` of the current mode can pay: its three star rewards and bonus.
  static int GetPotentialLevelReward(int lvlNum);
  static int IsChapterUnlockPopupShown(GameMode mode);
  static void SetChapterUnlockPopupStatus(GameMode mode, int val);
  static int GetInterimScreenGarageOrder(int order);
  static std::string GetModeNameString(int num);
  static GameMode GetGameMode(int num);
  static VehicleCategory GetVehicleCategoryByIndex(int index);
  static int GetEnumIndex(VehicleCategory category);
  // Display name of chapter `num`; empty (logged) outside the table.
  static std::string GetChapterName(int num);
  static std::string GetCurrentChapterName();
  static std::string GetCurrentChapterFormattedString();
  static int GetCurrentChapterNum();
  static int MaxLevelsInChapter();
  static int GetDoubleCoinAmount(int coinsWon);
  static std::string OfflineGarageJsonFileName();
  static void ShowNoInternetPopup();
  static void VibrateDevice(float time);
  static void ShowActivityView();
  static void HideActivityView();
  // The sink for debug texts of many components: they are dropped.
  static void Log(const std::string& s);

  // Fixed parts of composed keys.
  inline static const std::string KEY_ISLEVELUNLOCKED = "islevelunlocked_Level_";
  inline static const std::string KEY_LEVELSCORE = "levelscore_";
  inline static const std::string KEY_LEVELSTARS = "_levelstars_";
  inline static const std::string KEY_LEVELCHECK = "levelcheck_";
  inline static const std::string KEY_COINBALANCE = "coinbalance";
  inline static const std::string KEY_ISCARUNLOCKED = "CarIsUnlock_";
  inline static const std::string KEY_CAR_FUEL = "CarFuel_";
  inline static const std::string KEY_LEVELRETRYCOUNT = "levelretrycount_";
  inline static const std::string KEY_ISCHAPTERUNLOCKED = "ischapterunlocked_";
  inline static const std::string KEY_CHAPTERUNLOCKCOINS = "unlock_chapter_coins_";
  inline static const std::string KEY_CHAPTERUNLOCKXP = "unlock_chapter_XP_";
  inline static const std::string KEY_CHAPTERUNLOCKPOPUPSHOWN = "unlock_chapterpopup_shown";
  inline static const std::string KEY_DOUBLECOINVIDEOCOUNT = "doublecoinvideocount_";

  // Fixed values.
  inline static const std::string defaultBus = "ts_bus_017";
  inline static const std::string defaultCar = "hm_hbk_003";
  inline static const std::vector<int> defaultVideoRewardCoins = {100, 200, 300};

  // The offline alert every online-only button shows.
  static constexpr const char* kNoInternetTitle = "NO INTERNET CONNECTION.";
  static constexpr const char* kNoInternetMessage =
      "YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.";
  inline static const std::string NoInternetText =
      "NO INTERNET CONNECTION WAS FOUND.\n PLEASE TRY AGAIN LATER.";
  static constexpr int NUM_CHAPTERS = 8;
  static constexpr int NUM_LEVELS_PER_CHAPTERS = 10;
  static constexpr int RashSpeedLimit = 100;
  static constexpr int CheatHitCount = 10;
  // Steering factors by tiltSensitivity step (the default step 3 gives 1.0).
  inline static const std::vector<float> sensitivity = {0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f,
                                                        1.3f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};
  // Free-gift amounts.
  inline static const std::vector<int> Rewards = {500, 750, 1000, 1250, 1500};
  inline static const std::string PNSID = "125";

  // Hand-over fields between scenes.
#define VORN_HANDOVER(T, name, initial) inline static T name = initial;
#include "game/state/VornGameConstantsHandOver.inc"
#undef VORN_HANDOVER

  // Every hand-over field back to its initial value (a fresh run, as tests need it).
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
