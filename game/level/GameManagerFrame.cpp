// The level controller's frame: the state machine, the steering feed, the stop procedure and
// the clocks.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Device.h"
#include "game/level/GameManager.h"
#include "game/level/hud/Steering.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/ClampedSum.h"
#include "game/state/GameData.h"
#include "game/state/Profile.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// Runs the level as a state machine: Update acts on currentGameState, while Parked, TakeLife and
// LoseLevel change it from outside. Driving frames feed the steering into the car and count the
// time trial. A loss goes through StopProcedure, which halts the car and stamps reviveStartTimer,
// then waits in REVIVE until that stamp is old enough to load "GameOver". A won level rests in
// OTHER, where DragRamp slows the car. levelTime is a separate clock, started by CalculateTime and
// read by SetTimeBasedStars.
constexpr float kHoldDrag = 250.0f;
constexpr float kHoldAngularDrag = 200.0f;
constexpr float kLossHandOverSeconds = 3.0f;

// The steering factor of the stored step; a step outside the table takes the nearest end.
float SensitivityFactor() {
  const auto& table = VGC::sensitivity;
  // The table needs at least one entry, since std::clamp requires an upper bound that is not below
  // 0. With five entries, a stored step of 7 reads entry 4 and a step of -1 reads entry 0.
  const int i = std::clamp(VGC::tiltSensitivity(), 0, static_cast<int>(table.size()) - 1);
  return table[i];
}

}  // namespace

void GameManager::Update() {
  switch (currentGameState) {
    case AllGameStates::WAITING:
      if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonDown(0)) {
        currentGameState = AllGameStates::INGAME;
      }
      break;

    case AllGameStates::INGAME:
      // An open settings overlay takes the back key itself: it closes, and the level runs on.
      if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !UIManager::IsEscapePause &&
          !VGC::SettingsOpen && UIManager::ui) {
        UIManager::ui->_Pause();
        UIManager::IsEscapePause = true;
      }
      FeedSteering();
      // Clears the hold StopProcedure puts on the body; without this, a car that drives again
      // after a revive would keep a drag of 250.
      if (myCarRigidbody) {
        myCarRigidbody->drag(0.0f);
        myCarRigidbody->angularDrag(0.0f);
      }
      if (UIManager::ui && myCar) {
        UIManager::ui->UpdateSpeed(static_cast<short>(std::nearbyint(myCar->speed)));
      }
      if (isTimetrial) {
        settimer();
        if (UIManager::ui) UIManager::ui->UpdateTimer(timeRemaining);
        // This loss goes straight to REVIVE without passing GAMELOSE, so it sets its reason and
        // calls StopProcedure itself. Once `revived` is set, running out of time no longer ends
        // the level here.
        if (timeRemaining <= 0 && !revived) {
          VGC::reasonForLosing = ReasonGameLose::TimeOver;
          StopProcedure();
          if (UIManager::ui) {
            if (engine::Device::Reachability() != engine::NetworkReachability::NotReachable) {
              UIManager::ui->ShowRevivePanel(true);
            } else {
              UIManager::ui->NoThanksOnRevive();
            }
          }
          currentGameState = AllGameStates::REVIVE;
          if (UIManager::ui) UIManager::ui->HideNotificationPanel();
        }
      }
      break;

    case AllGameStates::GAMEWIN: WinBookkeeping(); break;

    case AllGameStates::GAMELOSE:
      ScoreManager::oldCoinsBalance = ScoreManager::CoinBalance();
      if (UIManager::ui && UIManager::ui->map) UIManager::ui->map->SetActive(false);
      StopProcedure();
      // GAMELOSE lasts one frame. Staying in it would renew the stamp in StopProcedure each frame
      // and put off the hand-over for good.
      currentGameState = AllGameStates::REVIVE;
      if (UIManager::ui) UIManager::ui->HideNotificationPanel();
      break;

    case AllGameStates::REVIVE:
      engine::Time::timeScale(1.0f);
      DragRamp();
      // A stop stamped at 42.0 s hands over on the first frame later than 45.0 s.
      if (engine::Time::timeSinceLevelLoad() > reviveStartTimer + kLossHandOverSeconds) {
        VGC::didWinLevel = false;
        // Leaving REVIVE keeps a further frame from loading the scene again at once, because
        // GAMELOSE would first stamp a new wait.
        currentGameState = AllGameStates::GAMELOSE;
        BankTimeOutLoss();
        engine::SceneManager::LoadScene("GameOver");
      }
      break;

    case AllGameStates::OTHER: DragRamp(); break;

    case AllGameStates::PAUSED: break;
  }
}

void GameManager::FeedSteering() {
  const float s = SensitivityFactor();
  switch (currentDriveLocal) {
    case AllDrivesLocal::ACCELEROMETER:
      if (myCar) {
        const float a = engine::Input::acceleration().x;
        // Squares the tilt but keeps its sign, so small tilts steer gently: before the factor `s`,
        // 0.1 gives 0.02, 0.5 gives 0.5 and -0.5 gives -0.5.
        myCar->steerAmount = a * std::fabs(a) * s * 2.0f;
      }
      break;
    case AllDrivesLocal::BUTTONS:
      if (myCar) {
        // At 60 frames a second this is about 0.033; a frame of half a second or longer is capped
        // at 1.
        const float frame = std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
        myCar->steerAmount = buttonSensitivity * 10.0f * frame * s;
      }
      break;
    default:
      // The HUD's on-screen wheel; without the HUD the car keeps its steering value.
      if (!steer && UIManager::ui && UIManager::ui->steeringWheel) {
        steer = UIManager::ui->steeringWheel->GetComponent<Steering>();
      }
      if (myCar && steer) myCar->steerAmount = steer->GetAngle() * s;
      break;
  }

  if (myCar && curCar && curCar->steeringWheel) {
    engine::Transform& wheel = *curCar->steeringWheel;
    const engine::Vec3 e = wheel.localEulerAngles();
    // The drawn wheel follows the car's own `steer`, not the steerAmount just written, at 200
    // degrees a unit: 0.5 turns it to -100.
    float z = -myCar->steer * 200.0f;
    // With buttons the wheel snaps to its full turn near the end: a steer of 0.95 would give -190
    // but shows -200.
    if (currentDriveLocal == AllDrivesLocal::BUTTONS) {
      if (myCar->steer * 200.0f > 180.0f) z = -200.0f;
      if (myCar->steer * 200.0f < -180.0f) z = 200.0f;
    }
    wheel.localEulerAngles(engine::Vec3(e.x, e.y, z));
  }
}

void GameManager::StopProcedure() {
  engine::Time::timeScale(1.0f);
  if (myCarRigidbody) {
    myCarRigidbody->velocity(engine::Vec3(0.0f));
    myCarRigidbody->angularVelocity(engine::Vec3(0.0f));
    myCarRigidbody->drag(kHoldDrag);
    myCarRigidbody->angularDrag(kHoldAngularDrag);
    if (UIManager::ui) {
      UIManager::ui->Accelerator(0);
      UIManager::ui->Brake(0);
    }
  }
  // Stamped even without a car body, because REVIVE measures its wait from here in either case.
  reviveStartTimer = engine::Time::timeSinceLevelLoad();
}

void GameManager::DragRamp() {
  // Only the linear drag ends the ramp. From 0 it takes about 2.5 seconds to reach 250, and the
  // angular drag grows by the same steps. After StopProcedure the drag is already there, so
  // nothing changes.
  if (!myCarRigidbody || myCarRigidbody->drag() >= kHoldDrag) return;
  const float step = 100.0f * engine::Time::deltaTime();
  myCarRigidbody->drag(myCarRigidbody->drag() + step);
  myCarRigidbody->angularDrag(myCarRigidbody->angularDrag() + step);
}

void GameManager::settimer() {
  if (timerStarted) timer += engine::Time::deltaTime();
  // The cast drops the fraction, so with a limit of 120 a timer of 119.9 still leaves 1 second,
  // and 120.0 leaves 0.
  timeRemaining = maxTimeInSeconds - static_cast<int>(timer);
}

void GameManager::TimeUp() {
  GameData::reasonToLose = "Time Up";
  // Must come before BankTimeOutLoss, which banks nothing under another reason.
  VGC::reasonForLosing = ReasonGameLose::TimeOver;
  BankTimeOutLoss();
  engine::SceneManager::LoadScene("GameOver");
  levelEnd = true;
}

void GameManager::BankTimeOutLoss() {
  // TimeUp and the REVIVE hand-over both come here, and the flag lets only the first of them bank.
  // Another reason returns without setting the flag.
  if (timeOutLossBanked_ || VGC::reasonForLosing != ReasonGameLose::TimeOver) return;
  timeOutLossBanked_ = true;
  Profile::LoseCount(ClampedSum({Profile::LoseCount(), 1}));
  if (myCar) myCar->UpdateDistance();
}

void GameManager::CalculateTime() {
  if (clockRunning_) return;
  clockRunning_ = true;
  StartCoroutine(LevelClock());
}

engine::Routine GameManager::LevelClock() {
  while (true) {
    // Waits before it counts, so levelTime stays unchanged for the first second. The loop has no
    // exit of its own and does not look at the game state.
    co_await engine::Wait(1.0f);
    ++levelTime;
  }
}

void GameManager::SetTimeBasedStars() {
  const GameMode mode = VGC::gameMode();
  // Limits are inclusive and gold is tested first: with gold at 60 and silver at 90, 60 seconds
  // earn 3 stars, 61 earn 2 and 91 earn 1.
  if (levelTime <= VGC::GetMedalTime(mode, MedalType::Gold, thisLevelNumber)) {
    VGC::currentStarCount = 3;
  } else if (levelTime <= VGC::GetMedalTime(mode, MedalType::Silver, thisLevelNumber)) {
    VGC::currentStarCount = 2;
  } else {
    VGC::currentStarCount = 1;
  }
}

void GameManager::OnApplicationPause(bool paused) {
  UIManager::isAppPaused = paused;
  if (paused && UIManager::ui) UIManager::ui->Accelerator(0);
}

}  // namespace game
