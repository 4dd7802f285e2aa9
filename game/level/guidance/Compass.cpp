/*
 * Turns the pointer toward the goal by heading alone, a part of the way each frame. After each
 * turn the tilt and the local position are written again, so the heading is all that carries over
 * between frames. Without a current parking spot the pointer stays as it is.
 */
#include "game/level/guidance/Compass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"

namespace game {

void Compass::Start() {
  transform().localPosition(engine::Vec3(0.0f, yOffset, kForward));
  transform().localScale(engine::Vec3(1.5f));
  gameObject().SetActive(false);
}

void Compass::Update() {
  GameManager* gm = GameManager::gameManager.get();
  if (!gm || !gm->currentParkingspot) return;
  engine::GameObject* target = gm->currentParkingspot.get();
  if (gm->mainParker && gm->mainParker->myCheckPoint) target = gm->mainParker->myCheckPoint.get();

  engine::Vec3 goal = target->transform().position();
  const engine::Vec3 here = transform().position();
  // Levels the goal with the compass, so a spot on a lower floor does not tip the pointer down.
  goal.y = here.y;
  const engine::Vec3 to = goal - here;
  // A goal straight above or below leaves a zero vector, which gives no heading; the old one is
  // kept.
  if (to.x != 0.0f || to.z != 0.0f) {
    const engine::Quat look = engine::Quaternion::LookRotation(to);
    transform().rotation(
        engine::Quaternion::Slerp(transform().rotation(), look, engine::Time::deltaTime() * 5.0f));
  }
  const engine::Vec3 euler = transform().localEulerAngles();
  transform().localEulerAngles(engine::Vec3(rollvalue, euler.y, 0.0f));
  transform().localPosition(engine::Vec3(0.0f, yOffset, kForward));

  if (distance && UIManager::ui && UIManager::ui->distanceText) {
    UIManager::ui->distanceText->text("");
  }
}

}  // namespace game
