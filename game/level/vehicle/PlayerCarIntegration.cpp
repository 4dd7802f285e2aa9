/*
 * Swaps the body and wheels of a vehicle rig for those of another model in one Awake pass. The
 * parts are looked up first, so a model without Body or Wheels leaves the old ones in place. Then
 * the VehicleControl lists are redirected and the old headlights and shadow are carried over, and
 * only after that are the old parts and the emptied model destroyed. A coroutine ends the job one
 * second later by removing wheel colliders and then this component.
 */
#include "game/level/vehicle/PlayerCarIntegration.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {
namespace {

engine::GameObject* ObjectOf(engine::Transform* t) { return t ? &t->gameObject() : nullptr; }

void MoveUnder(engine::Transform* child, engine::Transform* parent) {
  if (child && parent) child->SetParent(parent, true);
}

}  // namespace

void PlayerCarIntegration::Awake() {
  engine::Transform& rig = transform();
  vehicle = GetComponent<VehicleControl>();
  car = GetComponent<Cars>();
  if (car) car->enabled(false);
  if (!newCar || !vehicle) {
    engine::Log::Error("PlayerCarIntegration on '{}' needs a new car and a VehicleControl",
                       gameObject().name());
    return;
  }
  engine::Transform& model = newCar->transform();
  oldBody = rig.Find("Body");
  oldWheels = rig.Find("Wheels");
  newBody = model.Find("Body");
  newWheels = model.Find("Wheels");
  if (!newBody || !newWheels) {
    engine::Log::Error("The new car of '{}' has no Body or Wheels", gameObject().name());
    return;
  }

  ConnectWheel& w = vehicle->carWheels.wheels;
  w.frontRight = newWheels->Find("FrontRight");
  w.frontLeft = newWheels->Find("FrontLeft");
  w.backRight = newWheels->Find("BackRight");
  w.backLeft = newWheels->Find("BackLeft");

  if (oldBody) oldReverseLights = ObjectOf(oldBody->Find("Reverse_Lights"));
  if (oldReverseLights) engine::Destroy(oldReverseLights.get());
  newReverseLights = ObjectOf(newBody->Find("Reverse_Lights"));
  if (newReverseLights) {
    // Only an empty list is resized, so entry 0 is replaced and further entries stay as they were.
    if (vehicle->reverseLights.empty()) vehicle->reverseLights.resize(1);
    vehicle->reverseLights[0] = newReverseLights;
  }

  oldLeftBlinkers = vehicle->leftBlinker;
  oldRightBlinkers = vehicle->rightBlinker;
  newLeftBlinkers.clear();
  newRightBlinkers.clear();
  newBlinkers = newBody->Find("Blinkers");
  if (newBlinkers) {
    for (engine::Transform* c : newBlinkers->children()) {
      const std::string& name = c->gameObject().name();
      // The match is case-sensitive and works on part of the name: "blinker_left_1" is taken,
      // "Left" is not.
      if (name.find("left") != std::string::npos) newLeftBlinkers.emplace_back(&c->gameObject());
      if (name.find("right") != std::string::npos) newRightBlinkers.emplace_back(&c->gameObject());
    }
  }
  // Assigned even when the model has no Blinkers child; both sides are then empty and switching
  // them does nothing.
  vehicle->leftBlinker = newLeftBlinkers;
  vehicle->rightBlinker = newRightBlinkers;

  newTailLight = ObjectOf(newBody->Find("Tail_Lights"));
  if (newTailLight) {
    if (vehicle->brakeLightsObj.empty()) vehicle->brakeLightsObj.resize(1);
    vehicle->brakeLightsObj[0] = newTailLight;
  }

  if (oldBody) {
    headlights = oldBody->Find("Headlights");
    dipperHeadlights = oldBody->Find("dipper headlights");
    shadow = oldBody->Find("Shadow");
  }
  // These must leave the old body before it is destroyed below, or they would go with it.
  MoveUnder(headlights.get(), newBody.get());
  MoveUnder(dipperHeadlights.get(), newBody.get());
  MoveUnder(shadow.get(), newBody.get());

  doors = newBody->Find("Doors");
  if (doors && car) {
    leftDoor = doors->Find("Door_Left");
    rightDoor = doors->Find("Door_Right");
    car->leftDoor = leftDoor ? leftDoor->GetComponent<engine::MeshRenderer>() : nullptr;
    car->rightDoor = rightDoor ? rightDoor->GetComponent<engine::MeshRenderer>() : nullptr;
  }

  if (oldWheels) engine::Destroy(&oldWheels->gameObject());
  if (oldBody) engine::Destroy(&oldBody->gameObject());
  // Reparenting has to come before newCar is destroyed, because the body and wheels are still its
  // children until then.
  newBody->SetParent(&rig, true);
  newWheels->SetParent(&rig, true);
  if (car) {
    car->body = newBody->GetComponent<engine::MeshRenderer>();
    car->carName = gameObject().name();
  }
  StartCoroutine(RemoveOldWheelCollidersLater());
  engine::Destroy(newCar.get());
}

engine::Routine PlayerCarIntegration::RemoveOldWheelCollidersLater() {
  co_await engine::Wait(1.0f);
  // The first four wheel colliders under the rig were made for the old wheels.
  auto colliders = gameObject().GetComponentsInChildren<engine::WheelCollider>(true);
  for (size_t i = 0; i < colliders.size() && i < 4; ++i)
    engine::Destroy(&colliders[i]->gameObject());
  // Removes this component alone; the car object stays.
  engine::Destroy(this);
}

}  // namespace game
