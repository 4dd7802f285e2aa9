// The shipped service settings and their loader.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/ServiceConfig.h"
#include "engine/core/Log.h"
#include "game/services/quenda/KitConfig.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using game::Quenda::KitConfig;

// Returns the text between the first "name=" and the next '&', or an empty string when the name is
// absent. For "x?key=abc&b=1" and "key", the match is at 2, the value starts at 6 and the '&' is
// at 9, so three characters, "abc", come back. With no '&' left the count is huge, and substr
// stops at the end of the string.
std::string QueryValue(const std::string& url, const std::string& name) {
  const size_t at = url.find(name + "=");
  if (at == std::string::npos) return {};
  const size_t start = at + name.size() + 1;
  return url.substr(start, url.find('&', start) - start);
}

TEST(ServiceConfigTest, TheShippedFileGivesEveryBuiltInValue) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  // Fatal, because every check below reads values that this load fills in.
  ASSERT_TRUE(content::LoadShippedServiceConfig());
  // The loader reports bad files as warnings, as the next test shows, so the count must be zero as
  // well as the result true.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  const KitConfig& c = KitConfig::Get();
  EXPECT_EQ(c.maxSdkKey.size(), 86u);
  EXPECT_EQ(c.maxBannerId, "5a1f90b3e6d27e95");
  EXPECT_EQ(c.maxInterId, "d29c07e5b3f1a864");
  EXPECT_EQ(c.maxRewardId, "8e41c6a0f7b39d12");
  EXPECT_EQ(c.maxOpenId, "3f7b05d1e9a2c6b8");
  EXPECT_EQ(c.maxIdfa, "0b7e3d92-4a1c-4e65-b7f0-2d9c8a61e4f3");
  EXPECT_EQ(c.metrickaId, "5c2d0a16-b8e7-4f39-8d21-6e0a4c7f1b35");
  // Both endpoints are on the REST host, in the JSON form, with their 39-character API keys.
  for (const std::string& url : {c.builtInConfigUrl, c.defaultAdsUrl}) {
    // The search from position 0 makes this a prefix test: the host must be the configured one,
    // directly after the scheme.
    EXPECT_EQ(url.rfind("https://" + c.remoteConfigHost + "/v1/projects/", 0), 0u) << url;
    EXPECT_NE(url.find("/namespaces/firebase:fetch?key="), std::string::npos) << url;
    EXPECT_EQ(QueryValue(url, "key").size(), 39u) << url;
    EXPECT_NE(url.find("&appId=1:"), std::string::npos) << url;
  }
  // The loop holds both endpoints to the same shape, so one address used twice would pass it; this
  // check tells them apart.
  EXPECT_NE(c.builtInConfigUrl, c.defaultAdsUrl);
  EXPECT_EQ(c.ipApiUrl, "http://ip-api.com/json");
  EXPECT_EQ(c.gaCollectUrl, "https://www.google-analytics.com/collect");
  EXPECT_EQ(c.websitesToPing,
            (std::vector<std::string>{"https://www.google.com", "https://www.wikipedia.org"}));
  EXPECT_EQ(c.packageId, "com.vornplay.tollmere");
  EXPECT_EQ(c.platform, 11);
  EXPECT_EQ(c.versionCode, 1);
  EXPECT_EQ(c.versionText, "1.0");
}

TEST(ServiceConfigTest, BadFilesAreLoggedAndLeaveTheValuesUnset) {
  // `logged` is only a fragment of the expected warning, so the path and the rest of the wording
  // are free to vary.
  struct Case {
    const char* what;
    std::optional<std::string> text;  // nullopt: no file
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"no file", std::nullopt, "No service settings at "},
      {"not JSON", "{\"mediation\": ", "is no JSON object"},
      {"a field of the wrong kind",
       R"({"mediation": {"sdkKey": 5}, "identity": {"platform": "eleven"}})",
       "\"sdkKey\" has the wrong kind of value"},
  };
  // Every case gets a new world, directory and log capture, so neither a file nor a warning from
  // one case can satisfy the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld tw;
    testing_support::TempDir dir;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the loader opens it. Without text no file is created.
    if (c.text) std::ofstream(dir.File("services.json")) << *c.text;
    engine::LogCapture log;
    EXPECT_FALSE(content::LoadServiceConfig(dir.Path() / "services.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
    EXPECT_TRUE(KitConfig::Get().maxSdkKey.empty());
    // In the wrong-kind case the platform is the word "eleven", which must leave the number at 0,
    // just as a file that is absent or can't be parsed does.
    EXPECT_EQ(KitConfig::Get().platform, 0);
  }
}

}  // namespace
