#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::Quenda {

// The ad kit's settings over the game's settings store. Nearly every setting is a text entry, so
// that remote settings (always text) can replace it; the readers trim and parse the text and
// fall back to the setting's default when it does not parse. The kit never saves the store: its
// writes become durable at the store's next save.
class StorePref {
 public:
  // Keys.
  static constexpr const char* kPlayed = "PLAYED";
  static constexpr const char* kLevelAds = "LEVEL_ADS";
  static constexpr const char* kCurrentLevel = "CURRENT_LEVEL";
  static constexpr const char* kEvaInter = "EVA_INTER";
  static constexpr const char* kTimeShowAdsAll = "TIME_SHOW_ADS_ALL";
  static constexpr const char* kDisableBannerAds = "DISABLE_BANNER_ADS";
  static constexpr const char* kIsSmartBanner = "IS_SMART_BANNER";
  static constexpr const char* kBannerPosition = "BANNER_POSITION";
  static constexpr const char* kDebug = "DEBUG";
  static constexpr const char* kIsOnSoft = "IS_ONSOFT";
  static constexpr const char* kIgnoreAdsEditor = "IGNORE_ADS_EDITOR";
  static constexpr const char* kIgnoreDefaultConfig = "IGN_DF_CFG";
  static constexpr const char* kRiskAds = "RIK_ADS";
  static constexpr const char* kClearCache = "CLEAR_CACHE";
  static constexpr const char* kTotalToDefaultAds = "TOTAL_TO_DEFAULT_ADS";
  static constexpr const char* kDefaultAdsUrl = "DEFAULT_ADS_URL";
  static constexpr const char* kIpApiUrl = "IP_API_URL";
  static constexpr const char* kIpLabel = "IP_LABEL";
  static constexpr const char* kMaxSdkKey = "MAX_SDK_KEY";
  static constexpr const char* kMaxBannerId = "MAX_BANNER_ID";
  static constexpr const char* kMaxInterId = "MAX_INTER_ID";
  static constexpr const char* kMaxRewardId = "MAX_REWARD_ID";
  static constexpr const char* kMaxOpenId = "MAX_OPEN_ID";
  static constexpr const char* kTestAds = "TEST_ADS";
  static constexpr const char* kMaxIdfa = "MAX_IDFA";
  static constexpr const char* kMaxDebug = "MAX_DEBUG";
  static constexpr const char* kMaxOpenAdsState = "MAX_OPENADS_STATE";
  static constexpr const char* kMaxOpenAdsEnable = "MAX_OPENADS_ENABLE";
  static constexpr const char* kMetrickaId = "METRICKA_ID";
  static constexpr const char* kTestCrash = "TEST_CRASH";
  static constexpr const char* kLoadingTime = "LOADING_TIME";
  static constexpr const char* kXPlatform = "XPLATFORM";
  static constexpr const char* kTimeDelayShowBanner = "TIME_DELAY_SHOW_BANNER";
  static constexpr const char* kAnalyticsAds = "ANALYTICS_ADS";
  static constexpr const char* kDftAdsHighLvCfg = "DFT_ADS_HIGHLV_CFG";
  static constexpr const char* kDftAdsCfg = "DFT_ADS_CFG";
  static constexpr const char* kTimeShowAdsPrefix = "TIME_SHOW_ADS_";
  static constexpr const char* kTimeDelayAdmob = "TIME_DELAY_ADMOB";
  static constexpr const char* kTimeRetryAds = "TIME_RETRY_ADS";
  static constexpr const char* kAdsPluginKey = "ADS_PLUGIN_KEY";
  static constexpr const char* kGaSdkId = "GA_SDK_ID";

  // The fixed keys of the kit's own settings above (not the per-network "TIME_SHOW_ADS_" keys).
  static const std::vector<std::string>& KitKeys();

  // The launch count.
  static int Played();
  static void Played(int value);
  static int LevelShowAds();
  static void LevelShowAds(int value);
  static int CurrentLevel();
  static void CurrentLevel(int value);
  // Whether interstitials may show for this placement (logs a refusal).
  static bool EventInterAccepts(const std::string& eventName);
  static void SetEventInterAccepts(const std::optional<std::string>& value);
  static int TimeShowAds();
  static void TimeShowAds(int value);
  static bool DisableBannerAds();
  static void DisableBannerAds(bool value);
  static bool IsSmartBanner();
  static void IsSmartBanner(bool value);
  static int BanerPosition();
  static bool IsDebug();
  static void IsDebug(bool value);
  static bool IsOnSoft();
  static void IsOnSoft(bool value);
  static bool IsIgnoreAdsEditor();
  static void IsIgnoreAdsEditor(bool value);
  static bool IsIgnoreDefaultConfig();
  static void IsIgnoreDefaultConfig(bool value);
  static bool CanShowRiskAds();
  static int TimeDelayShowBannerAds();
  static void TimeDelayShowBannerAds(int value);
  static bool EnableAnalytics();
  static bool DftAdsISHighLevel();
  static int DftAdsCount();
  static int TimeShowDefineAds(const std::string& network);
  static int TimeDelayAdmob();
  static int TimeReloadAds();
  static void SetDefaultSettingLoaded();
  static bool IsDefaultSettingLoaded();

  // The readers' encodings, for the kit's other settings.
  // The text entry, or `fallback` when the key holds none.
  static std::string Text(const std::string& key, const std::string& fallback = {});
  // The text trimmed of white space at both ends.
  static std::string TrimmedText(const std::string& key, const std::string& fallback = {});
  // Trimmed text parsed as a decimal 32-bit integer with an optional sign; `fallback` when the
  // key is missing or the text does not parse (empty, a fraction, letters, overflow).
  static int IntText(const std::string& key, int fallback);
  // As IntText, parsed as a decimal number.
  static float FloatText(const std::string& key, float fallback);
  // The text (trimmed first when `trim`) equals "true" exactly.
  static bool FlagText(const std::string& key, bool trim, const std::string& fallback = "false");

  // Parsing helpers shared with the kit's other readers.
  static std::string Trim(std::string_view text);
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace game::Quenda
