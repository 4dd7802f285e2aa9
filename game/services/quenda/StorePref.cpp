/*
 * Reads and writes the ad kit's settings through engine::Prefs and holds the one KitConfig of the
 * process. The typed accessors are thin: getters go through IntText or FlagText, which build on
 * Text, Trim and the parsers, and setters write the same spelling those readers expect. A few
 * switches are integer entries instead, read and written with GetInt and SetInt, so a getter and
 * its setter have to change together. Nothing is cached here, so a changed entry shows at the next
 * read.
 */
#include "game/services/quenda/StorePref.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/services/quenda/KitConfig.h"

namespace game::Quenda {
namespace {

using engine::Prefs;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Strips at most one leading sign and reports it: "-7" gives "7" with negative set, while "+-7"
// gives "-7", which the parsers then refuse. The result points into the caller's characters and is
// valid only as long as they are.
std::string_view Unsigned(std::string_view text, bool& negative) {
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  return text;
}

// FlagText compares with exactly "true", so the spelling written here must not change on its own.
void SetFlag(const char* key, bool value) { Prefs::SetString(key, value ? "true" : "false"); }
void SetNumber(const char* key, int value) { Prefs::SetString(key, std::to_string(value)); }

KitConfig& MutableKitConfig() {
  // Built on first use, so it can be asked for during static initialisation. Set assigns into this
  // same object, so a reference obtained earlier from Get sees the new values.
  static KitConfig config;
  return config;
}

}  // namespace

const KitConfig& KitConfig::Get() { return MutableKitConfig(); }
void KitConfig::Set(KitConfig config) { MutableKitConfig() = std::move(config); }

std::string StorePref::Trim(std::string_view text) {
  // The unsigned char matters: std::isspace is undefined for the negative values a plain char can
  // have.
  const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && space(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

std::optional<int> StorePref::ParseInt(std::string_view text) {
  bool negative = false;
  std::string_view digits = Unsigned(text, negative);
  // A digit must follow the optional sign, because from_chars would itself accept a second minus.
  if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front()))) {
    return std::nullopt;
  }
  // Parsed with its sign so that the most negative value fits.
  std::string signedText = negative ? "-" : "";
  signedText.append(digits);
  int value = 0;
  const char* end = signedText.data() + signedText.size();
  const auto [ptr, ec] = std::from_chars(signedText.data(), end, value);
  // Both tests are needed: "3000000000" sets ec because it overflows, while "12px" parses as 12
  // and is caught only because ptr stops before the end.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<float> StorePref::ParseFloat(std::string_view text) {
  bool negative = false;
  std::string_view digits = Unsigned(text, negative);
  // from_chars also reads "inf", "nan" and a second sign, none of which is a decimal number.
  if (digits.empty() ||
      !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.')) {
    return std::nullopt;
  }
  float value = 0.0f;
  const char* end = digits.data() + digits.size();
  // The general format also takes exponents, so "1e3" reads as 1000, and a leading point is
  // allowed, so "-.5" reads as -0.5.
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return negative ? -value : value;
}

std::string StorePref::Text(const std::string& key, const std::string& fallback) {
  return Prefs::GetString(key, fallback);
}

std::string StorePref::TrimmedText(const std::string& key, const std::string& fallback) {
  return Trim(Text(key, fallback));
}

int StorePref::IntText(const std::string& key, int fallback) {
  if (!Prefs::HasKey(key)) return fallback;
  return ParseInt(TrimmedText(key)).value_or(fallback);
}

float StorePref::FloatText(const std::string& key, float fallback) {
  if (!Prefs::HasKey(key)) return fallback;
  return ParseFloat(TrimmedText(key)).value_or(fallback);
}

bool StorePref::FlagText(const std::string& key, bool trim, const std::string& fallback) {
  const std::string text = Text(key, fallback);
  // The fallback stands in only for a missing entry. Other text, such as "yes" or "TRUE", reads as
  // false even where the fallback is "true".
  return (trim ? Trim(text) : text) == "true";
}

const std::vector<std::string>& StorePref::KitKeys() {
  // The list is kept by hand, so a new fixed key has to be added here as well as in the header.
  static const std::vector<std::string> keys = {
      kPlayed,           kLevelAds,        kCurrentLevel,
      kEvaInter,         kTimeShowAdsAll,  kDisableBannerAds,
      kIsSmartBanner,    kBannerPosition,  kDebug,
      kIsOnSoft,         kIgnoreAdsEditor, kIgnoreDefaultConfig,
      kRiskAds,          kClearCache,      kTotalToDefaultAds,
      kDefaultAdsUrl,    kIpApiUrl,        kIpLabel,
      kMaxSdkKey,        kMaxBannerId,     kMaxInterId,
      kMaxRewardId,      kMaxOpenId,       kTestAds,
      kMaxIdfa,          kMaxDebug,        kMaxOpenAdsState,
      kMaxOpenAdsEnable, kMetrickaId,      kTestCrash,
      kLoadingTime,      kXPlatform,       kTimeDelayShowBanner,
      kAnalyticsAds,     kDftAdsHighLvCfg, kDftAdsCfg,
      kTimeDelayAdmob,   kTimeRetryAds,    kAdsPluginKey,
      kGaSdkId};
  return keys;
}

int StorePref::Played() { return IntText(kPlayed, 0); }
void StorePref::Played(int value) { SetNumber(kPlayed, value); }
int StorePref::LevelShowAds() { return IntText(kLevelAds, 0); }
void StorePref::LevelShowAds(int value) { SetNumber(kLevelAds, value); }
int StorePref::CurrentLevel() { return IntText(kCurrentLevel, 0); }
void StorePref::CurrentLevel(int value) { SetNumber(kCurrentLevel, value); }

bool StorePref::EventInterAccepts(const std::string& eventName) {
  const std::string value = TrimmedText(kEvaInter, "all");
  // An empty setting, an unnamed placement and the exact word "all" each let the ad through.
  if (value.empty() || eventName.empty() || value == "all") return true;
  // This is a substring search that ignores case, not a comparison of list items: with the setting
  // "win,lose" the name "WIN" passes, and so does "in".
  if (Lower(value).find(Lower(eventName)) != std::string::npos) return true;
  engine::Log::Warning("AdsManager disable show Inter ads - eventName: {} - loc: {}", eventName,
                       value);
  return false;
}

void StorePref::SetEventInterAccepts(const std::optional<std::string>& value) {
  // No value leaves the stored entry untouched, whereas an empty string is written and then
  // accepts every placement.
  if (value) Prefs::SetString(kEvaInter, *value);
}

int StorePref::TimeShowAds() { return IntText(kTimeShowAdsAll, 10); }
void StorePref::TimeShowAds(int value) { SetNumber(kTimeShowAdsAll, value); }
// With no entry stored, banners count as disabled; they are enabled only by text other than
// "true".
bool StorePref::DisableBannerAds() { return FlagText(kDisableBannerAds, true, "true"); }
void StorePref::DisableBannerAds(bool value) { SetFlag(kDisableBannerAds, value); }
// Read without trimming, so "true" with a space beside it counts as false.
bool StorePref::IsSmartBanner() { return FlagText(kIsSmartBanner, false); }
void StorePref::IsSmartBanner(bool value) { SetFlag(kIsSmartBanner, value); }
int StorePref::BanerPosition() { return IntText(kBannerPosition, 0); }
bool StorePref::IsDebug() { return FlagText(kDebug, true); }
void StorePref::IsDebug(bool value) { SetFlag(kDebug, value); }
bool StorePref::IsOnSoft() { return Prefs::GetInt(kIsOnSoft, 0) == 1; }
void StorePref::IsOnSoft(bool value) { Prefs::SetInt(kIsOnSoft, value ? 1 : 0); }
bool StorePref::IsIgnoreAdsEditor() { return Prefs::GetInt(kIgnoreAdsEditor, 0) == 1; }
void StorePref::IsIgnoreAdsEditor(bool value) { Prefs::SetInt(kIgnoreAdsEditor, value ? 1 : 0); }
// Goes through IntText, so " 1 " and "+1" also switch it on, while "true" does not parse and gives
// 0.
bool StorePref::IsIgnoreDefaultConfig() { return IntText(kIgnoreDefaultConfig, 0) == 1; }
void StorePref::IsIgnoreDefaultConfig(bool value) {
  Prefs::SetString(kIgnoreDefaultConfig, value ? "1" : "0");
}

bool StorePref::CanShowRiskAds() {
  if (!Prefs::HasKey(kRiskAds)) return false;
  const std::optional<int> need = ParseInt(TrimmedText(kRiskAds));
  // The entry is the number of launches required: with "3" stored, two launches give false and
  // three give true. A missing or unreadable entry refuses.
  return need && Played() >= *need;
}

int StorePref::TimeDelayShowBannerAds() { return IntText(kTimeDelayShowBanner, 10); }
void StorePref::TimeDelayShowBannerAds(int value) { SetNumber(kTimeDelayShowBanner, value); }

bool StorePref::EnableAnalytics() {
  const std::string text = Text(kAnalyticsAds, "false");
  return !(text.empty() || Lower(Trim(text)) == "true");
}

bool StorePref::DftAdsISHighLevel() { return Lower(TrimmedText(kDftAdsHighLvCfg)) == "true"; }

int StorePref::DftAdsCount() {
  const int count = IntText(kDftAdsCfg, 10);
  // The count is at least 1: stored "0" or "-5" gives 1, and a missing or unreadable entry gives
  // 10.
  return count < 2 ? 1 : count;
}

int StorePref::TimeShowDefineAds(const std::string& network) {
  const std::string key = kTimeShowAdsPrefix + network;
  // The two defaults differ: with no entry, "Admob" gets 10 and other networks 0, but an entry
  // that does not parse gives 10 for whichever network is asked. The name is matched with its case
  // and becomes the end of the key, as in "TIME_SHOW_ADS_Admob".
  if (!Prefs::HasKey(key)) return network == "Admob" ? 10 : 0;
  return ParseInt(TrimmedText(key)).value_or(10);
}

int StorePref::TimeDelayAdmob() { return IntText(kTimeDelayAdmob, 10); }
int StorePref::TimeReloadAds() { return IntText(kTimeRetryAds, 60); }
// An integer marker rather than text; IsDefaultSettingLoaded accepts only the value 1.
void StorePref::SetDefaultSettingLoaded() { Prefs::SetInt(kAdsPluginKey, 1); }
bool StorePref::IsDefaultSettingLoaded() { return Prefs::GetInt(kAdsPluginKey, 0) == 1; }

}  // namespace game::Quenda
