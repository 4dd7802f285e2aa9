#include "content/scenes/FreeDrive.h"

#include <memory>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "content/scenes/City.h"
#include "content/scenes/FreeDriveActors.h"
#include "content/scenes/FreeDriveCity.h"
#include "content/scenes/FreeDriveTraffic.h"
#include "content/scenes/LevelKit.h"
#include "content/scenes/Streaming.h"
#include "content/scenes/Weather.h"
#include "content/traffic/CityTraffic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "game/level/camera/TunnelCameraPosChanger.h"
#include "game/level/freedrive/StarObj.h"
#include "game/level/freedrive/StarPickup.h"
#include "game/level/freedrive/StarSpawner.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;

const Color kStarGold(1.0f, 0.8f, 0.1f);

using traffic::kAvenueLane;

// The tunnel on the harbour road, between these two ends.
constexpr float kTunnelSouthZ = -104.0f;
constexpr float kTunnelNorthZ = -80.0f;

// How far from the car the spawner looks for spawn points, each way.
constexpr float kStarReach = 60.0f;
// Spawn points stand this high: a star sinks to 1 m above the road before it shows.
constexpr float kStarPointHeight = 2.5f;

void FreeDriveSpawn(const FreeDriveStart& start, bool night) {
  game::GameManager* gm = level::Level({1, 2, start.pos, start.yaw, {}, false});
  if (!gm) return;
  // The cross street's houses and the avenue's north signs stream in on the way north and go
  // again south of the market street.
  StreamingTrigger("StreamCityIn", Vec3(0.0f, 1.0f, 60.0f), Vec3(12.0f, 4.0f, 2.0f),
                   {.createCity = true, .createRoadSigns = true});
  StreamingTrigger("StreamCityOut", Vec3(0.0f, 1.0f, -40.0f), Vec3(12.0f, 4.0f, 2.0f),
                   {.destroyCity = true, .destroyRoadSigns = true});
  if (!night) return;
  // After the level controller, so that the rain finds the car it spawns.
  Rain();
  level::NightSky();
}

// One mouth of the tunnel: the outer volume just outside it and the inner one just inside,
// overlapping, so that a car driving through meets both.
void TunnelMouth(const std::string& name, float mouthZ, float inward) {
  const Vec3 size(10.0f, 5.0f, 6.0f);
  auto* outer =
      kit::Trigger(name + "Outer", Vec3(kHarbourRoadX, 2.5f, mouthZ - inward * 2.0f), size)
          ->AddComponent<game::TunnelCameraPosChanger>();
  outer->isEnter = true;
  kit::Trigger(name + "Inner", Vec3(kHarbourRoadX, 2.5f, mouthZ + inward * 2.0f), size)
      ->AddComponent<game::TunnelCameraPosChanger>();
}

void BuildTunnel() {
  const float length = kTunnelNorthZ - kTunnelSouthZ;
  const float mid = (kTunnelNorthZ + kTunnelSouthZ) * 0.5f;
  const Color concrete(0.55f, 0.55f, 0.52f);
  for (float side : {-1.0f, 1.0f}) {
    kit::Box(side < 0 ? "WallWest" : "WallEast", Vec3(kHarbourRoadX + side * 6.0f, 3.0f, mid),
             Vec3(1.0f, 6.0f, length), concrete);
  }
  kit::Box("Roof", Vec3(kHarbourRoadX, 6.5f, mid), Vec3(13.0f, 1.0f, length), concrete);
  TunnelMouth("SouthMouth", kTunnelSouthZ, 1.0f);
  TunnelMouth("NorthMouth", kTunnelNorthZ, -1.0f);
}

// A coin star: a gold diamond above a pick-up volume the car drives through.
engine::GameObject* BuildStar() {
  engine::GameObject* root = engine::GameObject::Create("Star");
  engine::GameObject* model = kit::Empty("StarModel", Vec3(0.0f), 0.0f, &root->transform());
  engine::GameObject* diamond = kit::Decal("Diamond", Vec3(0.0f, 0.6f, 0.0f),
                                           Vec3(1.0f, 1.0f, 0.25f), kStarGold, &model->transform());
  diamond->transform().localEulerAngles(Vec3(0.0f, 0.0f, 45.0f));
  // Beside the model, not under it: the pick-up and its time run while the star still falls.
  kit::Trigger("Pickup", Vec3(0.0f, 0.5f, 0.0f), Vec3(3.0f, 3.0f, 3.0f), &root->transform())
      ->AddComponent<game::StarPickup>();
  auto* star = root->AddComponent<game::StarObj>();
  star->myStar = model;
  return root;
}

void StarPoints(const std::string& name, const Vec3& from, const Vec3& to, float every,
                engine::Transform* parent) {
  const Vec3 d = to - from;
  const int n = static_cast<int>(glm::length(d) / every);
  for (int i = 0; i <= n; ++i) {
    const Vec3 at = from + d * (n == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(n));
    kit::Trigger(name + std::to_string(i), Vec3(at.x, kStarPointHeight, at.z), Vec3(1.0f), parent,
                 "Star");
  }
}

void BuildStarSpawn() {
  StarSpawnerRig();
  engine::Transform* points = &engine::GameObject::Create("StarSpawnPoints")->transform();
  for (float x : {-kAvenueLane, kAvenueLane}) {
    StarPoints(x < 0 ? "AvenueSouth" : "AvenueNorth", Vec3(x, 0, -150), Vec3(x, 0, 150), 20.0f,
               points);
    StarPoints(x < 0 ? "HarbourSouth" : "HarbourNorth", Vec3(kHarbourRoadX + x, 0, -120),
               Vec3(kHarbourRoadX + x, 0, 120), 20.0f, points);
  }
  for (float z : {kCrossStreetZ, kMarketStreetZ}) {
    const std::string street = z == kCrossStreetZ ? "Cross" : "Market";
    StarPoints(street + "East", Vec3(-140, 0, z - 2.5f), Vec3(kHarbourRoadX - 10, 0, z - 2.5f),
               25.0f, points);
    StarPoints(street + "West", Vec3(-140, 0, z + 2.5f), Vec3(kHarbourRoadX - 10, 0, z + 2.5f),
               25.0f, points);
  }
}

}  // namespace

game::StarSpawner* StarSpawnerRig() {
  engine::GameObject* rider = engine::GameObject::Create("StarSpawnerRoot");
  auto* body = rider->AddComponent<engine::Rigidbody>();
  body->isKinematic(true);
  body->useGravity(false);
  engine::GameObject* reach = kit::Trigger(
      "StarSpawner", Vec3(0.0f), Vec3(2 * kStarReach, 20.0f, 2 * kStarReach), &rider->transform());
  auto* spawner = reach->AddComponent<game::StarSpawner>();
  spawner->starToSpawn = engine::Template(
      "FreeDriveStar", std::make_shared<const engine::Template::Builder>(BuildStar));
  return spawner;
}

const std::array<FreeDriveStart, 4> kFreeDriveStarts = {{
    // Up the avenue from the south.
    {Vec3(kAvenueLane, 0, -100), 0.0f},
    // East along the cross street, west of the avenue.
    {Vec3(-60, 0, kCrossStreetZ - 2.5f), 90.0f},
    // West along the market street, towards the avenue.
    {Vec3(80, 0, kMarketStreetZ + 2.5f), 270.0f},
    // South down the harbour road.
    {Vec3(kHarbourRoadX - kAvenueLane, 0, 60), 180.0f},
}};

void RegisterFreeDriveScenes() {
  for (size_t i = 0; i < kFreeDriveStarts.size(); ++i) {
    const FreeDriveStart start = kFreeDriveStarts[i];
    const std::string k = std::to_string(i + 1);
    engine::SceneManager::Register("FreeDrive_Day_S" + k,
                                   [start](engine::Scene&) { FreeDriveSpawn(start, false); });
    engine::SceneManager::Register("FreeDrive_Night_S" + k,
                                   [start](engine::Scene&) { FreeDriveSpawn(start, true); });
  }
  engine::SceneManager::Register("Tunnel", [](engine::Scene&) { BuildTunnel(); });
  engine::SceneManager::Register("StarSpawn", [](engine::Scene&) { BuildStarSpawn(); });
  engine::SceneManager::Register("ITS_FreeDrive", [](engine::Scene&) {
    FreeDriveTraffic(engine::GameObject::Create("ITS_FreeDrive")->transform());
    FreeDriveActors(engine::GameObject::Create("FreeDriveActors")->transform());
  });
}

}  // namespace content
