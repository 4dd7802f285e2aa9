/*
 * Picks two warnings once at start and speaks one or both, chosen by `currentDamage`, when the
 * player's car enters the zone. `inside_` folds the car's several colliders into one entry, and
 * the exit handler must keep feeding it so that a later pass counts as new. After the warning, the
 * entry finishes in either an instant loss or a plain end of the check.
 */
#include "game/level/rules/UTurn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"

namespace game {

void UTurn::Start() {
  GameManager* gm = road_rule::Level();
  if (!gm) return;
  if (gm->CompanionSelect.justin) {
    msg1 = "Watch it! You’ll lose a life if you don’t follow the road sign.";
    msg2 = "Careful! You’re down to last life.";
    return;
  }
  if (texts.empty()) {
    engine::Log::Warning("UTurn '{}': no texts; the warning while lives are left is silent",
                         gameObject().name());
  } else {
    msg1 = texts.front();
  }
  msg2 = "Watch it! You’ll lose a life when you miss the road sign.";
}

void UTurn::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !inside_.Enter(other)) return;
  // Tested after `Enter`, so the car's colliders are recorded even where the zone itself does
  // nothing.
  if (isCorrectSide || isWrongSide || road_rule::InvincibleInFreeDrive()) return;
  GameManager* gm = road_rule::Level();
  if (!gm) return;
  gm->notificationTime = 5;
  const auto lives = [gm](float n) { return engine::Mathf::Approximately(gm->currentDamage, n); };
  // With `maxDamage` 4 this line speaks at every damage value: at `currentDamage` 1, `msg1` is
  // said first and `msg2` follows.
  if (lives(3.0f) || gm->maxDamage == 4) road_rule::Say(msg1, CharacterFaceType::Happy);
  if (lives(2.0f)) {
    road_rule::Say(msg1, CharacterFaceType::Happy);
  } else if (lives(1.0f)) {
    road_rule::Say(msg2, CharacterFaceType::Angry);
  }
  if (instantDeath) {
    road_rule::InstantLoss(*gm);
  } else {
    // No life was taken: the health bar stands, and refreshing it would let the HUD's damage
    // remark write over the warning just shown.
    road_rule::EndCheck(*gm);
  }
}

void UTurn::OnTriggerExit(engine::Collider& other) {
  if (road_rule::IsCar(other)) inside_.Exit(other);
}

}  // namespace game
