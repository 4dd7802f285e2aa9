/*
 * Plays named animator states for gates and barriers, and hides the mesh of a touched trigger.
 * Gateentry chooses its states from its two flags, while GatePassScript follows the car's enters
 * and exits, keeping the colliders now inside so it knows when the whole car is out. Without an
 * animator, Start logs a warning and Play does nothing.
 */
#include "game/level/guidance/Gates.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void Gateentry::Start() {
  gateanim = GetComponent<engine::Animator>();
  if (!gateanim) {
    engine::Log::Warning("Gateentry on '{}' has no animation controller", gameObject().name());
  }
  Play(atStartOpen ? OpenState() : CloseState());
}

void Gateentry::toggleGate() { Play(atStartOpen ? CloseState() : OpenState()); }

void Gateentry::Play(const char* state) {
  if (gateanim) gateanim->Play(state);
}

void GatePassScript::Start() {
  if (!exitpass || !exitpass->GetComponent<engine::Animator>()) {
    engine::Log::Warning("GatePassScript on '{}' has no barrier with an animation controller",
                         gameObject().name());
  }
  Play(IdleState());
}

void GatePassScript::Play(const char* state) {
  if (!exitpass) return;
  if (auto* animator = exitpass->GetComponent<engine::Animator>()) animator->Play(state);
}

namespace {

// Drops colliders that no longer judge: hiding a collider reports no exit.
void Forget(std::vector<engine::Ref<engine::Collider>>& inside, const engine::Collider* also) {
  // Both callers pass the collider at hand: on an enter it is added back once, so it is never
  // listed twice, and on an exit it is the one leaving.
  std::erase_if(inside, [&](const engine::Ref<engine::Collider>& c) {
    return !c || c == also || !c->enabled() || !c->gameObject().activeInHierarchy();
  });
}

}  // namespace

void GatePassScript::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Car")) return;
  if (!autoOpen) {
    Play("Exit_Stoper_Animation");
    // The trigger's object goes with the first car, so this mode needs no list of colliders.
    engine::Destroy(&gameObject());
    return;
  }
  Forget(inside_, &other);
  inside_.emplace_back(&other);
  Play(OpenState());
}

void GatePassScript::OnTriggerExit(engine::Collider& other) {
  if (!autoOpen || !other.CompareTag("Car")) return;
  Forget(inside_, &other);
  // With three of the car's colliders inside, the first two exits leave the list filled and only
  // the third lowers the barrier.
  if (inside_.empty()) Play(IdleState());
}

void DisableOnTOuch::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Car")) return;
  // Only the drawing stops; the object and its trigger stay.
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->enabled(false);
}

}  // namespace game
