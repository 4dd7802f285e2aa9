#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "game/state/GameEnums.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class CarData;
class CarTypeData;
class Cars;

// The chase camera on the level's main camera. It follows the player's car from behind with
// damped yaw, distance, height and look-at offset, frames the passengers from the door side
// while they get in or out, turns round for the reverse view, and sets the field of view by
// view and speed. The numbers come from the preset of the car's body type. In the rooftop,
// interior and bonnet views the car holds the camera (Cars::ChangeCamera) and this stands
// aside. Every change of view it makes is followed by the car's OnCamPosSet.
class CarCameras : public engine::Behaviour {
 public:
  inline static engine::Ref<CarCameras> instance;
  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};

  // --- References ---
  engine::Ref<engine::Transform> Target;
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::Camera> MainCam;
  engine::Ref<Cars> car;
  std::shared_ptr<CarTypeData> carTypeData;
  VehicleTypes currentCarType = VehicleTypes::CAR;
  std::shared_ptr<CarData> _cardata;

  // --- Working framing, copied from the preset every frame ---
  float distance = 0.0f;
  float height = 0.0f;
  float pitchAngle = 0.0f;
  // Yaw offset from the car's heading, degrees; the view operations set it.
  float yawAngle = 0.0f;

  float rotationDamping = 1.5f;
  float heightDamping = 2.5f;
  float distanceDamping = 0.75f;

  // --- Follow state: all 0 at first, so the first frames ease out from the car's pivot ---
  float currentYawRotationAngle = 0.0f;
  float wantedYawRotationAngle = 0.0f;
  float currentHeight = 0.0f;
  float wantedHeight = 0.0f;
  float currentDistance = 0.0f;
  float currentPitchAngle = 0.0f;

  // --- Field of view ---
  float wantedFOV = 50.0f;
  bool isDynamicFOV = true;
  float FOVDamping = 0.1f;
  float FOVSpeedThreshold = 50.0f;
  engine::Vec2 FOVRange{45.0f, 60.0f};

  bool isCharacterCam = false;
  bool isReverseView = false;
  // Reloads the current car's preset every frame, so that edits of it show at once.
  bool isInGameCameraPreview = false;
  // Cleared by the HUD when the level starts.
  bool isWaiting = true;

  void Awake() override;
  void Start() override;
  // The follow step.
  void Update() override;
  // Yaw damping and the field of view, after everything else has moved.
  void LateUpdate() override;

  // The preset of the current car's body type, and its name on the HUD.
  void RefreshVehicle();
  // The preset "CarTypeData/<CarTyp>", or the defaults (logged) when there is none.
  void LoadCarTypeData(const std::string& CarTyp);
  void StartCam();
  // CamReady in 2 s.
  void StartFreeCam();
  // Leaves the character view for the view kept in tempCamPosition, behind the car.
  void CamReady();
  void CamReady2();
  // Frames the passengers from the side, in the chase view.
  void CharacterCam();
  // The side view a level opens with when no passengers walk in.
  void InitialCam();
  // Turns the reverse view on or off; ignored inside a tunnel.
  void NormalCam();
  // The next view (chase, rooftop, interior, bonnet), or back from the reverse view; ignored
  // inside a tunnel.
  void BackCam();
  void SideCam();
  // yawAngle := +angle or -angle by the side of the door the passengers use.
  void SetYawAngleBasedOnSide(float angle);
  void InteriorCam();
  void stopAnim(engine::GameObject* obj);
  // An orbit round the car, for a call every frame.
  void RotateCamAround();

  // The car's OnCamPosSet, after a change of view.
  static void RaiseCamPosSet();

 private:
  engine::Vec3 orbitGoal_{0.0f};
  float orbitPickedAt_ = 0.0f;
};

}  // namespace game
