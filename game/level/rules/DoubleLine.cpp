#include "game/level/rules/DoubleLine.h"

#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"

namespace game {

void DoubleLine::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !inside_.Enter(other) || damageDone) return;
  GameManager* gm = road_rule::Level();
  if (!gm) return;
  gm->notificationTime = 5;
  if (!road_rule::InFreeDrive()) {
    road_rule::CoinPenalty(*gm, reason);
    damageDone = true;
  }
  // No life was taken: the health bar stands, and refreshing it would bring back the HUD's
  // damage remark beside the coin pop-up, as if this had cost a life.
  road_rule::EndCheck(*gm);
}

void DoubleLine::OnTriggerExit(engine::Collider& other) {
  if (road_rule::IsCar(other)) inside_.Exit(other);
}

}  // namespace game
