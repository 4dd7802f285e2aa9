/*
 * Fills the free drive's root with a traffic spawner and a stop zone, and sets up a signal
 * crossing, the last two placed by the constants below.
 */
#include "content/scenes/FreeDriveTraffic.h"

#include "content/kit/Kit.h"
#include "content/roads/Signals.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/traffic/AICarFollowSigns.h"
#include "game/level/traffic/DynamicRange.h"

namespace content {

namespace {
// Free drive has every lane of the city and no level to keep clear: the busiest traffic.
constexpr int kCars = 40;
constexpr int kPedestrians = 30;
// The lane runs from 0 to 5, one whole half of a road whose half width is 5.
const roads::SignalCrossingDef kSignal{.stopLine = engine::Vec3(-60.0f, 0.0f, 100.0f),
                                       .yaw = 270.0f,
                                       .roadHalfWidth = 5.0f,
                                       .laneFrom = 0.0f,
                                       .laneTo = 5.0f,
                                       .verge = 0.0f};
// The trigger takes this as a position local to the root, so moving the root moves the zone. With
// its centre at y 1, the box of height 2 reaches from 0 to 2.
const engine::Vec3 kStopZoneAt(-3.0f, 1.0f, 60.0f);
}  // namespace

void FreeDriveTraffic(engine::Transform& root) {
  engine::GameObject* go = engine::GameObject::Create("FreeDriveTraffic", &root);
  auto* spawner = go->AddComponent<engine::TrafficSpawner>();
  spawner->carTemplates = traffic::CarTemplatePaths();
  spawner->pedestrianTemplates = traffic::PedestrianTemplatePaths();
  spawner->maxCars = kCars;
  spawner->maxPedestrians = kPedestrians;
  go->AddComponent<game::DynamicRange>();

  roads::SignalCrossing(kFreeDriveSignal, kSignal);
  kit::Trigger(kFreeDriveStopZone, kStopZoneAt, engine::Vec3(5.0f, 2.0f, 1.0f), &root)
      ->AddComponent<game::AICarFollowSigns>();
}

}  // namespace content
