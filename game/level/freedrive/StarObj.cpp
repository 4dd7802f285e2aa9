/*
 * Lowers the object a little on each physics step until a downward ray meets the ground, and keeps
 * the star's visibility equal to that result.
 */
#include "game/level/freedrive/StarObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void StarObj::Awake() {
  if (myStar) myStar->SetActive(false);
}

void StarObj::FixedUpdate() {
  engine::Transform& t = transform();
  const bool grounded =
      engine::Physics::Raycast(t.position(), -engine::Vector3::up, starSpawnHeightFromGround, l);
  if (!grounded) {
    t.position(t.position() - engine::Vector3::up *
                                  (static_cast<float>(moveSpeed) * engine::Time::fixedDeltaTime()));
  }
  // Touches the star only on a change; if the ground goes away, the star hides and the fall
  // resumes.
  if (myStar && myStar->activeSelf() != grounded) myStar->SetActive(grounded);
}

}  // namespace game
