#include "game/level/rules/TrafficDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"

namespace game {

void TrafficDetector::OnEnable() {
  if (detect) return;
  isRed = false;
  // Hiding reports no exit: whoever is inside enters again now.
  cars_.Clear();
}

void TrafficDetector::Start() {
  const GameManager* gm = road_rule::Level();
  msg = !gm || gm->CompanionSelect.justin ? kJustinText : kOtherText;
}

void TrafficDetector::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other)) return;
  if (detect) {
    MarkRed();
    return;
  }
  if (cars_.Enter(other)) Judge();
}

void TrafficDetector::OnTriggerExit(engine::Collider& other) {
  if (!detect && road_rule::IsCar(other)) cars_.Exit(other);
}

void TrafficDetector::MarkRed() {
  TrafficDetector* main = detector ? detector->GetComponentInParent<TrafficDetector>() : nullptr;
  if (!main) {
    engine::Log::Warning("TrafficDetector '{}': no main trigger to mark; the red is not judged",
                         gameObject().name());
    return;
  }
  main->isRed = true;
}

void TrafficDetector::Judge() {
  GameManager* gm = road_rule::Level();
  if (!gm || !isRed) return;
  // The life first: the health bar's remark writes the notification text, and the signal's
  // words must be the ones left on screen.
  if (!road_rule::TakeLife(*gm)) return;
  road_rule::InstructorWarning(*gm, 1, msg, CharacterFaceType::Angry);
}

}  // namespace game
