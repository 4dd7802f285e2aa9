#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/state/GameEnums.h"

namespace engine {
class Sprite;
}

namespace game {

// The level's passenger choices: which passenger group rides along, on which side of the car
// they start, whether they walk in when the level opens, and the spot whose passengers are being
// served (set when the car parks there). The chase camera frames the passengers from that door
// side. `instance` is the manager that woke last.
class CharacterManager : public engine::Behaviour {
 public:
  inline static engine::Ref<CharacterManager> instance;
  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};

  // The passenger group seated in the player's car, and the intro character.
  engine::Template InGameCharacter;
  engine::Template IntroCharacter;
  // The door side while no spot is being served.
  VehicleSide StartVehicleSide = VehicleSide::LEFT;
  engine::Ref<PSCharacterAnimationSettings> currentSettingsFromParking;
  // The passengers walk to the car in view when the level opens.
  bool isCharacterVisibleatStart = true;
  // The level has passengers at all; one without them seats nobody and opens in the car's own
  // view, as it is meant to.
  bool hasPassengers = true;
  // Without the walk-in: the passengers board unseen as the level opens.
  bool isCharacterAlreadyInside = false;
  // Get-ins that complete a boarding of a group marked isCharGroup.
  int charLimit = 4;
  // The intro character's faces.
  std::vector<std::shared_ptr<engine::Sprite>> CharacterSprites;

  void Awake() override { instance = this; }
  void Start() override;

  // Opens the level once its intro pages are passed: the walk-in, or the car's own view.
  void CheckForCharacterAnimation();

  // The face `f` of the current level's intro character ("<character>_Happy", ...); none when
  // the chapter has no asset or content no such sprite.
  static std::shared_ptr<engine::Sprite> GetCharacterSprite(CharacterFaceType f);
  // A random one of CharacterSprites; none when there are none.
  std::shared_ptr<engine::Sprite> GetRandomCharacterSprite() const;

  // Opens a level that has no passengers to show: the side view, the player's own view 2 s
  // later with the car released, and the on-screen controls and the compass 2 s after that.
  // The steps run as invokes of `host`.
  static void OpenWithoutPassengers(engine::Behaviour& host);
};

}  // namespace game
