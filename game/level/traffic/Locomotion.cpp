/*
 * Writes the three inputs of an animation controller from a walking speed and a turn. Both public
 * calls end in Drive, which reads the state playing on layer 0 and picks a damped or an immediate
 * write for each input. They differ only in how stiffly a turn holds its direction.
 */
#include "game/level/traffic/Locomotion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace game {

namespace {
constexpr float kDirectionHold = 1000000.0f;
constexpr float kDirectionHold2 = 10000.0f;
}  // namespace

Locomotion::Locomotion(engine::Animator* animator)
    : m_Animator(animator),
      m_SpeedId(engine::Animator::StringToHash("Speed")),
      m_AgularSpeedId(engine::Animator::StringToHash("AngularSpeed")),
      m_DirectionId(engine::Animator::StringToHash("Direction")) {}

void Locomotion::Do(float speed, float direction) { Drive(speed, direction, kDirectionHold); }

void Locomotion::Do2(float speed, float direction) { Drive(speed, direction, kDirectionHold2); }

void Locomotion::Drive(float speed, float direction, float directionHold) {
  engine::Animator* anim = m_Animator.get();
  if (!anim) return;
  const engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
  const bool inTransition = anim->IsInTransition(0);
  const bool inIdle = state.IsName("Locomotion.Idle");
  const bool inTurn = state.IsName("Locomotion.TurnOnSpot") ||
                      state.IsName("Locomotion.PlantNTurnLeft") ||
                      state.IsName("Locomotion.PlantNTurnRight");
  const bool inWalkRun = state.IsName("Locomotion.WalkRun");
  const float dt = engine::Time::deltaTime();

  // Standing still shows at once; starting to walk eases in.
  if (inIdle) {
    anim->SetFloat(m_SpeedId, speed);
  } else {
    anim->SetFloat(m_SpeedId, speed, m_SpeedDampTime, dt);
  }

  // The turn is spread over the response time, so 45 degrees at 0.2 s gives 225 degrees per
  // second. The response time is a public field and must stay above zero.
  const float angularSpeed = direction / m_DirectionResponseTime;
  if (inWalkRun || inTransition) {
    anim->SetFloat(m_AgularSpeedId, angularSpeed, m_AnguarSpeedDampTime, dt);
  } else {
    anim->SetFloat(m_AgularSpeedId, angularSpeed);
  }

  // A turn that has begun finishes the way it began.
  if (inTransition || inTurn) {
    // A damping time this long, set against one frame, leaves the parameter practically where it
    // was.
    anim->SetFloat(m_DirectionId, direction, directionHold, dt);
  } else {
    anim->SetFloat(m_DirectionId, direction);
  }
}

}  // namespace game
