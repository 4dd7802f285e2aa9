#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/level/DeveloperInputs.h"
#include "game/level/guidance/CityGate.h"
#include "tests/level/guidance/GuidanceTestScene.h"

namespace guidance_test {
namespace {

using engine::SceneManager;

const engine::Vec3 kInTheGate(0.0f, 1.0f, 0.0f);

// Two small city parts, the "Loader" overlay and the night signs, each an object of its own;
// the city part "TestCityA" loaded alone, and on it the scene of the gate and the car. Every
// load and unload is counted by scene name.
class CityGateTest : public GuidanceTest {
 protected:
  game::CityGate* gate = nullptr;
  std::string levelToLoad = "TestCityB";
  std::string levelToUnload = "TestCityA";
  int colliders = 1;
  std::map<std::string, int> loads, unloads;

  void SetUp() override {
    for (const char* name : {"TestCityA", "TestCityB", "TestCityC", "Loader", "roadsignsnight"}) {
      SceneManager::Register(name, [name](engine::Scene&) {
        engine::GameObject::Create(std::string(name) + "Marker");
      });
    }
    SceneManager::Register("GateScene", [this](engine::Scene&) {
      MakeCar(colliders);
      gate = TriggerAt("CityGate", kInTheGate)->AddComponent<game::CityGate>();
      gate->levelToLoad = levelToLoad;
      gate->levelToUnload = levelToUnload;
    });
  }

  void Load() {
    SceneManager::LoadScene("TestCityA");
    SceneManager::LoadScene("GateScene", engine::LoadSceneMode::Additive);
    tw.Step(1);
    SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene* s, engine::LoadSceneMode) { ++loads[s->name()]; });
    SceneManager::sceneUnloaded().Subscribe([this](std::string name) { ++unloads[name]; });
  }

  static int Copies(const std::string& name) {
    int n = 0;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
      n += SceneManager::GetSceneAt(i)->name() == name ? 1 : 0;
    }
    return n;
  }
};

struct EntryCase {
  const char* name;
  int colliders;
  // When the car drives into the gate, in seconds from the first time; it leaves at once.
  std::vector<float> entries;
  std::string levelToUnload;
  friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

class CityGateEntryTest : public CityGateTest, public ::testing::WithParamInterface<EntryCase> {};

// However often and with however many colliders the car enters, the next part loads once behind
// the overlay, and the part left behind unloads once, only when it is loaded.
TEST_P(CityGateEntryTest, TheNextPartLoadsOnceAndThePartBehindUnloadsIfLoaded) {
  const EntryCase& c = GetParam();
  colliders = c.colliders;
  levelToUnload = c.levelToUnload;
  Load();
  engine::LogCapture log;
  float now = 0.0f;
  for (float at : c.entries) {
    tw.StepSeconds(at - now);
    now = at;
    MoveCar(kInTheGate);
    MoveCar(kAway);
  }
  tw.StepSeconds(3.0f);
  EXPECT_EQ(loads["TestCityB"], 1);
  EXPECT_EQ(Copies("TestCityB"), 1);
  EXPECT_EQ(loads["Loader"], 1);
  EXPECT_EQ(unloads["Loader"], 1);
  const bool unloadsA = c.levelToUnload == "TestCityA";
  EXPECT_EQ(unloads["TestCityA"], unloadsA ? 1 : 0);
  EXPECT_EQ(SceneManager::IsLoaded("TestCityA"), !unloadsA);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CityGateEntryTest,
    ::testing::Values(EntryCase{"OnceWithThreeColliders", 3, {0.0f}, "TestCityA"},
                      EntryCase{"TwiceBeforeTheLoad", 1, {0.0f, 0.5f}, "TestCityA"},
                      EntryCase{"TwiceInOneSecond", 2, {0.0f, 0.98f}, "TestCityA"},
                      EntryCase{"AgainAfterTheLoad", 1, {0.0f, 2.5f}, "TestCityA"},
                      EntryCase{"BehindIsNotLoaded", 1, {0.0f, 0.5f}, "TestCityC"}),
    [](const auto& info) { return std::string(info.param.name); });

// The overlay covers the load: up 0.3 s after the car, gone 1.5 s later; the load comes at 1 s.
TEST_F(CityGateTest, TheOverlayCoversTheLoad) {
  Load();
  MoveCar(kInTheGate);
  tw.StepSeconds(0.5f);
  EXPECT_TRUE(SceneManager::IsLoaded("Loader"));
  EXPECT_FALSE(SceneManager::IsLoaded("TestCityB"));
  tw.StepSeconds(0.6f);
  EXPECT_TRUE(SceneManager::IsLoaded("TestCityB"));
  EXPECT_FALSE(SceneManager::IsLoaded("TestCityA"));
  EXPECT_TRUE(SceneManager::IsLoaded("Loader"));
  tw.StepSeconds(0.8f);
  EXPECT_FALSE(SceneManager::IsLoaded("Loader"));
}

TEST_F(CityGateTest, AGateWithoutScenesDoesNothing) {
  levelToLoad.clear();
  levelToUnload.clear();
  Load();
  engine::LogCapture log;
  MoveCar(kInTheGate);
  tw.StepSeconds(3.0f);
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(unloads.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

// The level builders' inputs: four fingers load the next part once, the key H drops the night
// signs and makes the next part the active scene. Off in the game; a test or a developer build
// switches them on.
struct DeveloperCase {
  const char* name;
  bool switchOn;
  friend void PrintTo(const DeveloperCase& c, std::ostream* os) { *os << c.name; }
};

class DeveloperInputsTest : public CityGateTest,
                            public ::testing::WithParamInterface<DeveloperCase> {
 protected:
  bool On() const { return GetParam().switchOn || game::DeveloperInputs::kBuildDefault; }
  void SetUp() override {
    CityGateTest::SetUp();
    if (GetParam().switchOn) game::DeveloperInputs::enabled = true;
  }
};

TEST_P(DeveloperInputsTest, FourFingersLoadTheNextPartOnce) {
  Load();
  for (int finger = 0; finger < 4; ++finger) {
    engine::Input::Script().TouchDown(finger, engine::Vec2(100.0f * finger, 300.0f));
  }
  tw.StepSeconds(1.0f);
  for (int finger = 0; finger < 4; ++finger) engine::Input::Script().TouchUp(finger);
  tw.Step(2);
  EXPECT_EQ(loads["TestCityB"], On() ? 1 : 0);
  EXPECT_EQ(unloads["TestCityA"], On() ? 1 : 0);
  EXPECT_EQ(gate->tunnelLoaded, On());
}

TEST_P(DeveloperInputsTest, KeyHDropsTheNightSignsAndActivatesTheNextPart) {
  Load();
  SceneManager::LoadScene("roadsignsnight", engine::LoadSceneMode::Additive);
  SceneManager::LoadScene("TestCityB", engine::LoadSceneMode::Additive);
  tw.Step(1);
  engine::Scene* before = SceneManager::GetActiveScene();
  engine::Input::Script().TapKey(engine::KeyCode::H);
  tw.Step(3);
  EXPECT_EQ(SceneManager::IsLoaded("roadsignsnight"), !On());
  EXPECT_EQ(SceneManager::GetActiveScene(),
            On() ? SceneManager::GetSceneByName("TestCityB") : before);
}

INSTANTIATE_TEST_SUITE_P(Switch, DeveloperInputsTest,
                         ::testing::Values(DeveloperCase{"AsTheGameRuns", false},
                                           DeveloperCase{"SwitchedOn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeveloperInputsSwitch, OffInTheGameUnlessADeveloperBuildTurnsThemOn) {
  testing_support::TestWorld tw;
#ifdef TOLLMERE_DEVELOPER_INPUTS
  EXPECT_TRUE(game::DeveloperInputs::enabled);
#else
  EXPECT_FALSE(game::DeveloperInputs::enabled);
#endif
}

}  // namespace
}  // namespace guidance_test
