#include "content/scenes/FreeDriveCity.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "content/scenes/Buildings.h"
#include "content/scenes/City.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/CityProps.h"
#include "content/traffic/CityTraffic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/level/world/ScreenResManager.h"
#include "game/state/VornGameConstants.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// A lamp's head glows by itself, whatever light falls on it; its light is a warm white.
const Color kLampGlow(1.0f, 0.9f, 0.6f);
const Color kLampLight(1.0f, 0.85f, 0.6f);
const Color kPost(0.25f, 0.25f, 0.28f);

// The yard spur east from the harbour road with its kerbs, the yard behind its wall, the cross
// street on east to the quay road behind the yard, the car parks and the buildings round them.
void BuildHarbourQuarter(bool night) {
  using namespace city_map;
  const float x = kHarbourRoadX;
  const float spurNorth = kYard2Z + 5.5f, spurSouth = kYard2Z - 5.5f;
  const float pavementEdge = x + 11.5f;
  kit::Road("YardSpur", Vec3(x + 5, 0, kYard2Z), Vec3(kYard2GateX, 0, kYard2Z), 10.0f);
  roads::RoadLines("YardSpurLines", Vec3(x + 5, 0, kYard2Z), Vec3(kYard2GateX, 0, kYard2Z), 10.0f,
                   {});
  kit::Kerb("YardSpurKerbNorth", Vec3(pavementEdge, 0, spurNorth),
            Vec3(kYard2GateX - 0.5f, 0, spurNorth));
  kit::Kerb("YardSpurKerbSouth", Vec3(pavementEdge, 0, spurSouth),
            Vec3(kYard2GateX - 0.5f, 0, spurSouth));
  props::Yard("Yard2", Vec3(kYard2GateX, 0, kYard2Z), kYard2InHeading, night);
  for (float z : {spurNorth + 0.7f, spurSouth - 0.7f}) {
    props::Bollard("SpurBollard" + std::to_string(static_cast<int>(z)),
                   Vec3(pavementEdge + 0.5f, 0, z));
  }

  kit::Road("QuayStreet", Vec3(x + 5, 0, kCrossStreetZ), Vec3(kQuayX + 5, 0, kCrossStreetZ), 10.0f);
  kit::Road("QuayRoad", Vec3(kQuayX, 0, kCrossStreetZ + 5), Vec3(kQuayX, 0, kHarbourRoadSouthZ),
            10.0f);
  const float quayStreet = kQuayX + 5 - (x + 5);
  roads::RoadLines("QuayStreetLines", Vec3(x + 5, 0, kCrossStreetZ),
                   Vec3(kQuayX + 5, 0, kCrossStreetZ), 10.0f, {{quayStreet - 10.5f, quayStreet}});
  roads::RoadLines("QuayRoadLines", Vec3(kQuayX, 0, kCrossStreetZ + 5),
                   Vec3(kQuayX, 0, kHarbourRoadSouthZ), 10.0f, {{0.0f, 10.5f}});
  const Color crate[] = {{0.7f, 0.25f, 0.15f}, {0.15f, 0.4f, 0.6f}, {0.3f, 0.55f, 0.3f}};
  int n = 0;
  for (float z = -110.0f; z <= 80.0f; z += 14.0f, ++n) {
    kit::Building("Container" + std::to_string(n), Vec3(kQuayX + 12, 0, z),
                  Vec3(3.0f, 2.6f + (n % 2) * 2.6f, 12.0f), crate[n % 3]);
  }

  props::ParkingArea("ParkingHarbourWest", Vec3(206, 0, 45), 90.0f, 16, 2.6f, 5.0f, 3);
  props::ParkingArea("ParkingSpur", Vec3(254, 0, -20), 0.0f, 6, 2.6f, 5.0f, 2);

  const Color brick(0.6f, 0.33f, 0.25f), slate(0.45f, 0.48f, 0.52f), cream(0.82f, 0.76f, 0.6f);
  const Color colours[] = {brick, slate, cream};
  const buildings::Look looks[] = {buildings::Look::Flats, buildings::Look::House,
                                   buildings::Look::Shop};
  n = 0;
  const auto building = [&](float bx, float bz, float frontage, float height, bool northSide) {
    props::StreetBuilding("HarbourHouse" + std::to_string(n), Vec3(bx, 0, bz),
                          Vec3(14.0f, height, frontage), colours[n % 3], northSide, night,
                          looks[n % 3]);
    ++n;
  };
  for (float bx : {168.0f, 193.0f}) {
    building(bx, kMarketStreetZ + 16, 18, 8 + (n % 2) * 4.0f, true);
    building(bx, kMarketStreetZ - 16, 18, 10 - (n % 2) * 3.0f, false);
    building(bx, kCrossStreetZ + 18, 18, 9 + (n % 3) * 3.0f, true);
    building(bx, kCrossStreetZ - 16, 18, 7 + (n % 2) * 5.0f, false);
  }
  for (float bx : {275.0f, 305.0f}) building(bx, kCrossStreetZ + 18, 24, 9, true);
  for (float bz : {-60.0f, -100.0f}) {
    const Vec3 size(16, 9, 24);
    const Color c = colours[n++ % 3];
    engine::GameObject* shop = kit::Building("HarbourShop" + std::to_string(static_cast<int>(-bz)),
                                             Vec3(205, 0, bz), size, c);
    buildings::Dress(*shop, size, buildings::Look::Shop, c, 1, night);
  }
  // Sheds between the warehouses and the quay road, north and south of the yard.
  const struct {
    float z, depth, height;
  } sheds[] = {{20.0f, 20.0f, 8.0f}, {62.0f, 22.0f, 10.0f}, {-95.0f, 30.0f, 8.0f}};
  for (const auto& shed : sheds) {
    const Vec3 size(40, shed.height, shed.depth);
    const Color c = colours[n++ % 3];
    engine::GameObject* go = kit::Building("Shed" + std::to_string(static_cast<int>(shed.z + 200)),
                                           Vec3(295, 0, shed.z), size, c);
    buildings::Dress(*go, size, buildings::Look::Warehouse, c, 1, night);
  }

  // Trees on the west pavement's far side, a shelter and benches on the east pavement.
  for (float z = -105.0f; z <= 100.0f; z += 25.0f) {
    if (std::abs(z - kMarketStreetZ) < 9.0f || std::abs(z - kCrossStreetZ) < 9.0f) continue;
    props::Tree("HarbourTree" + std::to_string(static_cast<int>(z + 200)), Vec3(x - 13.5f, 0, z));
  }
  props::BusShelter("HarbourShelter", Vec3(x + 10.8f, 0, 44), 270.0f);
  props::Bench("HarbourBench0", Vec3(x + 10.9f, 0, -90), 270.0f);
  props::Bench("HarbourBench1", Vec3(x + 10.9f, 0, 90), 270.0f);

  if (night) {
    for (float z = kHarbourRoadSouthZ + 10; z <= kHarbourRoadNorthZ; z += 30.0f) {
      if (std::abs(z - kYard2Z) < 8.0f) continue;
      night::StreetLamp("HarbourLampEast" + std::to_string(static_cast<int>(z)),
                        Vec3(x + 6.5f, 0, z));
    }
    for (float lx : {250.0f, 262.0f}) {
      night::StreetLamp("SpurLamp" + std::to_string(static_cast<int>(lx)),
                        Vec3(lx, 0, spurNorth + 1.0f));
    }
    for (float lx = 250.0f; lx < kQuayX; lx += 30.0f) {
      night::StreetLamp("QuayStreetLamp" + std::to_string(static_cast<int>(lx)),
                        Vec3(lx, 0, kCrossStreetZ + 6.5f));
    }
    for (float z = -115.0f; z < kCrossStreetZ; z += 30.0f) {
      night::StreetLamp("QuayLamp" + std::to_string(static_cast<int>(z + 200)),
                        Vec3(kQuayX + 6.5f, 0, z));
    }
    for (float lx = 160.0f; lx < x - 8; lx += 25.0f) {
      night::StreetLamp("MarketEastLamp" + std::to_string(static_cast<int>(lx)),
                        Vec3(lx, 0, kMarketStreetZ + 6.0f));
      night::StreetLamp("CrossEastLamp" + std::to_string(static_cast<int>(lx)),
                        Vec3(lx, 0, kCrossStreetZ - 6.0f));
    }
  }
}

// The harbour road north, the warehouses on its east side, the two streets from the first city
// running into it. Loaded with the first city (free drive) it joins on to it; loaded alone it
// is a level's whole city and brings what the first city brings for a level.
void BuildCity2(bool night) {
  const bool alone = !FirstCityLoaded();
  const bool freeDrive = game::VornGameConstants::gameMode() == game::GameMode::FREE_DRIVE;
  // The first city's ground ends at x = 200; this part's ground runs on from there, and alone
  // it reaches far enough west for its streets' west ends.
  kit::Ground("Ground2", Vec3(280, 0, 0), 160.0f, 400.0f);
  if (alone) kit::Ground("Ground2West", Vec3(170, 0, 0), 60.0f, 400.0f);
  kit::Road("HarbourRoad", Vec3(kHarbourRoadX, 0, kHarbourRoadSouthZ),
            Vec3(kHarbourRoadX, 0, kHarbourRoadNorthZ), 10.0f);
  // The first city's two cross streets end at x = 150; they run on to the harbour road.
  kit::Road("CrossStreetEast", Vec3(150, 0, kCrossStreetZ),
            Vec3(kHarbourRoadX + 5, 0, kCrossStreetZ), 10.0f);
  kit::Road("MarketStreetEast", Vec3(150, 0, -14), Vec3(kHarbourRoadX + 5, 0, -14), 10.0f);
  // Lines broken where the streets meet.
  {
    const float south = kHarbourRoadSouthZ, toHarbour = kHarbourRoadX - 5 - 150;
    roads::RoadLines("HarbourRoadLines", Vec3(kHarbourRoadX, 0, south),
                     Vec3(kHarbourRoadX, 0, kHarbourRoadNorthZ), 10.0f,
                     {{-14 - south - 6, -14 - south + 6, roads::kLeftEdge | roads::kCentreLine},
                      {city_map::kYard2Z - south - 6, city_map::kYard2Z - south + 6,
                       roads::kRightEdge | roads::kCentreLine},
                      {kCrossStreetZ - south - 6, kCrossStreetZ - south + 6}});
    roads::RoadLines("CrossStreetEastLines", Vec3(150, 0, kCrossStreetZ),
                     Vec3(kHarbourRoadX + 5, 0, kCrossStreetZ), 10.0f,
                     {{toHarbour, toHarbour + 12}});
    const float pavementEnd = kHarbourRoadX - 11.2f;
    roads::StreetPavements("CrossStreetEast", Vec3(150, 0, kCrossStreetZ),
                           Vec3(pavementEnd, 0, kCrossStreetZ), 5.0f, 3.0f, {});
    roads::StreetPavements("MarketStreetEast", Vec3(150, 0, -14), Vec3(pavementEnd, 0, -14), 5.0f,
                           3.0f, {});
    roads::RoadLines("MarketStreetEastLines", Vec3(150, 0, -14), Vec3(kHarbourRoadX + 5, 0, -14),
                     10.0f, {{toHarbour, toHarbour + 12}});
  }

  const Color warehouse(0.45f, 0.5f, 0.48f), sand(0.8f, 0.7f, 0.5f), rust(0.55f, 0.3f, 0.2f);
  const Color colours[] = {warehouse, sand, rust};
  int n = 0;
  for (float z = -110.0f; z <= 110.0f; z += 44.0f, ++n) {
    if (std::abs(z - kCrossStreetZ) < 20.0f || std::abs(z + 14.0f) < 20.0f) continue;
    const Vec3 size(20, 7 + (n % 3) * 3, 30);
    engine::GameObject* shed = kit::Building("Warehouse" + std::to_string(n),
                                             Vec3(kHarbourRoadX + 22, 0, z), size, colours[n % 3]);
    buildings::Dress(*shed, size, buildings::Look::Warehouse, colours[n % 3], -1, night);
  }
  traffic::HarbourPavements();
  {
    // Kerb stones along the pavements' road edges, open where the streets and the spur leave.
    const float x = kHarbourRoadX, k = 5.175f;
    std::vector<std::pair<Vec3, Vec3>> runs;
    for (const auto& span : {Vec2(-112, -19), Vec2(-9, 95), Vec2(105, 112)}) {
      runs.push_back({Vec3(x - k, 0, span.x), Vec3(x - k, 0, span.y)});
    }
    for (const auto& span : {Vec2(-112, -45), Vec2(-35, 112)}) {
      runs.push_back({Vec3(x + k, 0, span.x), Vec3(x + k, 0, span.y)});
    }
    roads::KerbStones("HarbourKerbs", runs, 0.35f, true);
  }
  traffic::HarbourLanes(freeDrive ? traffic::LaneSet::Full : traffic::LaneSet::LearnerLaneFree);
  kit::Building("Quay", Vec3(kHarbourRoadX, 0, kHarbourRoadNorthZ + 14), Vec3(40, 3, 8), rust);
  if (night) {
    for (float z = kHarbourRoadSouthZ + 10; z <= kHarbourRoadNorthZ; z += 30.0f) {
      night::StreetLamp("HarbourLamp" + std::to_string(static_cast<int>(z)),
                        Vec3(kHarbourRoadX - 6.5f, 0, z));
    }
  }
  BuildHarbourQuarter(night);
  if (alone) {
    if (night) night::Moon();
    engine::GameObject::Create("ScreenResManager")->AddComponent<game::ScreenResManager>();
    if (!freeDrive) traffic::TrafficRoot(kLevelTrafficCars, kLevelWalkers);
  }
}

}  // namespace

void RegisterFreeDriveCities() {
  engine::SceneManager::Register("City2_Day", [](engine::Scene&) { BuildCity2(false); });
  // One moon for the whole drive: the first city's night brings it, unless this city is alone.
  engine::SceneManager::Register("City2_Night", [](engine::Scene&) { BuildCity2(true); });
  game::VehicleControl::AddNightSceneName("City2_Night");
}

namespace night {

void Moon() {
  engine::GameObject* moon = kit::Empty("Moon", Vec3(0, 100, 0));
  moon->transform().rotation(engine::Quaternion::LookRotation(Vec3(-0.3f, -0.8f, 0.5f)));
  auto* light = moon->AddComponent<engine::Light>();
  light->type(engine::LightType::Directional);
  light->color(Color(0.45f, 0.5f, 0.75f));
  light->intensity(0.18f);
}

void StreetLamp(const std::string& name, const Vec3& foot) {
  // One look for every lamp's post and head.
  static const auto post = [] {
    auto m = std::make_shared<engine::Material>("LampPost");
    m->color(kPost);
    return m;
  }();
  static const auto head = [] {
    auto m = std::make_shared<engine::Material>("LampHead");
    m->color(kLampGlow);
    m->SetColor("_EmissionColor", kLampGlow);
    return m;
  }();
  engine::GameObject* lamp = kit::Empty(name, foot);
  kit::Decal("Post", Vec3(0, 2.5f, 0), Vec3(0.2f, 5.0f, 0.2f), kPost, &lamp->transform())
      ->GetComponent<engine::MeshRenderer>()
      ->sharedMaterial(post);
  engine::GameObject* glow =
      kit::Decal("Head", Vec3(0, 5.1f, 0), Vec3(0.7f, 0.35f, 0.7f), kLampGlow, &lamp->transform());
  glow->GetComponent<engine::MeshRenderer>()->sharedMaterial(head);
  // Its light, just under the head, for the pool on the road below.
  engine::GameObject* bulb = kit::Empty("Light", Vec3(0, 4.8f, 0), 0.0f, &lamp->transform());
  auto* light = bulb->AddComponent<engine::Light>();
  light->type(engine::LightType::Point);
  light->color(kLampLight);
  light->intensity(2.2f);
  light->range(15.0f);
}

}  // namespace night

}  // namespace content
