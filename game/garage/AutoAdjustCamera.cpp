/*
 * Backs the camera off until a body 8.8 units long fits the view, using the garage's margin,
 * height offset and field of view when a garage exists and fallback values otherwise. Start
 * records the rig rotation that later tilts are added to, so it has to run before the first
 * framing step. The camera moves along its local z axis, while the parent rig carries height and
 * pitch.
 */
#include "game/garage/AutoAdjustCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/garage/BaseGarage.h"

namespace game {

void AutoAdjustCamera::Awake() {
  cam = GetComponent<engine::Camera>();
  instance = this;
}

void AutoAdjustCamera::Start() {
  if (engine::Transform* rig = transform().parent()) InitialCamRot = rig->eulerAngles();
  const int h = engine::Screen::height();
  CamAspect = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 1.0f;
  if (CamAspect > 1.4f) distanceMultiplier = 1.0f;
}

void AutoAdjustCamera::Update() { Frame(engine::Time::deltaTime()); }

bool AutoAdjustCamera::Frame(float dt) {
  BaseGarage* garage = BaseGarage::_inst.get();
  // With a garage there must be a car to measure and cars to show.
  if (garage && (!garage->HasCarForFraming() || garage->LocalGarageOrder.empty())) return false;
  const int h = engine::Screen::height();
  if (h > 0) CamAspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(h);

  const float useMargin = garage ? garage->GarageCamMargin : margin;
  const float useHeight = garage ? garage->HeightOffset : heightFactor;
  const float fov = garage ? garage->newFOV : (cam ? cam->fieldOfView() : 60.0f);
  const float aspect =
      garage ? std::clamp(garage->GetCurrentVehicleAspect(), minAspect, maxAspect) : 3.3f;
  const engine::Bounds bounds = garage ? garage->GetCurrentCarBounds()
                                       : engine::Bounds({0.0f, 2.2f, -0.3f}, {1.1f, 1.0f, 4.5f});
  const float halfTan = std::tan(fov * 0.5f * engine::kDeg2Rad);
  // Both values are divisors below, and leaving here keeps the transforms untouched.
  if (aspect <= 0.0f || halfTan <= 0.0f) return false;

  // With margin 1 and aspect 2.5 the height is 3.52; at a 60 degree view and multiplier 1 the
  // distance is 1.76 / 0.577, about 3.05.
  height = useMargin * _targetVehicleLength / aspect;
  distance = height * 0.5f * distanceMultiplier / halfTan;
  engine::Transform* rig = transform().parent();
  if (garage) {
    // Clamped so that a long frame lands on the target without overshooting; a 0.02 second frame
    // covers 2% of the gap.
    const float f = std::clamp(dt, 0.0f, 1.0f);
    const engine::Vec3 old = transform().localPosition();
    const engine::Vec3 to(0.0f, 0.0f, -distance);
    transform().localPosition(old + (to - old) * f);
    if (rig) {
      engine::Vec3 p = rig->position();
      p.y += ((bounds.extents.y - useHeight) - p.y) * f;
      rig->position(p);
    }
  } else {
    transform().localPosition({0.0f, 0.0f, -distance});
    if (rig) {
      engine::Vec3 p = rig->position();
      p.y = bounds.extents.y + useHeight * -8.8f;
      rig->position(p);
    }
  }
  if (distance <= 0.0f) return true;
  const float pitch = height / distance * rotationFactor * engine::kRad2Deg;
  if (pitch > 0.0f && rig) {
    // Built from the recorded rotation, so the tilt does not pile up from frame to frame.
    rig->eulerAngles({pitch + InitialCamRot.x, InitialCamRot.y, InitialCamRot.z});
  }
  return true;
}

}  // namespace game
