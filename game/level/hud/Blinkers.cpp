/*
 * Tapping a side's button toggles it, and the active state of the lit image is the only record of
 * whether it is on. StartBlinker() lights this side, puts the other out, starts the switch-off
 * delay and then tells the car; StopBlinker() undoes all that, whether it comes from a tap, the
 * delay or the partner. A type other than 0 or 1 makes both do nothing.
 */
#include "game/level/hud/Blinkers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

namespace {

constexpr const char* kStopBlinker = "StopBlinker";

Cars* SceneCar() {
  GameManager* gm = GameManager::gameManager.get();
  return gm && gm->curCar ? gm->curCar.get() : Cars::instance.get();
}

}  // namespace

bool Blinkers::isOn() const { return myChild && myChild->activeSelf(); }

void Blinkers::SetCarIndicator(bool on) const {
  GameManager* gm = GameManager::gameManager.get();
  if (!gm || !gm->myCar) return;
  if (myType == 0) {
    gm->myCar->StartLeftBlinker(on);
  } else {
    gm->myCar->StartRightBlinker(on);
  }
}

void Blinkers::StartBlinker() {
  if (!ValidSide()) return;
  if (isOn()) {
    StopBlinker();
    return;
  }
  if (myChild) myChild->SetActive(true);
  // Must run before the car calls below: the partner's StopBlinker() also stops the scene car's
  // blinker, which this side then starts again.
  if (otherBlinker) otherBlinker->StopBlinker();
  // The switch-off counts from this switch-on; an earlier one must not cut it short.
  CancelInvoke(kStopBlinker);
  Invoke(kStopBlinker, kAutoOffSeconds, [this] { StopBlinker(); });
  SetCarIndicator(true);
  if (Cars* car = SceneCar()) car->StartBlinker();
}

void Blinkers::StopBlinker() {
  if (!ValidSide()) return;
  CancelInvoke(kStopBlinker);
  engine::GameObject* lit = myChild.get();
  if (!lit && transform().childCount() > 0) lit = &transform().GetChild(0)->gameObject();
  if (lit) lit->SetActive(false);
  if (Cars* car = SceneCar()) car->StopBlinker();
  SetCarIndicator(false);
}

}  // namespace game
