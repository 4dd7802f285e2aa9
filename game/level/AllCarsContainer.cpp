/*
 * Lines up the level's car slots on slot 0 when the container wakes, so that GameManager can read
 * the spawn pose from slot 0 in its Start. The scale is reset before any pose is read, because the
 * world position of a child depends on it.
 */
#include "game/level/AllCarsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void AllCarsContainer::Awake() {
  instance = this;
  transform().localScale(engine::Vec3(1.0f));
  positionOffsets = {0, 0, 0.13f, 0.11f, 0, 0, 0, 0, 0.13f, 0, 0};
  if (allCars.empty() || !allCars[0]) return;
  if (allCars.size() > positionOffsets.size()) {
    // The height table has eleven entries; further slots sit at slot 0's height.
    engine::Log::Warning("AllCarsContainer has {} slots; slots past {} take no height offset",
                         allCars.size(), positionOffsets.size());
  }
  const engine::Transform& first = allCars[0]->transform();
  // Copied before the loop, so each offset is added to slot 0's height and they never pile up:
  // with slot 0 at 2.0, slot 2 sits at 2.13 and slot 3 at 2.11.
  const engine::Vec3 base = first.position();
  const engine::Vec3 euler = first.localEulerAngles();
  for (size_t i = 0; i < allCars.size(); ++i) {
    if (!allCars[i]) continue;
    const float offset = i < positionOffsets.size() ? positionOffsets[i] : 0.0f;
    engine::Transform& slot = allCars[i]->transform();
    slot.position(engine::Vec3(base.x, base.y + offset, base.z));
    slot.localEulerAngles(euler);
  }
}

}  // namespace game
