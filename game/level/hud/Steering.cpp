/*
 * Pointer events on the wheel's graphic change wheelAngle, and Update() brings it back to zero
 * when no finger holds it and draws it each frame. A press fixes the centre and the starting
 * angle, each drag adds the change since the previous event, and the release counts one last move.
 * Angles are in degrees, positive to the right.
 */
#include "game/level/hud/Steering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr float kDeadZone = 20.0f;
}  // namespace

engine::Graphic* Steering::Element() {
  if (!UI_Element) UI_Element = gameObject().GetComponent<engine::Graphic>();
  return UI_Element.get();
}

void Steering::UpdateCenter() {
  if (engine::Graphic* g = Element()) centerPoint = g->rectTransform().WorldCenter();
}

void Steering::Start() {
  UpdateCenter();
  engine::Graphic* g = Element();
  if (!g) return;
  engine::GameObject& go = g->gameObject();
  auto* trigger = go.GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = go.AddComponent<engine::EventTrigger>();
  // The listeners sit on the graphic's object, which may not be this one, so each tests this
  // reference before calling back.
  engine::Ref<Steering> self(this);
  trigger->AddListener(engine::EventTriggerType::PointerDown, [self](engine::PointerEventData& e) {
    if (self) self->PressEvent(e);
  });
  trigger->AddListener(engine::EventTriggerType::Drag, [self](engine::PointerEventData& e) {
    if (self) self->DragEvent(e);
  });
  trigger->AddListener(engine::EventTriggerType::PointerUp, [self](engine::PointerEventData& e) {
    if (self) self->ReleaseEvent(e);
  });
}

void Steering::OnEnable() { UpdateCenter(); }

// Dropping the hold here lets the wheel return to straight after the HUD comes back, even if no
// release event arrives.
void Steering::OnDisable() { wheelBeingHeld = false; }

float Steering::AngleTo(engine::Vec2 point) const {
  const engine::Vec2 v = point - centerPoint;
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  if (len <= 0.0f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  const float c = std::clamp(v.y / len, -1.0f, 1.0f);
  return std::acos(c) * engine::kRad2Deg;
}

void Steering::PressEvent(const engine::PointerEventData& e) {
  // The wheel may have moved since it was enabled (a new layout or screen size).
  UpdateCenter();
  wheelBeingHeld = true;
  wheelPrevAngle = AngleTo(e.position);
}

void Steering::DragEvent(const engine::PointerEventData& e) {
  const float a = AngleTo(e.position);
  const engine::Vec2 v = e.position - centerPoint;
  if (std::sqrt(v.x * v.x + v.y * v.y) > kDeadZone) {
    // AngleTo() has no side: it grows clockwise on the right of the centre and anticlockwise on
    // the left, hence the sign change. Going from 30 to 50 degrees adds 20 on the right and takes
    // off 20 on the left.
    wheelAngle += e.position.x > centerPoint.x ? a - wheelPrevAngle : -(a - wheelPrevAngle);
  }
  wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  // Stored inside the dead zone too, so that leaving it does not add the whole skipped sweep at
  // once.
  wheelPrevAngle = a;
}

void Steering::ReleaseEvent(const engine::PointerEventData& e) {
  DragEvent(e);
  wheelBeingHeld = false;
}

void Steering::Update() {
  if (!wheelBeingHeld && !engine::Mathf::Approximately(wheelAngle, 0.0f)) {
    const float step = wheelReleasedSpeed * engine::Time::deltaTime();
    // Stops exactly at zero instead of swinging past it: at 200 degrees a second and a 0.02 s
    // frame the step is 4, so an angle of 3 becomes 0.
    if (std::fabs(wheelAngle) <= step) {
      wheelAngle = 0.0f;
    } else {
      wheelAngle -= wheelAngle > 0.0f ? step : -step;
    }
  }
  if (engine::Graphic* g = Element()) {
    engine::Transform& t = g->transform();
    const engine::Vec3 e = t.localEulerAngles();
    t.localEulerAngles(engine::Vec3(e.x, e.y, -wheelAngle));
  }
  rotateBy = wheelAngle / 100.0f;
}

float Steering::GetAngle() {
  rotateBy = wheelAngle;
  return wheelAngle / maximumSteeringAngle;
}

}  // namespace game
