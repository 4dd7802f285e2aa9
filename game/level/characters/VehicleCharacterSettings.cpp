/*
 * Works out where passengers stand and where the door is, and runs the walk-in, pick-up and
 * drop-off of the group seated in this car. InstantiateCharacterInGame has to come first: it fills
 * `_characterManager`, without which the animation methods return at once. Those methods prepare
 * the group, then run its enter or exit routine as a coroutine on this component. Passengers
 * report back through CheckAfterAnim, which either ends the level or returns control to the
 * player.
 */
#include "game/level/characters/VehicleCharacterSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/characters/InGameCharacterSettings.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/level/vehicle/Cars.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

// From the start point down to the ground below it.
constexpr float kGroundRay = 10.0f;

// Without a CharacterManager the answer is false, so the left-hand side is used.
bool StartsOnTheRight() {
  const CharacterManager* m = CharacterManager::instance.get();
  return m && m->StartVehicleSide == VehicleSide::RIGHT;
}

}  // namespace

void VehicleCharacterSettings::Awake() {
  instance = this;
  CaptureBound();
}

// Taken a second time to pick up a body assigned or moved since Awake; without a body the earlier
// bounds stay.
void VehicleCharacterSettings::Start() { CaptureBound(); }

void VehicleCharacterSettings::CaptureBound() {
  const Cars* cars = GetComponent<Cars>();
  if (cars && cars->body) vehicleBound = cars->body->bounds();
}

engine::Vec3 VehicleCharacterSettings::InitialPos() const {
  engine::Vec3 p = initialPos;
  // Mirrored before the ray is cast, so the height is measured on the side in use.
  if (!StartsOnTheRight()) p.x = -p.x;
  // The ground below the point where they stand, on whichever side that is.
  engine::RaycastHit hit;
  // The ray runs in world space and the hit is turned back into car space. When nothing lies
  // within kGroundRay, the authored height stays.
  if (engine::Physics::Raycast(transform().TransformPoint(p), -engine::Vector3::up, hit,
                               kGroundRay)) {
    p.y = transform().InverseTransformPoint(hit.point).y;
  }
  return p;
}

engine::Vec3 VehicleCharacterSettings::DoorPos() const {
  // Moves towards the car's centre line from either side: with a distance of 1, a right start at x
  // = 2 gives 1 and a left start at x = -2 gives -1.
  const engine::Vec3 across = StartsOnTheRight() ? -engine::Vector3::right : engine::Vector3::right;
  return InitialPos() + across * distanceToDoor;
}

engine::Vec3 VehicleCharacterSettings::DoorWorldPos() const {
  return transform().TransformPoint(DoorPos());
}

float VehicleCharacterSettings::VehicleAspect() const {
  const engine::Vec3 size = vehicleBound.size();
  // Bounds that were never captured may have no height; the result is then 0 and nothing is
  // divided.
  return size.y != 0.0f ? size.z / size.y : 0.0f;
}

void VehicleCharacterSettings::InstantiateCharacterInGame() {
  const CharacterManager* m = CharacterManager::instance.get();
  // A level without passengers is a normal case and returns without a warning.
  if (m && !m->hasPassengers) return;
  if (!m || !m->InGameCharacter) {
    engine::Log::Warning("VehicleCharacterSettings: no passenger group for '{}' to seat",
                         gameObject().name());
    return;
  }
  engine::GameObject* group = engine::Instantiate(m->InGameCharacter, &transform());
  if (!group) return;
  // Full size whatever the car's own scale.
  const float sx = transform().localScale().x;
  // Only x is read, so this counts on a uniform car scale: a car at 0.5 gives the group 2, which
  // cancels out.
  group->transform().localScale(engine::Vec3(sx != 0.0f ? 1.0f / sx : 1.0f));
  Character_InGame = group;
  _characterManager = group->GetComponentInChildren<InGameCharacterSettings>(true);
  if (!_characterManager) {
    engine::Log::Warning(
        "VehicleCharacterSettings: the passenger group '{}' has no "
        "InGameCharacterSettings",
        group->name());
  }
}

void VehicleCharacterSettings::StartCharacterEntryAnim(bool iscamera, float delayAnim) {
  InGameCharacterSettings* group = _characterManager.get();
  if (!group) return;
  group->gameObject().SetActive(true);
  const CharacterManager* m = CharacterManager::instance.get();
  group->ToggleMesh(!m || m->isCharacterVisibleatStart);
  group->SetStartEntryPositons();
  if (iscamera) {
    engine::Ref<InGameCharacterSettings> ref(group);
    group->Invoke("StartCharacterCamera", delayAnim, [ref] {
      if (ref) ref->StartCharacterCamera();
    });
  }
  // With a delay of 1.5 s the camera changes after 1.5 s and VehicleEnter is given 3 s.
  StartCoroutine(group->VehicleEnter(2.0f * delayAnim));
}

void VehicleCharacterSettings::StartCharacterParkingEntryAnim() {
  InGameCharacterSettings* group = _characterManager.get();
  if (!group) return;
  group->GroupRoot().SetParent(&transform(), true);
  group->StartCharacterCamera();
  StartCoroutine(group->VehicleEnter(0.2f));
}

void VehicleCharacterSettings::StartCharacterExitAnim() {
  InGameCharacterSettings* group = _characterManager.get();
  if (!group) return;
  // Cleared before the exit starts, so the first report of this drop-off is accepted.
  afterAnimHandled_ = false;
  group->getOutCount = 0;
  group->gameObject().SetActive(true);
  group->SetParkingEndPositions();
  group->StartCharacterCamera();
  StartCoroutine(group->VehicleExit());
}

void VehicleCharacterSettings::CheckAfterAnim() {
  // Every passenger reports; the first report of a drop-off decides.
  if (afterAnimHandled_) return;
  afterAnimHandled_ = true;
  StartCoroutine(CheckAfterAnimationEnd());
}

engine::Routine VehicleCharacterSettings::CheckAfterAnimationEnd() {
  co_await engine::Wait(1.0f);
  // Looked up after the wait, so the spot and the win flag count as they stand at that moment.
  InGameCharacterSettings* group = _characterManager.get();
  if (!group) co_return;
  const CharacterManager* m = CharacterManager::instance.get();
  const PSCharacterAnimationSettings* spot = m ? m->currentSettingsFromParking.get() : nullptr;
  if (spot && spot->parkType == ParkingType::EXIT && VornGameConstants::didWinLevel) {
    group->CallGameOver();
    co_return;
  }
  group->StartCarCamera(1.0f);
  group->ResetCharacter();
  // Reopened only on this path; after CallGameOver the flag stays set and late reports are
  // ignored.
  afterAnimHandled_ = false;
}

}  // namespace game
