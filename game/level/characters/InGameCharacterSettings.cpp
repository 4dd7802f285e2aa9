// The passenger group: its passengers, where they stand, and how they are shown and reset.

#include "game/level/characters/InGameCharacterSettings.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/GameManager.h"
#include "game/level/characters/CharacterLooks.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"

namespace game {

namespace {

// A drop-off's passengers stand this far apart.
constexpr float kExitSpacing = 0.25f;

// The shared test for a usable passenger: the reference is alive and the object and its parents
// are active. Facing, counting and resetting all use it and so agree on who takes part.
bool Active(const engine::Ref<engine::Animator>& a) {
  return a && a->gameObject().activeInHierarchy();
}

// Still at its controller's entry state: standing where it was put, not in the car or on its
// way out of it.
bool Waiting(const engine::Animator& a) {
  // A passenger without a controller, layers or states has no state to leave, so it counts as
  // waiting and may be turned.
  const auto& controller = a.runtimeAnimatorController();
  if (!controller || controller->layers().empty()) return true;
  const engine::AnimatorControllerLayer& layer = controller->layers().front();
  if (layer.states.empty()) return true;
  // An unnamed default state means the first state in the list is the entry state.
  const std::string& entry =
      layer.defaultState.empty() ? layer.states.front().name : layer.defaultState;
  return a.GetCurrentAnimatorStateInfo(0).name == entry;
}

// Faces `t` towards `point` at its own height.
void FaceLevel(engine::Transform& t, engine::Vec3 point) {
  const engine::Vec3 p = t.position();
  // Taking the passenger's own height keeps it upright: it turns without tilting towards a higher
  // or lower point.
  point.y = p.y;
  // A point straight above or below leaves no horizontal direction to look in, so the passenger
  // keeps its heading.
  if (std::abs(point.x - p.x) + std::abs(point.z - p.z) > 1e-4f) t.LookAt(point);
}

bool IsMale(const engine::GameObject& go) {
  return go.CompareTag("MaleGroup1") || go.CompareTag("MaleGroup2");
}
bool IsFemale(const engine::GameObject& go) {
  return go.CompareTag("FemaleGroup1") || go.CompareTag("FemaleGroup2");
}

// Female models carry their clothes in slot 1 when slot 0 is their hair.
size_t ClothesSlot(const engine::Renderer& r) {
  // The result can be 1 even when the renderer has a single slot, so callers must check the size
  // before indexing.
  const auto& slots = r.sharedMaterials();
  const bool hairFirst =
      !slots.empty() && slots[0] && slots[0]->name().find("female_hair") != std::string::npos;
  return hairFirst ? 1 : 0;
}

}  // namespace

void InGameCharacterSettings::Start() {
  instance = this;
  // Taken before anything moves the group; ResetCharacter restores this rotation after a drop-off.
  startRotation_ = transform().localRotation();
  getInCount = 0;
  getOutCount = 0;
  // Must come before EnableAnimators, which walks the list built here. The controllers then stay
  // off until EnableCharacters switches them on 0.5 s later and places the root.
  InitialiseCharacter();
  EnableAnimators(false);
  StartCoroutine(EnableCharacters());
}

void InGameCharacterSettings::Update() {
  if (!isWaitingAtPark) return;
  const VehicleCharacterSettings* car = Vehicle();
  if (!car) return;
  const engine::Vec3 door = car->DoorWorldPos();
  // Walking, boarding and leaving passengers are not in their entry state, so their animation
  // keeps control of their heading.
  for (const auto& a : Characters) {
    if (Active(a) && Waiting(*a)) FaceLevel(a->transform(), door);
  }
}

void InGameCharacterSettings::InitialiseCharacter() {
  // The transforms are taken from the authored list before it is replaced by what is found below
  // the group. The two lists can therefore differ in length and order, and an index into one does
  // not fit the other.
  characters.clear();
  for (const auto& a : Characters) {
    if (a) characters.emplace_back(&a->transform());
  }
  Characters.clear();
  for (engine::Animator* a : gameObject().GetComponentsInChildren<engine::Animator>()) {
    Characters.emplace_back(a);
  }
  engine::Log::Info("Add collider {}", Characters.size());
  if (!isRandomNoCharacters) return;
  // From the third on: each one tried stays or goes at even odds; the one that moves up into
  // a removed one's place is not tried.
  for (size_t i = 2; i < Characters.size(); ++i) {
    // With five passengers, dropping index 2 moves the fourth into its place and i goes on to 3,
    // which is now the former fifth. The loop reads the size again each time, so it stops at the
    // shortened end.
    if (engine::Random::Range(0, 2) != 0) continue;
    // Deactivated before it leaves the list; afterwards ToggleMesh and the other loops over
    // Characters could no longer reach it.
    if (Characters[i]) Characters[i]->gameObject().SetActive(false);
    Characters.erase(Characters.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Without a parent, the root and the group are the same transform, and a position set on one
// overwrites the other.
engine::Transform& InGameCharacterSettings::GroupRoot() const {
  engine::Transform* parent = transform().parent();
  return parent ? *parent : transform();
}

VehicleCharacterSettings* InGameCharacterSettings::Vehicle() const {
  // EntryPositionFromParking detaches the root from its parents, so a waiting group may have no
  // anchors above it; the global reference then finds the car.
  if (auto* own = gameObject().GetComponentInParent<VehicleCharacterSettings>()) return own;
  return VehicleCharacterSettings::instance.get();
}

int InGameCharacterSettings::IndexOf(const engine::Animator& passenger) const {
  for (size_t i = 0; i < Characters.size(); ++i) {
    // Compares addresses, so it finds this very controller and not one that merely looks alike.
    if (Characters[i].get() == &passenger) return static_cast<int>(i);
  }
  return -1;
}

int InGameCharacterSettings::ActivePassengers() const {
  // Counts afresh on each call, so passengers switched off later drop out of GetInLimit at once.
  return static_cast<int>(std::count_if(Characters.begin(), Characters.end(), Active));
}

void InGameCharacterSettings::EntryPositionFromParking(const engine::Vec3& point) {
  _entryPositionFromParking = point;
  isWaitingAtPark = true;
  engine::Transform& root = GroupRoot();
  // Detached first, so that `point` is applied in world space and the car's movement no longer
  // carries the group along.
  root.SetParent(nullptr, true);
  root.SetPositionAndRotation(point, engine::Quat(1, 0, 0, 0));
  // Must precede ResetAnimators, which skips passengers that are not active in the hierarchy. The
  // reset in turn returns them to the entry state, which Update requires before it turns them to
  // the door.
  gameObject().SetActive(true);
  ToggleMesh(true);
  ResetAnimators();
}

engine::Vec3 InGameCharacterSettings::ExitPositonFromParking() const {
  const VehicleCharacterSettings* car = Vehicle();
  // Without a car the door counts as the origin, and the result is (0.1, 0, 0.1).
  const engine::Vec3 door = car ? car->DoorPos() : engine::Vec3(0.0f);
  // Just outside the door; not raised, so the passengers stand on the ground.
  return door + engine::Vec3(0.1f, 0.0f, 0.1f);
}

void InGameCharacterSettings::SetStartEntryPositons() {
  // InitialPos is car-local, hence the local position. Without a car the root stays where it is.
  if (const VehicleCharacterSettings* car = Vehicle()) {
    GroupRoot().localPosition(car->InitialPos());
  }
}

void InGameCharacterSettings::SetParkingEndPositions() {
  // Clears the group's own offset, so the root alone decides where the passengers appear.
  transform().localPosition(engine::Vec3(0.0f));
  engine::Transform& root = GroupRoot();
  const engine::Vec3 exit = ExitPositonFromParking();
  root.localPosition(exit);

  const CharacterManager* m = CharacterManager::instance.get();
  PSCharacterAnimationSettings* spot = m ? m->currentSettingsFromParking.get() : nullptr;
  // When the spot is on the other side from the start side, the exit is mirrored across the car's
  // length: (0.9, 0, 0.6) becomes (-0.9, 0, 0.6). Without a manager or a spot it is not mirrored.
  if (spot && m && spot->Entry_Exit_side != m->StartVehicleSide) {
    root.localPosition(engine::Vec3(-exit.x, exit.y, exit.z));
  }
  // Side by side at the door, each facing the spot's standing point, away from the car (the
  // start point without a spot).
  const VehicleCharacterSettings* car = Vehicle();
  // Read after the mirroring, so the fallback is the root's final place.
  engine::Vec3 stand = root.position();
  if (spot) {
    stand = spot->EntryExitPos();
  } else if (car) {
    stand = car->transform().TransformPoint(car->InitialPos());
  }
  for (size_t i = 0; i < Characters.size(); ++i) {
    if (!Characters[i]) continue;
    engine::Transform& t = Characters[i]->transform();
    // The third passenger (index 2) stands 2 * 0.25 = 0.5 along the group's forward axis, and the
    // point it faces moves by 0.5 in x and z. Shifting the target too keeps the passengers from
    // all turning to one point. The position must be set first because FaceLevel reads it.
    const float step = kExitSpacing * static_cast<float>(i);
    t.localPosition(engine::Vector3::forward * step);
    FaceLevel(t, stand + engine::Vec3(step, 0.0f, step));
  }
}

void InGameCharacterSettings::ToggleMesh(bool show) {
  for (const auto& a : Characters) {
    if (!a) continue;
    if (auto* mesh = a->GetComponent<CharacterToggleMesh>()) mesh->Toggle(show);
  }
  // Stamped on every call, hiding included, so the value is the time of the latest toggle. The
  // cast drops the fraction: 12.9 s is stored as 12.
  if (GameManager::gameManager) {
    GameManager::gameManager->timeToStartGame =
        static_cast<int>(engine::Time::timeSinceLevelLoad());
  }
}

void InGameCharacterSettings::ResetAnimators() {
  for (const auto& a : Characters) {
    if (!Active(a)) continue;
    a->SetBool("Enter", false);
    // VehicleExit sets this to true for the drop-off; it is cleared here so that it does not carry
    // over into the next ride.
    a->SetBool("GetOut", false);
    a->Rebind();
  }
}

void InGameCharacterSettings::EnableAnimators(bool flag) {
  for (const auto& a : Characters) {
    // Switches the controllers, not the objects, so the passengers stay active and count in
    // ActivePassengers while their animation is off.
    if (a) a->enabled(flag);
  }
}

void InGameCharacterSettings::ResetCharacter() {
  EnableAnimators(false);
  // The routine waits 0.5 s before it moves the root to the start point. The meshes are hidden
  // below in the meantime, so that jump is not seen.
  StartCoroutine(EnableCharacters());
  transform().localPosition(engine::Vec3(0.0f));
  transform().localRotation(startRotation_);
  ToggleMesh(false);
  ResetAnimators();
}

void InGameCharacterSettings::ResetCharacterDelayed(float duration) {
  engine::Ref<InGameCharacterSettings> self(this);
  Invoke("ResetCharacter", duration, [self] {
    if (self) self->ResetCharacter();
  });
}

engine::Vec3 InGameCharacterSettings::GetCharacterPosition() const {
  for (const auto& a : Characters) {
    if (a) return a->transform().position();
  }
  return transform().position();
}

void InGameCharacterSettings::SetCharacterParent() {
  const VehicleCharacterSettings* car = Vehicle();
  if (Characters.empty() || !Characters[0] || !car) return;
  // Two levels above the first passenger: the group root when the passengers sit directly under
  // the group. It goes back under the car with its world pose kept.
  engine::Transform* parent = Characters[0]->transform().parent();
  engine::Transform* grand = parent ? parent->parent() : nullptr;
  if (grand) grand->SetParent(&car->transform(), true);
}

// --- Random looks ---

void InGameCharacterSettings::SetRandomChars() {
  for (const CharacterGroups& slot : charGroups) {
    // A slot with one model or none has no choice to make and keeps its authored state.
    if (slot.chars.size() <= 1) continue;
    for (const auto& model : slot.chars) {
      if (model) model->SetActive(false);
    }
    // Each slot draws on its own, so two slots can show models of the same name;
    // AreCharactersUnique detects that.
    const auto& pick = slot.chars[engine::Random::Range(0, static_cast<int>(slot.chars.size()))];
    if (pick) pick->SetActive(true);
  }
}

void InGameCharacterSettings::SetRandomClothes() {
  const CharacterRandomManager* pool = CharacterRandomManager::instance.get();
  if (!pool) {
    engine::Log::Warning("InGameCharacterSettings: no CharacterRandomManager; clothes unchanged");
    return;
  }
  auto pick = [](const std::vector<std::shared_ptr<engine::Material>>& from) {
    // An empty pool yields null, and the callers then leave the model's clothes as they are.
    return from.empty() ? nullptr : from[engine::Random::Range(0, static_cast<int>(from.size()))];
  };
  for (const CharacterGroups& slot : charGroups) {
    for (const auto& model : slot.chars) {
      if (!model) continue;
      auto* r = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
      if (!r) continue;
      // A copy: the female branch changes one entry and writes the whole list back, which keeps
      // the hair and other materials.
      auto slots = r->sharedMaterials();
      if (IsMale(*model)) {
        if (auto m = pick(pool->maleCharMaterials)) r->sharedMaterial(m);
      } else if (IsFemale(*model)) {
        const size_t at = ClothesSlot(*r);
        auto m = pick(pool->femaleCharMaterials);
        if (!m) continue;
        // A model whose one slot is hair has its clothes at index 1, so the list grows to two
        // before the write.
        if (slots.size() <= at) slots.resize(at + 1);
        slots[at] = m;
        r->sharedMaterials(slots);
      }
    }
  }
}

bool InGameCharacterSettings::AreCharactersUnique() {
  uniqueChars.clear();
  for (const CharacterGroups& slot : charGroups) {
    for (const auto& model : slot.chars) {
      if (!model || !model->activeSelf()) continue;
      // Duplicates are found by name among active models. The search stops at the first one, so
      // uniqueChars is complete only when the result is true.
      if (std::find(uniqueChars.begin(), uniqueChars.end(), model->name()) != uniqueChars.end())
        return false;
      uniqueChars.push_back(model->name());
    }
  }
  return true;
}

bool InGameCharacterSettings::AreClothesUnique() {
  uniqueClothes.clear();
  for (const CharacterGroups& slot : charGroups) {
    for (const auto& model : slot.chars) {
      if (!model || !model->activeSelf()) continue;
      const bool male = IsMale(*model);
      if (!male && !IsFemale(*model)) continue;
      auto* r = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
      if (!r) continue;
      const auto& slots = r->sharedMaterials();
      const size_t at = male ? 0 : ClothesSlot(*r);
      // A model without a material in its clothes slot is passed over and cannot count as a
      // duplicate.
      if (at >= slots.size() || !slots[at]) continue;
      const std::string& clothes = slots[at]->name();
      if (std::find(uniqueClothes.begin(), uniqueClothes.end(), clothes) != uniqueClothes.end())
        return false;
      uniqueClothes.push_back(clothes);
    }
  }
  return true;
}

}  // namespace game
