#include "content/scenes/City.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "content/scenes/Buildings.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/CityProps.h"
#include "content/scenes/FreeDriveCity.h"
#include "content/traffic/CityTraffic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/level/world/ScreenResManager.h"
#include "game/state/VornGameConstants.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;

// The market street east of the avenue with its kerbs, the yard spur north from it with its own
// kerbs and the kerb gap where it leaves, the yard behind its wall, the car parks beside the
// street and, by night, lamps along the street and the spur.
void BuildYardQuarter(bool night) {
  using namespace city_map;
  const float spurWest = kYard1X - 5.0f, spurEast = kYard1X + 5.0f;
  const float north = kMarketZ + 5.5f, south = kMarketZ - 5.5f;
  kit::Road("YardSpur", Vec3(kYard1X, 0, kMarketZ + 5.0f), Vec3(kYard1X, 0, kYard1GateZ), 10.0f);
  roads::RoadLines("YardSpurLines", Vec3(kYard1X, 0, kMarketZ + 5.0f),
                   Vec3(kYard1X, 0, kYard1GateZ), 10.0f, {});
  kit::Kerb("MarketKerbNorth0", Vec3(16, 0, north), Vec3(spurWest - 0.5f, 0, north));
  kit::Kerb("MarketKerbNorth1", Vec3(spurEast + 0.5f, 0, north), Vec3(kCity1EastX, 0, north));
  kit::Kerb("MarketKerbSouth", Vec3(16, 0, south), Vec3(kCity1EastX, 0, south));
  kit::Kerb("YardSpurKerbWest", Vec3(spurWest - 0.5f, 0, north), Vec3(spurWest - 0.5f, 0, 19.5f));
  kit::Kerb("YardSpurKerbEast", Vec3(spurEast + 0.5f, 0, north), Vec3(spurEast + 0.5f, 0, 19.5f));
  props::Yard("Yard1", Vec3(kYard1X, 0, kYard1GateZ), kYard1InHeading, night);
  const float gn = kMarketZ + 5.175f, gs = kMarketZ - 5.175f, gw = spurWest - 0.175f,
              ge = spurEast + 0.175f;
  roads::KerbStones("MarketGutters",
                    {{Vec3(16, 0, gn), Vec3(gw, 0, gn)},
                     {Vec3(ge, 0, gn), Vec3(kCity1EastX, 0, gn)},
                     {Vec3(16, 0, gs), Vec3(kCity1EastX, 0, gs)},
                     {Vec3(gw, 0, gn), Vec3(gw, 0, 19.5f)},
                     {Vec3(ge, 0, gn), Vec3(ge, 0, 19.5f)}},
                    0.35f, false);

  props::ParkingArea("ParkingMarketNorth", Vec3(62, 0, -2), 0.0f, 14, 2.6f, 5.0f, 3);
  props::ParkingArea("ParkingMarketSouth", Vec3(62, 0, -26), 180.0f, 14, 2.6f, 5.0f, 4);
  props::ParkingArea("ParkingYard", Vec3(126, 0, 4), 0.0f, 4, 2.6f, 5.0f, 2);
  props::ParkingArea("ParkingCrossWest", Vec3(-70, 0, 88), 180.0f, 12, 2.6f, 5.0f, 3);
  if (night) {
    for (float x = 20.0f; x < kCity1EastX; x += 25.0f) {
      const int n = static_cast<int>(x);
      if (std::abs(x - kYard1X) > 8.0f) {
        night::StreetLamp("MarketLampNorth" + std::to_string(n), Vec3(x, 0, north + 1.0f));
      }
      night::StreetLamp("MarketLampSouth" + std::to_string(n + 12), Vec3(x + 12, 0, south - 1.0f));
    }
    for (float z : {kMarketZ + 12.0f, kYard1GateZ - 4.0f}) {
      const int n = static_cast<int>(z);
      night::StreetLamp("SpurLampWest" + std::to_string(n), Vec3(spurWest - 1.5f, 0, z));
      night::StreetLamp("SpurLampEast" + std::to_string(n), Vec3(spurEast + 1.5f, 0, z));
    }
  }
}

// Houses along the market street and the cross street away from the avenue.
void BuildStreetHouses(bool night) {
  const Color colours[] = {
      {0.7f, 0.55f, 0.4f}, {0.55f, 0.58f, 0.6f}, {0.62f, 0.35f, 0.3f}, {0.8f, 0.75f, 0.6f}};
  const buildings::Look looks[] = {buildings::Look::House, buildings::Look::Flats,
                                   buildings::Look::House, buildings::Look::Shop};
  int n = 0;
  const auto house = [&](float x, float z, bool northSide) {
    const float height = 7.0f + static_cast<float>((n * 5) % 4) * 2.0f;
    props::StreetBuilding("StreetHouse" + std::to_string(n), Vec3(x, 0, z),
                          Vec3(14.0f, height, 18.0f), colours[n % 4], northSide, night,
                          looks[(n * 3) % 4]);
    ++n;
  };
  // South of the market street's east half, behind the car park.
  for (float x : {55.0f, 80.0f, 105.0f, 135.0f}) house(x, kMarketStreetZ - 33.0f, false);
  // Both sides of its west half, clear of the avenue's houses.
  for (float x : {-60.0f, -90.0f, -120.0f}) {
    house(x, kMarketStreetZ + 16.0f, true);
    house(x, kMarketStreetZ - 16.0f, false);
  }
  // North of the cross street on either side of the depot's road, and south of it east of the
  // avenue, clear of the yard.
  for (float x : {-110.0f, -75.0f, -45.0f, 45.0f, 75.0f, 110.0f}) house(x, 118.0f, true);
  for (float x : {55.0f, 145.0f}) house(x, 82.0f, false);
}

// Trees in the gaps between the avenue's houses, a bus shelter and benches on the west
// pavement, bollards at the yard spur's mouth: nothing stands on a road or a walkway.
void BuildProps() {
  using namespace city_map;
  int n = 0;
  for (float z : {-122.0f, -50.0f, 22.0f, 58.0f}) {
    props::Tree("AvenueTreeWest" + std::to_string(n), Vec3(-17, 0, z));
    props::Tree("AvenueTreeEast" + std::to_string(n), Vec3(17, 0, z));
    ++n;
  }
  for (float x = 25.0f; x < kCity1EastX; x += 20.0f) {
    if (std::abs(x - kYard1X) < 12.0f) continue;
    props::Tree("MarketTree" + std::to_string(static_cast<int>(x)), Vec3(x, 0, kMarketZ - 8.0f));
  }
  props::BusShelter("AvenueShelter", Vec3(-12.2f, 0, 40), 90.0f);
  props::Bench("AvenueBench0", Vec3(-12.4f, 0, -40), 90.0f);
  props::Bench("AvenueBench1", Vec3(-12.4f, 0, 70), 90.0f);
  props::Bench("CrossBench", Vec3(-50, 0, 92), 0.0f);
  for (float x : {kYard1X - 6.2f, kYard1X + 6.2f}) {
    props::Bollard("SpurBollard" + std::to_string(static_cast<int>(x)),
                   Vec3(x, 0, kMarketZ + 6.2f));
  }
}

// A straight avenue running north (+z) through a block of town, with two cross streets, a
// railway's gap in the kerbs, houses on both sides and the depot closing the avenue's north end.
// By night the same streets lie under the moon, with lit windows and street lamps.
void BuildCity1(bool night) {
  kit::Ground("Ground", Vec3(0.0f), 400.0f, 400.0f);

  kit::Road("Avenue", Vec3(0, 0, -160), Vec3(0, 0, 160), 12.0f);
  kit::Road("CrossStreet", Vec3(-150, 0, 100), Vec3(150, 0, 100), 10.0f);
  kit::Road("MarketStreet", Vec3(-150, 0, kMarketStreetZ), Vec3(150, 0, kMarketStreetZ), 10.0f);
  kit::Road("WestLane", Vec3(city_map::kWestLaneX, 0, kMarketStreetZ + 5.0f),
            Vec3(city_map::kWestLaneX, 0, 95.0f), 6.0f);
  // Lines broken where the streets meet and over the railway's crossing; the avenue's middle
  // line leaves room for the double line some levels paint south of the market street.
  const float m = kMarketStreetZ, c = 100.0f, yard = city_map::kYard1X;
  roads::RoadLines("AvenueLines", Vec3(0, 0, -160), Vec3(0, 0, 160), 12.0f,
                   {{kRailwayZ + 157.0f, kRailwayZ + 163.0f},
                    {m + 154.0f, m + 166.0f},
                    {c + 154.0f, c + 166.0f},
                    {-80.0f + 160.0f, -24.0f + 160.0f, roads::kCentreLine}});
  roads::RoadLines("CrossStreetLines", Vec3(-150, 0, c), Vec3(150, 0, c), 10.0f,
                   {{144.0f, 156.0f}, {0.0f, 8.0f, roads::kRightEdge}});
  roads::RoadLines("MarketStreetLines", Vec3(-150, 0, m), Vec3(150, 0, m), 10.0f,
                   {{144.0f, 156.0f},
                    {0.0f, 8.0f, roads::kLeftEdge},
                    {yard + 144.0f, yard + 156.0f, roads::kLeftEdge | roads::kCentreLine}});
  // Pavements along the two streets, clear of the avenue's own and of the west lane's mouth;
  // east of the avenue the market street's slabs lie behind its solid kerbs.
  roads::StreetPavements("CrossStreet", Vec3(-150, 0, c), Vec3(150, 0, c), 5.0f, 3.0f,
                         {{137.0f, 163.0f}, {0.0f, 8.0f, roads::kRightEdge}});
  roads::StreetPavements("MarketStreetWest", Vec3(-150, 0, m), Vec3(-13, 0, m), 5.0f, 2.6f,
                         {{0.0f, 8.0f, roads::kLeftEdge}});
  roads::StreetPavements("MarketStreetEast", Vec3(16, 0, m), Vec3(150, 0, m), 5.325f, 2.4f,
                         {{yard - 5.65f - 16.0f, yard + 5.65f - 16.0f, roads::kLeftEdge}});
  roads::RoadLines("WestLaneLines", Vec3(city_map::kWestLaneX, 0, m + 5.0f),
                   Vec3(city_map::kWestLaneX, 0, 95.0f), 6.0f, {}, false);

  // Kerbs along the avenue, open where the streets meet it, where the railway crosses it and
  // where the walkers cross its two ends (z -158 to -157 and 107 to 108), who cannot step up.
  const float openings[][2] = {{kRailwayZ - 3.0f, kRailwayZ + 3.0f},
                               {kMarketStreetZ - 6.0f, kMarketStreetZ + 6.0f},
                               {94.0f, 110.0f}};
  // The gutters between the road's edge and the kerbs.
  std::vector<std::pair<Vec3, Vec3>> gutters;
  for (float x : {-6.5f, 6.5f}) {
    const std::string side = x < 0 ? "KerbWest" : "KerbEast";
    const float g = x < 0 ? -6.175f : 6.175f;
    float from = -155.5f;
    int n = 0;
    for (const auto& gap : openings) {
      kit::Kerb(side + std::to_string(n++), Vec3(x, 0, from), Vec3(x, 0, gap[0]));
      gutters.push_back({Vec3(g, 0, from), Vec3(g, 0, gap[0])});
      from = gap[1];
    }
    kit::Kerb(side + std::to_string(n), Vec3(x, 0, from), Vec3(x, 0, 160));
    gutters.push_back({Vec3(g, 0, from), Vec3(g, 0, 160)});
  }
  roads::KerbStones("AvenueGutters", gutters, 0.35f, false);

  const Color brick(0.65f, 0.3f, 0.22f), stone(0.75f, 0.72f, 0.65f), blue(0.3f, 0.4f, 0.6f);
  const Color colours[] = {brick, stone, blue};
  const buildings::Look avenueLooks[] = {buildings::Look::House, buildings::Look::Shop,
                                         buildings::Look::Flats};
  int n = 0;
  for (float z = -140.0f; z <= 80.0f; z += 36.0f) {
    const Color c = colours[n % 3];
    const Vec3 westSize(18, 8 + (n % 3) * 4, 24), eastSize(18, 10 + (n % 2) * 6, 24);
    engine::GameObject* west =
        kit::Building("HouseWest" + std::to_string(n), Vec3(-22, 0, z), westSize, c);
    engine::GameObject* east = kit::Building("HouseEast" + std::to_string(n), Vec3(22, 0, z),
                                             eastSize, colours[(n + 1) % 3]);
    // The avenue's fronts: houses, shops and flats in turn, their doors on the avenue.
    buildings::Dress(*west, westSize, avenueLooks[n % 3], c, +1, night);
    buildings::Dress(*east, eastSize, avenueLooks[(n + 2) % 3], colours[(n + 1) % 3], -1, night);
    ++n;
  }
  const Vec3 depotSize(60, 12, 12);
  const Color depotColour(0.5f, 0.5f, 0.55f);
  buildings::Dress(*kit::Building("Depot", Vec3(0, 0, 172), depotSize, depotColour), depotSize,
                   buildings::Look::Warehouse, depotColour, -2, night);
  if (night) {
    night::Moon();
    for (float z = -150.0f; z <= 150.0f; z += 30.0f) {
      night::StreetLamp("LampWest" + std::to_string(static_cast<int>(z)), Vec3(-7.5f, 0, z));
      night::StreetLamp("LampEast" + std::to_string(static_cast<int>(z)), Vec3(7.5f, 0, z));
    }
  }
  BuildYardQuarter(night);
  BuildStreetHouses(night);
  BuildProps();

  engine::GameObject::Create("ScreenResManager")->AddComponent<game::ScreenResManager>();
  // Free drive brings its own traffic over every lane; a chapter level keeps the learner's lane
  // clear and has a lighter traffic.
  traffic::Pavements();
  const bool freeDrive = game::VornGameConstants::gameMode() == game::GameMode::FREE_DRIVE;
  traffic::CityLanes(freeDrive ? traffic::LaneSet::Full : traffic::LaneSet::LearnerLaneFree);
  if (!freeDrive) traffic::TrafficRoot(kLevelTrafficCars, kLevelWalkers);
}

}  // namespace

void RegisterCityScenes() {
  engine::SceneManager::Register("City1_Day", [](engine::Scene&) { BuildCity1(false); });
  engine::SceneManager::Register("City1_Night", [](engine::Scene&) { BuildCity1(true); });
  game::VehicleControl::AddNightSceneName("City1_Night");
  RegisterFreeDriveCities();
}

bool FirstCityLoaded() {
  return engine::SceneManager::IsLoaded("City1_Day") ||
         engine::SceneManager::IsLoaded("City1_Night");
}

bool SecondCityLoaded() {
  return engine::SceneManager::IsLoaded("City2_Day") ||
         engine::SceneManager::IsLoaded("City2_Night");
}

}  // namespace content
