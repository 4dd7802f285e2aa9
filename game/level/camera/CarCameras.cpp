/*
 * Moves the main camera after the car and switches between the views. The view operations only set
 * flags, the yaw offset and the shared view number in GameConstants; Update then eases the camera
 * towards the framing these imply, and LateUpdate settles the field of view. A view that is left
 * for a while is parked in tempCamPosition, a single slot that TunnelCameraPosChanger uses too.
 * Start has to find the car's controller for Update to have a Target to follow.
 */
#include "game/level/camera/CarCameras.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "game/level/camera/CarTypeData.h"
#include "game/level/camera/TunnelCameraPosChanger.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarData.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;
using engine::Mathf::Clamp01;

constexpr int kChase = static_cast<int>(CameraPosition::ThirdPerson);
// Speed (the controller's units) from which the camera turns with the car faster.
constexpr float kFastTurnSpeed = 25.0f;
constexpr float kFastRotationDamping = 5.0f;

int View() { return GameConstants::camPosition(); }

// The car the level spawns: the current car, or the default bus while none is chosen.
std::string CurrentCarName() {
  const std::string car = VGC::CurrentCar();
  return car.empty() ? VGC::defaultBus : car;
}

}  // namespace

// Static, so that the tunnel triggers can raise it without a camera at hand. Callers store the new
// view first, since listeners are told only that something changed.
void CarCameras::RaiseCamPosSet() {
  if (Cars::instance) Cars::instance->OnCamPosSet.Invoke();
}

void CarCameras::Awake() {
  // A disabled controller left on a car would be found before the player's own.
  for (VehicleControl* vc : engine::FindObjectsOfType<VehicleControl>()) {
    if (!vc->enabled()) engine::Destroy(vc);
  }
  // Set in Awake so that it is there when other objects, such as InGameHUD, look for it in their
  // Start.
  instance = this;
}

void CarCameras::Start() {
  RefreshVehicle();
  distanceDamping = 0.75f;
  // An offset of 180 would be straight ahead of the car, so 160 opens from the front and a little
  // to one side.
  yawAngle = 160.0f;
  rotationDamping = 1.5f;
  heightDamping = 2.5f;
  distance = 6.0f;
  MainCam = engine::Camera::main();
  if (MainCam) MainCam->nearClipPlane(0.1f);
  myTransform = &transform();
  car = engine::FindObjectOfType<Cars>();
  if (auto* vc = engine::FindObjectOfType<VehicleControl>()) Target = &vc->transform();
  _cardata = engine::Resources::Load<CarData>(CarData::kAssetPath);
  const std::string current = VGC::CurrentCar();
  if (current != "TS_911_014" && current != "TS_911_016") {
    // The x-ray outline is optional content.
    if (engine::Template xray = engine::Resources::LoadTemplate("XRayVision")) {
      engine::Instantiate(xray, &transform());
    }
  }
}

// If the name is not in the catalogue, the earlier body type stays, which is CAR at first. If
// several entries share the name, the last one wins.
void CarCameras::RefreshVehicle() {
  const std::string current = CurrentCarName();
  std::optional<VehicleTypes> type;
  if (CarDynamicData::carDynamicData) {
    for (const auto& entry : CarDynamicData::carDynamicData->SortedDynamicCars) {
      if (entry._CarName == current) type = entry._CarType;
    }
  }
  if (type) {
    currentCarType = *type;
  } else {
    engine::Log::Warning("CarCameras: car '{}' is not in the catalogue; framed as {}", current,
                         ToString(currentCarType));
  }
  LoadCarTypeData(ToString(currentCarType));
  if (UIManager::ui && UIManager::ui->carTypetext) {
    UIManager::ui->carTypetext->text(ToString(currentCarType) + " " + current);
  }
}

// Leaves carTypeData non-null on every path, and Update and InitialCam dereference it on that
// promise.
void CarCameras::LoadCarTypeData(const std::string& CarTyp) {
  carTypeData = engine::Resources::Load<CarTypeData>(CarTypeData::kFolder + CarTyp);
  if (carTypeData) return;
  engine::Log::Warning("CarCameras: no preset '{}{}'; the default framing is used",
                       CarTypeData::kFolder, CarTyp);
  carTypeData = std::make_shared<CarTypeData>();
  carTypeData->Init();
}

void CarCameras::StartCam() {}

void CarCameras::StartFreeCam() {
  Invoke("CamReady", 2.0f, [this] { CamReady(); });
}

void CarCameras::CamReady() {
  isCharacterCam = false;
  GameConstants::camPosition(GameConstants::tempCamPosition());
  yawAngle = 0.0f;
  RaiseCamPosSet();
  // In free drive InGameHUD hides itself in Start, so the on-screen controls are brought up here.
  if (VGC::gameMode() == GameMode::FREE_DRIVE && UIManager::ui && UIManager::ui->onScreenUIPanel) {
    UIManager::ui->onScreenUIPanel->SetActive(true);
  }
}

void CarCameras::CamReady2() { yawAngle = 0.0f; }

void CarCameras::CharacterCam() {
  // Parks the view only when it really changes. A second call finds the chase view already set and
  // so does not overwrite the parked one: from the rooftop, the slot keeps rooftop until CamReady
  // restores it.
  if (View() != kChase) {
    GameConstants::tempCamPosition(View());
    GameConstants::camPosition(kChase);
  }
  RaiseCamPosSet();
  isCharacterCam = true;
}

void CarCameras::InitialCam() {
  isCharacterCam = false;
  if (!carTypeData) RefreshVehicle();
  yawAngle = carTypeData->_yawAngle_side_initial;
}

void CarCameras::NormalCam() {
  // The tunnel has parked the player's view in tempCamPosition; parking another one here would
  // lose it.
  if (TunnelCameraPosChanger::isInsideTunnel) return;
  isCharacterCam = false;
  if (isReverseView) {
    isReverseView = false;
    GameConstants::camPosition(GameConstants::tempCamPosition());
    yawAngle = 0.0f;
  } else {
    isReverseView = true;
    // Must come before the next line, or the chase view would be parked instead of the player's
    // own.
    GameConstants::tempCamPosition(View());
    GameConstants::camPosition(kChase);
    // From ahead of the car, looking back at it.
    yawAngle = 180.0f;
  }
  RaiseCamPosSet();
}

void CarCameras::BackCam() {
  if (TunnelCameraPosChanger::isInsideTunnel) return;
  yawAngle = 0.0f;
  // A press in the reverse view only leaves it; the next press moves on to another view.
  if (isReverseView) {
    isReverseView = false;
    GameConstants::camPosition(GameConstants::tempCamPosition());
  } else {
    isCharacterCam = false;
    // The setter turns the view past the last into the first.
    GameConstants::camPosition(View() + 1);
  }
  RaiseCamPosSet();
}

void CarCameras::SideCam() {}

// The parking spot's side takes precedence. With an angle of 110, RIGHT gives 110 and LEFT gives
// -110, and any other side leaves yawAngle as it was. Without a spot, everything but a right-hand
// start counts as left.
void CarCameras::SetYawAngleBasedOnSide(float angle) {
  const CharacterManager* passengers = CharacterManager::instance.get();
  const PSCharacterAnimationSettings* spot =
      passengers ? passengers->currentSettingsFromParking.get() : nullptr;
  if (spot) {
    switch (spot->Entry_Exit_side) {
      case VehicleSide::RIGHT: yawAngle = angle; break;
      case VehicleSide::LEFT: yawAngle = -angle; break;
      default: break;
    }
    return;
  }
  const bool right = passengers && passengers->StartVehicleSide == VehicleSide::RIGHT;
  yawAngle = right ? angle : -angle;
}

void CarCameras::Update() {
  if (!Target) return;
  const int view = View();
  if (view == static_cast<int>(CameraPosition::Rooftop) ||
      view == static_cast<int>(CameraPosition::Bonet)) {
    return;
  }
  // A car without an interior object falls through, so the chase camera goes on working in that
  // view.
  if (view == static_cast<int>(CameraPosition::Interior) && Cars::instance &&
      Cars::instance->interior) {
    return;
  }
  engine::Transform& self = transform();
  const engine::Vec3 target = Target->position();
  self.position(target);
  if (!carTypeData) RefreshVehicle();

  if (isInGameCameraPreview && _cardata) {
    const std::string current = CurrentCarName();
    for (const auto& entry : _cardata->cardata) {
      if (entry._CarName != current) continue;
      currentCarType = entry._CarType;
      LoadCarTypeData(ToString(currentCarType));
      break;
    }
  }

  // Bound only after the preview reload above, which replaces carTypeData and could leave an
  // earlier reference dangling.
  const CarTypeData& preset = *carTypeData;
  if (isCharacterCam) {
    pitchAngle = preset._charactercampitchAngle;
    height = preset._charactercamheight;
    distance = preset._characterdistance;
    // Recomputed every frame, so a yawAngle set elsewhere lasts only once isCharacterCam is
    // cleared.
    SetYawAngleBasedOnSide(preset._characteryawangle);
  } else {
    pitchAngle = preset._pitchAngle;
    height = preset._height;
    distance = preset._distance;
  }

  const float dt = engine::Time::deltaTime();
  wantedYawRotationAngle = Target->eulerAngles().y + yawAngle;
  // LerpAngle takes the short way round: from 350 to 10 degrees it turns through 20, not back
  // through 340.
  currentYawRotationAngle = engine::Mathf::LerpAngle(currentYawRotationAngle,
                                                     wantedYawRotationAngle, rotationDamping * dt);
  // Covers a share of the remaining way each frame. From 0 towards 6 with damping 0.75 and a 0.02
  // s frame, the share is 0.015 and the step 0.09. The clamp makes a very long frame land on the
  // goal instead of shooting past it.
  currentDistance += (distance - currentDistance) * Clamp01(distanceDamping * dt);
  // Yaw alone: the car's pitch and roll never tilt the view.
  const engine::Quat yaw = engine::Quaternion::Euler(0.0f, currentYawRotationAngle, 0.0f);
  engine::Vec3 at = target - yaw * engine::Vector3::forward * currentDistance;

  wantedHeight = target.y + height;
  // Eases the height in world space, so bumps under the car reach the camera softened.
  currentHeight += (wantedHeight - currentHeight) * Clamp01(heightDamping * dt);
  at.y = currentHeight;
  self.position(at);

  currentPitchAngle += (pitchAngle - currentPitchAngle) * Clamp01(rotationDamping * dt);
  // Despite its name, currentPitchAngle is a height offset, not degrees. With the camera at 1.3
  // and an offset of -0.5, it looks at a point 0.8 high above the car's x and z.
  self.LookAt(engine::Vec3(target.x, currentHeight + currentPitchAngle, target.z));

  if (MainCam) MainCam->fieldOfView(preset._inGameFOV);
}

// Runs after Update, so whenever a car is set the field of view written here is the one that
// holds.
void CarCameras::LateUpdate() {
  if (!car) return;
  const VehicleControl* vc = car->myCar.get();
  if (vc && vc->speed >= kFastTurnSpeed && rotationDamping < kFastRotationDamping) {
    // A one-way switch: slowing down does not bring the gentler damping back. The look-at offset
    // in Update uses the same value and quickens too.
    rotationDamping = kFastRotationDamping;
  }
  if (!MainCam) return;
  const int view = View();
  MainCam->fieldOfView(view == static_cast<int>(CameraPosition::Rooftop) ? 50.0f : 45.0f);
  if (view != kChase || !isDynamicFOV || !vc) return;
  const float goal = vc->speed >= FOVSpeedThreshold ? FOVRange.y : FOVRange.x;
  // Drifts slowly: at speed 60 the goal is 60, so a 0.02 s frame takes 50 to 50.02. wantedFOV
  // rests in the other views and resumes from where it stopped.
  wantedFOV += (goal - wantedFOV) * Clamp01(FOVDamping * engine::Time::deltaTime());
  MainCam->fieldOfView(wantedFOV);
}

void CarCameras::InteriorCam() {
  if (!Target) return;
  engine::Transform& self = transform();
  // Parent first: the local position and angles below are meant relative to the car.
  self.SetParent(Target.get(), true);
  self.localPosition({-0.299f, 0.5655f, -0.199f});
  self.localEulerAngles({-1.081f, 0.0f, 0.0f});
}

void CarCameras::stopAnim(engine::GameObject* obj) {
  if (!obj) return;
  if (auto* animator = obj->GetComponent<engine::Animator>()) animator->Play("Empty");
}

void CarCameras::RotateCamAround() {
  if (!Target) return;
  engine::Transform& self = transform();
  const float now = engine::Time::timeSinceLevelLoad();
  // Zero means that no spot has been picked yet. Until then the goal is the camera's own place, so
  // it does not drift; the first jump comes 5 s after the level loads.
  if (orbitPickedAt_ == 0.0f) orbitGoal_ = self.position();
  if (now - orbitPickedAt_ >= 5.0f) {
    orbitPickedAt_ = now;
    self.position(Target->position() +
                  engine::Vec3(static_cast<float>(engine::Random::Range(-7, 7)),
                               engine::Random::Range(2.0f, 5.0f),
                               static_cast<float>(engine::Random::Range(-7, 7))));
    orbitGoal_ = {engine::Random::Range(-7.0f, 7.0f), engine::Random::Range(1.0f, 5.0f),
                  engine::Random::Range(-7.0f, 7.0f)};
  }
  if (now >= 2.0f) {
    const float t = Clamp01(0.05f * engine::Time::deltaTime());
    self.position(self.position() + (orbitGoal_ - self.position()) * t);
  }
  self.LookAt(*Target);
}

}  // namespace game
