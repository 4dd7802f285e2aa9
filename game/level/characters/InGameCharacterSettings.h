#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class VehicleCharacterSettings;

// The passenger group riding in the player's car. Its object's parent is the group root that
// is moved around: beside the car for the walk-in, to a pick-up point, to the door for a
// drop-off. It drives the passengers' animation controllers (whose state behaviours report each
// get-in and get-out back here) and hands the car back to the player when a boarding or a
// drop-off is done. `instance` is the group that started last.
class InGameCharacterSettings : public engine::Behaviour {
 public:
  // Alternative models for one passenger slot.
  struct CharacterGroups {
    std::vector<engine::Ref<engine::GameObject>> chars;
  };

  inline static engine::Ref<InGameCharacterSettings> instance;
  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};

  // The passengers' animation controllers: authored, then every active one below the group.
  std::vector<engine::Ref<engine::Animator>> Characters;
  // The authored passengers' transforms.
  std::vector<engine::Ref<engine::Transform>> characters;
  // Drop some passengers at random when the group starts (never the first two).
  bool isRandomNoCharacters = false;
  // The passengers stand and face the door.
  bool isWaitingAtPark = false;
  // A boarding completes after CharacterManager::charLimit get-ins instead of 4.
  bool isCharGroup = false;
  engine::Vec3 _entryPositionFromParking{0.0f};
  std::vector<CharacterGroups> charGroups;
  std::vector<std::string> uniqueChars, uniqueClothes;

  // Get-ins of the boarding and get-outs of the drop-off under way. They belong to this group
  // and start at 0 with it, so a level left halfway through a boarding leaves nothing behind.
  int getInCount = 0;
  int getOutCount = 0;

  void Start() override;
  // While waiting, each passenger still at its entry state faces the door (one in the car, or
  // getting out, keeps its way).
  void Update() override;

  engine::Vec3 EntryPositionFromParking() const { return _entryPositionFromParking; }
  // The pick-up: the group leaves the car and waits at `point` (world), shown, facing the door.
  void EntryPositionFromParking(const engine::Vec3& point);
  // Where the passengers appear for a drop-off: just outside the door (car-local).
  engine::Vec3 ExitPositonFromParking() const;

  // "EnterCar" to every active passenger after `delay` s; they face the door until then.
  engine::Routine VehicleEnter(float delay);
  // "GetOut" to each active passenger in turn: 0.5 s, then every 0.3 s.
  engine::Routine VehicleExit();
  // The controllers back on 0.5 s later, the group root at the start point.
  engine::Routine EnableCharacters();

  // The side view of the passengers, with the car's pedals released and the controls hidden.
  void StartCharacterCamera();
  // Time scale 1, and ShowArrow after `delay` s.
  void StartCarCamera(float delay);
  // The player's own view and the car released; ShowHUD 2 s later.
  void ShowArrow();
  // The on-screen controls and, outside free drive, the compass.
  void ShowHUD();
  // The boarding is complete.
  void GettingIn();
  // Every passenger is out.
  void GettingOut();
  void ToggleMesh(bool show);
  // Each active passenger's controller back at its entry state.
  void ResetAnimators();
  // After a drop-off: hidden, the controllers restarted, the group back in the pose it started
  // in and at the start point.
  void ResetCharacter();
  void EnableAnimators(bool flag);
  void SetStartEntryPositons();
  void SetParkingEndPositions();
  // The results screen, "InterimScreen".
  void CallGameOver();
  // The passenger list from the active controllers below the group, with the random drop-outs.
  void InitialiseCharacter();

  // Handlers without callers in code.
  void LevelEnd(float delay_GameOver);
  void ResetCharacterDelayed(float duration);
  engine::Vec3 GetCharacterPosition() const;
  void SetCharacterParent();
  void SetRandomChars();
  void SetRandomClothes();
  bool AreCharactersUnique();
  bool AreClothesUnique();

  // From the passengers' state behaviours: one got in (left the get-in state), one got out.
  void CharacterGotIn();
  void CharacterGotOut();
  // Get-ins that complete a boarding: charLimit (isCharGroup) or 4, and never more than the
  // group's active passengers, so a smaller group still finishes.
  int GetInLimit() const;
  int ActivePassengers() const;
  // Place of the passenger in Characters; -1 when it is not one of them.
  int IndexOf(const engine::Animator& passenger) const;
  // The object moved around: the group's parent (the group itself without one).
  engine::Transform& GroupRoot() const;
  // The car's passenger anchors: the ones above the group, else the player car's.
  VehicleCharacterSettings* Vehicle() const;

 private:
  engine::Quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
