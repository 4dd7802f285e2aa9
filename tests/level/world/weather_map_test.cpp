#include <string>

#include <gtest/gtest.h>

#include "content/scenes/Weather.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/level/world/Map.h"
#include "game/level/world/MiniMapManager.h"
#include "game/level/world/WeatherParticles.h"
#include "tests/level/world/WorldTestScene.h"

namespace world_test {
namespace {

using engine::Vec3;
using game::particlesTypes;

void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

struct WeatherCase {
  const char* name;
  particlesTypes type;
  // Rain ends at height 0.6 and snow at 6, both over the car's x and z.
  Vec3 expected;  // where the emitter stands once the car is at (10, 1, -4)
};

class WeatherFollowTest : public WorldTest, public ::testing::WithParamInterface<WeatherCase> {};

TEST_P(WeatherFollowTest, RidesWithTheCarAtItsTypesHeight) {
  const WeatherCase& c = GetParam();
  MakeCar(Vec3(3, 2, 7));
  engine::GameObject* go = engine::GameObject::Create("Weather");
  go->transform().position(Vec3(0, 6, 0));
  auto* weather = go->AddComponent<game::WeatherParticles>();
  weather->myParticleType = c.type;
  tw.Step(1);
  // The stored start height is 0.4 below where the emitter was placed: 6 - 0.4 = 5.6.
  ExpectNear(weather->initialPos, Vec3(0, 5.6f, 0), "initial position");
  EXPECT_EQ(weather->target.get(), &car->transform());
  MoveCar(Vec3(10, 1, -4));
  ExpectNear(go->transform().position(), c.expected, c.name);
  // The difference follows the car's present height: 5.6 - 1 = 4.6, where the car's first height
  // of 2 would have given 3.6. It is kept up to date even for the type that does not move.
  EXPECT_NEAR(weather->heightDiff, 5.6f - 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Weather, WeatherFollowTest,
    ::testing::Values(WeatherCase{"Rain", particlesTypes::rain, Vec3(10, 0.6f, -4)},
                      WeatherCase{"Snow", particlesTypes::snow, Vec3(10, 6, -4)},
                      WeatherCase{"Other", static_cast<particlesTypes>(2), Vec3(0, 6, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, TheContentsRainFallsAroundTheCarWhereverItDrives) {
  MakeCar(Vec3(0, 0.5f, 0));
  engine::GameObject* rain = content::Rain();
  tw.StepSeconds(1.0f);
  // A jump of about 89 m, far more than the 25 m allowed below, so drops left at the old place
  // would not count as near.
  MoveCar(Vec3(40, 0.5f, 80));
  tw.StepSeconds(1.5f);
  int drops = 0, nearCar = 0;
  for (auto* system : rain->GetComponentsInChildren<engine::ParticleSystem>()) {
    for (const engine::Particle& p : system->particles()) {
      ++drops;
      const Vec3 d = p.position - car->transform().position();
      if (std::abs(d.x) < 25.0f && std::abs(d.z) < 25.0f && d.y > -3.0f && d.y < 15.0f) ++nearCar;
      EXPECT_LT(p.velocity.y, 0.0f) << "rain falls";
    }
  }
  // Guards the share below, which would mean little with just a few drops.
  EXPECT_GT(drops, 200);
  // Multiplying first keeps the integer division close: 201 drops give 1809 / 10 = 180, so at
  // least 181 must be near.
  EXPECT_GT(nearCar, drops * 9 / 10) << "the drops stay with the car";
}

TEST_F(WorldTest, StartStopParticlesFindsTheScenesWeather) {
  auto* weather = engine::GameObject::Create("Weather")->AddComponent<game::WeatherParticles>();
  auto* ss = engine::GameObject::Create("Switch")->AddComponent<game::StartStopParticles>();
  tw.Step(1);
  EXPECT_EQ(ss->particles.get(), weather);
}

TEST_F(WorldTest, TheMapCameraKeepsItsHeightOverTheCarAndLaysTheMarkerFlat) {
  MakeCar(Vec3(0, 1, 0));
  engine::GameObject* cam = engine::GameObject::Create("MapCam");
  cam->transform().position(Vec3(0, 80, 0));
  engine::GameObject* mark = engine::GameObject::Create("Mark");
  // Starts tilted on all three axes so that the flattening shows. The heading is not checked.
  mark->transform().eulerAngles(Vec3(20, 45, 30));
  auto* map = engine::GameObject::Create("Map")->AddComponent<game::Map>();
  map->playerCam = &cam->transform();
  map->playerMark = &mark->transform();
  tw.Step(1);
  MoveCar(Vec3(12, 3, -30));
  // The camera takes x and z from the car but keeps its own 80, although the car rose from 1 to 3.
  ExpectNear(cam->transform().position(), Vec3(12, 80, -30), "map camera");
  const Vec3 e = mark->transform().eulerAngles();
  EXPECT_NEAR(e.x, 90.0f, 1e-2f);
  EXPECT_NEAR(e.z, 0.0f, 1e-2f);
  // Without a car the map stays where it is.
  engine::Destroy(car);
  // The car has to be gone before the camera is moved by hand, or the map could still pull the
  // camera back over it.
  tw.Step(2);
  cam->transform().position(Vec3(5, 80, 5));
  tw.Step(2);
  ExpectNear(cam->transform().position(), Vec3(5, 80, 5), "map camera without a car");
}

TEST_F(WorldTest, TheMiniMapStartsOffAndItsButtonSwitchesItOn) {
  engine::GameObject* mapObject = engine::GameObject::Create("MiniMap");
  engine::GameObject* items = engine::GameObject::Create("MiniMapItems");
  engine::GameObject* layer = engine::GameObject::Create("MiniMapLayer");
  auto* canvas = layer->AddComponent<engine::Canvas>();
  engine::GameObject* host = engine::GameObject::Create("MiniMapManager");
  // Kept inactive while the fields are filled in, because the manager switches the map off as soon
  // as it wakes and needs the references by then.
  host->SetActive(false);
  auto* manager = host->AddComponent<game::MiniMapManager>();
  manager->miniMapObject = mapObject;
  manager->miniMapUIItems = items;
  manager->miniMap = canvas;
  host->SetActive(true);
  EXPECT_EQ(game::MiniMapManager::instance.get(), manager);
  EXPECT_FALSE(mapObject->activeSelf());
  EXPECT_FALSE(items->activeSelf());
  EXPECT_FALSE(canvas->enabled());
  manager->EnableMiniMap();
  EXPECT_TRUE(mapObject->activeSelf());
  EXPECT_TRUE(items->activeSelf());
  EXPECT_TRUE(canvas->enabled());
  // A second manager leaves the first in the slot.
  engine::GameObject::Create("Another")->AddComponent<game::MiniMapManager>();
  EXPECT_EQ(game::MiniMapManager::instance.get(), manager);
}

}  // namespace
}  // namespace world_test
