#include "content/scenes/Special.h"

#include <string>

#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "content/scenes/City.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/CityProps.h"
#include "content/scenes/FreeDriveCity.h"
#include "content/scenes/Guidance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace content {

namespace {

using engine::Color;
using engine::Transform;
using engine::Vec3;
using namespace city_map;

const Color kTile(0.78f, 0.8f, 0.82f);
const Color kStationBlue(0.1f, 0.25f, 0.6f);
const Color kStep(0.3f, 0.3f, 0.32f);
const Color kStairWell(0.12f, 0.12f, 0.14f);
const Color kRail(0.4f, 0.42f, 0.45f);
const Color kCanopy(0.85f, 0.85f, 0.88f);
const Color kPlatform(0.62f, 0.61f, 0.58f);
const Color kJailWall(0.5f, 0.5f, 0.48f);
const Color kTower(0.42f, 0.42f, 0.4f);
const Color kBars(0.15f, 0.15f, 0.16f);
const Color kGlow(2.4f, 2.0f, 1.0f);

// The special scene's root in the yard: local +z inwards from the gate, +x to the right of a
// car driving in.
engine::GameObject* Root(const std::string& name) {
  const YardFrame yard = LoadedCitysYard();
  return kit::Empty(name, yard.gate, yard.heading);
}

// A lamp inside the yard, at a point of the yard's frame.
void Lamp(const std::string& name, Transform& frame, const Vec3& local) {
  night::StreetLamp(name, frame.TransformPoint(local));
}

// The station's name board on the hall's roof, facing the yard: the line's white roundel with
// its letter on the reader's left (the board's +x), the word beside it, lit from within by night.
void RoofSign(const Vec3& centre, bool night, Transform* t) {
  engine::GameObject* sign = kit::Empty("RoofSign", centre, 90.0f, t);
  Transform* board = &sign->transform();
  kit::Decal("Board", Vec3(0, 0, 0), Vec3(8.0f, 2.2f, 0.2f), kStationBlue, board);
  for (float x : {-3.0f, 3.0f}) {
    kit::Decal(x < 0 ? "LegRight" : "LegLeft", Vec3(x, -1.3f, 0), Vec3(0.2f, 0.6f, 0.2f), kRail,
               board);
  }
  const float roundelX = 2.8f;
  roads::PolygonPlate("Roundel", Vec3(roundelX, 0, 0.12f), 0.9f, 24, 0.04f,
                      night ? kGlow : roads::kSignWhite, board);
  roads::Lettering("S", Vec3(roundelX, 0, 0.16f), 1.1f, kStationBlue, board);
  roads::Lettering("STATION", Vec3(-1.0f, 0, 0.12f), 0.7f, night ? kGlow : roads::kSignWhite,
                   board);
}

// The station's entrance on the yard's left side, beside the left-hand row: the hall with its
// roof sign, the stairs going down in front of it under a canopy, a platform along the row and
// the bus lay-by on the row itself, where a bus coming back down the yard has its door on the
// platform's side.
void BuildSubway(bool night) {
  engine::GameObject* root = Root("Subway");
  Transform* t = &root->transform();
  const float hallX = -kYardHalfWidth + 3.2f;  // the hall: 6 m deep against the left wall
  const Vec3 hallSize(6.0f, 5.0f, 20.0f);
  engine::GameObject* hall =
      kit::Box("StationHall", Vec3(hallX, hallSize.y * 0.5f, 26.0f), hallSize, kTile, t);
  kit::Decal("HallBand", Vec3(hallX + 3.05f, 4.3f, 26.0f), Vec3(0.1f, 0.6f, 20.0f), kStationBlue,
             t);
  kit::Decal("HallDoor", Vec3(hallX + 3.05f, 1.2f, 26.0f), Vec3(0.1f, 2.4f, 3.0f), kStairWell, t);
  buildings::Dress(*hall, hallSize, buildings::Look::Flats, kTile, 1, night);

  RoofSign(Vec3(hallX + 2.0f, hallSize.y + 1.6f, 26.0f), night, t);

  // The stairs go down south of the hall, between railings, under a canopy on four posts.
  const float stairX = hallX, stairFrom = 8.5f, stairTo = 15.5f;
  kit::Decal("StairWell", Vec3(stairX, 0.012f, (stairFrom + stairTo) * 0.5f),
             Vec3(4.0f, 0.004f, stairTo - stairFrom), kStairWell, t);
  for (int i = 0; i < 6; ++i) {
    const float shade = 0.45f - 0.05f * static_cast<float>(i);
    kit::Decal("Step" + std::to_string(i), Vec3(stairX, 0.014f, stairFrom + 0.6f + i * 1.1f),
               Vec3(3.6f, 0.004f, 0.5f), Color(shade, shade, shade + 0.02f), t);
  }
  for (float side : {-2.1f, 2.1f}) {
    kit::Box(side < 0 ? "RailingLeft" : "RailingRight",
             Vec3(stairX + side, 0.5f, (stairFrom + stairTo) * 0.5f),
             Vec3(0.08f, 1.0f, stairTo - stairFrom), kRail, t);
  }
  kit::Box("RailingFront", Vec3(stairX, 0.5f, stairFrom), Vec3(4.2f, 1.0f, 0.08f), kRail, t);
  for (float x : {stairX - 2.4f, stairX + 2.4f}) {
    for (float z : {stairFrom - 0.3f, stairTo}) {
      kit::Box("CanopyPost" + std::to_string(static_cast<int>(x * 10 + z)), Vec3(x, 1.4f, z),
               Vec3(0.15f, 2.8f, 0.15f), kRail, t);
    }
  }
  kit::Decal("Canopy", Vec3(stairX, 2.9f, (stairFrom + stairTo) * 0.5f),
             Vec3(5.4f, 0.15f, stairTo - stairFrom + 1.4f), kCanopy, t);
  kit::Decal("CanopyEdge", Vec3(stairX + 2.7f, 2.75f, (stairFrom + stairTo) * 0.5f),
             Vec3(0.1f, 0.3f, stairTo - stairFrom + 1.4f), kStationBlue, t);

  // The platform between the hall and the row, and the lay-by painted on the row.
  const float platformX = -kYardClear - 0.9f;
  kit::Decal("Platform", Vec3(platformX, 0.015f, 26.0f), Vec3(1.8f, 0.01f, 34.0f), kPlatform, t);
  props::BayOutline("BusLayBy", Vec3(-kYardRow, 0, kLayByIn), kYardBayWidth, kLayByLength,
                    roads::kLineYellow, t);
  const float layByEnd = kLayByIn + kLayByLength * 0.5f;
  roads::Marking("LayByEntry", t->TransformPoint(Vec3(-kYardRow + 1.75f, 0, layByEnd)),
                 t->TransformPoint(Vec3(-kYardRow + 3.5f, 0, layByEnd + 3.0f)), 0.15f,
                 roads::kLineYellow);
  props::BusShelter("LayByShelter", Vec3(platformX - 0.2f, 0, 40.0f), 90.0f, t);
  props::Bench("PlatformBench", Vec3(platformX - 0.3f, 0, 18.0f), 90.0f, t);
  if (night) {
    Lamp("StationLamp0", *t, Vec3(platformX, 0, 12.0f));
    Lamp("StationLamp1", *t, Vec3(platformX, 0, 30.0f));
    kit::Decal("CanopyLight", Vec3(stairX, 2.8f, (stairFrom + stairTo) * 0.5f),
               Vec3(3.0f, 0.05f, 1.0f), kGlow, t);
  }
}

// A walled compound: high walls along the yard's edges inside the city's wall, a watchtower in
// each corner, a barrier across the way in that lifts for each car, a guard house, the cell
// block along the left side and painted bays on both rows.
void BuildJail(bool night) {
  engine::GameObject* root = Root("Jail");
  Transform* t = &root->transform();
  const float w = kYardHalfWidth, d = kYardDepth;
  const float h = 6.0f, th = 0.8f, e = w - 0.6f;
  props::Wall("HighWallLeft", Vec3(-e, 0, 1.0f), Vec3(-e, 0, d - 0.6f), h, th, kJailWall, t);
  props::Wall("HighWallRight", Vec3(e, 0, 1.0f), Vec3(e, 0, d - 0.6f), h, th, kJailWall, t);
  props::Wall("HighWallBack", Vec3(-e, 0, d - 0.6f), Vec3(e, 0, d - 0.6f), h, th, kJailWall, t);
  props::Wall("HighWallFrontLeft", Vec3(-e, 0, 1.0f), Vec3(-kYardClear, 0, 1.0f), h, th, kJailWall,
              t);
  props::Wall("HighWallFrontRight", Vec3(kYardClear, 0, 1.0f), Vec3(e, 0, 1.0f), h, th, kJailWall,
              t);
  // Wire along the top of the walls.
  for (float x : {-e, e}) {
    kit::Decal(x < 0 ? "WireLeft" : "WireRight", Vec3(x, h + 0.25f, d * 0.5f),
               Vec3(0.3f, 0.5f, d - 1.6f), kBars, t);
  }

  int k = 0;
  for (float x : {-w + 3.0f, w - 3.0f}) {
    for (float z : {3.5f, d - 3.5f}) {
      const std::string name = "Watchtower" + std::to_string(k++);
      engine::GameObject* tower =
          kit::Box(name, Vec3(x, 4.5f, z), Vec3(3.0f, 9.0f, 3.0f), kTower, t);
      kit::Decal("Cabin", Vec3(0, 5.3f, 0), Vec3(4.0f, 1.6f, 4.0f), kTile, &tower->transform());
      kit::Decal("CabinRoof", Vec3(0, 6.3f, 0), Vec3(4.6f, 0.3f, 4.6f), kBars, &tower->transform());
      kit::Decal("Window", Vec3(0, 5.4f, 0), Vec3(4.05f, 0.7f, 4.05f),
                 night ? kGlow : roads::kWindowGlass, &tower->transform());
      if (night) {
        // The searchlight's pool on the yard below it.
        kit::Decal("Searchlight", Vec3(-x * 0.35f, -4.48f, 0), Vec3(5.0f, 0.01f, 5.0f),
                   Color(0.55f, 0.5f, 0.35f), &tower->transform());
      }
    }
  }

  // The barrier across the way in, its post on the right, and the guard house beside it.
  const YardFrame yard = LoadedCitysYard();
  guidance::Barrier("JailBarrier", {.post = t->TransformPoint(Vec3(5.6f, 0, kBarrierIn)),
                                    .yaw = yard.heading,
                                    .autoOpen = true});
  const Vec3 guardSize(3.0f, 3.0f, 4.0f);
  engine::GameObject* guard =
      kit::Box("GuardHouse", Vec3(kYardClear + 1.7f, 1.5f, 8.5f), guardSize, kTile, t);
  kit::Decal("GuardWindow", Vec3(-1.55f, 0.4f, 0), Vec3(0.05f, 1.0f, 2.6f),
             night ? kGlow : roads::kWindowGlass, &guard->transform());
  buildings::Dress(*guard, guardSize, buildings::Look::House, kTile, -2, false);

  const Vec3 blockSize(5.6f, 7.0f, 28.0f);
  engine::GameObject* block =
      kit::Box("CellBlock", Vec3(-w + 4.2f, blockSize.y * 0.5f, 26.0f), blockSize, kJailWall, t);
  for (int i = 0; i < 6; ++i) {
    kit::Decal("CellBars" + std::to_string(i), Vec3(2.85f, 0.8f, -11.0f + i * 4.4f),
               Vec3(0.05f, 1.6f, 1.2f), kBars, &block->transform());
  }
  buildings::Dress(*block, blockSize, buildings::Look::Flats, kJailWall, 1, night);

  // Bays on both rows: white on the right-hand row driven in, yellow on the left-hand one.
  for (float in : kYardBayIn) {
    const int n = static_cast<int>(in);
    props::BayOutline("BayRight" + std::to_string(n), Vec3(kYardRow, 0, in), kYardBayWidth,
                      kYardBayLength - 0.5f, roads::kLineWhite, t);
    props::BayOutline("BayLeft" + std::to_string(n), Vec3(-kYardRow, 0, in), kYardBayWidth,
                      kYardBayLength - 0.5f, roads::kLineYellow, t);
  }
  if (night) {
    Lamp("JailLamp0", *t, Vec3(kYardClear + 1.0f, 0, 20.0f));
    Lamp("JailLamp1", *t, Vec3(kYardClear + 1.0f, 0, 40.0f));
    Lamp("JailLamp2", *t, Vec3(-kYardClear - 0.5f, 0, 44.0f));
  }
}

}  // namespace

YardFrame LoadedCitysYard() {
  if (SecondCityLoaded() && !FirstCityLoaded())
    return {Vec3(kYard2GateX, 0, kYard2Z), kYard2InHeading};
  return {Vec3(kYard1X, 0, kYard1GateZ), kYard1InHeading};
}

void RegisterSpecialScenes() {
  engine::SceneManager::Register("SubwayScene_Day", [](engine::Scene&) { BuildSubway(false); });
  engine::SceneManager::Register("SubwayScene_Night", [](engine::Scene&) { BuildSubway(true); });
  engine::SceneManager::Register("JailScene_Day", [](engine::Scene&) { BuildJail(false); });
  engine::SceneManager::Register("JailScene_Night", [](engine::Scene&) { BuildJail(true); });
}

}  // namespace content
