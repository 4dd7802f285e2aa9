#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class CarCameras;
class GameManager;

// The judge of one parking spot or checkpoint. Its four corner triggers (ParkCheck) count how
// many of them hold the player's car; when the car rests inside, facing the way the spot asks,
// it reports to GameManager::Parked, which marks the spot served (this component disabled) and
// activates the next one. A checkpoint needs one corner only. `checks` restarts at 0 whenever
// the spot is shown, since showing it reports every corner entry again.
class MainParker : public engine::Behaviour {
 public:
  int checks = 0;
  bool noVelo = false;
  int myParkingNumber = 0;
  std::string notificationText;
  int notificationTimer = 5;
  // Reverse-only: the car's forward axis must point against the spot's right axis.
  bool CheckDirection = false;
  // No direction test; reports from the parking routine or a single resting corner.
  bool checkDirection2 = false;
  // The car's yaw must lie strictly between 100 and 280 degrees.
  bool checkDirection3 = false;
  engine::Ref<engine::GameObject> cameraBtn;
  bool _checkpoint = false;
  // A checkpoint that must be stopped on.
  bool isEndSpot = false;
  bool showReversePointer = false;
  engine::Ref<engine::GameObject> tickMark;
  engine::Ref<engine::GameObject> refrence_for_compass;
  engine::Ref<GameManager> gm;
  engine::Ref<engine::GameObject> myCheckPoint;
  bool hadBlinkAnimation = false;
  bool changedCam = false;
  engine::Ref<engine::Transform> target;

  inline static const std::string kReverseOnlyRoutine = "Hey! You need to park in reverse only!";
  inline static const std::string kReverseOnlyCorner = "Hey! You need to park in reverse only.";

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Starts the parking routine (one at a time).
  void fullParked();
  // The one-corner test, every physics step the car stays in a corner.
  void SingleColliderPark();
  // A traffic car took the spot: the level is lost unless it has ended.
  void AIwin();

  // dot(spot's right axis, car's forward axis); 0 without a car.
  float Direction() const;
  // Speed of the player car's rigid body; 0 without one.
  float CarSpeed() const;

 private:
  engine::Routine ParkingRoutine();
  // One pass of the parking routine; false when it should stop.
  bool ParkingPass(bool& stopAfterFrame);
  void Report();
  void ReverseOnlyNotice(const std::string& text);
  // The HUD camera button's hint: the reverse view once, the button's state `state`, and the
  // message that stops the hint later.
  void CameraButtonHint(CarCameras* cams, const char* state, bool enableAnimator);
  engine::Transform* CarTransform() const;

  engine::RoutineHandle routine_;
};

}  // namespace game
