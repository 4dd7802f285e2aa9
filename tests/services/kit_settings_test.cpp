// The ad kit's settings readers, the placement filter and the conditional save of remote
// settings, against the settings store of a fresh test world.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/services/quenda/QuendaRemoteConfigPaser.h"
#include "game/services/quenda/StorePref.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::LogLevel;
using engine::Prefs;
using game::Quenda::QuendaRemoteConfigPaser;
using game::Quenda::RemoteBatch;
using game::Quenda::StorePref;

struct ReaderCase {
  const char* what;
  const char* key;
  std::optional<std::string> stored;  // nullopt: the key is missing
  std::function<std::string()> read;
  std::string expected;
};

std::string Str(int v) { return std::to_string(v); }
std::string Str(bool v) { return v ? "true" : "false"; }

TEST(KitSettingsTest, ReadersTrimParseAndFallBackAsEachSettingSays) {
  const std::vector<ReaderCase> cases = {
      {"launch count missing", "PLAYED", std::nullopt, [] { return Str(StorePref::Played()); },
       "0"},
      {"launch count letters", "PLAYED", "abc", [] { return Str(StorePref::Played()); }, "0"},
      {"gap between blanks", "TIME_SHOW_ADS_ALL", " 30 ",
       [] { return Str(StorePref::TimeShowAds()); }, "30"},
      {"gap with a unit", "TIME_SHOW_ADS_ALL", "30s", [] { return Str(StorePref::TimeShowAds()); },
       "10"},
      {"gap a fraction", "TIME_SHOW_ADS_ALL", "3.5", [] { return Str(StorePref::TimeShowAds()); },
       "10"},
      {"gap overflows", "TIME_SHOW_ADS_ALL", "2147483648",
       [] { return Str(StorePref::TimeShowAds()); }, "10"},
      {"gap least int", "TIME_SHOW_ADS_ALL", "-2147483648",
       [] { return Str(StorePref::TimeShowAds()); }, "-2147483648"},
      {"gap plus sign", "TIME_SHOW_ADS_ALL", "+7", [] { return Str(StorePref::TimeShowAds()); },
       "7"},
      {"gap two signs", "TIME_SHOW_ADS_ALL", "+-7", [] { return Str(StorePref::TimeShowAds()); },
       "10"},
      {"gap empty", "TIME_SHOW_ADS_ALL", "", [] { return Str(StorePref::TimeShowAds()); }, "10"},
      {"gap missing", "TIME_SHOW_ADS_ALL", std::nullopt,
       [] { return Str(StorePref::TimeShowAds()); }, "10"},
      {"level gate", "LEVEL_ADS", " 4", [] { return Str(StorePref::LevelShowAds()); }, "4"},
      {"current level", "CURRENT_LEVEL", "x", [] { return Str(StorePref::CurrentLevel()); }, "0"},
      {"banner position", "BANNER_POSITION", "1", [] { return Str(StorePref::BanerPosition()); },
       "1"},
      {"smart banner trailing blank", "IS_SMART_BANNER", "true ",
       [] { return Str(StorePref::IsSmartBanner()); }, "false"},
      {"smart banner exact", "IS_SMART_BANNER", "true",
       [] { return Str(StorePref::IsSmartBanner()); }, "true"},
      {"debug trailing blank", "DEBUG", "true ", [] { return Str(StorePref::IsDebug()); }, "true"},
      {"debug other case", "DEBUG", "True", [] { return Str(StorePref::IsDebug()); }, "false"},
      {"banners off by default", "DISABLE_BANNER_ADS", std::nullopt,
       [] { return Str(StorePref::DisableBannerAds()); }, "true"},
      {"banners flag garbage", "DISABLE_BANNER_ADS", "nope",
       [] { return Str(StorePref::DisableBannerAds()); }, "false"},
      {"banners flag blanks", "DISABLE_BANNER_ADS", " true ",
       [] { return Str(StorePref::DisableBannerAds()); }, "true"},
      {"no default config", "IGN_DF_CFG", " 1 ",
       [] { return Str(StorePref::IsIgnoreDefaultConfig()); }, "true"},
      {"no default config 2", "IGN_DF_CFG", "2",
       [] { return Str(StorePref::IsIgnoreDefaultConfig()); }, "false"},
      {"no default config bad", "IGN_DF_CFG", "yes",
       [] { return Str(StorePref::IsIgnoreDefaultConfig()); }, "false"},
      {"risk ads missing", "RIK_ADS", std::nullopt, [] { return Str(StorePref::CanShowRiskAds()); },
       "false"},
      {"risk ads bad", "RIK_ADS", "x", [] { return Str(StorePref::CanShowRiskAds()); }, "false"},
      {"risk ads met", "RIK_ADS", "0", [] { return Str(StorePref::CanShowRiskAds()); }, "true"},
      {"risk ads not met", "RIK_ADS", "1", [] { return Str(StorePref::CanShowRiskAds()); },
       "false"},
      {"analytics default", "ANALYTICS_ADS", std::nullopt,
       [] { return Str(StorePref::EnableAnalytics()); }, "true"},
      {"analytics empty", "ANALYTICS_ADS", "", [] { return Str(StorePref::EnableAnalytics()); },
       "false"},
      {"analytics TRUE", "ANALYTICS_ADS", " TRUE ",
       [] { return Str(StorePref::EnableAnalytics()); }, "false"},
      {"high level any case", "DFT_ADS_HIGHLV_CFG", " TRUE ",
       [] { return Str(StorePref::DftAdsISHighLevel()); }, "true"},
      {"high level bad", "DFT_ADS_HIGHLV_CFG", "yes",
       [] { return Str(StorePref::DftAdsISHighLevel()); }, "false"},
      {"default count below 2", "DFT_ADS_CFG", "0", [] { return Str(StorePref::DftAdsCount()); },
       "1"},
      {"default count 5", "DFT_ADS_CFG", "5", [] { return Str(StorePref::DftAdsCount()); }, "5"},
      {"default count bad", "DFT_ADS_CFG", "x", [] { return Str(StorePref::DftAdsCount()); }, "10"},
      {"Admob gap missing", "TIME_SHOW_ADS_Admob", std::nullopt,
       [] { return Str(StorePref::TimeShowDefineAds("Admob")); }, "10"},
      {"other gap missing", "TIME_SHOW_ADS_Unity", std::nullopt,
       [] { return Str(StorePref::TimeShowDefineAds("Unity")); }, "0"},
      {"other gap bad", "TIME_SHOW_ADS_Unity", "x",
       [] { return Str(StorePref::TimeShowDefineAds("Unity")); }, "10"},
      {"admob delay", "TIME_DELAY_ADMOB", std::nullopt,
       [] { return Str(StorePref::TimeDelayAdmob()); }, "10"},
      {"retry", "TIME_RETRY_ADS", std::nullopt, [] { return Str(StorePref::TimeReloadAds()); },
       "60"},
      {"banner delay", "TIME_DELAY_SHOW_BANNER", "3",
       [] { return Str(StorePref::TimeDelayShowBannerAds()); }, "3"},
      {"soft as text", "IS_ONSOFT", "1", [] { return Str(StorePref::IsOnSoft()); }, "false"},
      {"editor as text", "IGNORE_ADS_EDITOR", "1",
       [] { return Str(StorePref::IsIgnoreAdsEditor()); }, "false"},
      {"loading time", "LOADING_TIME", " 2.5 ",
       [] { return std::to_string(StorePref::FloatText("LOADING_TIME", 15)); }, "2.500000"},
      {"loading time inf", "LOADING_TIME", "inf",
       [] { return std::to_string(StorePref::FloatText("LOADING_TIME", 15)); }, "15.000000"},
      {"loading time nan", "LOADING_TIME", "nan",
       [] { return std::to_string(StorePref::FloatText("LOADING_TIME", 15)); }, "15.000000"},
      {"loading time two signs", "LOADING_TIME", "--5",
       [] { return std::to_string(StorePref::FloatText("LOADING_TIME", 15)); }, "15.000000"},
      {"loading time negative", "LOADING_TIME", "-0.5",
       [] { return std::to_string(StorePref::FloatText("LOADING_TIME", 15)); }, "-0.500000"},
  };
  for (const ReaderCase& c : cases) {
    testing_support::TestWorld tw;
    if (c.stored) Prefs::SetString(c.key, *c.stored);
    EXPECT_EQ(c.read(), c.expected) << c.what << " (" << c.key << ")";
  }
}

TEST(KitSettingsTest, IntegerEntriesAndTextEntriesDoNotReadAsEachOther) {
  testing_support::TestWorld tw;
  Prefs::SetInt("IS_ONSOFT", 1);
  Prefs::SetInt("PLAYED", 5);
  EXPECT_TRUE(StorePref::IsOnSoft());
  EXPECT_EQ(StorePref::Played(), 0);
  StorePref::Played(7);
  EXPECT_EQ(Prefs::GetString("PLAYED"), "7");
  StorePref::IsIgnoreDefaultConfig(true);
  EXPECT_EQ(Prefs::GetString("IGN_DF_CFG"), "1");
  EXPECT_FALSE(StorePref::IsDefaultSettingLoaded());
  StorePref::SetDefaultSettingLoaded();
  EXPECT_TRUE(StorePref::IsDefaultSettingLoaded());
  StorePref::SetEventInterAccepts(std::nullopt);
  EXPECT_FALSE(Prefs::HasKey("EVA_INTER"));
}

TEST(KitSettingsTest, PlacementFilterIsASubstringTestThatLogsRefusals) {
  struct Case {
    std::optional<std::string> stored;
    std::string event;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "over", true},
      {"all", "anything", true},
      {" all ", "x", true},
      {"", "over", true},
      {"replay", "", true},
      {"ALL", "restart", false},
      {"ALL", "al", true},
      {"over,replay", "over", true},
      {"over,replay", "REPLAY", true},
      {"over,replay", "restart", false},
      {"homescreen", "home", true},
      {"home", "homescreen", false},
  };
  for (const Case& c : cases) {
    testing_support::TestWorld tw;
    engine::LogCapture log;
    if (c.stored) Prefs::SetString("EVA_INTER", *c.stored);
    EXPECT_EQ(StorePref::EventInterAccepts(c.event), c.accepted)
        << "EVA_INTER=" << c.stored.value_or("(missing)") << " event " << c.event;
    EXPECT_EQ(log.ContainsExact(LogLevel::Warning,
                                "AdsManager disable show Inter ads - eventName: " + c.event +
                                    " - loc: " + StorePref::Trim(c.stored.value_or(""))),
              !c.accepted);
  }
}

struct SaveCase {
  const char* what;
  std::map<std::string, std::string> before;
  RemoteBatch batch;
  // Expected texts afterwards; "" with `missing` below for keys that must not exist.
  std::map<std::string, std::string> after;
  std::vector<std::string> missing;
  std::vector<std::string> logged;  // parts of Info or Error lines
};

TEST(KitSettingsTest, ConditionalKeysApplyTheirAssignmentsOnlyWhenTheStoredValuePasses) {
  const std::vector<SaveCase> cases = {
      {"GT not above",
       {{"PLAYED", "5"}},
       {{"GT_PLAYED_5", "TEST_ADS=true;MAX_DEBUG=true"}},
       {},
       {"TEST_ADS", "MAX_DEBUG", "GT_PLAYED_5"},
       {"SarnetRemoteConfig ignore - Cached: [ PLAYED=5] |key GT_PLAYED_5 |val: "
        "TEST_ADS=true;MAX_DEBUG=true"}},
      {"GT above",
       {{"PLAYED", "6"}},
       {{"GT_PLAYED_5", "TEST_ADS=true;MAX_DEBUG=true"}},
       {{"TEST_ADS", "true"}, {"MAX_DEBUG", "true"}},
       {"GT_PLAYED_5"},
       {"SarnetRemoteConfig saved trick |key TEST_ADS |val: true"}},
      {"EQ with the default 0", {}, {{"EQ_PLAYED_0", "X=1"}}, {{"X", "1"}}, {}, {}},
      {"LE below", {{"PLAYED", "2"}}, {{"LE_PLAYED_3", "X=1"}}, {{"X", "1"}}, {}, {}},
      {"LE equal", {{"PLAYED", "3"}}, {{"LE_PLAYED_3", "X=1"}}, {}, {"X"}, {}},
      {"BW lower bound excluded", {{"PLAYED", "2"}}, {{"BW_PLAYED_2_10", "X=1"}}, {}, {"X"}, {}},
      {"BW inside low", {{"PLAYED", "3"}}, {{"BW_PLAYED_2_10", "X=1"}}, {{"X", "1"}}, {}, {}},
      {"BW inside high", {{"PLAYED", "9"}}, {{"BW_PLAYED_2_10", "X=1"}}, {{"X", "1"}}, {}, {}},
      {"BW upper bound excluded", {{"PLAYED", "10"}}, {{"BW_PLAYED_2_10", "X=1"}}, {}, {"X"}, {}},
      {"SEQ trimmed, case matters",
       {{"XPLATFORM", " ANDROID "}},
       {{"SEQ_XPLATFORM_ANDROID", "MAX_DEBUG=true"}},
       {{"MAX_DEBUG", "true"}},
       {},
       {}},
      {"SEQ other case",
       {{"XPLATFORM", "android"}},
       {{"SEQ_XPLATFORM_ANDROID", "MAX_DEBUG=true"}},
       {},
       {"MAX_DEBUG"},
       {"SarnetRemoteConfig ignore - Cached: [ XPLATFORM=android] |key SEQ_XPLATFORM_ANDROID"}},
      {"SEQ missing setting", {}, {{"SEQ_XPLATFORM_", "X=1"}}, {{"X", "1"}}, {}, {}},
      {"empty piece logged, others stored",
       {},
       {{"EQ_PLAYED_0", "a=1;;b=2"}},
       {{"a", "1"}, {"b", "2"}},
       {},
       {"SarnetRemoteConfig save trick error format missing = char: "}},
      {"text after a second = dropped", {}, {{"EQ_PLAYED_0", "a=b=c"}}, {{"a", "b"}}, {}, {}},
      {"plain entry keeps its blanks",
       {},
       {{" k ", " v "}},
       {{" k ", " v "}},
       {"k"},
       {"SarnetRemoteConfig saved |key  k  |val:  v "}},
      {"an earlier entry decides a later one",
       {{"PLAYED", "1"}},
       {{"PLAYED", "9"}, {"GT_PLAYED_5", "X=1"}},
       {{"PLAYED", "9"}, {"X", "1"}},
       {},
       {}},
      {"setting names cannot hold _",
       {},
       {{"GT_TIME_SHOW_ADS_ALL_5", "X=1"}, {"Y", "2"}},
       {{"Y", "2"}},
       {"X"},
       {"SarnetRemoteConfig error key GT_TIME_SHOW_ADS_ALL_5 |val: X=1 | "}},
      {"too few parts",
       {},
       {{"GT_PLAYED", "X=1"}, {"Y", "2"}},
       {{"Y", "2"}},
       {"X"},
       {"SarnetRemoteConfig error key GT_PLAYED |val: X=1 | "}},
      {"stored value not a number",
       {{"PLAYED", "abc"}},
       {{"GT_PLAYED_5", "X=1"}},
       {},
       {"X"},
       {"SarnetRemoteConfig error key GT_PLAYED_5"}},
      {"SEQ never reaches EQ", {{"A", "B"}}, {{"SEQ_A_B", "X=1"}}, {{"X", "1"}}, {}, {}},
      {"count line", {}, {{"a", "1"}, {"b", "2"}}, {}, {}, {"SarnetRemoteConfig all keys: 2"}},
  };
  for (const SaveCase& c : cases) {
    testing_support::TestWorld tw;
    Prefs::SetString("DEBUG", "true");
    for (const auto& [k, v] : c.before) Prefs::SetString(k, v);
    engine::LogCapture log;
    QuendaRemoteConfigPaser::Save(c.batch);
    for (const auto& [k, v] : c.after) {
      EXPECT_TRUE(Prefs::HasKey(k)) << c.what << ": " << k;
      EXPECT_EQ(Prefs::GetString(k), v) << c.what << ": " << k;
    }
    for (const std::string& k : c.missing) EXPECT_FALSE(Prefs::HasKey(k)) << c.what << ": " << k;
    for (const std::string& line : c.logged) {
      EXPECT_TRUE(log.Contains(LogLevel::Info, line) || log.Contains(LogLevel::Error, line))
          << c.what << ": no line with " << line;
    }
  }
}

TEST(KitSettingsTest, SaveLogsNothingUnlessDebugAndNeverShowsKeysOrIdsWhole) {
  const std::string sdkKey = "mW8rKp1zLdT6xHq0YeNc4uVbJs7gAo2iRf9EwZ3lPk5tB";
  const std::string interId = "d29c07e5b3f1a864";
  {
    testing_support::TestWorld tw;
    engine::LogCapture log;
    QuendaRemoteConfigPaser::Save({{"MAX_SDK_KEY", sdkKey}});
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Prefs::GetString("MAX_SDK_KEY"), sdkKey);
  }
  testing_support::TestWorld tw;
  engine::LogCapture log;
  // Switched on remotely by the first entry of the same batch.
  QuendaRemoteConfigPaser::Save({{"DEBUG", "true"},
                                 {"MAX_SDK_KEY", sdkKey},
                                 {"GT_PLAYED_5", "MAX_INTER_ID=" + interId + ";TEST_ADS=true"},
                                 {"EQ_PLAYED_0", "MAX_REWARD_ID=8e41c6a0f7b39d12"},
                                 {"DEFAULT_ADS_URL", "https://h/x?key=Rt5mXk2Lq9WvBn7Hc3Jd8"}});
  EXPECT_EQ(Prefs::GetString("MAX_REWARD_ID"), "8e41c6a0f7b39d12");
  ASSERT_FALSE(log.Entries().empty());
  for (const engine::LogEntry& e : log.Entries()) {
    EXPECT_EQ(e.text.find(sdkKey), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find(interId), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find("8e41c6a0f7b39d12"), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find("Rt5mXk2Lq9WvBn7Hc3Jd8"), std::string::npos) << e.text;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Info, "|key MAX_SDK_KEY |val: ...k5tB"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "MAX_INTER_ID=...a864;TEST_ADS=true"));
}

}  // namespace
