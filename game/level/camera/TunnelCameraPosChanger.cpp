/*
 * Tells the direction of travel from which of two overlapping volumes the car touched first, using
 * flags shared by both. Driving in, the outer volume switches to the roof and the inner one finds
 * enterTriggered set and does nothing; driving out, the roles are reversed.
 */
#include "game/level/camera/TunnelCameraPosChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/camera/CarCameras.h"
#include "game/state/GameConstants.h"

namespace game {

void TunnelCameraPosChanger::Start() { ResetStatics(); }

void TunnelCameraPosChanger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Car")) return;
  if (isEnter) {
    enterTriggered = true;
    if (!exitTriggered) ToggleToRooftopView();
  } else {
    exitTriggered = true;
    if (!enterTriggered) ToggleToExistingView();
  }
}

void TunnelCameraPosChanger::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag("Car")) return;
  if (isEnter) {
    // Still inside the inner volume means the car is driving in, so the roof view stays.
    if (enterTriggered && !exitTriggered) ToggleToExistingView();
    enterTriggered = false;
  } else {
    if (exitTriggered && !enterTriggered) ToggleToRooftopView();
    exitTriggered = false;
  }
}

void TunnelCameraPosChanger::ToggleToRooftopView() {
  // Parking the view again here would overwrite the player's own with Rooftop, leaving nothing to
  // return to.
  if (GameConstants::camPosition() == static_cast<int>(CameraPosition::Rooftop)) return;
  GameConstants::tempCamPosition(GameConstants::camPosition());
  GameConstants::camPosition(static_cast<int>(CameraPosition::Rooftop));
  CarCameras::RaiseCamPosSet();
  isInsideTunnel = true;
  engine::Log::Info("Tunnel - rooftop {}", gameObject().name());
}

void TunnelCameraPosChanger::ToggleToExistingView() {
  GameConstants::camPosition(GameConstants::tempCamPosition());
  CarCameras::RaiseCamPosSet();
  isInsideTunnel = false;
  engine::Log::Info("Tunnel - existing {} {}", gameObject().name(),
                    GameConstants::tempCamPosition());
}

}  // namespace game
