#include "content/scenes/FreeDriveActors.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/characters/Figure.h"
#include "content/characters/PedestrianControllers.h"
#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "content/scenes/City.h"
#include "content/scenes/FreeDriveCity.h"
#include "content/traffic/CityTraffic.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/traffic/PathFollower.h"
#include "engine/traffic/WaypointCar.h"
#include "game/level/traffic/AIBehaviour.h"
#include "game/level/traffic/AIController.h"
#include "game/level/traffic/AiColorSwitch.h"
#include "game/level/traffic/CrossingPedestrian.h"
#include "game/level/traffic/SmartPedestrian.h"
#include "game/level/traffic/pedestrianNew.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

using traffic::kAvenueLane;
using traffic::kStreetLane;

// ---------------------------------------------------------------------------------------------
// The AI cars: the traffic's saloon, its wheels playing the "WheelRotate" clip the controller
// plays at the car's pace.

struct AiCar {
  GameObject* root = nullptr;
  engine::Rigidbody* rigid = nullptr;
  traffic::CarModel model;
};

// root (Rigidbody, AiColorSwitch) / "Model" / the saloon's model. The root stands on the road
// facing `yaw`.
AiCar BuildAiCar(const std::string& name, const Vec3& pos, float yaw, Transform* parent) {
  AiCar car;
  car.root = kit::Empty(name, pos, yaw, parent);
  car.rigid = car.root->AddComponent<engine::Rigidbody>();
  car.rigid->mass(1400.0f);
  Transform* m = &GameObject::Create("Model", &car.root->transform())->transform();
  car.model = traffic::BuildCarModel(traffic::kSaloon, *m);
  for (Transform* wheel : car.model.wheels) {
    auto* spin = wheel->gameObject().AddComponent<engine::Animation>();
    spin->playAutomatically(false);
    spin->AddClip(std::make_shared<engine::AnimationClip>("WheelRotate", 1.0f, true));
  }

  // Enabled again once it has its body, so that it paints it.
  auto* paint = car.root->AddComponent<game::AiColorSwitch>();
  paint->enabled(false);
  paint->body = car.model.body->GetComponent<engine::MeshRenderer>();
  traffic::AddCarPaints(*paint, name);
  paint->enabled(true);
  return car;
}

// ---------------------------------------------------------------------------------------------
// The spline AI car.

constexpr float kLoopCorner = 7.0f;
// Seconds for a lap of about 280 m at its fastest: near the traffic's pace on the avenue.
constexpr float kSplineLap = 36.0f;

// A closed loop through `corners` (in driving order), rounded at each corner: a point on each
// leg before and after it, one on the arc between, and a point further along each leg so that
// the curve runs straight between the corners.
std::vector<Vec3> RoundedLoop(const std::vector<Vec3>& corners, float radius) {
  std::vector<Vec3> points;
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec3 c = corners[i];
    const Vec3 in = glm::normalize(corners[(i + n - 1) % n] - c);
    const Vec3 out = glm::normalize(corners[(i + 1) % n] - c);
    points.push_back(c + in * (radius * 2.0f));
    points.push_back(c + in * radius);
    points.push_back(c + (in + out) * (radius * (1.0f - 1.0f / std::sqrt(2.0f))));
    points.push_back(c + out * radius);
    points.push_back(c + out * (radius * 2.0f));
  }
  return points;
}

void SplineCar(Transform* parent) {
  const float north = kCrossStreetZ - kStreetLane, south = kMarketStreetZ + kStreetLane;
  const std::vector<Vec3> loop = RoundedLoop({{kAvenueLane, 0.0f, south},
                                              {kAvenueLane, 0.0f, north},
                                              {actors::kLoopEastX, 0.0f, north},
                                              {actors::kLoopEastX, 0.0f, south}},
                                             kLoopCorner);
  AiCar car = BuildAiCar("SplineAICar", loop.back(), 0.0f, parent);
  car.rigid->isKinematic(true);
  car.rigid->useGravity(false);
  auto* path = car.root->AddComponent<engine::PathFollower>();
  path->shape = engine::PathFollower::Shape::Spline;
  path->loop = true;
  // From the avenue's leg, so that it sets off up the avenue.
  path->points.assign(loop.begin() + 4, loop.end());
  path->points.insert(path->points.end(), loop.begin(), loop.begin() + 4);
  auto* ai = car.root->AddComponent<game::AIController>();
  ai->time = kSplineLap;
  for (Transform* w : car.model.wheels) ai->wheels.emplace_back(w);
}

// ---------------------------------------------------------------------------------------------
// The waypoint AI car: it waits in the second city's market street until the player drives past
// the harbour road's end of it, then turns south behind them and pulls off the road.

void WaypointCar(Transform* parent) {
  const Vec3 at = actors::kWaitingCar;
  AiCar car = BuildAiCar("WaypointAICar", at, 90.0f, parent);
  // It rides on its held height: its body clears the road, nothing holds it up but this.
  car.rigid->useGravity(false);

  GameObject* route = kit::Empty("WaypointAICarRoute", Vec3(0.0f), 0.0f, parent);
  auto* container = route->AddComponent<engine::WaypointContainer>();
  const float lane = kHarbourRoadX - kAvenueLane;
  const Vec3 points[] = {{kHarbourRoadX - 9.0f, 0.0f, at.z},
                         {lane, 0.0f, at.z - 6.0f},
                         {lane, 0.0f, -45.0f},
                         {kHarbourRoadX - 9.0f, 0.0f, -55.0f},
                         {kHarbourRoadX - 13.0f, 0.0f, -60.0f}};
  int i = 0;
  for (const Vec3& p : points)
    kit::Empty("Waypoint" + std::to_string(i++), p, 0.0f, &route->transform());
  auto* driver = car.root->AddComponent<engine::WaypointCar>();
  driver->waypointContainer = container;
  driver->topSpeed = 8.0f;

  Transform* t = &car.root->transform();
  // In front of its nose, clear of its own body.
  kit::Trigger("FrontDetector", {0.0f, 0.9f, car.model.bodySize.z * 0.5f + 2.5f},
               {1.8f, 1.2f, 4.0f}, t)
      ->AddComponent<game::AIBehaviour>()
      ->isFrontDetector = true;
  // Across both lanes of the harbour road beside the street's mouth. In the car's frame: ahead is
  // east, its right is south.
  const float ahead = kHarbourRoadX - at.x;
  kit::Trigger("SideDetector", {at.z - kMarketStreetZ, 1.5f, ahead}, {8.0f, 3.0f, 10.0f}, t)
      ->AddComponent<game::AIBehaviour>();
}

// ---------------------------------------------------------------------------------------------
// People.

constexpr float kCrossingSpeed = 1.3f;
constexpr float kWalkerSpeed = 1.2f;

// A walker's only state: waypoint walkers walk whenever they are shown.
std::shared_ptr<const engine::AnimatorController> WalkerController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("Walker");
    engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");
    base.AddState("Walk", std::make_shared<engine::AnimationClip>("Walk", 1.0f, true));
    return c;
  }();
  return controller;
}

// The crossing pedestrian waits at the west side of the harbour road's zebra until the player's
// car reaches either approach, then walks over and stops at the far side.
void CrossingPedestrian(Transform* parent) {
  const float z = actors::kZebraZ;
  const float nearX = kHarbourRoadX - 6.2f, farX = kHarbourRoadX + 9.0f;
  for (int k = 0; k < 10; ++k) {
    const float x = kHarbourRoadX - 4.5f + static_cast<float>(k);
    roads::Marking("HarbourZebra" + std::to_string(k), {x, 0.0f, z - 1.25f}, {x, 0.0f, z + 1.25f},
                   0.5f, roads::kLineWhite);
  }

  GameObject* group = kit::Empty("CrossingPedestrian", Vec3(0.0f), 0.0f, parent);
  GameObject* walker = kit::Empty("CrossingWalker", {nearX, 0.0f, z}, 90.0f, &group->transform());
  characters::KinematicWalkerBody(*walker);
  characters::Figure("Figure", characters::Look(2), &walker->transform());
  walker->AddComponent<engine::Animator>(characters::CrossingPedestrianController());
  auto* sign = walker->AddComponent<game::PedestrianRoadSign>();
  auto* move = walker->AddComponent<game::MoveForward>();
  move->speed = kCrossingSpeed;
  move->enabled(false);
  walker->AddComponent<game::SmartPedestrian>()->enabled(false);

  GameObject* way = kit::Empty("Waypoints", Vec3(0.0f), 0.0f, &group->transform());
  way->AddComponent<engine::WaypointContainer>();
  kit::Empty("Kerb", {nearX, 0.0f, z}, 0.0f, &way->transform());
  kit::Empty("FarSide", {farX, 0.0f, z}, 0.0f, &way->transform());

  // The approaches, one lane each, a car's length or two before the zebra.
  const float south = kHarbourRoadX - kAvenueLane, north = kHarbourRoadX + kAvenueLane;
  kit::Trigger("CrossingTriggerSouthbound", {south, 1.5f, z + 14.0f}, {5.0f, 3.0f, 4.0f},
               &group->transform())
      ->AddComponent<game::PedestrianTrigger>()
      ->myPedestrian = sign;
  kit::Trigger("CrossingTriggerNorthbound", {north, 1.5f, z - 14.0f}, {5.0f, 3.0f, 4.0f},
               &group->transform())
      ->AddComponent<game::PedestrianTrigger>()
      ->myPedestrian = sign;
  kit::Trigger("CrossingStop", {kHarbourRoadX + 6.8f, 1.0f, z}, {0.8f, 2.0f, 3.0f},
               &group->transform(), "Stop");
}

const std::vector<std::string>& WalkerTemplatePaths() {
  static const std::vector<std::string> paths = {"FreeDrive/Walker0", "FreeDrive/Walker1",
                                                 "FreeDrive/Walker2", "FreeDrive/Walker3"};
  return paths;
}

GameObject* BuildWalker(int look) {
  GameObject* root = GameObject::Create("Walker" + std::to_string(look));
  characters::Figure("Figure", characters::Look(look + 3), &root->transform());
  root->AddComponent<engine::Animator>(WalkerController());
  root->AddComponent<game::MoveForward>()->speed = kWalkerSpeed;
  root->AddComponent<game::SmartPedestrian>();
  return root;
}

// Waypoint walkers up and down the avenue's pavements between the market street and the cross
// street, by the house fronts, clear of the traffic's walkers nearer the kerb.
void Walkers(Transform* parent) {
  const auto& paths = WalkerTemplatePaths();
  for (size_t i = 0; i < paths.size(); ++i) {
    const int look = static_cast<int>(i);
    engine::Resources::RegisterTemplate(paths[i], [look] { return BuildWalker(look); });
  }
  GameObject* spawner = kit::Empty("WaypointWalkers", Vec3(0.0f), 0.0f, parent);
  GameObject* slots = kit::Empty("Slots", Vec3(0.0f), 0.0f, &spawner->transform());
  struct Stroll {
    float x, fromZ, toZ;
  };
  const Stroll strolls[] = {
      {12.2f, -4.0f, 30.0f}, {12.2f, 50.0f, 90.0f}, {-12.2f, 0.0f, 40.0f}, {-12.2f, 55.0f, 88.0f}};
  int n = 0;
  for (const Stroll& s : strolls) {
    GameObject* slot =
        kit::Empty("Slot" + std::to_string(n++), Vec3(0.0f), 0.0f, &slots->transform());
    GameObject* way = kit::Empty("Waypoints", Vec3(0.0f), 0.0f, &slot->transform());
    way->AddComponent<engine::WaypointContainer>();
    kit::Empty("From", {s.x, 0.02f, s.fromZ}, 0.0f, &way->transform());
    kit::Empty("To", {s.x, 0.02f, s.toZ}, 0.0f, &way->transform());
  }
  auto* controller = spawner->AddComponent<game::SmartPedestrianController>();
  controller->pedestrianTemplates = paths;
  controller->pedestrianParent = slots;
}

// A walker pushed round the corners of a square: each corner's "way" volume sends it on to the
// next corner.
void PhysicsWalker(Transform* parent) {
  const Vec3 c = actors::kSquareCentre;
  const float h = actors::kSquareHalf;
  const Vec3 corners[] = {{c.x - h, 0.0f, c.z - h},
                          {c.x + h, 0.0f, c.z - h},
                          {c.x + h, 0.0f, c.z + h},
                          {c.x - h, 0.0f, c.z + h}};
  GameObject* group = kit::Empty("PhysicsWalkerSquare", Vec3(0.0f), 0.0f, parent);
  std::vector<engine::Ref<Transform>> points;
  for (int k = 0; k < 4; ++k) {
    points.emplace_back(
        &kit::Empty("Corner" + std::to_string(k), corners[k], 0.0f, &group->transform())
             ->transform());
    kit::Trigger(std::to_string((k + 1) % 4), corners[k] + Vec3(0.0f, 1.0f, 0.0f),
                 {2.0f, 2.0f, 2.0f}, &group->transform(), "way");
  }

  GameObject* walker = kit::Empty("PhysicsWalker", corners[0], 90.0f, &group->transform());
  auto* body = walker->AddComponent<engine::Rigidbody>();
  // Held upright on the ground's plane, so the push is spent on walking, and slowed by its drag
  // to a walking pace.
  body->mass(70.0f);
  body->drag(1.0f);
  body->useGravity(false);
  body->constraints(engine::RigidbodyConstraints::FreezePositionY |
                    engine::RigidbodyConstraints::FreezeRotation);
  auto* capsule = walker->AddComponent<engine::CapsuleCollider>();
  capsule->radius(0.3f);
  capsule->height(1.7f);
  capsule->center({0.0f, 0.9f, 0.0f});
  characters::Figure("Figure", characters::Look(5), &walker->transform());
  walker->AddComponent<game::pedestrianNew>()->waypoints = points;
}

}  // namespace

void FreeDriveActors(Transform& root) {
  Transform* parent = &root;
  SplineCar(parent);
  WaypointCar(parent);
  CrossingPedestrian(parent);
  Walkers(parent);
  PhysicsWalker(parent);
}

}  // namespace content
