/*
 * Adds posy to the object's height, once, when it starts.
 */
#include "game/level/props/AdjustPosition.h"

#include "engine/core/Transform.h"

namespace game {

void AdjustPosition::Start() {
  transform().position(transform().position() + engine::Vec3(0.0f, posy, 0.0f));
}

}  // namespace game
