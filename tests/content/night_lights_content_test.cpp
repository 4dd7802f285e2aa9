// The night's lights on the real scene sets: a night level and free drive by night are dark
// with fog towards the sky, their street lamps carry lights that are on, and the player's head
// lamps are on; the next day level, loaded alone, has the day look again and no lamps.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"
#include "tests/support/TestWorld.h"

namespace content {
namespace {

using engine::LightType;
using engine::RenderSettings;

// Counts point lights alone, so the head lamps, which the test requires to be spots, never add to
// the number.
int PointLightsOn() {
  int n = 0;
  for (const engine::Light* l : engine::FindObjectsOfType<engine::Light>()) {
    if (l->type() == LightType::Point && l->isActiveAndEnabled()) ++n;
  }
  return n;
}

// Each parameter names a night scene set. The world is a member, so it is already built when the
// constructor body calls RegisterAll.
class NightLightsTest : public ::testing::TestWithParam<const char*> {
 protected:
  testing_support::TestWorld tw;
  NightLightsTest() { RegisterAll(); }
  // A fatal assertion in a helper returns from the helper only, so callers wrap this in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well. The 30 steps run before anything reads the
  // lights.
  void Load(const std::string& set) {
    ASSERT_FALSE(LoadLevelSceneSet(set).empty()) << set;
    tw.Step(30);
  }
};

TEST_P(NightLightsTest, TheNightIsDarkWithLitLampsAndHeadLampsAndTheNextDayIsNot) {
  // Both data components are in the world and have had one step before the level set loads on top
  // of them.
  engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
  engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
  tw.Step(1);
  ASSERT_NO_FATAL_FAILURE(Load(GetParam()));
  const engine::Color ambient = RenderSettings::ambientLight();
  // The bound is on the sum of the channels: the day grey checked further down gives 3 x 0.42 =
  // 1.26, far above 0.5.
  EXPECT_LT(ambient.r + ambient.g + ambient.b, 0.5f) << "dark";
  EXPECT_GT(ambient.b, ambient.r) << "blue";
  ASSERT_TRUE(RenderSettings::fog());
  EXPECT_LT(RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance());
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_TRUE(camera);
  const engine::Color sky = camera->backgroundColor();
  // The sky is rebuilt from its three colour channels, so the camera's own alpha plays no part in
  // the comparison.
  EXPECT_EQ(RenderSettings::fogColor(), engine::Color(sky.r, sky.g, sky.b)) << "fog is the sky";
  EXPECT_GT(PointLightsOn(), 20) << "the street lamps are lit";

  const game::GameManager* gm = game::GameManager::gameManager.get();
  ASSERT_TRUE(gm && gm->myCar);
  ASSERT_FALSE(gm->myCar->headLights.empty());
  for (const auto& lamp : gm->myCar->headLights) {
    // Fatal, because the lines below dereference the lamp, and later its light.
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->activeInHierarchy()) << "head lamps on by night";
    const auto* light = lamp->GetComponent<engine::Light>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->type(), LightType::Spot);
  }

  // The day level loads into the same world, after the night. Ambient light and fog are static
  // settings, so a night value left behind would show here.
  ASSERT_NO_FATAL_FAILURE(Load("Chapter1_Level_1"));
  EXPECT_EQ(RenderSettings::ambientLight(), engine::Color(0.42f, 0.42f, 0.42f));
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(PointLightsOn(), 0);
  // The manager is fetched again, not taken from `gm`, which was read before this load.
  ASSERT_TRUE(game::GameManager::gameManager && game::GameManager::gameManager->myCar);
  for (const auto& lamp : game::GameManager::gameManager->myCar->headLights) {
    // By day an empty entry passes too, while the night half requires every entry to hold a lamp.
    EXPECT_FALSE(lamp && lamp->activeInHierarchy()) << "head lamps off by day";
  }
}

INSTANTIATE_TEST_SUITE_P(NightSets, NightLightsTest,
                         ::testing::Values("Chapter5_Level_3", "FreeDrive_Night_S1"));

}  // namespace
}  // namespace content
