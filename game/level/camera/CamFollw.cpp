/*
 * Looks the camera up once in Start, then copies its position in LateUpdate, after the Update
 * steps have moved things; without a target it stands still.
 */
#include "game/level/camera/CamFollw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void CamFollw::Start() {
  if (engine::Camera* cam = engine::Camera::main()) target = &cam->transform();
}

void CamFollw::LateUpdate() {
  if (!target) return;
  const engine::Vec3 at = target->position();
  transform().position({at.x, transform().position().y, at.z});
  if (isCompass) transform().rotation(target->rotation());
}

}  // namespace game
