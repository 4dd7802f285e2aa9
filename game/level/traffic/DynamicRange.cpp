/*
 * Switches the traffic spawner's maximum distance between two fixed values on key presses, and
 * does nothing without a spawner.
 */
#include "game/level/traffic/DynamicRange.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/DeveloperInputs.h"

namespace game {

void DynamicRange::Start() { tst = GetComponent<engine::TrafficSpawner>(); }

void DynamicRange::Update() {
  if (!DeveloperInputs::enabled || !tst) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::W)) tst->maxDistance(kFar);
  // Checked second, so pressing both keys in one frame leaves the near value.
  if (engine::Input::GetKeyDown(engine::KeyCode::S)) tst->maxDistance(kNear);
}

}  // namespace game
