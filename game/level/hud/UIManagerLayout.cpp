// Where the HUD's controls sit for either hand, which steering input is live, and the arrow
// buttons that steer in the buttons scheme.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/hud/Steering.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/CarTurnData.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;
using VGC = VornGameConstants;

// A control that is not set is skipped here, so the layout code below needs no null checks of its
// own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// The anchor picks a point of the parent as fractions of its width and height, and the position is
// an offset from that point. {1, 0.5f} with {-45, 75} therefore lands 45 units in from the right
// edge and 75 above the middle.
void Place(const engine::Ref<engine::GameObject>& go, Vec2 anchor, Vec2 position) {
  if (!go) return;
  engine::RectTransform& rt = engine::EnsureRect(*go);
  rt.anchors(anchor);
  rt.anchoredPosition(position);
}

void Scale(const engine::Ref<engine::GameObject>& go, Vec3 scale) {
  if (go) go->transform().localScale(scale);
}

}  // namespace

// Works in two passes: first every control is placed for the chosen hand, then the switch shows
// the live steering input and, without a wheel, moves the pedals again. The second pass overrides
// the first, so the order must stay.
void UIManager::UpdateDrive() {
  GameManager* gm = GameManager::gameManager.get();
  // Hidden up front; the switch below shows a wheel again for control 0 only.
  SetActive(steeringWheel, false);
  SetActive(manualGearButton, VGC::IsManualTransmission());
  if (gm && gm->myCar) gm->myCar->UpdateManualDrive();

  // Only the value 2 means right-hand drive; any other number gets the left-hand layout.
  const bool right = VGC::drive() == 2;
  if (gm) gm->currentDrive = right ? AllDrives::RIGHT_HAND : AllDrives::LEFT_HAND;

  SetActive(RHIntroPanel, right);
  SetActive(LHIntroPanel, !right);
  // A zero scale makes a notification invisible without switching its object off. The -1 on x
  // mirrors the right-hand one.
  Scale(leftStartEngineNotification, right ? Vec3(0.0f) : Vec3(1.0f));
  Scale(rightStartEngineNotification, right ? Vec3(-1.0f, 1.0f, 1.0f) : Vec3(0.0f));
  Scale(steeringWheel, Vec3(2.1f, 2.1f, 0.0f));
  // Right-hand drive puts the wheel in the bottom right corner and the pedals at the bottom left;
  // the other branch swaps the sides. A control added to one branch needs a place in the other
  // too, or it keeps its old spot when the hand changes.
  if (right) {
    Place(steeringWheel, {1, 0}, {-137, 137});
    Place(acc, {0, 0}, {80.7f, 109.2f});
    Place(brakes, {0, 0}, {203.4f, 92.8f});
    Place(leftBlinkerButton, {1, 0.5f}, {-120, 75});
    Place(rightBlinkerButton, {1, 0.5f}, {-45, 75});
    Place(seatBeltButton, {1, 1}, {-33, -168.2f});
    Place(engineStartButton, {1, 1}, {-102, -168.2f});
    Place(headlightButton, {0, 0.5f}, {202, -48});
    Place(manualGearButton, {0, 0.5f}, {41, -21});
    Place(FrontCamButton, {0, 0.5f}, {45, 75});
    Place(RearCamButton, {0, 0.5f}, {120, 75});
    // Mirrors the left-hand spot, inside the right edge.
    Place(honkButton, {1, 0.5f}, {-45, 160});
  } else {
    Place(steeringWheel, {0, 0}, {137, 137});
    Place(acc, {1, 0}, {-72.2f, 109.2f});
    Place(brakes, {1, 0}, {-195.1f, 92.8f});
    Place(leftBlinkerButton, {0, 0.5f}, {45, 75});
    Place(rightBlinkerButton, {0, 0.5f}, {120, 75});
    Place(seatBeltButton, {0, 1}, {50.8f, -168});
    Place(engineStartButton, {0, 1}, {119.8f, -168});
    Place(headlightButton, {1, 0.5f}, {-179, -48});
    Place(manualGearButton, {1, 0.5f}, {-48, -21});
    Place(FrontCamButton, {1, 0.5f}, {-120, 75});
    Place(RearCamButton, {1, 0.5f}, {-45, 75});
    Place(honkButton, {0, 0.5f}, {45, 160});
  }

  // The object that carries the steering component wins; the plain steeringWheel stands in when
  // there is none.
  engine::Ref<engine::GameObject> wheel =
      steering ? engine::Ref<engine::GameObject>(&steering->gameObject()) : steeringWheel;
  switch (VGC::CurrentControl()) {
    case 0:
      SetActive(touchButtonsLeft, false);
      SetActive(touchButtonsRight, false);
      SetActive(wheel, true);
      if (gm) gm->currentDriveLocal = AllDrivesLocal::STEERING;
      break;
    case 1:
      SetActive(wheel, false);
      SetActive(touchButtonsRight, right);
      SetActive(touchButtonsLeft, !right);
      if (gm) gm->currentDriveLocal = AllDrivesLocal::BUTTONS;
      break;
    case 2:
      SetActive(touchButtonsLeft, false);
      SetActive(touchButtonsRight, false);
      SetActive(wheel, false);
      if (gm) gm->currentDriveLocal = AllDrivesLocal::ACCELEROMETER;
      // Without a wheel the pedals take the two bottom corners.
      if (right) {
        // These spots replace the ones set above. Going back to another scheme needs no undo,
        // because the next call places both pedals for the hand again before it reaches the
        // switch.
        Place(brakes, {1, 0}, {-58.8f, 91.5f});
        Place(acc, {0, 0}, {67, 79.6f});
      } else {
        Place(acc, {1, 0}, {-58.8f, 91.5f});
        Place(brakes, {0, 0}, {67, 79.6f});
      }
      break;
    default: break;
  }
  SetActive(turnValuePanel, VGC::CurrentControl() == 1);
}

// Left is the negative side. The argument is ignored: the strength comes from carTurnData, and it
// stays in buttonSensitivity until ResetValue or the other button overwrites it.
void UIManager::TurnLeftButton(float) {
  if (GameManager* gm = GameManager::gameManager.get()) {
    gm->buttonSensitivity = -carTurnData->turnValue;
  }
}

void UIManager::TurnRightButton(float) {
  if (GameManager* gm = GameManager::gameManager.get()) {
    gm->buttonSensitivity = carTurnData->turnValue;
  }
}

void UIManager::ResetValue() {
  if (GameManager* gm = GameManager::gameManager.get()) gm->buttonSensitivity = 0.0f;
}

// One decimal is enough, since the value moves in tenths.
void UIManager::ShowTurnValue() {
  if (carTurnValueText) carTurnValueText->text(fmt::format("{:.1f}", carTurnData->turnValue));
}

// Steps of a tenth, kept on the tenths so that repeated taps do not drift.
void UIManager::IncreaseTurnValue() {
  // Adding 0.1f to 0.3f may land a hair off 0.4; times ten and rounded that is 4, and 4 / 10 gives
  // the clean tenth again.
  carTurnData->turnValue = std::round((carTurnData->turnValue + 0.1f) * 10.0f) / 10.0f;
  ShowTurnValue();
}

void UIManager::ReduceTurnValue() {
  // Stops at zero: from 0.0 the step gives -0.1, which max lifts back to 0.0. A negative value
  // would make the left button steer right and the right one left.
  carTurnData->turnValue =
      std::max(0.0f, std::round((carTurnData->turnValue - 0.1f) * 10.0f) / 10.0f);
  ShowTurnValue();
}

// Writes the car's steer directly and leaves buttonSensitivity alone; without a car the call does
// nothing.
void UIManager::Turn(float amount) {
  GameManager* gm = GameManager::gameManager.get();
  if (gm && gm->myCar) gm->myCar->steer = amount;
}

}  // namespace game
