#include "content/roads/Railway.h"

#include <memory>
#include <string>

#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "content/roads/SignFaces.h"
#include "content/scenes/City.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficCar.h"
#include "game/level/rules/TrainTrigger.h"

namespace content::roads {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kZ = kRailwayZ;
// The avenue's kerbs stand at x = +-6.5; the town's ground reaches x = +-200.
constexpr float kKerbX = 6.5f;
constexpr float kTrackEndX = 200.0f;
constexpr float kGauge = 1.44f;
constexpr float kBedWidth = 3.4f;

// Where the train's nose waits, west of the avenue between the houses, and how long it runs
// before it rests near the town's east end. Started by a bus setting off from the level's start,
// it is over the avenue 0.6 s to 2.1 s later, a second before such a bus driving on at 5 m/s
// reaches the track, and in front of a bus waiting at the barrier.
constexpr float kTrainStartX = -25.0f;
constexpr float kRunSeconds = 7.0f;
constexpr float kTrainWidth = 3.0f;

// Each barrier stands on the pavement at the right of its approach, the arm across the lane.
constexpr float kPostX = 7.0f;
constexpr float kStopperOffset = 4.6f;  // from the track's centre line to the stopper's
constexpr float kArmHeight = 1.05f;

void Track() {
  // Ballast and sleepers off the road; over the road a deck flush with the rails' feet.
  for (float side : {-1.0f, 1.0f}) {
    const float mid = side * (kKerbX + kTrackEndX) * 0.5f;
    kit::Decal(side < 0 ? "BallastWest" : "BallastEast", Vec3(mid, 0.01f, kZ),
               Vec3(kTrackEndX - kKerbX, 0.02f, kBedWidth), kBallastGrey);
    int n = 0;
    for (float x = kKerbX + 0.6f; x < 90.0f; x += 1.0f) {
      kit::Decal("Sleeper" + std::to_string(n++) + (side < 0 ? "W" : "E"),
                 Vec3(side * x, 0.028f, kZ), Vec3(0.25f, 0.016f, 2.5f), kSleeperWood);
    }
  }
  kit::Decal("CrossingDeck", Vec3(0.0f, 0.025f, kZ), Vec3(2.0f * kKerbX, 0.03f, kBedWidth),
             kCrossingDeck);
  for (float side : {-1.0f, 1.0f}) {
    kit::Decal(side < 0 ? "RailSouth" : "RailNorth", Vec3(0.0f, 0.0325f, kZ + side * kGauge * 0.5f),
               Vec3(2.0f * kTrackEndX, 0.025f, 0.07f), kRailSteel);
  }
}

// A train of a locomotive and two carriages whose nose is its object's origin, facing east; its
// animation controller runs it east at kTrainSpeed once enabled, then rests it out of town.
engine::Animator* Train() {
  GameObject* train = kit::Empty("Train", Vec3(kTrainStartX, 0.0f, kZ), 90.0f);
  auto* body = train->AddComponent<engine::Rigidbody>();
  body->isKinematic(true);
  body->useGravity(false);

  struct Car {
    const char* name;
    float length;
    engine::Color color;
  };
  const Car cars[] = {{"Locomotive", 9.0f, kTrainRed},
                      {"Carriage1", 10.0f, kTrainCream},
                      {"Carriage2", 10.0f, kTrainGreen}};
  constexpr float kBottom = 0.45f, kHeight = 3.5f, kCoupling = 1.0f;
  float nose = 0.0f;
  for (const Car& c : cars) {
    const float mid = nose - c.length * 0.5f;
    GameObject* box = kit::Box(c.name, Vec3(0.0f, kBottom + kHeight * 0.5f, mid),
                               Vec3(kTrainWidth, kHeight, c.length), c.color, &train->transform());
    kit::Decal("Windows", Vec3(0.0f, 0.7f, 0.0f), Vec3(kTrainWidth + 0.04f, 0.8f, c.length - 2.0f),
               kWindowGlass, &box->transform());
    kit::Decal(std::string(c.name) + "Bogies", Vec3(0.0f, kBottom * 0.5f, mid),
               Vec3(kTrainWidth - 0.6f, kBottom, c.length - 1.0f), kHousingBlack,
               &train->transform());
    nose -= c.length + kCoupling;
  }

  auto controller = std::make_shared<engine::AnimatorController>("Train");
  engine::AnimatorControllerLayer& layer = controller->AddLayer("Base");
  engine::AnimatorState& run =
      layer.AddState("Run", std::make_shared<engine::AnimationClip>("TrainRun", kRunSeconds));
  run.rootVelocity = Vec3(0.0f, 0.0f, kTrainSpeed);
  layer.AddState("Rest");
  layer.AddTransition("Run", "Rest").ExitTime(1.0f);
  auto* animator = train->AddComponent<engine::Animator>(controller);
  animator->enabled(false);
  return animator;
}

// The barrier of one approach: its post on the pavement, and its stopper, a "Stop" volume across
// the lane that carries the lowered arm and the lit lamp, so that they show while it holds.
GameObject* Barrier(const std::string& name, float side) {
  // side +1: the northbound approach (south of the track, lane east of the centre line).
  const float postX = side * kPostX;
  const float z = kZ - side * kStopperOffset;
  kit::Box(name + "Post", Vec3(postX, 0.9f, z), Vec3(0.25f, 1.8f, 0.25f), kPoleGrey);
  kit::Decal(name + "Lamps", Vec3(postX, 1.6f, z), Vec3(0.7f, 0.3f, 0.3f), kHousingBlack);
  // Above the lamps, the railway's cross, facing the cars the barrier holds.
  GameObject* cross =
      kit::Empty(name + "Crossbuck", Vec3(postX, 0.0f, z), side > 0 ? 180.0f : 0.0f);
  kit::Decal("Mast", Vec3(0.0f, 2.4f, 0.0f), Vec3(0.1f, 1.2f, 0.1f), kPoleGrey,
             &cross->transform());
  for (float turn : {-40.0f, 40.0f}) {
    SignPlate(turn < 0 ? "ArmLeft" : "ArmRight", &cross->transform(),
              Vec3(0.0f, 2.75f, turn < 0 ? 0.07f : 0.1f), SignFace::Crossbuck, {1.0f, 0.16f})
        ->transform()
        .localEulerAngles(Vec3(0.0f, 0.0f, turn));
  }
  roads::Marking(name + "StopLine", Vec3(0.2f * side, 0.0f, z - side * 1.2f),
                 Vec3(kKerbX * side, 0.0f, z - side * 1.2f), 0.3f, kLineWhite);

  const float laneMid = side * kKerbX * 0.5f;
  GameObject* stopper =
      kit::Trigger(name + "Stopper", Vec3(laneMid, 1.5f, z), Vec3(kKerbX, 3.0f, 1.0f), nullptr,
                   engine::TrafficCar::kStopTag);
  // The arm from the post to the centre line in red and white lengths.
  constexpr int kStripes = 8;
  const float armFrom = postX - side * 0.15f, armTo = side * 0.2f;
  const float stripe = (armFrom - armTo) / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    const float x = armFrom - stripe * (i + 0.5f);
    kit::Decal("Arm" + std::to_string(i), Vec3(x - laneMid, kArmHeight - 1.5f, 0.0f),
               Vec3(std::abs(stripe), 0.12f, 0.08f), i % 2 ? kSignWhite : kSignRed,
               &stopper->transform());
  }
  kit::Decal("LampLit", Vec3(postX - laneMid, 0.1f, -side * 0.17f), Vec3(0.2f, 0.2f, 0.05f),
             kLampRed, &stopper->transform());
  return stopper;
}

}  // namespace

game::Train_Trigger* Railway(float triggerZ) {
  Track();
  engine::Animator* train = Train();
  GameObject* northbound = Barrier("BarrierNorthbound", 1.0f);
  GameObject* southbound = Barrier("BarrierSouthbound", -1.0f);

  GameObject* zone = kit::Trigger("RailwayCrossing", Vec3(kKerbX * 0.5f, 1.5f, triggerZ),
                                  Vec3(kKerbX, 3.0f, 2.0f));
  auto* trigger = zone->AddComponent<game::Train_Trigger>();
  trigger->allTrainAnimators.emplace_back(train);
  trigger->stoppers.emplace_back(northbound);
  trigger->stoppers.emplace_back(southbound);
  return trigger;
}

}  // namespace content::roads
