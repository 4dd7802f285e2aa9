/*
 * Holds three independent behaviours: a carousel with one live car, a set of category containers
 * of which one is shown, and a drag-driven orbit. The carousel changes its counter and then
 * respawns, while the containers are matched to categories by child order. The orbit's Update only
 * reads input and passes it to Step, which does the turning.
 */
#include "game/garage/InertGarageParts.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/state/GameConstants.h"

namespace game {

void GarageManager::Start() {
  garage = this;
  Spawn();
}

// The old car goes before the range check, so an empty list or a bad counter leaves no car at all.
void GarageManager::Spawn() {
  if (currentCar) engine::Destroy(currentCar);
  currentCar.reset();
  if (counter < 0 || counter >= static_cast<int>(allCars.size())) return;
  currentCar = engine::Instantiate(allCars[counter], transform().position(), transform().rotation(),
                                   nullptr);
}

void GarageManager::NextCar() {
  if (counter + 1 >= static_cast<int>(allCars.size())) return;
  ++counter;
  Spawn();
}

void GarageManager::PreviousCar() {
  if (counter <= 0) return;
  --counter;
  Spawn();
}

void GarageCategoryContainers::Start() {
  instance = this;
  containers.clear();
  if (!Containers) return;
  for (engine::Transform* child : Containers->children()) containers.emplace_back(child);
}

void GarageCategoryContainers::InitialiseContainers() {
  // Stops at the shorter of the two lists, so surplus children keep their names. Start must have
  // filled `containers` first.
  for (size_t i = 0; i < containers.size() && i < EnumNames<VehicleCategory>::Names().size(); ++i) {
    if (containers[i]) containers[i]->gameObject().name(ToString(static_cast<VehicleCategory>(i)));
  }
}

// The category's value is the child index, so reordering the children changes which one is shown.
// A value past the last child hides them all.
void GarageCategoryContainers::ActivateContainer(VehicleCategory v) {
  for (size_t i = 0; i < containers.size(); ++i) {
    if (containers[i])
      containers[i]->gameObject().SetActive(static_cast<int>(i) == static_cast<int>(v));
  }
}

engine::Transform* GarageCategoryContainers::GetCategorySpawnPos(VehicleCategory v) const {
  const size_t i = static_cast<size_t>(v);
  return i < containers.size() ? containers[i].get() : nullptr;
}

void DragMouseOrbit::Update() {
  Step(engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButton(0),
       engine::Input::mousePosition(), engine::Time::deltaTime());
}

void DragMouseOrbit::Step(bool pressed, bool held, engine::Vec2 pointer, float dt) {
  const GameConstants* constants = GameConstants::constants.get();
  // The scene is checked only when a drag begins; a running drag ends when the button is no longer
  // held.
  if (pressed && constants && constants->currentScene == GameConstants::Scenes::CAR_SELECT) {
    rotating = true;
    reference = pointer;
  }
  if (!held) rotating = false;
  if (!rotating) return;
  const engine::Vec2 offset = pointer - reference;
  const engine::Vec3 e = transform().eulerAngles();
  // The reference moves every frame, so the offset is one frame's travel. With the defaults, 10
  // units to the right ask for 4 degrees of yaw; at dt 0.02 the factor is 0.2, so 0.8 degrees are
  // applied.
  const engine::Vec3 to(std::clamp(e.x - offset.y * _sensitivity, 0.0f, 30.0f),
                        e.y + offset.x * _sensitivity, e.z);
  const float f = std::clamp(smoothing * dt, 0.0f, 1.0f);
  transform().eulerAngles(e + (to - e) * f);
  reference = pointer;
}

void DragMouseOrbit::ResetCam() {
  reset = true;
  // The game has no build order of scenes; the start-up scene stands for its first entry.
  Invoke("ResetCam", 1.1f, [] { engine::SceneManager::LoadScene(GameConstants::kFirstScene); });
}

}  // namespace game
