#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// Drives the "Locomotion" animation controller of a walker from a speed and a turn: "Speed",
// "AngularSpeed" and "Direction" follow with the damping that suits the state being played, so
// a walker eases into a walk but stands still at once, and a planted turn keeps the direction it
// started with.
class Locomotion {
 public:
  explicit Locomotion(engine::Animator* animator);

  // `direction` in degrees, left negative.
  void Do(float speed, float direction);
  // As Do, with the direction held a little less firmly during turns.
  void Do2(float speed, float direction);

  engine::Animator* animator() const { return m_Animator.get(); }

  float m_SpeedDampTime = 0.1f;
  float m_AnguarSpeedDampTime = 0.25f;
  float m_DirectionResponseTime = 0.2f;

 private:
  void Drive(float speed, float direction, float directionHold);

  engine::Ref<engine::Animator> m_Animator;
  int m_SpeedId;
  int m_AgularSpeedId;
  int m_DirectionId;
};

}  // namespace game
