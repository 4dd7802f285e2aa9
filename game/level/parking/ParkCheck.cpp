/*
 * Turns trigger contacts of one corner into calls on the MainParker above it. All corners of a
 * spot share its `checks`, so whichever corner brings the count to its target starts the routine.
 * CheckVelo then polls until a corner empties.
 */
#include "game/level/parking/ParkCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/parking/MainParker.h"

namespace game {

namespace {
constexpr float kRestSpeed = 0.4f;
constexpr float kPollSeconds = 0.1f;
}  // namespace

void ParkCheck::Start() {
  count = 0;
  mp = gameObject().GetComponentInParent<MainParker>();
}

// Looks the spot up again when Start has not run yet or found none.
MainParker* ParkCheck::Parker() {
  if (!mp) mp = gameObject().GetComponentInParent<MainParker>();
  return mp.get();
}

void ParkCheck::OnTriggerEnter(engine::Collider& other) {
  MainParker* spot = Parker();
  if (!spot) return;
  if (other.CompareTag("Car")) {
    if (!r) r = other.attachedRigidbody();
    ++spot->checks;
    if (spot->checks == 4 && !spot->_checkpoint) {
      spot->fullParked();
      StartCoroutine(CheckVelo(r));
    } else if (spot->checks == 1 && spot->_checkpoint) {
      spot->fullParked();
    }
  } else if (other.CompareTag("Obstacles") && checkForAi) {
    // `count` is shared by all corners, so later traffic schedules nothing. The Ref is tested
    // after the delay because the spot may be gone by then.
    if (++count == 1) {
      engine::Ref<MainParker> target = spot;
      Invoke("AIwin", kTrafficLossDelay, [target] {
        if (target) target->AIwin();
      });
    }
  }
}

void ParkCheck::OnTriggerExit(engine::Collider& other) {
  MainParker* spot = Parker();
  // The floor at 0 absorbs exits whose entry was counted before `checks` restarted.
  if (spot && other.CompareTag("Car") && spot->checks > 0) --spot->checks;
}

void ParkCheck::OnTriggerStay(engine::Collider& other) {
  MainParker* spot = Parker();
  if (spot && other.CompareTag("Car") && !spot->_checkpoint) spot->SingleColliderPark();
}

engine::Routine ParkCheck::CheckVelo(engine::Ref<engine::Rigidbody> body) {
  while (mp && mp->checks == 4) {
    if (body && body->speed() < kRestSpeed) mp->noVelo = true;
    co_await engine::Wait(kPollSeconds);
  }
}

}  // namespace game
