#include "content/characters/Companion.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/cars/CarShape.h"
#include "content/characters/Figure.h"
#include "content/kit/Kit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "game/level/GameManager.h"
#include "game/level/characters/PapaHaskelData.h"
#include "game/level/characters/PapaHaskelManager.h"
#include "game/state/CarData.h"
#include "game/state/VornGameConstants.h"

namespace content::characters {

namespace {

using engine::Vec3;
using game::VehicleTypes;

// The car's root rests this high above the ground (see BuildCar); his feet are on his origin.
constexpr float kCarRootHeight = 0.45f;
// He comes from ahead of the door along the kerb side, turned this far from straight back along
// the car towards its side.
constexpr float kApproachYaw = 18.0f;
// Gaps to the car's side: where the walk ends, and where he shows again when he gets out.
constexpr float kWalkStopGap = 0.45f;
constexpr float kShowGap = 0.45f;
// What his clips carry him from the placement root before he is seated, along his facing.
constexpr float kCarried = kWalkSpeed * kWalkSeconds + kGetInSpeed * kGetInSeconds;
// How far his get-out carries him before he shows.
constexpr float kOutBeforeShown = kGetOutSpeed * kGetOutShowAt;
// The grey-haired one of the figures' looks.
constexpr int kLook = 5;

// The right front door, car-local: a bus's just behind its nose, a car's beside the front seats.
Vec3 Door(VehicleTypes type) {
  const CarShape s = ShapeOf(type);
  const float z = game::IsBus(type) ? s.body.z * 0.5f - 0.9f : s.cabinShift + s.cabinLength * 0.2f;
  return Vec3(s.body.x * 0.5f, -kCarRootHeight, z);
}

// Where his walk ends, beside the door.
Vec3 WalkStop(VehicleTypes type) { return Door(type) + Vec3(kWalkStopGap, 0.0f, 0.0f); }

// The placement root at the start, for the default bus: the walk back from the door's stop.
// His figure faces the animated object's -Z, and the walk runs that way (the root's -Z).
Vec3 BusStart() {
  const float yaw = glm::radians(kApproachYaw);
  const float walk = kWalkSpeed * kWalkSeconds;
  return WalkStop(VehicleTypes::BUS) + Vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * walk;
}

game::CarHaskelData Record(const game::_DynamicCarProperties& car) {
  game::CarHaskelData d;
  d.CarName = car._CarName;
  d.CarNo = car._CarNumbInGarage;
  // Turned -90 under the car, the carried walk points out of the right side: the seat takes it
  // back, so that he shows beside the door.
  const Vec3 door = Door(car._CarType);
  d.parentPos = Vec3(door.x + kShowGap - kOutBeforeShown - kCarried, door.y, door.z);
  // The same walk as on the default bus, ending beside this car's door.
  d.parentEntryPos = WalkStop(car._CarType) - WalkStop(VehicleTypes::BUS);
  return d;
}

std::shared_ptr<game::PapaHaskelData> BuildData() {
  auto data = std::make_shared<game::PapaHaskelData>();
  const auto catalogue = engine::Resources::Load<game::CarData>(game::CarData::kAssetPath);
  if (catalogue) {
    for (const auto& car : catalogue->cardata) data->carhaskeldata.push_back(Record(car));
  } else {
    engine::Log::Error("companion: no catalogue asset 'CarData/Car_Data'; only the default bus");
  }
  if (!data->Find(game::VornGameConstants::defaultBus)) {
    game::_DynamicCarProperties bus;
    bus._CarName = game::VornGameConstants::defaultBus;
    bus._CarType = VehicleTypes::BUS;
    bus._CarNumbInGarage = 1;
    data->carhaskeldata.push_back(Record(bus));
  }
  data->Sort();
  return data;
}

engine::GameObject* BuildCompanion() {
  engine::GameObject* root = engine::GameObject::Create("PapaHaskel");
  engine::GameObject* haskel = engine::GameObject::Create("Haskel", &root->transform());
  auto* animator = haskel->AddComponent<engine::Animator>(CompanionController());
  // Turned half round, so that the seat's turn of -90 (right) or +90 (left) under the car
  // leaves him facing away from it when he gets out.
  engine::GameObject* figure = Figure("Figure", Look(kLook), &haskel->transform());
  figure->transform().localEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
  auto* manager = haskel->AddComponent<game::PapaHaskelManager>();
  manager->haskelCharacter = animator;
  manager->characterMesh = figure;
  return root;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CompanionController() {
  using engine::AnimationClip;
  auto c = std::make_shared<engine::AnimatorController>("PapaHaskel");
  c->AddBool("GetOut");
  engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");
  // His root motion runs along -Z: he faces that way (see BuildCompanion).
  base.AddState("Walk", std::make_shared<AnimationClip>("Walk", kWalkSeconds)).rootVelocity =
      Vec3(0.0f, 0.0f, -kWalkSpeed);

  auto getIn = std::make_shared<AnimationClip>("GetIn", kGetInSeconds);
  getIn->AddEvent(kGetInHideAt, "ToggleMesh");
  getIn->AddEvent(kGetInSeatedAt, "LoadHUD");
  base.AddState("GetIn", getIn).rootVelocity = Vec3(0.0f, 0.0f, -kGetInSpeed);

  base.AddState("Ride");

  // He shows as the camera turns to frame him, so the controls that showing him brings back
  // are hidden again in the same frame.
  auto getOut = std::make_shared<AnimationClip>("GetOut", kGetOutSeconds);
  getOut->AddEvent(kGetOutShowAt, "ToggleMesh");
  getOut->AddEvent(kGetOutShowAt, "PlayGameEndCam");
  getOut->AddEvent(kGetOutSeconds, "CallGameOver");
  base.AddState("GetOut", getOut).rootVelocity = Vec3(0.0f, 0.0f, -kGetOutSpeed);

  base.AddState("Out");

  base.AddTransition("Walk", "GetIn").ExitTime(1.0f);
  base.AddTransition("GetIn", "Ride").ExitTime(1.0f);
  base.AddTransition("Ride", "GetOut").If("GetOut");
  base.AddTransition("GetOut", "Out").ExitTime(1.0f);
  return c;
}

void RegisterCompanion() {
  engine::Resources::RegisterTemplate(kCompanionTemplate, BuildCompanion);
  engine::Resources::RegisterAsset<game::PapaHaskelData>(game::PapaHaskelData::kPath, BuildData());
}

game::PapaHaskelManager* Companion(game::GameManager& gm, const engine::Vec3& carStart,
                                   float carYaw) {
  // The car's own frame at the start, so that the start offsets read like the seat's.
  engine::GameObject* place =
      kit::Empty("CompanionPlace", carStart + Vec3(0.0f, kCarRootHeight, 0.0f), carYaw);
  engine::GameObject* root =
      engine::Instantiate(engine::Resources::LoadTemplate(kCompanionTemplate), &place->transform());
  if (!root) return nullptr;
  root->transform().localPosition(BusStart());
  root->transform().localEulerAngles(Vec3(0.0f, kApproachYaw, 0.0f));
  auto* manager = root->GetComponentInChildren<game::PapaHaskelManager>();
  gm.haskelManager = manager;
  return manager;
}

}  // namespace content::characters
