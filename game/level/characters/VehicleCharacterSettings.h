#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace game {

class InGameCharacterSettings;

// The passengers' anchors on a car: where they stand when a level opens (authored for the
// car's right-hand side), how far that is from the door, and the body's bounds. The level
// controller seats the level's passenger group in the car through it and starts the walk-in,
// the pick-up and the drop-off here. `instance` is the one that woke last (the player's car);
// its forward axis is the car's forward for the parking judge.
class VehicleCharacterSettings : public engine::Behaviour {
 public:
  inline static engine::Ref<VehicleCharacterSettings> instance;
  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};

  // Size of the editor markers; nothing in the game reads it.
  float radius = 0.1f;
  // Car-local point where the passengers stand when the level opens, on the right-hand side.
  engine::Vec3 initialPos{0.0f};
  // The body renderer's bounds (Cars::body), taken when this wakes and starts.
  engine::Bounds vehicleBound;
  // From the start point to the door point, across the car.
  float distanceToDoor = 1.0f;
  engine::Ref<engine::GameObject> Character_InGame;
  engine::Ref<InGameCharacterSettings> _characterManager;

  void Awake() override;
  void Start() override;

  // `initialPos` on the ground below it, mirrored to the left-hand side unless the level's
  // passengers start on the right (car-local).
  engine::Vec3 InitialPos() const;
  // The door: from InitialPos, distanceToDoor towards the car (car-local).
  engine::Vec3 DoorPos() const;
  engine::Vec3 DoorWorldPos() const;
  // Length over height of the body, for the garage's framing.
  float VehicleAspect() const;

  // Seats the level's passenger group (CharacterManager::InGameCharacter) in this car.
  void InstantiateCharacterInGame();
  // The walk-in: the passengers at the start point, shown or hidden as the level says; the
  // character view after `delayAnim` s when `iscamera`; "EnterCar" after twice that.
  void StartCharacterEntryAnim(bool iscamera, float delayAnim);
  // The pick-up: the passengers waiting at the spot ride with the car again and get in.
  void StartCharacterParkingEntryAnim();
  // The drop-off: the passengers appear at the door, framed from the side, and get out.
  void StartCharacterExitAnim();
  // A passenger is out: 1 s later the results screen loads after the last spot of a won
  // level, otherwise the player's view and controls come back. Once per drop-off, however many
  // passengers report.
  void CheckAfterAnim();

 private:
  void CaptureBound();
  engine::Routine CheckAfterAnimationEnd();

  bool afterAnimHandled_ = false;
};

}  // namespace game
