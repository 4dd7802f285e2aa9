#include "game/level/rules/RestrictedArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/level/GameManager.h"

namespace game {

void RestrictedArea::OnEnable() {
  // Hiding reports no exit: whoever is inside enters again now.
  cars_.Clear();
}

void RestrictedArea::OnCollisionEnter(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(road_rule::kCarTag)) return;
  road_rule::Say(kRestrictedText, CharacterFaceType::Happy);
}

void RestrictedArea::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !cars_.Enter(other)) return;
  if (signalDodge) {
    Dodged();
  } else {
    Entered();
  }
}

void RestrictedArea::OnTriggerExit(engine::Collider& other) {
  if (road_rule::IsCar(other)) cars_.Exit(other);
}

void RestrictedArea::Dodged() {
  GameManager* gm = road_rule::Level();
  if (!gm || road_rule::InvincibleInFreeDrive()) return;
  // The life first: the health bar's remark writes the notification text, and the signal's
  // words must be the ones left on screen.
  if (!road_rule::TakeLife(*gm)) return;
  road_rule::InstructorWarning(*gm, 1, kSignalDodgeText, CharacterFaceType::Angry);
}

void RestrictedArea::Entered() {
  GameManager* gm = road_rule::Level();
  if (!gm || msgDisplayed) return;
  msgDisplayed = true;
  for (const auto& go : relatedObj) {
    if (go) go->SetActive(false);
  }
  road_rule::InstructorWarning(*gm, 5, msg, CharacterFaceType::Angry);
}

}  // namespace game
