// The cities as a chapter level's city: what a city loaded alone brings, the learner's
// corridors kept free of traffic and of anything solid, and the special scenes built in the
// yard of the city they are loaded with.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "content/Content.h"
#include "content/kit/Kit.h"
#include "content/scenes/City.h"
#include "content/scenes/CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/LaneNetwork.h"
#include "engine/traffic/TrafficCar.h"
#include "engine/traffic/TrafficPedestrian.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/world/ScreenResManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace content {
namespace {

using city_map::Corridor;
using engine::GameObject;
using engine::Vec3;

bool IsFirstCity(const std::string& city) { return city.rfind("City1_", 0) == 0; }

std::span<const Corridor> CorridorsOf(const std::string& city) {
  if (IsFirstCity(city)) return city_map::kCity1Corridors;
  return city_map::kCity2Corridors;
}

// Everything below `root`, root included.
void Collect(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  engine::Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i)->gameObject(), out);
}
// What a scene built, without the traffic it spawns.
std::vector<GameObject*> ObjectsOf(const std::string& scene) {
  std::vector<GameObject*> out;
  if (engine::Scene* s = engine::SceneManager::GetSceneByName(scene)) {
    for (GameObject* root : s->GetRootGameObjects()) {
      if (root->name() != "TrafficCarsContainer") Collect(*root, out);
    }
  }
  return out;
}

struct Box2 {
  Vec3 min{INFINITY}, max{-INFINITY};
};
// A solid box collider's extent on the ground (world axes).
Box2 Extent(const engine::BoxCollider& box) {
  Box2 out;
  const Vec3 h = box.size() * 0.5f;
  for (float sx : {-1.0f, 1.0f}) {
    for (float sz : {-1.0f, 1.0f}) {
      for (float sy : {-1.0f, 1.0f}) {
        const Vec3 p =
            box.transform().TransformPoint(box.center() + Vec3(sx * h.x, sy * h.y, sz * h.z));
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
      }
    }
  }
  return out;
}
// Overlaps by more than a rounding error.
bool Overlaps(const Box2& b, float xMin, float xMax, float zMin, float zMax) {
  constexpr float kSlack = 0.02f;
  return b.min.x < xMax - kSlack && b.max.x > xMin + kSlack && b.min.z < zMax - kSlack &&
         b.max.z > zMin + kSlack;
}

// The solid things of a scene that a car could run into: not triggers, not the street surfaces.
std::vector<engine::BoxCollider*> Solids(const std::string& scene) {
  std::vector<engine::BoxCollider*> out;
  for (GameObject* go : ObjectsOf(scene)) {
    auto* box = go->GetComponent<engine::BoxCollider>();
    if (box && !box->isTrigger() && !go->CompareTag(kit::kStreetTag)) out.push_back(box);
  }
  return out;
}

class LevelCityTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  LevelCityTest() { RegisterAll(); }

  // The warnings the scenes wrote while they were built, a line each: a lane joined to one never
  // built, a letter the signs cannot write, a lane the network refused.
  std::string warnings;

  // The scenes in the order a composition loads them: the first alone, the rest added.
  void Load(const std::vector<std::string>& scenes) {
    engine::LogCapture log;
    for (size_t i = 0; i < scenes.size(); ++i) {
      engine::SceneManager::LoadScene(
          scenes[i], i == 0 ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive);
    }
    tw.Step(1);
    // The test world has no screen for the resolution keeper to size, which is no fault of the
    // scenes.
    for (const engine::LogEntry& line : log.Entries()) {
      if (line.level != engine::LogLevel::Warning || line.text.starts_with("ScreenResManager:")) {
        continue;
      }
      warnings += line.text + "\n";
    }
  }
};

// A lane and the hops across its junctions, sampled every half metre: where its agents go.
std::vector<Vec3> Way(const engine::LaneNetwork& net, int lane) {
  std::vector<Vec3> out;
  for (float d = 0.0f; d <= net.Length(lane); d += 0.5f) out.push_back(net.PointAt(lane, d));
  const Vec3 end = net.PointAt(lane, net.Length(lane));
  for (int next : net.Successors(lane)) {
    const Vec3 d = net.PointAt(next, 0.0f) - end;
    const int steps = static_cast<int>(std::hypot(d.x, d.z) / 0.5f);
    for (int k = 1; k < steps; ++k) out.push_back(end + d * (static_cast<float>(k) / steps));
  }
  return out;
}

// How many samples of the loaded networks' ways lie in each corridor of the city.
std::vector<int> WaySamplesIn(std::span<const Corridor> corridors) {
  std::vector<int> n(corridors.size(), 0);
  for (engine::LaneNetwork* net : engine::LaneNetwork::All()) {
    for (int lane = 0; lane < net->laneCount(); ++lane) {
      for (const Vec3& p : Way(*net, lane)) {
        for (size_t c = 0; c < corridors.size(); ++c) n[c] += corridors[c].Contains(p);
      }
    }
  }
  return n;
}

// How a city is loaded, and what it then brings.
struct Composition {
  const char* name;
  game::GameMode mode;
  std::vector<std::string> scenes;
  const char* city;          // whose corridors are looked at
  std::vector<Vec3> street;  // points on its streets and in its yard
  bool trafficRoot;
  bool corridorsFree;
};

class CityCompositionTest : public LevelCityTest,
                            public ::testing::WithParamInterface<Composition> {};

// Alone in a chapter level the second city is the whole city: its ground is street, it has a
// lane network that leaves the corridors free, one render-resolution keeper and the traffic
// root with a level's counts. Beside the first city in free drive it adds no second keeper and
// no traffic root, and its full network drives the corridors.
TEST_P(CityCompositionTest, BringsWhatALevelsCityNeeds) {
  const Composition& c = GetParam();
  game::VornGameConstants::gameMode(c.mode);
  Load(c.scenes);
  EXPECT_EQ(warnings, "");

  engine::RaycastHit hit;
  for (const Vec3& at : c.street) {
    ASSERT_TRUE(engine::Physics::Raycast(at + Vec3(0, 5, 0), Vec3(0, -1, 0), hit, 10.0f));
    EXPECT_TRUE(hit.collider->gameObject().CompareTag(kit::kStreetTag)) << at.x << ", " << at.z;
  }
  EXPECT_FALSE(engine::LaneNetwork::All().empty());
  EXPECT_EQ(engine::FindObjectsOfType<game::ScreenResManager>().size(), 1u);

  GameObject* root = GameObject::Find("TrafficCarsContainer");
  ASSERT_EQ(root != nullptr, c.trafficRoot);
  if (root) {
    auto* spawner = root->GetComponent<engine::TrafficSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->maxCars, kLevelTrafficCars);
    EXPECT_EQ(spawner->maxPedestrians, kLevelWalkers);
  }

  const auto corridors = CorridorsOf(c.city);
  const std::vector<int> samples = WaySamplesIn(corridors);
  for (size_t i = 0; i < corridors.size(); ++i) {
    SCOPED_TRACE(corridors[i].name);
    if (c.corridorsFree) {
      EXPECT_EQ(samples[i], 0);
    }
  }
  if (!c.corridorsFree) {
    EXPECT_GT(samples[0], 0) << "free drive's traffic uses the harbour road";
  }
}

// Points on the second city's harbour road, in its yard and on its market street's west end,
// and the like of the first city.
const std::vector<Vec3> kSecondCityStreets = {city_map::HarbourNorthbound(0.0f),
                                              city_map::Yard2Point(0.0f, 25.0f),
                                              city_map::MarketEastbound(155.0f)};
const std::vector<Vec3> kFirstCityStreets = {city_map::AvenueNorthbound(0.0f),
                                             city_map::Yard1Point(0.0f, 25.0f),
                                             city_map::MarketEastbound(60.0f)};

INSTANTIATE_TEST_SUITE_P(Cities, CityCompositionTest,
                         ::testing::Values(Composition{"SecondAloneByDay",
                                                       game::GameMode::Chapter5,
                                                       {"City2_Day"},
                                                       "City2_Day",
                                                       kSecondCityStreets,
                                                       true,
                                                       true},
                                           Composition{"SecondAloneByNight",
                                                       game::GameMode::Chapter7,
                                                       {"City2_Night"},
                                                       "City2_Night",
                                                       kSecondCityStreets,
                                                       true,
                                                       true},
                                           Composition{"FirstInALevel",
                                                       game::GameMode::Chapter1,
                                                       {"City1_Day"},
                                                       "City1_Day",
                                                       kFirstCityStreets,
                                                       true,
                                                       true},
                                           Composition{"BothInFreeDrive",
                                                       game::GameMode::FREE_DRIVE,
                                                       {"City1_Day", "City2_Day"},
                                                       "City2_Day",
                                                       kSecondCityStreets,
                                                       false,
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

class CitySolidsTest : public LevelCityTest, public ::testing::WithParamInterface<const char*> {};

// Nothing a car could run into stands on a corridor: kerbs, walls, gate pillars, bollards,
// trees and parked cars all stand beside them.
TEST_P(CitySolidsTest, NothingSolidStandsOnACorridor) {
  const std::string city = GetParam();
  Load({city});
  const auto solids = Solids(city);
  ASSERT_GT(solids.size(), 50u);
  for (const Corridor& c : CorridorsOf(city)) {
    for (engine::BoxCollider* box : solids) {
      EXPECT_FALSE(Overlaps(Extent(*box), c.xMin, c.xMax, c.zMin, c.zMax))
          << box->gameObject().name() << " on " << c.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cities, CitySolidsTest,
                         ::testing::Values("City1_Day", "City1_Night", "City2_Day", "City2_Night"));

// A minute of a chapter level's traffic round a learner who drives the city's corridors: cars
// and walkers are about all the while, and none is ever on a corridor.
class CorridorTrafficTest : public LevelCityTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(CorridorTrafficTest, NoCarOrWalkerComesOntoACorridorInAMinute) {
  const std::string city = GetParam();
  Load({city});
  GameObject* root = GameObject::Find("TrafficCarsContainer");
  ASSERT_NE(root, nullptr);
  auto* spawner = root->GetComponent<engine::TrafficSpawner>();
  GameObject* learner = GameObject::Create("Learner");
  spawner->focus = &learner->transform();
  // The learner's round: up the corridors and into the yard, 15 s at each stop.
  const std::vector<Vec3> round =
      IsFirstCity(city)
          ? std::vector<Vec3>{city_map::AvenueNorthbound(-120.0f),
                              city_map::AvenueNorthbound(40.0f), city_map::MarketEastbound(60.0f),
                              city_map::Yard1Point(0, 25)}
          : std::vector<Vec3>{city_map::HarbourNorthbound(-80.0f),
                              city_map::HarbourNorthbound(60.0f), city_map::MarketEastbound(190.0f),
                              city_map::Yard2Point(0, 25)};
  const auto corridors = CorridorsOf(city);
  int carSamples = 0, walkerSamples = 0, fewestCars = 1 << 20;
  for (int second = 0; second < 60; ++second) {
    learner->transform().position(round[static_cast<size_t>(second / 15)]);
    tw.StepSeconds(1.0f);
    if (second >= 2) fewestCars = std::min(fewestCars, spawner->activeCars());
    for (engine::TrafficCar* car : engine::TrafficCar::All()) {
      if (!car->gameObject().activeInHierarchy()) continue;
      ++carSamples;
      const Vec3 p = car->transform().position();
      for (const Corridor& c : corridors) {
        EXPECT_FALSE(c.Contains(p)) << "a car at (" << p.x << ", " << p.z << ") on " << c.name;
      }
    }
    for (auto* walker : engine::FindObjectsOfType<engine::TrafficPedestrian>()) {
      ++walkerSamples;
      const Vec3 p = walker->transform().position();
      for (const Corridor& c : corridors) {
        EXPECT_FALSE(c.Contains(p)) << "a walker at (" << p.x << ", " << p.z << ") on " << c.name;
      }
    }
  }
  EXPECT_GT(fewestCars, 0);
  EXPECT_GT(carSamples, 60 * 5);
  EXPECT_GT(walkerSamples, 60 * 5);
}

INSTANTIATE_TEST_SUITE_P(Cities, CorridorTrafficTest, ::testing::Values("City1_Day", "City2_Day"));

// A special scene over a city: its root stands at that city's gate facing in, everything it
// draws lies in that yard, and nothing solid of it stands on the yard's lanes or the spur.
using SpecialCase = std::tuple<const char*, const char*>;
class SpecialSceneTest : public LevelCityTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialSceneTest, IsBuiltInTheYardOfTheCityItIsLoadedWith) {
  const std::string city = std::get<0>(GetParam()), special = std::get<1>(GetParam());
  Load({city, special});
  EXPECT_EQ(warnings, "");
  const bool first = IsFirstCity(city);
  const auto point = [first](float across, float in) {
    return first ? city_map::Yard1Point(across, in) : city_map::Yard2Point(across, in);
  };
  const std::vector<GameObject*> objects = ObjectsOf(special);
  ASSERT_FALSE(objects.empty());
  const Vec3 gate = point(0, 0);
  const engine::Transform& root = objects.front()->transform();
  EXPECT_LT(glm::length(root.position() - gate), 0.01f);
  const Vec3 in = root.TransformDirection(Vec3(0, 0, 1));
  const Vec3 expected = point(0, 1) - gate;
  EXPECT_LT(glm::length(in - expected), 0.01f);

  // The yard's box on the world's axes, a little wider for the lamps' pools on its edges.
  const Vec3 a = point(-city_map::kYardHalfWidth, 0),
             b = point(city_map::kYardHalfWidth, city_map::kYardDepth);
  const float xMin = std::min(a.x, b.x) - 1.0f, xMax = std::max(a.x, b.x) + 1.0f;
  const float zMin = std::min(a.z, b.z) - 1.0f, zMax = std::max(a.z, b.z) + 1.0f;
  int drawn = 0;
  for (GameObject* go : objects) {
    const auto* r = go->GetComponent<engine::MeshRenderer>();
    if (!r) continue;
    ++drawn;
    const engine::Bounds bounds = r->bounds();
    EXPECT_TRUE(bounds.min().x > xMin && bounds.max().x < xMax && bounds.min().z > zMin &&
                bounds.max().z < zMax)
        << go->name() << " at (" << bounds.center.x << ", " << bounds.center.z << ")";
  }
  EXPECT_GT(drawn, 20);

  // The lanes: the spur's two and the rows either side, with their turn at the far end.
  const float clear = city_map::kYardClear, far = city_map::kYardTurnIn + city_map::kYardRow;
  const Vec3 l0 = point(-clear, -15.0f), l1 = point(clear, far);
  const auto solids = Solids(special);
  ASSERT_FALSE(solids.empty());
  for (engine::BoxCollider* box : solids) {
    EXPECT_FALSE(Overlaps(Extent(*box), std::min(l0.x, l1.x), std::max(l0.x, l1.x),
                          std::min(l0.z, l1.z), std::max(l0.z, l1.z)))
        << box->gameObject().name() << " on the yard's lanes";
  }
}

INSTANTIATE_TEST_SUITE_P(
    CityBySpecial, SpecialSceneTest,
    ::testing::Combine(::testing::Values("City1_Day", "City1_Night", "City2_Day", "City2_Night"),
                       ::testing::Values("SubwayScene_Day", "SubwayScene_Night", "JailScene_Day",
                                         "JailScene_Night")),
    [](const auto& info) {
      return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
    });

// Free drive loads both cities: the special scene goes to the first city's yard.
TEST_F(LevelCityTest, WithBothCitiesLoadedTheSpecialSceneIsInTheFirstCitysYard) {
  game::VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
  Load({"City1_Night", "City2_Night", "JailScene_Night"});
  const std::vector<GameObject*> objects = ObjectsOf("JailScene_Night");
  ASSERT_FALSE(objects.empty());
  EXPECT_LT(glm::length(objects.front()->transform().position() - city_map::Yard1Point(0, 0)),
            0.01f);
}

}  // namespace
}  // namespace content
