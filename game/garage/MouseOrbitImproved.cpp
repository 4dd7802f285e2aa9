/*
 * Turns mouse or first-touch drags into yaw and pitch, which either spin a platform or orbit this
 * transform round a target. Update gathers the input and Step does one frame's work from its
 * arguments. The speed is kept in `delta` between frames, so the motion goes on after release and
 * fades. Nothing turns until a first press has set canRotate.
 */
#include "game/garage/MouseOrbitImproved.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/characters/VehicleCharacterSettings.h"

namespace game {

namespace {

engine::Vec3 MoveToward(const engine::Vec3& from, const engine::Vec3& to, float f) {
  return from + (to - from) * f;
}

}  // namespace

void MouseOrbitImproved::Start() {
  // Starting at the full distance means Step's glide has no gap to close at first.
  negDistance = {0.0f, 0.0f, -distance};
  if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody>();
  // Without the freeze, physics could turn the body against the rotation set in Step.
  if (rigidbody)
    rigidbody->constraints(rigidbody->constraints() | engine::RigidbodyConstraints::FreezeRotation);
  originalPos = transform().localPosition();
  originalRot = transform().localEulerAngles();
}

void MouseOrbitImproved::ResetPos() {
  transform().localPosition(originalPos);
  transform().localEulerAngles(originalRot);
  // Start must run after the pose is restored, because it records the current pose as the original
  // one. The angles and `delta` are not reset here.
  Start();
}

float MouseOrbitImproved::ClampAngle(float angle, float min, float max) {
  // Corrects by one turn at most: -370 becomes -10, while -800 becomes -440 and is then raised to
  // the minimum.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

void MouseOrbitImproved::Update() {
  const bool touching = engine::Input::touchCount() > 0;
  engine::Vec2 pointer = engine::Input::mousePosition();
  bool pressed = engine::Input::GetMouseButtonDown(0);
  bool held = engine::Input::GetMouseButton(0);
  bool released = engine::Input::GetMouseButtonUp(0);
  if (touching) {
    const engine::Touch& touch = engine::Input::GetTouch(0);
    pointer = touch.position;
    pressed = pressed || touch.phase == engine::TouchPhase::Began;
    // A touch still counts as held in the frame it ends, which is why Step tests `released` as
    // well.
    held = true;
    released = released || touch.phase == engine::TouchPhase::Ended;
  }
  Step(pressed, held, released, pointer, static_cast<float>(engine::Screen::height()),
       engine::Time::deltaTime());
}

void MouseOrbitImproved::Step(bool pressed, bool held, bool released, engine::Vec2 pointer,
                              float screenHeight, float dt) {
  if (!VehicleCharacterSettings::instance) return;
  if (center && rotationCenter) {
    center->rotation(engine::Quaternion::Euler(0.0f, rotationCenter->eulerAngles().y, 0.0f));
  }
  if (!canRotate) {
    if (!pressed) return;
    canRotate = true;
  }
  // Without this, a new drag would begin with a jump from the point where the last one stopped.
  if (pressed) lastPos = pointer;
  // The bottom fifth of the screen holds the buttons; a drag there does not turn the table.
  const float floorLine = static_cast<float>(static_cast<int>(screenHeight) / 5);
  if (held && pointer.y > floorLine) {
    delta = 2.0f * (pointer - lastPos);
    lastPos = pointer;
  }
  // Only the horizontal speed is bounded. With the factor 6 below, 30 allows at most 180 degrees a
  // second.
  delta.x = std::clamp(delta.x, -30.0f, 30.0f);
  if (!held || released) {
    // At dt 0.02 the factor is 0.002, so each frame takes off 0.2 percent of the speed.
    const float f = std::clamp(0.1f * dt, 0.0f, 1.0f);
    delta = delta + (engine::Vec2(0.0f) - delta) * f;
  }
  x += delta.x * dt * 6.0f;
  y += delta.y * dt * -3.0f;
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  rotation = engine::Quaternion::Euler(y, x, 0.0f);
  const float f2 = std::clamp(2.0f * dt, 0.0f, 1.0f);
  negDistance = MoveToward(negDistance, {0.0f, 0.0f, -distance}, f2);
  position = rotation * negDistance + (target ? target->position() : engine::Vec3(0.0f));
  if (rotatePlatform) {
    if (!platform) return;
    platform->rotation(rotation);
    // The full rotation is set first so that its yaw can be read back; the platform then keeps
    // just that yaw, with its sign turned, and no pitch or roll.
    const engine::Vec3 e = platform->eulerAngles();
    platform->eulerAngles({0.0f, -e.y, 0.0f});
  } else {
    transform().rotation(rotation);
    transform().position(position);
  }
}

}  // namespace game
