// The analytics file of the local SDK simulations: its lines, its bound, and what each
// simulation writes to it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/sim/AnalyticsFile.h"
#include "engine/sim/SimulatedAppPlatformSdk.h"
#include "engine/sim/SimulatedMetricaSdk.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Binary mode keeps the bytes as written. A missing file gives an empty list, and a final line
// break adds no extra entry.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct AnalyticsFileTest : testing::Test {
  testing_support::TestWorld tw;
  testing_support::TempDir data;
  LogCapture log;

  AnalyticsFileTest() {
    // Gives each test a folder of its own, so no file or rotated file is left over from another
    // test.
    SetDataFolderOverride(data.Path());
    // 2027-01-04T21:05:09Z
    Device::SetClock([] { return std::chrono::system_clock::from_time_t(1799096709); });
  }

  // This member hides the free function of the same name, so tests that read another file have to
  // write ::Lines.
  std::vector<std::string> Lines() const { return ::Lines(AnalyticsFile::File()); }
};

TEST_F(AnalyticsFileTest, EachEventIsOneJsonObjectWithItsFieldsInOrder) {
  ASSERT_TRUE(
      AnalyticsFile::Append("metrica", "Ads", {{"action", "Menu"}, {"message", "Played_1"}}));
  ASSERT_TRUE(AnalyticsFile::Append("app-platform", "Inter \"show\"\n", {}));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // Compares the raw text, because nlohmann::json sorts its keys when parsing and would lose the
  // order of the fields.
  EXPECT_EQ(lines[0], R"({"time":"2027-01-04T21:05:09Z","sdk":"metrica","event":"Ads",)"
                      R"("params":{"action":"Menu","message":"Played_1"}})");
  // Quotes and line breaks stay inside their line.
  const auto second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(second["event"], "Inter \"show\"\n");
  // An event without parameters still carries an empty object, not null or a missing member.
  EXPECT_TRUE(second["params"].is_object());
  EXPECT_TRUE(second["params"].empty());
}

TEST_F(AnalyticsFileTest, TextThatIsNotUtf8IsWrittenReplaced) {
  // The bytes FF and FE never occur in UTF-8, and nlohmann's dump throws on them by default, so
  // the writer has to replace them for the event to survive.
  ASSERT_TRUE(AnalyticsFile::Append("metrica", "Ads", {{"action", "bad \xff\xfe"}}));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(nlohmann::json::accept(lines[0]));
}

TEST_F(AnalyticsFileTest, AFullFileMovesAsideAndANewOneStarts) {
  // Filled to a few bytes short of the bound.
  const std::string filler = std::string(AnalyticsFile::kMaxBytes - 10, 'x') + "\n";
  // The filler is kMaxBytes - 9 bytes with its line break. Only 9 more fit, fewer than any event
  // line needs, so the next Append must rotate.
  std::ofstream(AnalyticsFile::File(), std::ios::binary) << filler;
  // A rotated file from before is already there; it has to be replaced, not appended to and not an
  // obstacle.
  std::ofstream(AnalyticsFile::RotatedFile(), std::ios::binary) << "older\n";
  ASSERT_TRUE(AnalyticsFile::Append("metrica", "Ads", {{"action", "after"}}));
  EXPECT_EQ(std::filesystem::file_size(AnalyticsFile::RotatedFile()), filler.size());
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"after\""), std::string::npos);

  // Many events never take either file past the bound.
  const std::string value(900, 'v');
  // Each line is over 900 bytes long, so the loop writes more than 2.7 million bytes in all.
  for (int i = 0; i < 3000; ++i) AnalyticsFile::Append("app-platform", "E", {{"p", value}});
  EXPECT_LE(std::filesystem::file_size(AnalyticsFile::File()), AnalyticsFile::kMaxBytes);
  EXPECT_LE(std::filesystem::file_size(AnalyticsFile::RotatedFile()), AnalyticsFile::kMaxBytes);
  // Every line of both files is whole.
  for (const auto& file : {AnalyticsFile::File(), AnalyticsFile::RotatedFile()}) {
    // The filler of x is not JSON, so this holds only if the loop has rotated again and replaced
    // it. It also shows that rotation falls between lines, never inside one.
    for (const auto& line : ::Lines(file)) EXPECT_TRUE(nlohmann::json::accept(line));
  }
}

TEST_F(AnalyticsFileTest, AnEventLargerThanTheBoundIsDroppedWithAWarning) {
  ASSERT_TRUE(AnalyticsFile::Append("metrica", "Ads", {{"action", "kept"}}));
  // The value alone fills the bound, so with its wrapping the line could not fit even into an
  // empty file.
  EXPECT_FALSE(AnalyticsFile::Append("metrica", "Huge",
                                     {{"p", std::string(AnalyticsFile::kMaxBytes, 'h')}}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnalyticsFile: the event Huge is"));
  EXPECT_EQ(Lines().size(), 1u);
  // The size is judged before rotating: an event that can never fit must not push the kept lines
  // aside.
  EXPECT_FALSE(std::filesystem::exists(AnalyticsFile::RotatedFile()));
}

TEST_F(AnalyticsFileTest, AFolderThatCannotBeWrittenIsLogged) {
  SetDataFolderOverride(data.Path() / "file-not-folder");
  // A plain file now stands where the data folder should be, so nothing can be created beneath it.
  std::ofstream(data.Path() / "file-not-folder", std::ios::binary) << "x";
  EXPECT_FALSE(AnalyticsFile::Append("metrica", "Ads", {}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnalyticsFile: cannot write"));
}

TEST_F(AnalyticsFileTest, TheAppPlatformSimulation) {
  SimulatedAppPlatformSdk sdk;
  // Collection starts off.
  sdk.LogEvent("Before", "p", "-p");
  std::vector<DependencyStatus> statuses;
  // The answer comes in a later step, never inside the call, so callers must not count on a result
  // on return.
  sdk.CheckDependencies([&](DependencyStatus s) { statuses.push_back(s); });
  EXPECT_TRUE(statuses.empty());
  tw.StepSeconds(0.5f);
  EXPECT_EQ(statuses, std::vector<DependencyStatus>{DependencyStatus::Available});
  sdk.SetAnalyticsCollectionEnabled(true);
  sdk.LogEvent("Inter_Show", "Inter", "-Inter");
  const auto lines = Lines();
  // One line for two events: the one logged before collection was enabled is dropped, not held
  // back and written later.
  ASSERT_EQ(lines.size(), 1u);
  const auto line = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(line["sdk"], "app-platform");
  EXPECT_EQ(line["event"], "Inter_Show");
  EXPECT_EQ(line["params"], nlohmann::json({{"Inter", "-Inter"}}));

  // One token, once, a moment after the first subscription; no messages.
  std::vector<std::string> tokens;
  int messages = 0;
  // Called twice below to show that a second subscription does not bring a second token.
  const auto subscribe = [&] {
    sdk.SubscribeMessaging([&](const PushMessage&) { ++messages; },
                           [&](const std::string& t) { tokens.push_back(t); });
  };
  subscribe();
  subscribe();
  EXPECT_TRUE(tokens.empty());
  tw.StepSeconds(2.0f);
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_FALSE(tokens[0].empty());
  EXPECT_EQ(messages, 0);

  // Crash reports go to the log; a throwing continuation becomes one.
  AppPlatformSdk::Install(std::shared_ptr<AppPlatformSdk>(&sdk, [](AppPlatformSdk*) {}));
  // The continuation runs during the steps below, so its exception has to be caught there and
  // cannot reach this caller.
  sdk.CheckDependencies([](DependencyStatus) { throw std::runtime_error("boom in a callback"); });
  tw.StepSeconds(0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "crash report (unhandled error): boom in a callback"));
  // The shared pointer's deleter does nothing, since sdk is a local. It must be uninstalled before
  // the scope ends, or the installed pointer would dangle.
  AppPlatformSdk::Install(nullptr);
}

TEST_F(AnalyticsFileTest, TheMetricaSimulation) {
  // Held in a variable so that the end of the test can search both the file and the log for it.
  const std::string key = "5c2d0a16-b8e7-4f39-8d21-6e0a4c7f1b35";
  {
    SimulatedMetricaSdk sdk;
    sdk.ReportEvent("Before", {{"action", "x"}});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "event Before before activation; dropped"));
    sdk.Activate(key);
    sdk.ReportEvent("Ads", {{"action", "FistLoad"}, {"message", "FirstMenu"}});
    // Buffered until sent.
    EXPECT_TRUE(Lines().empty());
    sdk.SendEventsBuffer();
    ASSERT_EQ(Lines().size(), 1u);
    // Left unsent on purpose: the end of this scope destroys the SDK, which must write it out.
    sdk.ReportEvent("Ads", {{"action", "Menu"}});
  }
  // What was left in the buffer goes when the SDK does.
  const auto lines = Lines();
  // "Before" is not among them, as events reported before activation are dropped and not buffered.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["sdk"], "metrica");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["params"], nlohmann::json({{"action", "Menu"}}));
  for (const auto& line : lines) EXPECT_EQ(line.find(key), std::string::npos);
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(key), std::string::npos);
}

}  // namespace
