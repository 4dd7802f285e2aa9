#include "content/scenes/FreeDriveTraffic.h"

#include "content/traffic/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/traffic/DynamicRange.h"

namespace content {

namespace {
// Free drive has every lane of the city and no level to keep clear: the busiest traffic.
constexpr int kCars = 40;
constexpr int kPedestrians = 30;
}  // namespace

void FreeDriveTraffic(engine::Transform& root) {
  engine::GameObject* go = engine::GameObject::Create("FreeDriveTraffic", &root);
  auto* spawner = go->AddComponent<engine::TrafficSpawner>();
  spawner->carTemplates = traffic::CarTemplatePaths();
  spawner->pedestrianTemplates = traffic::PedestrianTemplatePaths();
  spawner->maxCars = kCars;
  spawner->maxPedestrians = kPedestrians;
  go->AddComponent<game::DynamicRange>();
}

}  // namespace content
