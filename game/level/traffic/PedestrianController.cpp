/*
 * Walks a pedestrian and judges the player's car running into it. The traffic agent's callback
 * stores speed and direction, and Update hands them to the locomotion. Collisions and triggers
 * with the car both freeze the body through Hold, and Release undoes that once no car collider
 * touches any more. carContacts_ and lastContactEnd_ are shared by the collision handlers and
 * decide whether a touch opens a new impact, which alone reaches JudgeHit.
 */
#include "game/level/traffic/PedestrianController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/PathFollower.h"
#include "engine/traffic/TrafficAgent.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/rules/RoadRule.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {
constexpr float kFreeMass = 1.0f;
constexpr float kDirectionDegrees = 45.0f;
constexpr int kNotificationSeconds = 5;
// A car thrown back by the held pedestrian settles into it again: a touch this soon after the
// last one ended is still the same impact.
constexpr float kImpactSettleSeconds = 1.0f;

// Counts a collider that was destroyed, disabled or hidden as no longer touching. Contacts are
// filtered with this before each decision, so one that ended without an exit event cannot keep an
// impact open.
bool Touching(const engine::Ref<engine::Collider>& ref) {
  const engine::Collider* c = ref.get();
  return c && !c->destroyPending() && c->isActiveAndEnabled() &&
         c->gameObject().activeInHierarchy();
}
}  // namespace

void PedestrianController::Start() {
  body = GetComponent<engine::Rigidbody>();
  anim = GetComponent<engine::Animator>();
  if (!anim) {
    engine::Log::Warning("PedestrianController on '{}' has no animator; it walks unanimated",
                         gameObject().name());
  }
  locomotion = std::make_unique<Locomotion>(anim.get());
  if (auto* agent = GetComponent<engine::TrafficAgent>()) {
    // The callbacks hold a Ref and test it, so an agent that outlives this component gets no walk
    // and a speed of 0.
    const engine::Ref<PedestrianController> self(this);
    agent->onUpdate = [self](float steering, float brake, float throttle, bool upsideDown) {
      if (self) self->OnAIUpdate(steering, brake, throttle, upsideDown);
    };
    agent->speedCallback = [self] { return self ? self->UpdateSpeed() : 0.0f; };
  } else {
    engine::Log::Warning("PedestrianController on '{}' has no traffic agent to walk it",
                         gameObject().name());
  }
  if (engine::Transform* parent = transform().parent()) {
    parentRigid = parent->gameObject().GetComponent<engine::Rigidbody>();
    parentMove = parent->gameObject().GetComponent<engine::PathFollower>();
  }
  lastPosition = transform().position();
}

void PedestrianController::OnAIUpdate(float steering, float brake, float throttle,
                                      bool /*isUpSideDown*/) {
  // Throttle 0.8 with brake 0.3 walks at 0.5; a brake stronger than the throttle gives 0, never a
  // backward walk.
  speed = engine::Mathf::Clamp01(throttle - brake);
  direction = steering;
}

float PedestrianController::UpdateSpeed() const { return body ? body->velocity().z : 0.0f; }

void PedestrianController::Update() {
  if (!anim) return;
  if (body) {
    constexpr int kUpright = engine::RigidbodyConstraints::FreezeRotation;
    if ((body->constraints() & kUpright) != kUpright) {
      // Adding the bits with OR keeps the position freeze that Hold may have set, while Release,
      // which clears them all, still leaves the walker upright from the next Update on.
      body->constraints(body->constraints() | kUpright);
    }
  }
  // Steering is scaled to degrees here: 0.5 becomes 22.5.
  if (locomotion) locomotion->Do(speed, direction * kDirectionDegrees);
  lastPosition = transform().position();
}

void PedestrianController::OnDisable() {
  // Hiding reports no exits; a pedestrian shown again starts without an impact.
  carContacts_.clear();
}

// Repeated calls set the same values, so OnTriggerStay may call this again and again. The large
// mass comes on top of the full freeze.
void PedestrianController::Hold() {
  if (!body) return;
  body->constraints(engine::RigidbodyConstraints::FreezeAll);
  body->mass(kHeldMass);
}

void PedestrianController::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(road_rule::kCarTag)) return;
  Hold();
  // Each collider of the car reports its own contact; the impact is one.
  std::erase_if(carContacts_, [](const engine::Ref<engine::Collider>& c) { return !Touching(c); });
  // Must be worked out before the collider is added below, or the list would never be empty. If
  // the last contact ended at 10.0 s, a touch at 10.6 s belongs to the old impact and one at 11.0
  // s is new. The far negative start value lets a first hit count.
  const bool newImpact =
      carContacts_.empty() && engine::Time::time() - lastContactEnd_ >= kImpactSettleSeconds;
  if (std::find(carContacts_.begin(), carContacts_.end(), collision.collider.get()) ==
      carContacts_.end()) {
    carContacts_.push_back(collision.collider);
  }
  if (newImpact) JudgeHit();
}

void PedestrianController::JudgeHit() {
  GameManager* gm = GameManager::gameManager.get();
  if (!gm) return;
  gm->ignoredRule = true;
  // Invincibility and free drive spare only the life; the broken rule, the notification and the
  // instant loss below still apply.
  if (!CarDynamicData::IsInvincible() && !road_rule::InFreeDrive()) {
    if (road_rule::TakeLife(*gm, ReasonGameLose::Damage)) GameConstants::signaldemage += 1;
  }
  gm->notificationTime = kNotificationSeconds;
  if (instantGameOver) road_rule::InstantLoss(*gm, ReasonGameLose::PedestrianHit);
  road_rule::RefreshLives(*gm, VornGameConstants::reasonForLosing);
}

void PedestrianController::OnCollisionExit(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  // An exit whose object is already gone passes this test, so the stale contacts are still
  // cleared.
  if (other && !other->CompareTag(road_rule::kCarTag)) return;
  // With no recorded contact there is no impact to end, and lastContactEnd_ keeps its time.
  if (carContacts_.empty()) return;
  std::erase_if(carContacts_, [&](const engine::Ref<engine::Collider>& c) {
    return !Touching(c) || c == collision.collider.get();
  });
  if (!carContacts_.empty()) return;
  lastContactEnd_ = engine::Time::time();
  Release();
}

void PedestrianController::Release() {
  if (body) {
    body->constraints(engine::RigidbodyConstraints::None);
    body->mass(kFreeMass);
  }
  // Sets the parent's path follower going again after OnTriggerStay stopped it.
  if (parentMove) parentMove->enabled(true);
}

void PedestrianController::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag(road_rule::kCarTag)) return;
  Hold();
  // The parent carries the pedestrian along its path, so freezing the body alone would not be
  // enough to stop it.
  if (parentMove) parentMove->enabled(false);
}

void PedestrianController::OnTriggerExit(engine::Collider& other) {
  // A car that came near without touching lets it walk on once it has gone.
  if (!other.CompareTag(road_rule::kCarTag)) return;
  // While a collider still touches, the release is left to OnCollisionExit.
  std::erase_if(carContacts_, [](const engine::Ref<engine::Collider>& c) { return !Touching(c); });
  if (carContacts_.empty()) Release();
}

}  // namespace game
