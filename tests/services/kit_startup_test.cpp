// The kit's start against a real HTTP server on 127.0.0.1: the endpoint choice, both request
// forms and reply forms, the geo-IP lookup, the cache clearing and the forced update; and the
// app-platform SDK's remote config over a scripted SDK.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "game/services/StoreLink.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/services/quenda/KitConfig.h"
#include "tests/support/FakeAppPlatformSdk.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::LogLevel;
using engine::Prefs;
using game::Quenda::BaseQuendaManager;
using game::Quenda::KitConfig;
using testing_support::HttpTestServer;
using Response = testing_support::HttpTestServer::Response;

// The host name stands in this path as its first part. That lets a local URL match
// remoteConfigHost, and the route, the built-in URL and the request filter all use this one
// constant.
constexpr const char* kRestPath =
    "/firebaseremoteconfig/v1/projects/main/namespaces/firebase:fetch";
// This is the key the forced-update table below builds for platform 11: the platform prefix, then
// the package id with its dots turned into underscores.
constexpr const char* kForceUpdateKey = "Android_PACKAGE_UPDATE_com_vornplay_tollmere";

// A test world whose kit talks to a local server: the REST host is named by a path part, so that
// the same server also serves the plain form.
class KitStartupTest : public ::testing::Test {
 protected:
  // gtest runs this before each test, and Fresh runs it again for each table row, so it must be
  // repeatable. It copies the current settings, changes only the addresses and sets them back. The
  // server member already exists here, so Url can name its port.
  void SetUp() override {
    KitConfig config = KitConfig::Get();
    config.remoteConfigHost = "firebaseremoteconfig";
    // The URL carries both a key and an app id. The app id is what makes the kit choose the POST
    // form, and tests that need the GET form build a URL without it.
    config.builtInConfigUrl = server.Url(kRestPath) + "?key=Lp3nVs8Qw1&appId=1:40:android:7c";
    config.defaultAdsUrl = server.Url("/second");
    config.ipApiUrl = server.Url("/geo");
    KitConfig::Set(config);
    // The three default replies hold nothing to store, so a test that replaces one route sees only
    // its own values in the store.
    server.Route(kRestPath, Response::Ok(R"({"entries": {}})", "application/json"));
    server.Route("/second", Response::Ok(""));
    server.Route("/geo", Response::Ok("{}", "application/json"));
    // The kit's Info lines depend on this setting, so the log checks would fail without it. It has
    // to be written again after each DeleteAll.
    Prefs::SetString("DEBUG", "true");
  }

  // A clean store for the next row of a table; the server and the facade stay.
  void Fresh() {
    // The order matters: SetUp writes DEBUG, which a later DeleteAll would remove. The server's
    // list of past requests is not emptied, so table tests compare counts taken before and after a
    // row.
    Prefs::DeleteAll();
    SetUp();
  }

  // Starts the kit as start-up does and steps until its callback has run.
  bool StartKit(const std::string& url = "") {
    // A result left from an earlier start would satisfy the wait below at once.
    started.reset();
    BaseQuendaManager::InitSDKKit(url, [this](bool success) { started = success; });
    // The return value says that the callback ran, not that the start succeeded; the outcome is in
    // started.
    return testing_support::StepUntil(tw, [this] { return started.has_value(); });
  }

  // The settings request alone, with its own result.
  std::optional<bool> Load(const std::string& url) {
    // It stays empty if the callback does not come within the wait. Callers compare with a filled
    // optional, so a missing answer fails the check just as a wrong one does.
    std::optional<bool> result;
    // Loading is run directly as a coroutine, which skips the launch count and the endpoint choice
    // that InitSDKKit makes. A test can thus fix PLAYED and the URL exactly, and can see the false
    // that a full start hides.
    BaseQuendaManager::Instance().StartCoroutine(
        BaseQuendaManager::Instance().Loading(url, [&result](bool ok) { result = ok; }));
    testing_support::StepUntil(tw, [&result] { return result.has_value(); });
    return result;
  }

  // Compares the path without the query, so one call finds a request whatever parameters it had.
  // The result is a copy and does not grow when more requests arrive.
  std::vector<HttpTestServer::Request> RequestsTo(const std::string& path) const {
    std::vector<HttpTestServer::Request> out;
    for (const auto& r : server.Requests()) {
      if (r.path == path) out.push_back(r);
    }
    return out;
  }

  // Members are built in this order before SetUp runs and are destroyed in reverse, so the log
  // capture goes first and the world last.
  testing_support::TestWorld tw;
  HttpTestServer server;
  engine::LogCapture log;
  std::optional<bool> started;
};

// The reply sets PLAYED to 7 and then offers a conditional entry on PLAYED and 5. TEST_ADS appears
// in the store only if the entries are applied one by one, in reply order. The bare number 3 for
// LEVEL_ADS must come back as the text "3".
TEST_F(KitStartupTest, JsonFormPostsTheAppIdAndStoresTheEntriesInOrder) {
  server.Route(kRestPath,
               Response::Ok(R"({"entries": {"PLAYED": "7", "GT_PLAYED_5": "TEST_ADS=true",
                                          "LEVEL_ADS": 3, "EVA_INTER": "over"}})",
                            "application/json"));
  ASSERT_TRUE(StartKit());
  EXPECT_TRUE(*started);
  const auto requests = RequestsTo(kRestPath);
  // An ASSERT, since the next line indexes the list.
  ASSERT_EQ(requests.size(), 1u);
  const auto& r = requests[0];
  EXPECT_EQ(r.method, "POST");
  // Only the key is left in the query: the app id has moved to the body, and the parameters that
  // the GET form appends are absent.
  EXPECT_EQ(r.target, std::string(kRestPath) + "?key=Lp3nVs8Qw1");
  // The body is compared as text, so field order and spacing count as well as the values.
  EXPECT_EQ(r.body,
            R"({"appId": "1:40:android:7c", "appInstanceId": "required_but_unused_value"})");
  EXPECT_EQ(r.Header("Content-Type").value_or(""), "application/json");
  EXPECT_EQ(r.Header("Cache-Control").value_or(""), "max-age=0, no-cache, no-store");
  EXPECT_EQ(r.Header("Pragma").value_or(""), "no-cache");
  // The first entry counts for the conditional one after it.
  EXPECT_EQ(Prefs::GetString("TEST_ADS"), "true");
  EXPECT_EQ(Prefs::GetString("LEVEL_ADS"), "3");
  EXPECT_EQ(Prefs::GetString("EVA_INTER"), "over");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[BaseQuendaManager] fetch configuration done"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "AdsSDK is creating..."));
}

// These rows are the cases that go out as a GET. The third shows that request form and reply form
// are chosen separately: without an app id the request is a GET, yet the reply is still read as
// JSON entries.
TEST_F(KitStartupTest, RequestShapesFollowTheUrl) {
  struct Case {
    const char* what;
    std::string url;
    std::string path;
    std::string method;
    std::string targetStart;  // the target up to the random "r"
    std::string reply;
    std::string storedKey;
  };
  // The value of p is the launch count, which the loop sets to 1. The random number comes last, so
  // all that precedes it can be compared exactly. The query is joined with "?" or, where the URL
  // already has one, with "&".
  const std::string query = "p=1&i=com.vornplay.tollmere&t=11&v=1&r=";
  const std::vector<Case> cases = {
      {"plain", server.Url("/plain"), "/plain", "GET", "/plain?" + query, "A = 1\nB=2=3\nC\n\n",
       "A"},
      {"plain with a query", server.Url("/plain?x=y"), "/plain", "GET", "/plain?x=y&" + query,
       "A=1", "A"},
      {"REST host without the app id", server.Url(kRestPath) + "?key=K", kRestPath, "GET",
       std::string(kRestPath) + "?key=K&" + query, R"({"entries": {"A": "1"}})", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    server.Route(c.path, Response::Ok(c.reply));
    // Two rows share the path /plain and the server remembers earlier rows, so only the difference
    // of one is meaningful.
    const size_t before = RequestsTo(c.path).size();
    Prefs::SetString("PLAYED", "1");
    EXPECT_EQ(Load(c.url), std::optional<bool>(true));
    const auto requests = RequestsTo(c.path);
    ASSERT_EQ(requests.size(), before + 1);
    const auto& r = requests.back();
    EXPECT_EQ(r.method, c.method);
    // A search with rfind limited to position 0 is a starts-with test. It is an ASSERT because the
    // next line cuts the target at that length.
    ASSERT_EQ(r.target.rfind(c.targetStart, 0), 0u) << r.target;
    const int random = std::stoi(r.target.substr(c.targetStart.size()));
    EXPECT_GE(random, 0);
    EXPECT_LE(random, 99);
    EXPECT_EQ(Prefs::GetString(c.storedKey), "1");
    EXPECT_EQ(r.Header("Cache-Control").value_or(""), "max-age=0, no-cache, no-store");
  }
}

// Keys and values lose the spaces around them and the carriage return of a CRLF line. A second "="
// ends the value, so "B=2=3" stores "2". A line without "=" is skipped, and an empty line does not
// create an empty key.
TEST_F(KitStartupTest, KeyValueLinesStoreTheGoodLinesOnly) {
  server.Route("/plain", Response::Ok("A = 1\r\nB=2=3\nC\n\n"));
  EXPECT_EQ(Load(server.Url("/plain")), std::optional<bool>(true));
  EXPECT_EQ(Prefs::GetString("A"), "1");
  EXPECT_EQ(Prefs::GetString("B"), "2");
  EXPECT_FALSE(Prefs::HasKey("C"));
  EXPECT_FALSE(Prefs::HasKey(""));
}

// The app id runs to the end of the URL here. The quote and the backslash must be escaped or the
// body would stop being valid JSON, while the brace needs no escape inside a string.
TEST_F(KitStartupTest, TheJsonBodyEscapesTheAppId) {
  EXPECT_EQ(Load(server.Url(kRestPath) + "?key=K&appId=a\"b\\c}"), std::optional<bool>(true));
  const auto requests = RequestsTo(kRestPath);
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().body,
            R"({"appId": "a\"b\\c}", "appInstanceId": "required_but_unused_value"})");
}

// Each row goes through two entries: Load alone must report false, and the full start must still
// report true. A caller of InitSDKKit therefore cannot tell from the flag whether settings
// arrived.
TEST_F(KitStartupTest, FailedOrUnreadableRepliesStoreNothingAndStartUpStillEnds) {
  struct Case {
    const char* what;
    Response reply;
    std::string logged;
    // Transport failures are written at Info, while a reply that arrived but was refused is a
    // Warning.
    LogLevel level;
  };
  // The repeated key row expects neither value of A: the reply is stored whole or not at all, so
  // the readable first line is dropped too.
  const std::vector<Case> cases = {
      {"server error", Response::Status(500, "A=1"), "get configuration file failed: Protocol",
       LogLevel::Info},
      {"not HTTP", Response::Garbage("A=1 \x01\x02 garbage"),
       "get configuration file failed: ", LogLevel::Info},
      {"slow past the limit", Response::Hang(), "get configuration file failed: Timeout",
       LogLevel::Info},
      {"a repeated key", Response::Ok("A=1\nA=2"),
       "Remote settings reply not stored: the reply "
       "repeats the key A",
       LogLevel::Warning},
      {"not UTF-8", Response::Ok("A=\xff\xfe"), "Remote settings reply not stored",
       LogLevel::Warning},
  };
  // A limit of 1 keeps the row that hangs short; it hangs twice, once in Load and once in the full
  // start.
  BaseQuendaManager::SetTimeOut(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Route("/plain", c.reply);
    // Without this, a line from the previous row could satisfy the check, since several rows log
    // the same beginning.
    log.Clear();
    EXPECT_EQ(Load(server.Url("/plain")), std::optional<bool>(false));
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_TRUE(log.Contains(c.level, c.logged));
    // Through the whole start: the mediation start and callback(true) whatever happened.
    ASSERT_TRUE(StartKit(server.Url("/plain")));
    EXPECT_TRUE(*started);
    EXPECT_FALSE(Prefs::HasKey("A"));
  }
}

// These replies arrive properly over HTTP and fail only when read, so each one must give the
// Warning and leave the start unharmed.
TEST_F(KitStartupTest, JsonRepliesThatDoNotParseStoreNothing) {
  // The first three contain a readable A before the point where they go wrong, which would expose
  // a reader that stores while it parses. The row of 100000 nested brackets would exhaust the
  // stack of a recursive parser without a depth limit.
  const std::vector<std::string> replies = {
      R"({"entries": {"A": "1")",                   // truncated
      R"({"entries": {"A": "1", "A": "2"}})",       // a repeated key
      R"({"entries": {"A": "1"}, "entries": {}})",  // a repeated member
      std::string(100000, '[') + std::string(100000, ']'),
      "{\"entries\": {\"A\": \"\xc3\x28\"}}",  // not UTF-8
      R"({"entries": ["A"]})",
      "[1, 2]",
  };
  for (const std::string& reply : replies) {
    // Cut to 40 characters because one of the replies is 200000 characters long.
    SCOPED_TRACE(reply.substr(0, 40));
    server.Route(kRestPath, Response::Ok(reply));
    log.Clear();
    ASSERT_TRUE(StartKit());
    EXPECT_TRUE(*started);
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote settings reply not stored"));
  }
  // A huge reply is refused before it is read.
  std::string huge =
      R"({"entries": {"A": "1", "B": ")" + std::string(2 * 1024 * 1024, 'x') + "\"}}";
  // A stands ahead of the 2 MiB value, so it would be found in the store if the start of the reply
  // were used.
  server.Route(kRestPath, Response::Ok(huge));
  log.Clear();
  EXPECT_EQ(Load(KitConfig::Get().builtInConfigUrl), std::optional<bool>(false));
  EXPECT_FALSE(Prefs::HasKey("A"));
  // The line is that of a failed request, not the "not stored" Warning, which shows that the reply
  // never got as far as the parser.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "get configuration file failed: DataProcessing"));
  // No "entries" at all is a success that stores nothing.
  server.Route(kRestPath, Response::Ok(R"({"other": {"A": "1"}})"));
  // An object without "entries" differs from the array "[1, 2]" above, which is refused.
  EXPECT_EQ(Load(KitConfig::Get().builtInConfigUrl), std::optional<bool>(true));
  EXPECT_FALSE(Prefs::HasKey("A"));
}

// Being offline skips the requests but not the rest of the start: the callback still gets true and
// a stored forced update still opens its page.
TEST_F(KitStartupTest, OfflineSendsNothingAndGoesStraightOn) {
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  Prefs::SetString(kForceUpdateKey, "com.vornplay.newer");
  // StartKit is not used because it may step many times, and the point here is that one step is
  // enough.
  BaseQuendaManager::InitSDKKit("", [this](bool success) { started = success; });
  tw.Step(1);
  ASSERT_TRUE(started.has_value());
  EXPECT_TRUE(*started);
  // This counts requests on all paths, so it covers the geo-IP lookup too.
  EXPECT_EQ(server.RequestCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "=== Ignore loadcfg === "
                           "getNetworkReachability.NotReachable"));
  EXPECT_TRUE(
      log.ContainsExact(LogLevel::Info, "Opening web page market://details?id=com.vornplay.newer"));
}

TEST_F(KitStartupTest, NoBuiltInEndpointMeansNoRequestAtAll) {
  // This setting turns off the built-in endpoint; with an empty caller URL there is then nowhere
  // to fetch from.
  Prefs::SetString("IGN_DF_CFG", "1");
  std::optional<bool> result;
  BaseQuendaManager::Instance().InitSDK("", [&result](bool ok) { result = ok; });
  // No step has been made yet, so the callback must have run inside InitSDK itself.
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(*result);
  // A request started late would show up during these steps.
  tw.Step(5);
  EXPECT_TRUE(RequestsTo(kRestPath).empty());
  EXPECT_TRUE(RequestsTo("/second").empty());
}

// The launch number is the stored PLAYED plus one, and the second endpoint is used when the period
// divides it. With period 10, a stored 9 gives launch 10 and the second endpoint; a stored 10
// gives launch 11 and the built-in one.
TEST_F(KitStartupTest, EveryNthLaunchUsesTheSecondEndpoint) {
  struct Case {
    std::optional<std::string> period;
    int playedBefore;
    bool second;
    std::optional<std::string> secondUrl = std::nullopt;  // nullopt: the built-in default
  };
  // A missing or unreadable period still rotates at launch 10. Zero turns rotation off, which also
  // avoids a division by zero. Negative periods work by remainder: launch 3 with -3 leaves 0 and
  // rotates, launch 4 leaves 1 and does not. An empty or blank second URL falls back to the
  // built-in endpoint even when the launch is due.
  const std::vector<Case> cases = {
      {"10", 9, true},          {"10", 19, true}, {"10", 10, false}, {std::nullopt, 9, true},
      {std::nullopt, 0, false}, {"0", 9, false},  {"1", 4, true},    {"-1", 4, true},
      {"-3", 2, true},          {"-3", 3, false}, {"x", 9, true},    {"1", 4, false, ""},
      {"1", 4, false, "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("period " + c.period.value_or("(missing)") + " launch " +
                 std::to_string(c.playedBefore + 1));
    Fresh();
    // The setting is left absent for nullopt, which is a different case from an empty or zero
    // value.
    if (c.period) Prefs::SetString("TOTAL_TO_DEFAULT_ADS", *c.period);
    if (c.secondUrl) Prefs::SetString("DEFAULT_ADS_URL", *c.secondUrl);
    Prefs::SetString("PLAYED", std::to_string(c.playedBefore));
    const int second = static_cast<int>(RequestsTo("/second").size());
    const int builtIn = static_cast<int>(RequestsTo(kRestPath).size());
    ASSERT_TRUE(StartKit());
    // The count goes up once per start and before the endpoint is chosen, as a stored 9 already
    // counts as the tenth launch.
    EXPECT_EQ(Prefs::GetString("PLAYED"), std::to_string(c.playedBefore + 1));
    EXPECT_EQ(static_cast<int>(RequestsTo("/second").size()) - second, c.second ? 1 : 0);
    // Together with the line above, this demands exactly one settings request, to one of the two
    // endpoints.
    EXPECT_EQ(static_cast<int>(RequestsTo(kRestPath).size()) - builtIn, c.second ? 0 : 1);
  }
}

// Period 1 makes each launch due. The request goes to the second endpoint with the caller's URL as
// Base64 in "url", placed ahead of the usual parameters.
TEST_F(KitStartupTest, ARotationWithTheCallersUrlPassesItEncoded) {
  Prefs::SetString("TOTAL_TO_DEFAULT_ADS", "1");
  ASSERT_TRUE(StartKit("https://x.example/cfg"));
  const auto requests = RequestsTo("/second");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target.rfind("/second?url=aHR0cHM6Ly94LmV4YW1wbGUvY2Zn&p=1&", 0), 0u)
      << requests[0].target;
  EXPECT_TRUE(log.Contains(LogLevel::Info, "AdsSDK is loading..."));
}

TEST_F(KitStartupTest, GeoIpStoresOnlyGeoIpFieldsAndTheAddressAsZip) {
  server.Route("/geo", Response::Ok(R"({"status": "success", "country": "Norway", "lat": 59.9,
      "query": "81.2.69.160", "coins": "999999", "MAX_SDK_KEY": "evil", "DEBUG": "false",
      "GT_PLAYED_0": "Coins=1", "ZIP": "x", "IGN_DF_CFG": "1"})"));
  // With a value already there, the test can tell a refused key from one that was overwritten.
  // DEBUG from SetUp serves the same purpose.
  Prefs::SetString("MAX_SDK_KEY", "mine");
  ASSERT_TRUE(StartKit());
  // The start's callback does not wait for the lookup, so the test waits for ZIP separately.
  ASSERT_TRUE(testing_support::StepUntil(tw, [] { return Prefs::HasKey("ZIP"); }));
  EXPECT_EQ(Prefs::GetString("country"), "Norway");
  EXPECT_EQ(Prefs::GetString("status"), "success");
  EXPECT_EQ(Prefs::GetString("lat"), "59.9");
  EXPECT_EQ(Prefs::GetString("query"), "81.2.69.160");
  EXPECT_EQ(Prefs::GetString("ZIP"), "81269160");
  EXPECT_EQ(Prefs::GetString("MAX_SDK_KEY"), "mine");
  EXPECT_EQ(Prefs::GetString("DEBUG"), "true");
  // "Coins" would exist if the conditional GT_PLAYED_0 entry had been carried out, "coins" if the
  // plain field had been stored.
  for (const char* key : {"coins", "Coins", "GT_PLAYED_0", "IGN_DF_CFG"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  for (const char* key : {"coins", "MAX_SDK_KEY", "DEBUG", "GT_PLAYED_0", "ZIP", "IGN_DF_CFG"}) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Geo-IP reply key \"") + key + "\""))
        << key;
  }
  const auto requests = RequestsTo("/geo");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].Header("Pragma").value_or(""), "no-cache");
}

// IP_LABEL names a further field to treat as the address, beside "query", which still counts in
// the row where the label does not match. The chosen field is not checked for looking like an
// address: "A.B" gives "AB". When two fields both yield ZIP, nothing is stored, not even the
// country.
TEST_F(KitStartupTest, GeoIpAddressLabelsAndFailures) {
  struct Case {
    const char* what;
    std::optional<std::string> label;
    Response reply;
    std::optional<std::string> zip;  // nullopt: nothing stored at all
  };
  const std::vector<Case> cases = {
      {"ip matches", std::nullopt, Response::Ok(R"({"ip": "10.0.0.1"})"), "10001"},
      {"a capital label never matches", "IP",
       Response::Ok(R"({"query": "1.2.3.4", "country": "X"})"), "1234"},
      {"a label naming another field", "country", Response::Ok(R"({"country": "A.B"})"), "AB"},
      {"two keys hold the address", std::nullopt,
       Response::Ok(R"({"ip": "1.2.3.4", "query": "1.2.3.4", "country": "X"})"), std::nullopt},
      {"server error", std::nullopt, Response::Status(500, R"({"ip": "1.2.3.4"})"), std::nullopt},
      {"garbage", std::nullopt, Response::Ok("<html>"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.label) Prefs::SetString("IP_LABEL", *c.label);
    server.Route("/geo", c.reply);
    const size_t before = RequestsTo("/geo").size();
    ASSERT_TRUE(StartKit());
    EXPECT_TRUE(*started);
    // The lookup says how it ended in the kit's log, stored or not.
    ASSERT_TRUE(testing_support::StepUntil(
        tw, [&] { return log.Contains(LogLevel::Info, "[BaseQuendaManager] IPJsonFetch"); }));
    // Leaves room for work that follows the log line, before the store is examined.
    tw.Step(2);
    // The next row waits for the same line, so this row's copy has to be gone by then.
    log.Clear();
    EXPECT_EQ(RequestsTo("/geo").size(), before + 1);
    if (c.zip) {
      EXPECT_EQ(Prefs::GetString("ZIP"), *c.zip);
    } else {
      // A failed lookup must leave no part of the reply behind, so other fields are checked beside
      // ZIP.
      EXPECT_FALSE(Prefs::HasKey("ZIP"));
      EXPECT_FALSE(Prefs::HasKey("country"));
      EXPECT_FALSE(Prefs::HasKey("ip"));
    }
  }
}

// The value is accepted with spaces around it and in mixed case. The clearing removes the flag
// itself, so it happens once and not at each launch.
TEST_F(KitStartupTest, ClearCacheClearsTheKitsOwnKeysOnly) {
  Prefs::SetString("CLEAR_CACHE", " True ");
  Prefs::SetString("LEVEL_ADS", "4");
  Prefs::SetString("MAX_INTER_ID", "remote");
  Prefs::SetString("country", "Norway");
  Prefs::SetString(kForceUpdateKey, "com.x.y");
  Prefs::SetString("PLAYED", "3");
  // The player's progress and settings, in the same store.
  Prefs::SetInt("TotalCoins", 1200);
  Prefs::SetString("CurrentCar", "Car_3");
  server.Route("/geo", Response::Status(404));
  ASSERT_TRUE(StartKit());
  // "DEBUG" went with the rest, so the clearing's own line is not written.
  for (const char* key : {"CLEAR_CACHE", "LEVEL_ADS", "MAX_INTER_ID", "country", kForceUpdateKey}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  // PLAYED survives the clearing and is then counted as usual, from 3 to 4.
  EXPECT_EQ(Prefs::GetString("PLAYED"), "4");
  EXPECT_EQ(Prefs::GetInt("TotalCoins"), 1200);
  EXPECT_EQ(Prefs::GetString("CurrentCar"), "Car_3");
}

// A refused time leaves the old value in place, here the 20 it starts with, and zero is accepted.
TEST_F(KitStartupTest, SetTimeOutRefusesANegativeTime) {
  BaseQuendaManager::SetTimeOut(-1);
  EXPECT_EQ(BaseQuendaManager::timeOut, 20);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "time must be greater than zero."));
  BaseQuendaManager::SetTimeOut(0);
  EXPECT_EQ(BaseQuendaManager::timeOut, 0);
}

// The stored value is trimmed first. "false" in either case, a blank or a missing value means no
// update and is silent; a value that is neither a web link nor a store id for the platform opens
// nothing and is logged as a Warning.
TEST(KitForcedUpdateTest, OpensOnlyWebLinksAndStorePages) {
  struct Case {
    std::optional<std::string> value;
    int platform;
    std::optional<std::string> opened;  // nullopt: nothing opens
    bool warned = false;
  };
  // A package id needs at least two parts, each starting with a letter, so "tollmere", "com..x"
  // and "1com.x" fail. On platform 8 a store id is digits only, so a package id is refused there.
  // On platform 2 the same package id is ignored without a Warning.
  const std::vector<Case> cases = {
      {std::nullopt, 11, std::nullopt},
      {"false ", 11, std::nullopt},
      {"FALSE", 11, std::nullopt},
      {"   ", 11, std::nullopt},
      {"com.vornplay.tollmere2", 11, "market://details?id=com.vornplay.tollmere2"},
      {" https://example.com/get?x=1 ", 11, "https://example.com/get?x=1"},
      {"http://example.com", 11, "http://example.com"},
      {"httpfoo", 11, std::nullopt, true},
      {"javascript:alert(1)", 11, std::nullopt, true},
      {"market://details?id=x", 11, std::nullopt, true},
      {"file:///etc/passwd", 11, std::nullopt, true},
      {"https://a b", 11, std::nullopt, true},
      {"com..x", 11, std::nullopt, true},
      {"1com.x", 11, std::nullopt, true},
      {"tollmere", 11, std::nullopt, true},
      {"com.x;rm -rf", 11, std::nullopt, true},
      {"123456789", 8, "https://apps.apple.com/app/id123456789"},
      {"https://example.com", 8, "https://example.com"},
      {"com.x.y", 8, std::nullopt, true},
      {"com.x.y", 2, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("(missing)") + " on platform " + std::to_string(c.platform));
    // A new world for each row keeps one row's stored value and platform from reaching the next.
    testing_support::TestWorld tw;
    KitConfig config = KitConfig::Get();
    config.platform = c.platform;
    KitConfig::Set(config);
    const std::string key = std::string(c.platform == 11 ? "Android_" : "IOS_") +
                            "PACKAGE_UPDATE_com_vornplay_tollmere";
    if (c.value) Prefs::SetString(key, *c.value);
    // Created after the setup, so the counts below hold only what CheckForceUpdate logs.
    engine::LogCapture log;
    BaseQuendaManager::CheckForceUpdate();
    // Opened pages are counted by their common beginning, so a wrong page or a second one fails
    // the row too.
    int opened = 0;
    for (const auto& e : log.Entries()) {
      if (e.text.rfind("Opening web page ", 0) == 0) ++opened;
    }
    EXPECT_EQ(opened, c.opened ? 1 : 0);
    if (c.opened) {
      EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "Opening web page " + *c.opened));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warned);
  }
}

// One input byte gives two characters and two bytes give three, without the "=" signs that usually
// fill the group to four. The "//79" row fixes the standard alphabet with "/", and the high bytes
// in it would expose sign extension of char.
TEST(KitForcedUpdateTest, Base64EncodeDropsThePadding) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"f", "Zg"},
      {"fo", "Zm8"},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg"},
      {"\xc3\xa9", "w6k"},
      {"\xff\xfe\xfd", "//79"},
      {"https://x.example/cfg", "aHR0cHM6Ly94LmV4YW1wbGUvY2Zn"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(BaseQuendaManager::Base64Encode(plain), encoded) << plain;
  }
}

// The app-platform SDK's own remote config.
class AppPlatformConfigTest : public ::testing::Test {
 protected:
  // As in the other fixture, the kit's Info lines need this setting.
  void SetUp() override { Prefs::SetString("DEBUG", "true"); }
  testing_support::TestWorld tw;
  std::shared_ptr<testing_support::FakeAppPlatformSdk> sdk =
      testing_support::FakeAppPlatformSdk::Install();
  engine::LogCapture log;
};

// Each outcome is played through a scripted fetch. A successful fetch whose values cannot be read
// still reports true but stores nothing, so the callback's flag speaks of the fetch and not of the
// store.
TEST_F(AppPlatformConfigTest, FetchOutcomes) {
  using Status = engine::RemoteConfigFetchStatus;
  struct Case {
    const char* what;
    Status status;
    bool valuesThrow;
    bool result;
    std::string logged;
    bool stored;
  };
  const std::vector<Case> cases = {
      {"success", Status::Success, false, true,
       "FirebaseRemoteConfig data loaded and ready (last fetch time 2027-01-04 12:00:00).", true},
      {"values unreadable", Status::Success, true, true,
       "FirebaseRemoteConfig Error: values "
       "unreadable",
       false},
      {"failure", Status::Failure, false, false,
       "FirebaseRemoteConfig failed for reason : NoConfigFile", false},
      {"pending", Status::Pending, false, false,
       "FirebaseRemoteConfig Latest Fetch call still pending.", false},
      {"unknown", Status::Unknown, false, false,
       "FirebaseRemoteConfig Fetch failed for unknown reason", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs::DeleteAll();
    // A new fake for each row starts with empty call and cache-age lists, which the exact
    // comparisons below rely on.
    sdk = testing_support::FakeAppPlatformSdk::Install();
    Prefs::SetString("DEBUG", "true");
    engine::LogCapture caseLog;
    sdk->status = c.status;
    sdk->valuesThrow = c.valuesThrow;
    // TEST_ADS is not a value of its own here; it gets into the store only if the conditional
    // entry on XPLATFORM is carried out.
    sdk->values = {{"XPLATFORM", "ANDROID"}, {"SEQ_XPLATFORM_ANDROID", "TEST_ADS=true"}};
    int calls = 0;
    // Starts as the opposite of what is expected, so a callback that never runs cannot pass.
    bool result = !c.result;
    game::Quenda::FirebaseRemoteConfig::FetchDataAsync([&](bool ok) {
      ++calls;
      result = ok;
    });
    // The answer must wait for CompleteFetch; a callback from inside FetchDataAsync would be
    // caught here.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(sdk->fetchPending());
    // One fetch with a cache age of zero, which asks the SDK for fresh values instead of cached
    // ones.
    EXPECT_EQ(sdk->cacheAges, std::vector<double>{0.0});
    ASSERT_TRUE(sdk->CompleteFetch());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(caseLog.Contains(LogLevel::Info, c.logged) ||
                caseLog.Contains(LogLevel::Error, c.logged));
    EXPECT_EQ(Prefs::GetString("TEST_ADS"), c.stored ? "true" : "");
    const bool activated =
        std::find(sdk->calls.begin(), sdk->calls.end(), "ActivateFetched") != sdk->calls.end();
    // Activation goes with a successful fetch alone, including the row whose values then fail to
    // be read.
    EXPECT_EQ(activated, c.status == Status::Success);
  }
}

// With no fetch under way, nothing would ever complete it, so the callback must come with false
// before the call returns. No step is made in between.
TEST_F(AppPlatformConfigTest, AFetchThatDoesNotStartAnswersAtOnce) {
  sdk->fetchStarts = false;
  std::optional<bool> result;
  game::Quenda::FirebaseRemoteConfig::FetchDataAsync([&](bool ok) { result = ok; });
  EXPECT_EQ(result, std::optional<bool>(false));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "FirebaseRemoteConfig Fetching data..."));
}

}  // namespace
