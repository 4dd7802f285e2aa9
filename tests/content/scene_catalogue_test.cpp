// Every scene the game loads builds from the content without an error and holds what its role
// needs, loaded the way the game loads it.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/kit/Kit.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/traffic/LaneNetwork.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/GameManager.h"
#include "game/level/parking/MainParker.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/QuickSplash.h"

namespace content {
namespace {

// The role picks how the test loads the scene and which checks follow. Only City and Level have
// checks of their own; the other roles must load and log no error.
enum class Role {
  Screen,     // loaded alone
  Overlay,    // loaded additively over `under`'s scene set
  City,       // loaded alone
  Level,      // through its level scene set
  Special,    // additively over the city `under`; missing until content has it
  FreeDrive,  // a free-drive spawn scene, through its scene set
  CityPart,   // a streaming part, additively over `under`
};

// `under` is read only for Overlay, Special and CityPart. Its empty default lets the other cases
// be written with two values.
struct SceneCase {
  std::string name;
  Role role;
  std::string under = {};
};

// GoogleTest finds this overload through the argument's namespace and prints the scene name in
// place of the struct's raw bytes.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest calls this while it registers the tests, before any fixture exists and so before a
// fixture has called RegisterAll. The list therefore doesn't ask which scenes exist; the test body
// does that and skips the missing ones.
std::vector<SceneCase> Catalogue() {
  std::vector<SceneCase> all = {
      {"Intro", Role::Screen},
      {"ChapterLevelSelect", Role::Screen},
      {"Loading", Role::Overlay, "ChapterLevelSelect"},
      {"City1_Day", Role::City},
      {"City1_Night", Role::City},
      {"City2_Day", Role::City},
      {"City2_Night", Role::City},
  };
  for (int c = 1; c <= 8; ++c) {
    const std::string chapter = "Chapter" + std::to_string(c);
    for (const levels::LevelRow& row : levels::Chapter(chapter)) {
      // The number comes from the row, not from its place in the table: a row with level 3 in
      // chapter 2 gives "Chapter2_Level_3".
      all.push_back({chapter + "_Level_" + std::to_string(row.level), Role::Level});
    }
  }
  all.push_back({"SubwayScene_Day", Role::Special, "City1_Day"});
  all.push_back({"SubwayScene_Night", Role::Special, "City1_Night"});
  all.push_back({"JailScene_Day", Role::Special, "City1_Day"});
  all.push_back({"JailScene_Night", Role::Special, "City1_Night"});
  for (const char* mode : {"Day", "Night"}) {
    for (int k = 1; k <= 4; ++k) {
      all.push_back({std::string("FreeDrive_") + mode + "_S" + std::to_string(k), Role::FreeDrive});
    }
  }
  for (const char* name : {"Tunnel", "StarSpawn", "ITS_FreeDrive"}) {
    all.push_back({name, Role::Overlay, "FreeDrive_Day_S1"});
  }
  for (const char* name : {"HUD", "Pause"})
    all.push_back({name, Role::Overlay, "Chapter1_Level_1"});
  all.push_back({"Settings", Role::Overlay, "ChapterLevelSelect"});
  for (const char* name : {"InterimScreen", "GameOver", "Store", "Rewards", "Garage", "Offers"}) {
    all.push_back({name, Role::Screen});
  }
  for (const char* name : {"cityday", "roadsigns", "Tarn_TunnelPart"}) {
    all.push_back({name, Role::CityPart, "City1_Day"});
  }
  return all;
}

class SceneCatalogueTest : public ::testing::TestWithParam<SceneCase> {
 protected:
  // The data folder points at the temporary directory before the test body boots or loads
  // anything. The destructor clears the override while that directory still exists, since members
  // are destroyed after the destructor body.
  SceneCatalogueTest() {
    engine::SetDataFolderOverride(data.Path());
    RegisterAll();
  }
  ~SceneCatalogueTest() override { engine::SetDataFolderOverride({}); }

  // What `name` needs under it, loaded as the game loads it, the frame it lands included.
  void LoadUnder(const std::string& name) {
    if (engine::SceneManager::Exists(name)) {
      LoadLevelSceneSet(name);
    } else {
      // Records a failure without stopping, so the test still goes on to load the case's own
      // scene.
      ADD_FAILURE() << "no scene '" << name << "' to load under the case";
    }
    tw.Step(2);
  }

  // Declared before the world, so it is destroyed after it: the folder outlasts everything running
  // in the world.
  testing_support::TempDir data;
  testing_support::TestWorld tw;
};

void ExpectCity() {
  bool street = false;
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kit::kStreetTag)) {
    // A search pinned to position 0 is a prefix test: "Ground_2" counts, "OldGround" does not. One
    // match among the tagged objects is enough.
    street = street || go->name().rfind("Ground", 0) == 0;
  }
  EXPECT_TRUE(street) << "no street-tagged ground";
  auto* lanes = engine::FindObjectOfType<engine::LaneNetwork>();
  ASSERT_NE(lanes, nullptr);
  EXPECT_GT(lanes->laneCount(), 0);
}

// Compares the running level with its table row: the level number, the first car slot at the spawn
// point, and the parkings at the route's spots.
void ExpectLevel(const std::string& scene) {
  const levels::LevelRow* row = levels::Find(scene);
  ASSERT_NE(row, nullptr);
  game::GameManager* gm = game::GameManager::gameManager.get();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->thisLevelNumber, row->level);
  auto* slots = engine::FindObjectOfType<game::AllCarsContainer>();
  ASSERT_NE(slots, nullptr);
  ASSERT_FALSE(slots->allCars.empty());
  EXPECT_NEAR(engine::Vector3::Distance(slots->allCars[0]->transform().position(), row->spawn),
              0.0f, 1e-3f);
  // Only stages marked as spots have a parking, and route order is kept. With spots at the second
  // and fourth of four stages, allParkings[0] is compared with the second stage and allParkings[1]
  // with the fourth.
  std::vector<engine::Vec3> spots;
  for (const levels::Stage& stage : row->route) {
    if (stage.spot) spots.push_back(stage.at);
  }
  // Fatal, because the loop indexes both lists by the same i.
  ASSERT_EQ(gm->allParkings.size(), spots.size());
  for (size_t i = 0; i < spots.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(gm->allParkings[i]);
    // Parkings may lie up to 0.5 from the spot, a much looser limit than the 0.001 for the car's
    // spawn.
    EXPECT_NEAR(engine::Vector3::Distance(gm->allParkings[i]->transform().position(), spots[i]),
                0.0f, 0.5f);
  }
}

TEST_P(SceneCatalogueTest, BuildsWithoutAnErrorAndHoldsWhatItsRoleNeeds) {
  const SceneCase& c = GetParam();
  if (!engine::SceneManager::Exists(c.name)) GTEST_SKIP() << "no scene '" << c.name << "' yet";
  testing_support::QuickBoot(tw);
  // The boot scene's own development lines are not this scene's.
  engine::LogCapture log;
  switch (c.role) {
    case Role::Screen:
    case Role::City: engine::SceneManager::LoadScene(c.name); break;
    case Role::Level:
    // The braces give `set` its own scope; without them the later case labels would jump past its
    // initialisation, which C++ rejects.
    case Role::FreeDrive: {
      const std::vector<std::string> set = LoadLevelSceneSet(c.name);
      ASSERT_FALSE(set.empty());
      break;
    }
    case Role::Overlay:
    case Role::Special:
    case Role::CityPart:
      // Special scenes and city parts go over the bare city scene, while overlays go over a whole
      // scene set.
      if (c.role == Role::Special || c.role == Role::CityPart) {
        engine::SceneManager::LoadScene(c.under);
        tw.Step(1);
      } else {
        LoadUnder(c.under);
      }
      // The set loaded underneath may already have brought this scene in, so it is added only when
      // absent.
      if (!engine::SceneManager::IsLoaded(c.name)) {
        engine::SceneManager::LoadScene(c.name, engine::LoadSceneMode::Additive);
      }
      break;
  }
  tw.Step(2);
  EXPECT_TRUE(engine::SceneManager::IsLoaded(c.name));
  // The capture began before the switch, so an error from the scene underneath fails the case as
  // well.
  for (const engine::LogEntry& e : log.Entries()) {
    EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
  }
  // A fatal assertion inside these helpers ends only the helper, so they come last, where no later
  // step relies on them.
  if (c.role == Role::City) ExpectCity();
  if (c.role == Role::Level) ExpectLevel(c.name);
}

// Every level a chapter's page offers, 1 to 10 of each chapter, composes into scenes the game
// has.
TEST(ChapterLevelsTest, EveryChapterLevelComposesIntoScenesThatExist) {
  RegisterAll();
  testing_support::TestWorld tw;
  // Walks all 80 names by number, whether or not the level table has a row for them, unlike the
  // catalogue, which follows the rows.
  for (int c = 1; c <= 8; ++c) {
    for (int level = 1; level <= 10; ++level) {
      const std::string scene = "Chapter" + std::to_string(c) + "_Level_" + std::to_string(level);
      SCOPED_TRACE(scene);
      const std::vector<std::string> set = LevelSceneSet(scene);
      // Fatal, because set[1] is read next; the level's own scene must be the middle one of the
      // three.
      ASSERT_EQ(set.size(), 3u);
      EXPECT_EQ(set[1], scene);
      for (const std::string& name : set) EXPECT_TRUE(engine::SceneManager::Exists(name)) << name;
    }
  }
}

// A level opened by name plays in its chapter with a car of the chapter's category.
TEST(EnterChapterTest, TakesTheLevelsChapterAndACarOfItsCategory) {
  // `carBefore` is set before the call; `mode` and `car` are what must hold after it.
  struct Case {
    const char* scene;
    const char* carBefore;
    game::GameMode mode;
    const char* car;
  };
  const Case cases[] = {
      // A bus of the first chapter's category stays.
      {"Chapter1_Level_3", "ts_bus_021", game::GameMode::Chapter1, "ts_bus_021"},
      // A bus in the coaches' chapter gives way to the chapter's coach, and back.
      {"Chapter3_Level_7", "ts_bus_021", game::GameMode::Chapter3, "ts_coach_011"},
      {"Chapter1_Level_1", "ts_coach_011", game::GameMode::Chapter1, "ts_bus_017"},
      // Not a chapter level: nothing changes.
      {"FreeDrive_Day_S1", "ts_coach_011", game::GameMode::Chapter1, "ts_coach_011"},
      {"Garage", "ts_coach_011", game::GameMode::Chapter1, "ts_coach_011"},
      {"Chapter9_Level_1", "ts_coach_011", game::GameMode::Chapter1, "ts_coach_011"},
  };
  testing_support::TempDir data;
  engine::SetDataFolderOverride(data.Path());
  RegisterAll();
  testing_support::TestWorld tw;
  testing_support::QuickBoot(tw);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Mode and car are static state, so each round sets both again. Otherwise the Chapter3 mode
    // left by the second row would reach the rows that expect nothing to change.
    game::VornGameConstants::gameMode(game::GameMode::Chapter1);
    game::VornGameConstants::CurrentCar(c.carBefore);
    EnterChapterOf(c.scene);
    EXPECT_EQ(game::VornGameConstants::gameMode(), c.mode);
    EXPECT_EQ(game::VornGameConstants::CurrentCar(), c.car);
  }
  // This test has no fixture to clear the override, so it does so itself before `data` goes out of
  // scope.
  engine::SetDataFolderOverride({});
}

INSTANTIATE_TEST_SUITE_P(Game, SceneCatalogueTest, ::testing::ValuesIn(Catalogue()),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in a test
                           // name, so any other character becomes an underscore. Names must also
                           // stay unique, so two scenes may not differ only in such characters.
                           std::string id;
                           for (char ch : info.param.name) {
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             id += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           }
                           return id;
                         });

}  // namespace
}  // namespace content
