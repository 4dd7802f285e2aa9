/*
 * Manages a row of cars of which one is driven while the others stand parked. carchanging goes
 * through the whole row, resets each car, then either hands it to the player, with its physics,
 * controls, game manager entries and camera, or freezes it in place. Start makes the first choice
 * from carCounter; Update renews the camera reference and the car count on screen, and a developer
 * key repeats the current choice.
 */
#include "game/level/guidance/TimeTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/level/DeveloperInputs.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

// Gives null without a main camera, or when that camera carries no CarCameras.
CarCameras* MainCarCameras() {
  engine::Camera* main = engine::Camera::main();
  return main ? main->GetComponent<CarCameras>() : nullptr;
}

}  // namespace

void TimeTrail::Start() {
  carchanging(carCounter);
  if (GameManager::gameManager) GameManager::gameManager->maxDamage = kLives;
}

void TimeTrail::Update() {
  cam = MainCarCameras();
  if (UIManager::ui) UIManager::ui->UpdateMultiCarText(carCounter, static_cast<int>(cars.size()));
  if (DeveloperInputs::enabled && engine::Input::GetKeyDown(engine::KeyCode::R)) {
    carchanging(carCounter);
  }
}

void TimeTrail::carchanging(int i) {
  carCounter = i;
  const int count = static_cast<int>(cars.size());
  // There is no return here: the loop still runs, and as no k equals i, each car takes the parked
  // branch. With 3 cars, both -1 and 3 do this.
  if (i < 0 || i >= count) {
    engine::Log::Warning("TimeTrail: no car {} of {}; every car stays parked", i, count);
  }
  GameManager* gm = GameManager::gameManager.get();
  for (int k = 0; k < count; ++k) {
    engine::GameObject* car = cars[k].get();
    if (!car) {
      engine::Log::Warning("TimeTrail: car {} is missing", k);
      continue;
    }
    // Hidden and shown again, so that every part of it starts over from its own state.
    car->SetActive(false);
    Cars* body = car->GetComponent<Cars>();
    // Turned off while the car is hidden, so showing the car does not start it; the driven car
    // gets it back below.
    if (body) body->enabled(false);
    car->SetActive(true);
    engine::Rigidbody* rb = car->GetComponent<engine::Rigidbody>();
    VehicleControl* vc = car->GetComponent<VehicleControl>();

    if (k == i) {
      if (rb) {
        rb->isKinematic(false);
        // Lifts the FreezeAll of an earlier parked turn, without which the chosen car could not
        // move.
        rb->constraints(engine::RigidbodyConstraints::None);
      }
      if (vc) {
        vc->enabled(true);
        vc->active = true;
      }
      if (body) {
        body->enabled(true);
        // The view buttons move the camera through the driven car's body.
        Cars::instance = body;
      }
      if (gm) {
        gm->myCar = vc;
        gm->myCarRigidbody = rb;
      }
      if (rb) rb->mass(kDrivenMass);
      GameConstants::camPosition(0);
      if (CarCameras::instance) CarCameras::instance->RefreshVehicle();
      if (gm) gm->chagecarfortimetrial(car);
      if (CarCameras::instance) CarCameras::instance->Target = &car->transform();
      if (gm) gm->timer = 0.0f;
      if (!cam) {
        cam = MainCarCameras();
      } else {
        cam->Target = &car->transform();
      }
      StartCoroutine(startupdatingin());
    } else {
      if (body) {
        body->enabled(false);
        if (body->body) body->body->enabled(true);
        if (body->interior) body->interior->SetActive(false);
      }
      // Both branches leave the control component enabled; active is what tells the driven car
      // from a parked one.
      if (vc) vc->active = false;
      if (rb) {
        rb->mass(kParkedMass);
        rb->isKinematic(false);
        // Its wheels' springs cannot carry that mass: unheld, the parked car would sink onto
        // the road and slide off under the next one's push. It stands where it was parked.
        rb->constraints(engine::RigidbodyConstraints::FreezeAll);
      }
      if (vc) vc->enabled(true);
    }
  }
  // Done again after the loop, so the view is also reset when no car was chosen.
  GameConstants::camPosition(0);
  if (CarCameras::instance) {
    CarCameras::instance->yawAngle = 0.0f;
    CarCameras::instance->RefreshVehicle();
  }
}

engine::Routine TimeTrail::carDisapear() {
  co_await engine::Wait(2.0f);
  // Tested after the wait, since the object may have gone in those two seconds.
  if (carobj) carobj->SetActive(false);
}

engine::Routine TimeTrail::startupdatingin() { co_await engine::Wait(time); }

}  // namespace game
