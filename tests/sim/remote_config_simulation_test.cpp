/*
 * Checks how the simulated app platform SDK answers a remote config fetch from a JSON file in the
 * data folder. The file has to be in place before the fetch starts, and the world must then be
 * stepped, since status, values and the completion callback arrive later. A flat object of strings
 * succeeds and replaces the stored values; other content fails with a named reason and leaves them
 * alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/sim/SimulatedAppPlatformSdk.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Values = std::vector<std::pair<std::string, std::string>>;

namespace {

struct RemoteConfigSimulationTest : testing::Test {
  testing_support::TestWorld tw;
  testing_support::TempDir data;
  SimulatedAppPlatformSdk sdk;

  RemoteConfigSimulationTest() { SetDataFolderOverride(data.Path()); }

  // Replaces the whole file. Binary mode keeps invalid UTF-8 and line ends exactly as given.
  void WriteConfig(const std::string& text) {
    std::ofstream(data.File(SimulatedAppPlatformSdk::kConfigFileName), std::ios::binary) << text;
  }
  // Fetches and steps until the fetch has ended; false when it never did.
  bool Fetch() {
    int done = 0;
    // The callback captures a local by reference, so the fetch has to end within the step below.
    if (!sdk.FetchRemoteConfig(0.0, [&done] { ++done; })) return false;
    tw.StepSeconds(1.0f);
    EXPECT_LE(done, 1);
    return done == 1;
  }
};

struct FileCase {
  const char* name;
  std::optional<std::string> file;  // none: no file
  RemoteConfigFetchStatus status;
  const char* reason;
  Values values;
};

TEST_F(RemoteConfigSimulationTest, TheFetchAnswersFromTheDataFolderFile) {
  using S = RemoteConfigFetchStatus;
  // Values must be strings: the number 500 is refused, not converted. The repeated key needs a
  // check of its own, since nlohmann's parser by default keeps the last one without complaint.
  const FileCase cases[] = {
      {"no file", std::nullopt, S::Failure, "NoConfigFile", {}},
      {"good, in file order",
       R"({"zeta": "1", "alpha": "a=b=c", "empty": "", "utf8": "Grüße"})",
       S::Success,
       "",
       {{"zeta", "1"}, {"alpha", "a=b=c"}, {"empty", ""}, {"utf8", "Grüße"}}},
      {"empty object", "{}", S::Success, "", {}},
      {"not JSON", "ads=on", S::Failure, "BadConfigFile", {}},
      {"truncated", R"({"a": "1", "b": )", S::Failure, "BadConfigFile", {}},
      {"an array", R"(["a", "b"])", S::Failure, "BadConfigFile", {}},
      {"a number value", R"({"coins": 500})", S::Failure, "BadConfigFile", {}},
      {"a nested value", R"({"a": {"b": "c"}})", S::Failure, "BadConfigFile", {}},
      {"a repeated key", R"({"a": "1", "a": "2"})", S::Failure, "BadConfigFile", {}},
      {"not UTF-8", "{\"a\": \"\xff\xfe\"}", S::Failure, "BadConfigFile", {}},
      {"empty file", "", S::Failure, "BadConfigFile", {}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new SDK for each case, because a failed fetch keeps earlier values and would otherwise
    // show those of the case before.
    SimulatedAppPlatformSdk fresh;
    std::filesystem::remove(SimulatedAppPlatformSdk::ConfigFile());
    if (c.file) WriteConfig(*c.file);
    LogCapture logs;
    int done = 0;
    ASSERT_TRUE(fresh.FetchRemoteConfig(3600.0, [&done] { ++done; }));
    EXPECT_EQ(fresh.LastFetchStatus(), S::Pending);
    EXPECT_EQ(done, 0) << "the fetch ends later, on the main thread";
    tw.StepSeconds(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fresh.LastFetchStatus(), c.status);
    EXPECT_EQ(fresh.LastFetchFailureReason(), c.reason);
    EXPECT_EQ(fresh.FetchedValues(), c.values);
    // Only a successful fetch sets the time.
    EXPECT_EQ(fresh.LastFetchTime().empty(), c.status != S::Success);
    // A missing file is an ordinary failure without a warning; only a bad one is worth logging.
    EXPECT_EQ(logs.Count(LogLevel::Warning) > 0, std::string(c.reason) == "BadConfigFile");
  }
}

TEST_F(RemoteConfigSimulationTest, AFailedFetchKeepsTheValuesOfTheLastGoodOne) {
  WriteConfig(R"({"ads": "on"})");
  ASSERT_TRUE(Fetch());
  EXPECT_THAT(sdk.FetchedValues(), ElementsAre(Pair("ads", "on")));

  WriteConfig("{broken");
  // True means that the fetch ended, not that it succeeded.
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(sdk.LastFetchStatus(), RemoteConfigFetchStatus::Failure);
  EXPECT_THAT(sdk.FetchedValues(), ElementsAre(Pair("ads", "on")));

  WriteConfig(R"({"ads": "off", "gap": "30"})");
  ASSERT_TRUE(Fetch());
  // The new values replace the old set as a whole: "ads" changes and "gap" joins it.
  EXPECT_THAT(sdk.FetchedValues(), ElementsAre(Pair("ads", "off"), Pair("gap", "30")));
}

TEST_F(RemoteConfigSimulationTest, AFileTooLargeIsRefusedUnread) {
  // Valid JSON of kMaxFileBytes + 11 bytes, so its size is the only ground for refusal.
  WriteConfig("{\"big\": \"" + std::string(SimulatedAppPlatformSdk::kMaxFileBytes, 'x') + "\"}");
  LogCapture logs;
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(sdk.LastFetchFailureReason(), "BadConfigFile");
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "bytes"));
  EXPECT_THAT(sdk.FetchedValues(), IsEmpty());
}

}  // namespace
