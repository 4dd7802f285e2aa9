#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/state/GameEnums.h"

namespace game {

// The level's passenger choices: on which side of the car they start, and the spot whose
// passengers are being served (set when the car parks there). The chase camera frames the
// passengers from that door side. `instance` is the manager that woke last.
class CharacterManager : public engine::Behaviour {
 public:
  inline static engine::Ref<CharacterManager> instance;
  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};

  // The door side while no spot is being served.
  VehicleSide StartVehicleSide = VehicleSide::LEFT;
  engine::Ref<PSCharacterAnimationSettings> currentSettingsFromParking;

  void Awake() override { instance = this; }
};

}  // namespace game
