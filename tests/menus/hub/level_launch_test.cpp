// Starting a level or a free drive: the offline gates, the resets at each start, the scene sets
// composed behind the "Loading" overlay and the starts refused with a log line.

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/store/Store.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/menus/hub/LoadingTips.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/ChapterConfig.h"
#include "game/state/EventManager.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"
#include "tests/support/Reachability.h"

namespace menus_test {
namespace {

using game::GameMode;
using game::LevelDataManager;
using game::LevelSelect;
using V = game::VornGameConstants;
using Scenes = std::vector<std::string>;
using testing_support::Online;

// Builds the scene name the tests expect, for example "Chapter1_Level_2" for Chapter1 and level 2.
std::string LevelScene(GameMode mode, int level) {
  return game::ToString(mode) + "_Level_" + std::to_string(level);
}

// --- The gate of a level button: online, or offline within the grace plays of Chapter1.

struct GateCase {
  const char* what;
  bool online;
  GameMode mode;
  int level;
  // The highest level an offline start may have: with 3, levels 1 to 3 start and 4 does not; with
  // 0 even level 1 is refused.
  int gracePlays;
  bool starts;
};

class ButtonGateTest : public HubTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ButtonGateTest, StartsTheLevelOrRaisesTheNoInternetPopup) {
  const GateCase& c = GetParam();
  BootAndOpenHub();
  // Stored once the hub is already open, so the gate has to look at the value when the button is
  // pressed.
  engine::Prefs::SetInt("Grace_plays", c.gracePlays);
  Online(c.online);
  V::gameMode(c.mode);
  std::vector<std::string> popups;
  // The event carries a shown flag too, so only the calls that raise the popup are collected.
  game::EventManager::NoInternetEvent.Subscribe([&](bool shown, const std::string& text) {
    if (shown) popups.push_back(text);
  });
  // The list of loaded scenes keeps growing; the mark separates what this start loads from what
  // the boot and the hub loaded.
  const size_t mark = loaded.size();
  // Zeroed so that a number left from earlier cannot pass for one handed over by the button.
  V::currentLevelNumber = 0;

  game::LevelStatus* button = Button(static_cast<int>(c.mode), c.level);
  ASSERT_NE(button, nullptr);
  button->StartLevel();
  // Online the button hands the number over; offline the level does it when it wakes.
  EXPECT_EQ(V::currentLevelNumber, c.online && c.starts ? c.level : 0);
  // Longer than the 0.2 s the overlay waits before the set loads, so a refused start has had time
  // to show a wrong load.
  tw.StepSeconds(0.5f);

  if (c.starts) {
    EXPECT_TRUE(popups.empty());
    const Scenes scenes = LoadedSince(mark);
    // The order is overlay, city, level, so index 2 is the level's scene; the size is asserted
    // first to keep the indexing in range.
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(scenes[0], "Loading");
    EXPECT_EQ(scenes[2], LevelScene(c.mode, c.level));
  } else {
    // Compares the whole list, so a popup raised twice fails as well as one that never came.
    EXPECT_EQ(popups, std::vector<std::string>{V::NoInternetText});
    EXPECT_TRUE(LoadedSince(mark).empty());
  }
  // Told once: the first offline start of level 1 is stored.
  EXPECT_EQ(game::ArrayPrefs::GetBool("ftue_tap_level_1"), !c.online && c.starts && c.level == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonGateTest,
    ::testing::Values(
        GateCase{"online", true, GameMode::Chapter1, 3, 3, true},
        GateCase{"online, another chapter", true, GameMode::Chapter2, 1, 3, true},
        GateCase{"online with no grace plays", true, GameMode::Chapter1, 2, 0, true},
        GateCase{"offline, Chapter1's first level", false, GameMode::Chapter1, 1, 3, true},
        GateCase{"offline, the last grace play", false, GameMode::Chapter1, 3, 3, true},
        GateCase{"offline past the grace plays", false, GameMode::Chapter1, 4, 3, false},
        GateCase{"offline, another chapter", false, GameMode::Chapter2, 1, 3, false},
        GateCase{"offline with no grace plays", false, GameMode::Chapter1, 1, 0, false}),
    [](const auto& info) { return std::to_string(info.index); });

// --- The level page's own gate: the grace plays alone, whatever the chapter.

class PageGateTest : public HubTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PageGateTest, ClearsTheCountersThenStartsOrShowsTheOfflinePopup) {
  const GateCase& c = GetParam();
  BootAndOpenHub();
  engine::Prefs::SetInt("Grace_plays", c.gracePlays);
  Online(c.online);
  V::gameMode(c.mode);
  const std::string retries =
      "levelretrycount_" + game::ToString(c.mode) + "Level" + std::to_string(c.level);
  // A stored 4, read back below with a default of -1, tells a counter reset to 0 from one that was
  // never written.
  engine::Prefs::SetInt(retries, 4);
  V::reviveCounter = 2;
  const size_t mark = loaded.size();

  // Unlike the button's gate, this one ignores the chapter: Chapter2's level 1 starts offline here
  // with 3 grace plays, while the button refuses it.
  LevelSelect::instance->StartLevel(c.level);
  EXPECT_EQ(engine::Prefs::GetInt(retries, -1), 0) << "cleared, started or not";
  EXPECT_EQ(V::reviveCounter, 0);
  // Set even when the start is refused, so this number alone does not mean that a level is
  // running.
  EXPECT_EQ(V::currentLevelNo, c.level);
  // This gate shows the page's own popup object, where the button's gate raises an event.
  EXPECT_EQ(LevelSelect::instance->noInternetPopup->activeSelf(), !c.starts);
  tw.StepSeconds(0.5f);
  if (c.starts) {
    ASSERT_GE(LoadedSince(mark).size(), 3u);
    EXPECT_EQ(LoadedSince(mark)[2], LevelScene(c.mode, c.level));
  } else {
    EXPECT_TRUE(LoadedSince(mark).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageGateTest,
    ::testing::Values(
        GateCase{"offline past the grace plays", false, GameMode::Chapter2, 5, 3, false},
        GateCase{"offline within them, in any chapter", false, GameMode::Chapter2, 1, 3, true},
        GateCase{"offline with no grace plays", false, GameMode::Chapter1, 1, 0, false},
        GateCase{"online with no grace plays", true, GameMode::Chapter1, 3, 0, true}),
    [](const auto& info) { return std::to_string(info.index); });

// --- Starts that cannot be composed are refused with a warning, and nothing loads.

struct RefusedCase {
  const char* what;
  GameMode mode;
  // Kept as a callable because the cases are built before any hub exists; each lambda looks up its
  // singleton only when the test runs it.
  std::function<void()> start;
  const char* warning;  // none: the start goes ahead
};

class RefusedStartTest : public HubTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStartTest, IsLoggedAndLoadsNothing) {
  const RefusedCase& c = GetParam();
  BootAndOpenHub();
  V::gameMode(c.mode);
  const size_t mark = loaded.size();
  // Emptied so that a warning logged during the boot or the opening cannot satisfy the check.
  log.Clear();
  c.start();
  tw.StepSeconds(0.5f);
  if (c.warning) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.what;
    EXPECT_TRUE(LoadedSince(mark).empty());
    EXPECT_TRUE(engine::SceneManager::IsLoaded("ChapterLevelSelect")) << "the hub stays";
  } else {
    ASSERT_GE(LoadedSince(mark).size(), 3u);
    // The one case without a warning starts "Chapter1Level2", whose second number picks level 2.
    EXPECT_EQ(LoadedSince(mark)[2], "Chapter1_Level_2");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedStartTest,
    ::testing::Values(
        RefusedCase{"a level named as text", GameMode::Chapter1,
                    [] { LevelSelect::instance->StartLevel(std::string("Chapter1Level2")); },
                    nullptr},
        RefusedCase{"a text without a second run of digits", GameMode::Chapter1,
                    [] { LevelSelect::instance->StartLevel(std::string("Level2")); },
                    "'Level2' names no level"},
        RefusedCase{"an empty text", GameMode::Chapter1,
                    [] { LevelSelect::instance->StartLevel(std::string()); }, "'' names no level"},
        RefusedCase{
            "a number too large for a level", GameMode::Chapter1,
            [] { LevelSelect::instance->StartLevel(std::string("Chapter1Level99999999999")); },
            "names no level"},
        RefusedCase{"a level past the chapter's scene lists", GameMode::Chapter2,
                    [] { LevelSelect::instance->StartLevel(11); }, "Chapter2 has no level 11"},
        RefusedCase{"level 0", GameMode::Chapter1, [] { LevelSelect::instance->StartLevel(0); },
                    "Chapter1 has no level 0"},
        RefusedCase{"a restart past the lists", GameMode::Chapter3,
                    [] { LevelDataManager::instance->RestartLevel(12); },
                    "Chapter3 has no level 12"}),
    [](const auto& info) { return std::to_string(info.index); });

// A level the chapter asset lists but the content lacks is refused, whether started from the
// page or as the next level: here an eleventh level added to the second chapter's lists.
TEST_F(HubTest, ALevelContentLacksIsRefusedFromThePageAndAsTheNextLevel) {
  // Works on a copy, so the loaded asset keeps its own lists; the copy is then registered under
  // the same name for the starts to find.
  auto config = std::make_shared<game::ChapterConfig>(*game::ChapterConfig::Load("Chapter2"));
  // Both lists grow together, so level 11 gets past the check that answers "Chapter2 has no level
  // 11" and reaches the one that looks for the scene itself.
  config->cityScenes.push_back(game::CityScenes::City1_Day);
  config->specialScenes.push_back(game::SpecialScenes::SubwayScene_Day);
  engine::Resources::RegisterAsset<game::ChapterConfig>("Chapter2", config);
  const GameMode mode = GameMode::Chapter2;
  // A const int with a constant initializer can be used in the lambdas below without a capture.
  const int n = 11;
  const std::string warning = "Scene 'Chapter2_Level_11' is not in the game";
  const std::function<void()> starts[] = {[] { LevelSelect::instance->StartLevel(n); },
                                          [] { LevelDataManager::instance->LoadNextLevel(n); }};
  BootAndOpenHub();
  V::gameMode(mode);
  // Both starts run in the same hub, which works because a refusal leaves it loaded. The mark and
  // the log are renewed for each.
  for (const auto& start : starts) {
    const size_t mark = loaded.size();
    log.Clear();
    start();
    tw.StepSeconds(0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, warning)) << warning;
    EXPECT_TRUE(LoadedSince(mark).empty());
    EXPECT_TRUE(engine::SceneManager::IsLoaded("ChapterLevelSelect")) << "the hub stays";
  }
}

TEST(LevelNameTest, TheLevelIsTheSecondRunOfDigits) {
  // In "Chapter10Level12" the runs are 10 and 12, so the level is 12; a third run, as in
  // "Chapter1Level5Hard9", is ignored. With a single run, or a number too large for an int, the
  // result is empty rather than a wrapped or partial value.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"Chapter1Level5", 5},    {"Chapter10Level12", 12},
      {"Chapter_1_Level_7", 7}, {"Chapter1Level5Hard9", 5},
      {"Level5", std::nullopt}, {"5", std::nullopt},
      {"", std::nullopt},       {"Chapter1Level99999999999", std::nullopt}};
  for (const auto& [text, level] : cases)
    EXPECT_EQ(LevelSelect::LevelNumberOf(text), level) << text;
}

// --- The level set: city alone, then the level and the special scene, in one frame.

TEST_F(HubTest, ARestartFromAPausedLevelWaitsInRealTimeThenLoadsTheSetInOrder) {
  Boot();
  V::gameMode(GameMode::Chapter3);
  // A city and a level loaded by hand stand for the level being played when the restart comes.
  engine::SceneManager::LoadScene("City2_Day");
  engine::SceneManager::LoadScene("Chapter3_Level_1", engine::LoadSceneMode::Additive);
  tw.Step(1);
  engine::Time::timeScale(0.0f);  // the pause overlay's
  const size_t mark = loaded.size();

  // With the time scale at 0 a wait in game time would never end, so the loads below show that
  // this one runs on real time.
  LevelDataManager::instance->RestartLevel(1);
  tw.Step(1);
  EXPECT_EQ(LoadedSince(mark), Scenes{"Loading"});
  // The overlay is the latest load at this point, so the last entry is its frame.
  const uint64_t overlayFrame = loadedInFrame.back();
  // Still short of 0.2 s together with the step above; the next 0.1 s crosses it.
  tw.StepSeconds(0.15f);
  EXPECT_EQ(LoadedSince(mark).size(), 1u) << "nothing before 0.2 s";
  tw.StepSeconds(0.1f);

  EXPECT_EQ(LoadedSince(mark),
            (Scenes{"Loading", "City2_Day", "Chapter3_Level_1", "SubwayScene_Day"}));
  // The two lists run in parallel, so the mark indexes both: the overlay at mark, the city at mark
  // + 1, the special scene at mark + 3. The size check keeps those reads in range.
  ASSERT_EQ(loadedInFrame.size(), mark + 4);
  // Loads are recorded in order, so equal frames for the first and the last put the level between
  // them in that frame too.
  EXPECT_EQ(loadedInFrame[mark + 1], loadedInFrame[mark + 3]) << "the three loads in one frame";
  EXPECT_GE(loadedInFrame[mark + 1] - overlayFrame, 6u) << "0.2 s at 30 frames a second";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the level sets it when it wakes";
  // The single load took every scene but the overlay, which covers it.
  EXPECT_NE(engine::FindObjectOfType<game::LoadingTips>(), nullptr);
  // The overlay's object outlives its scene, which the single load of the city has already
  // replaced.
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Loading"));
  // Remembered for a free drive started from a level page.
  EXPECT_EQ(game::VornCrossGame::LevelScene, "City2_Day");
  EXPECT_EQ(game::VornCrossGame::SubwaySceneDay, "SubwayScene_Day");
}

TEST_F(HubTest, AFreeDriveFromALevelPageAddsTheSpecialSceneOfTheLastRestartedLevel) {
  Boot();
  V::gameMode(GameMode::Chapter7);
  // Leaves JailScene_Night behind as the last special scene, which the free drive below picks up.
  LevelDataManager::instance->RestartLevel(3);
  size_t mark = loaded.size();
  tw.StepSeconds(0.3f);
  EXPECT_EQ(LoadedSince(mark),
            (Scenes{"Loading", "City1_Night", "Chapter7_Level_3", "JailScene_Night"}));
  OpenHub();
  // Taken again because opening the hub loads scenes of its own.
  mark = loaded.size();
  LevelSelect::instance->StartFreeDrive(1);
  tw.StepSeconds(0.3f);
  // JailScene_Night comes from the restarted level and sits between the two night cities and the
  // spawn scene.
  EXPECT_EQ(LoadedSince(mark), (Scenes{"Loading", "City1_Night", "City2_Night", "JailScene_Night",
                                       "FreeDrive_Night_S1", "Tunnel", "StarSpawn", "HUD",
                                       "ITS_FreeDrive", "Tarn_TunnelPart"}));
  EXPECT_EQ(V::gameMode(), GameMode::FREE_DRIVE);
  EXPECT_EQ(V::freeDrive_mode, 1);
}

TEST_F(HubTest, ANightFreeDriveFromTheHubHasNoSpecialSceneAndItsRestartHasOne) {
  BootAndOpenHub();
  size_t mark = loaded.size();
  // The argument picks the night set. From the hub the cities are followed directly by the spawn
  // scene.
  game::ChapterSelect::_inst->StartFreeModeScene(1);
  tw.StepSeconds(0.3f);
  // The spawn scene's level controller loads the free-drive overlays after the set.
  EXPECT_EQ(LoadedSince(mark),
            (Scenes{"Loading", "City1_Night", "City2_Night", "FreeDrive_Night_S1", "Tunnel",
                    "StarSpawn", "HUD", "ITS_FreeDrive", "Tarn_TunnelPart"}));
  mark = loaded.size();
  LevelDataManager::instance->RestartFreeDrive();
  tw.StepSeconds(0.3f);
  // The restart puts a special scene before the spawn scene, here a day one among night cities,
  // and moves on from S1 to S2 because the first start was counted.
  EXPECT_EQ(LoadedSince(mark), (Scenes{"Loading", "City1_Night", "City2_Night", "SubwayScene_Day",
                                       "FreeDrive_Night_S2", "Tunnel", "StarSpawn", "HUD",
                                       "ITS_FreeDrive", "Tarn_TunnelPart"}));
}

TEST_F(HubTest, FreeDrivesFromAnyEntryPointCycleThroughTheFourSpawnPoints) {
  Boot();
  // The entry points are mixed on purpose: they share one stored count, so the sequence carries on
  // whichever of them is used.
  const std::vector<std::function<void()>> starts = {
      [] { game::ChapterSelect::_inst->StartFreeModeScene(0); },
      [] { LevelSelect::instance->StartFreeDrive(0); },
      [] { LevelDataManager::instance->RestartFreeDrive(); },
      [] { game::ChapterSelect::_inst->StartFreeModeScene(0); },
      [] { LevelDataManager::instance->RestartFreeDrive(); },
  };
  std::vector<std::string> spawns;
  for (const auto& start : starts) {
    // Each start replaces the hub with a free drive, so it is opened again before the next lambda
    // reaches for its menus.
    OpenHub();
    const size_t mark = loaded.size();
    start();
    tw.StepSeconds(0.3f);
    // The spawn scene closes the set; the overlays its controller loads come after it.
    for (const std::string& scene : LoadedSince(mark)) {
      // Matching the start of the name keeps "ITS_FreeDrive" out, which only ends with those
      // words.
      if (scene.starts_with("FreeDrive_")) spawns.push_back(scene);
    }
  }
  EXPECT_EQ(spawns, (Scenes{"FreeDrive_Day_S1", "FreeDrive_Day_S2", "FreeDrive_Day_S3",
                            "FreeDrive_Day_S4", "FreeDrive_Day_S1"}));
  // Five starts raise the count from 0 to 5. The fifth ran with a count of 4, which wraps round to
  // S1.
  EXPECT_EQ(engine::Prefs::GetInt(LevelDataManager::kSpawnPointsKey, 0), 5);
}

TEST(SpawnPointTest, TheStoredCountPicksTheSpawnPointByTheFlooredModulus) {
  testing_support::TestWorld tw;
  content::RegisterAll();
  // The modulus is floored, so -1 gives 3 and S4, where the plain % of C++ would give -1 and no
  // spawn point. INT_MIN is a multiple of 4 and gives S1; INT_MAX leaves 3 and gives S4.
  const std::pair<int, const char*> cases[] = {{0, "S1"},       {3, "S4"},      {4, "S1"},
                                               {7, "S4"},       {-1, "S4"},     {-4, "S1"},
                                               {INT_MIN, "S1"}, {INT_MAX, "S4"}};
  for (const auto& [count, spawn] : cases) {
    const auto set = LevelDataManager::FreeDriveSceneSet(game::FreeDriveModes::Day, "", count);
    ASSERT_FALSE(set.empty());
    // The spawn scene is the last of the set, whatever cities come before it.
    EXPECT_EQ(set.back(), std::string("FreeDrive_Day_") + spawn) << count;
  }
}

TEST(SceneSetTest, WithoutAChapterAssetEachComposerLoadsItsFallbackCityWithoutALevel) {
  testing_support::TestWorld tw;
  content::RegisterAll();
  // Created before the composers run, so that it catches the warning checked at the end.
  engine::LogCapture log;
  // This composer falls back on a fixed city and special scene, and leaves the level's scene out.
  EXPECT_EQ(LevelDataManager::LevelSceneSet("Chapter9", 1, game::LevelComposer::LevelSelect),
            (Scenes{"City1_Day", "SubwayScene_Day"}));
  // The other composer falls back on the scenes remembered from the last level. Values unlike the
  // fixed pair above show which source was used.
  game::VornCrossGame::LevelScene = "City2_Night";
  game::VornCrossGame::SubwaySceneDay = "JailScene_Day";
  EXPECT_EQ(LevelDataManager::LevelSceneSet("Chapter9", 1, game::LevelComposer::LevelDataManager),
            (Scenes{"City2_Night", "JailScene_Day"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No chapter asset 'Chapter9'"));
}

}  // namespace
}  // namespace menus_test
