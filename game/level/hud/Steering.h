#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Graphic;
struct PointerEventData;
}  // namespace engine

namespace game {

// The on-screen steering wheel. A finger on the wheel turns it by the angle it sweeps round
// the wheel's centre (clockwise is right), ignoring moves within 20 points of the centre; the
// wheel turns at most `maximumSteeringAngle` either way and, let go, returns to straight at
// `wheelReleasedSpeed`. The level reads GetAngle() (-1 to 1) every frame.
class Steering : public engine::Behaviour {
 public:
  // The wheel's graphic; the one on this object when unset.
  engine::Ref<engine::Graphic> UI_Element;
  engine::Vec2 centerPoint{0.0f};
  float maximumSteeringAngle = 200.0f;
  float wheelReleasedSpeed = 200.0f;
  float wheelAngle = 0.0f;
  float wheelPrevAngle = 0.0f;
  bool wheelBeingHeld = false;
  float rotateBy = 0.0f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // wheelAngle / maximumSteeringAngle, also kept in `rotateBy`.
  float GetAngle();
  float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }

  void PressEvent(const engine::PointerEventData& e);
  void DragEvent(const engine::PointerEventData& e);
  void ReleaseEvent(const engine::PointerEventData& e);

 private:
  engine::Graphic* Element();
  void UpdateCenter();
  // Degrees (0 to 180) between up and the way from the centre to `point`.
  float AngleTo(engine::Vec2 point) const;
};

}  // namespace game
