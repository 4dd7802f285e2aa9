/*
 * Decides whether the car is properly parked in this spot and tells the game manager. fullParked
 * starts a coroutine that repeats ParkingPass every tenth of a second until a pass asks to stop,
 * while SingleColliderPark makes one check per call. Which rule applies depends on the spot's
 * flags, tested in a fixed order: CheckDirection, checkDirection2, checkDirection3, then the
 * checkpoint cases. The passes share the count in checks and the noVelo flag; Report clears
 * noVelo, so a parking is not reported again until it is set anew. Start has to find the game
 * manager first, or nothing is reported.
 */
#include "game/level/parking/MainParker.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

namespace {
// A car slower than this counts as standing still.
constexpr float kRestSpeed = 0.4f;
constexpr float kPassSeconds = 0.1f;
}  // namespace

void MainParker::Awake() {
  // Remembers that this spot was given a camera button, so Update may fetch it again if the
  // reference is lost. A spot that began without one stays without one.
  hadBlinkAnimation = static_cast<bool>(cameraBtn);
  if (engine::Transform* cp = transform().Find("CheckPoint")) {
    myCheckPoint = &cp->gameObject();
    if (_checkpoint) {
      if (auto* animator = cp->gameObject().GetComponent<engine::Animator>()) {
        // Update turns the checkpoint marker itself, and a running animator could overwrite that
        // rotation.
        animator->enabled(false);
      }
    }
  }
}

// A spot that is switched on again starts counting from zero.
void MainParker::OnEnable() { checks = 0; }

void MainParker::Start() {
  // Found by its object name, so renaming that object in the scene breaks the link.
  engine::GameObject* go = engine::GameObject::Find("Game Manager");
  gm = go ? go->GetComponent<GameManager>() : nullptr;
  if (!gm) engine::Log::Error("Main Parker cannot find the Game Manager.");
}

void MainParker::Update() {
  // The car may appear after the spot does, so the search repeats each frame until one is found.
  if (!target) {
    auto* car = engine::FindObjectOfType<VehicleControl>();
    if (!car) return;
    target = &car->transform();
  }
  if (_checkpoint && myCheckPoint) {
    if (engine::Camera* cam = engine::Camera::main()) {
      engine::Vec3 to = cam->transform().position() - transform().position();
      // Dropping the height keeps the marker upright: it turns towards the camera around the
      // vertical axis only. Directly above or below the camera nothing is left of the vector, and
      // the check below skips the turn.
      to.y = 0.0f;
      if (engine::Vector3::SqrMagnitude(to) > 0.0f) {
        // The blend factor reaches 1 for any frame of 2 ms or longer (about 8.3 at 60 frames a
        // second), so in practice the blend is at its far end, facing the camera.
        myCheckPoint->transform().rotation(
            engine::Quaternion::Slerp(transform().rotation(), engine::Quaternion::LookRotation(to),
                                      engine::Time::deltaTime() * 500.0f));
      }
    }
  }
  if (hadBlinkAnimation && !cameraBtn && UIManager::ui) cameraBtn = UIManager::ui->RearCamButton;
}

engine::Transform* MainParker::CarTransform() const {
  // The characters' anchor gives the car's forward; until they exist, the car itself does.
  if (gm) {
    if (engine::Transform* car = gm->CarTransform()) return car;
  }
  return target.get();
}

// Compares the car's nose with the spot's right-hand side: 1 when they agree, 0 when square to
// each other, -1 when opposite. The callers accept only negative values, so the 0 returned without
// a car counts as the wrong way.
float MainParker::Direction() const {
  engine::Transform* car = CarTransform();
  if (!car) return 0.0f;
  return engine::Vector3::Dot(transform().right(), car->forward());
}

// Without a rigidbody the speed is 0, which the callers take for a car at rest.
float MainParker::CarSpeed() const {
  if (!gm || !gm->myCarRigidbody) return 0.0f;
  return gm->myCarRigidbody->speed();
}

// The display time is stored before Parked is called, so that a message raised from there can
// already use it. Without a game manager noVelo stays set.
void MainParker::Report() {
  if (!gm) return;
  gm->notificationTime = notificationTimer;
  gm->Parked(myParkingNumber, notificationText, false);
  if (UIManager::ui) UIManager::ui->ShowHappyFace();
  noVelo = false;
}

void MainParker::ReverseOnlyNotice(const std::string& text) {
  if (UIManager::ui) UIManager::ui->ShowNotificationPanel(text, true, CharacterFaceType::Happy);
}

// Stops a loop that is still running, so that a spot never has two of them reporting side by side.
void MainParker::fullParked() {
  if (routine_.IsRunning()) StopCoroutine(routine_);
  routine_ = StartCoroutine(ParkingRoutine());
}

engine::Routine MainParker::ParkingRoutine() {
  while (true) {
    bool stopAfterFrame = false;
    const bool more = ParkingPass(stopAfterFrame);
    // A reached checkpoint lets one more frame pass before the routine ends.
    if (stopAfterFrame) co_await engine::NextFrame();
    if (!more) co_return;
    co_await engine::Wait(kPassSeconds);
  }
}

// Returns true to be called again and false to end the loop. After false, only a new call of
// fullParked resumes the checking.
bool MainParker::ParkingPass(bool& stopAfterFrame) {
  const float d = Direction();
  if (CheckDirection) {
    // All four checks and the right way round: the loop goes on even while the car still moves,
    // and reports once noVelo is set.
    if (d < 0.0f && checks == 4) {
      if (noVelo) Report();
      return true;
    }
    if (d < 0.0f) return false;
    // The car stands fully inside but the wrong way round, so the player gets the reverse-only
    // notice and the loop ends.
    if (checks == 4 && noVelo) {
      if (gm) gm->notificationTime = notificationTimer;
      ReverseOnlyNotice(kReverseOnlyRoutine);
    }
    return false;
  }
  // Here the direction does not matter, only that all four checks are met.
  if (checkDirection2) {
    if (checks != 4) return false;
    if (noVelo) Report();
    return true;
  }
  if (checkDirection3) {
    const float yaw =
        gm && gm->myCarRigidbody ? gm->myCarRigidbody->transform().eulerAngles().y : 0.0f;
    // Judged by the car's heading in the world, not relative to the spot. 180 degrees passes; 90
    // and exactly 280 do not, nor does the 0 used when there is no rigidbody.
    const bool inRange = yaw > 100.0f && yaw < 280.0f;
    if (inRange && checks == 4) {
      if (noVelo) Report();
      return true;
    }
    if (!inRange && checks == 4 && noVelo) {
      if (gm) gm->notificationTime = notificationTimer;
      ReverseOnlyNotice(kReverseOnlyRoutine);
    }
    return false;
  }
  if (checks == 4 && !_checkpoint) {
    if (noVelo) {
      Report();
      CameraButtonHint(CarCameras::instance.get(), "reverse cam anim", true);
    }
    return true;
  }
  // The last checkpoint needs one check and a car at rest. It must be tested before the next case,
  // whose condition also holds for an end spot.
  if (checks == 1 && _checkpoint && isEndSpot) {
    if (CarSpeed() < kRestSpeed && gm) {
      gm->notificationTime = notificationTimer;
      gm->Parked(myParkingNumber, notificationText, true);
    }
    return true;
  }
  // A checkpoint along the way counts as soon as one check is met, at any speed, and then ends the
  // loop.
  if (checks == 1 && _checkpoint) {
    if (tickMark) {
      tickMark->SetActive(true);
      tickMark->SendMessage("showTickMark", {}, engine::SendMessageOptions::DontRequireReceiver);
    }
    CameraButtonHint(CarCameras::instance.get(), "pingpong2", false);
    if (gm) {
      gm->notificationTime = notificationTimer;
      gm->Parked(myParkingNumber, notificationText, true);
    }
    stopAfterFrame = true;
    return false;
  }
  return false;
}

// Does not look at checks or noVelo: the car's speed is read directly. The wrong way round brings
// the notice even while the car is moving. With neither direction flag set, the call only gives
// the camera button hint.
void MainParker::SingleColliderPark() {
  if (CheckDirection) {
    const float d = Direction();
    if (d >= 0.0f) {
      ReverseOnlyNotice(kReverseOnlyCorner);
    } else if (CarSpeed() < kRestSpeed) {
      Report();
    }
    return;
  }
  if (checkDirection2) {
    if (CarSpeed() < kRestSpeed && gm) {
      gm->notificationTime = notificationTimer;
      gm->Parked(myParkingNumber, notificationText, false);
    }
    return;
  }
  engine::Camera* main = engine::Camera::main();
  CameraButtonHint(main ? main->GetComponent<CarCameras>() : nullptr, "reverse cam anim", true);
}

// Without a button nothing happens, not even the camera change. With enableAnimator false the
// animator is left as it was, on or off, and only the state is played.
void MainParker::CameraButtonHint(CarCameras* cams, const char* state, bool enableAnimator) {
  if (!cameraBtn) return;
  // The reverse view is forced once a spot; the button blinks every time.
  if (!changedCam) {
    if (cams) cams->NormalCam();
    changedCam = true;
  }
  if (auto* animator = cameraBtn->GetComponent<engine::Animator>()) {
    if (enableAnimator) animator->enabled(true);
    animator->Play(state);
  }
  cameraBtn->SendMessage("StartIenumeratoe", {}, engine::SendMessageOptions::DontRequireReceiver);
}

// Ends the level as lost, with damage as the reason.
void MainParker::AIwin() {
  if (gm) gm->LoseLevel(ReasonGameLose::Damage);
}

}  // namespace game
