/*
 * Maps points between world space and the screen for a perspective camera, and finds the cameras
 * in use. Both directions rest on the half extents of the view at unit distance, which come from
 * the field of view and the aspect. World points pass through viewport space to become pixels;
 * screen points are scaled back by their depth, and rays are built from that result. Camera
 * lookups share one filter that leaves out disabled cameras and those waiting to be destroyed.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// The negated test also refuses NaN, for which each comparison is false.
void Camera::fieldOfView(float degrees) {
  // Outside (0, 180) the projection has no meaning; keep the last good value.
  if (!(degrees > 0.0f && degrees < 180.0f)) {
    Log::Warning("Camera '{}': field of view {} is outside (0, 180), kept {}", gameObject().name(),
                 degrees, fieldOfView_);
    return;
  }
  fieldOfView_ = degrees;
}

float Camera::aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  const int h = pixelHeight();
  // A screen without height gives a square view instead of a division by zero.
  return h > 0 ? static_cast<float>(pixelWidth()) / h : 1.0f;
}

void Camera::aspect(float value) {
  if (!(value > 0.0f)) {
    Log::Warning("Camera '{}': aspect {} is not positive, kept {}", gameObject().name(), value,
                 aspect());
    return;
  }
  aspect_ = value;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

// At 60 degrees and an aspect of 2, halfH is tan(30°), about 0.577, and the half width about
// 1.155.
Vec2 Camera::HalfExtentAtUnitDistance() const {
  const float halfH = std::tan(fieldOfView_ * 0.5f * kDeg2Rad);
  return {halfH * aspect(), halfH};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Transform& t = transform();
  const Vec3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  // A point in the camera's plane would divide by zero; it projects to infinity anyway.
  const float z = std::fabs(local.z) < kEpsilon ? (local.z < 0 ? -kEpsilon : kEpsilon) : local.z;
  const Vec2 half = HalfExtentAtUnitDistance();
  // Returns the unguarded local.z, so the sign still tells front from behind. Behind the camera
  // the negative z mirrors x and y.
  return {0.5f + 0.5f * local.x / (z * half.x), 0.5f + 0.5f * local.y / (z * half.y), local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 v = WorldToViewportPoint(world);
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  // At least one pixel each way, so an empty screen cannot divide by zero.
  const float w = std::max(1, pixelWidth()), h = std::max(1, pixelHeight());
  const Vec2 half = HalfExtentAtUnitDistance();
  // On a screen 800 wide, x = 600 becomes 0.5, half way from the centre to the right edge, then
  // grows with the distance screen.z.
  const Vec3 local{(screen.x / w * 2.0f - 1.0f) * half.x * screen.z,
                   (screen.y / h * 2.0f - 1.0f) * half.y * screen.z, screen.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
  const Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, near_});
  return Ray(nearPoint, nearPoint - transform().position());
}

namespace {
bool Usable(const Camera* c) {
  return c->isActiveAndEnabled() && !c->destroyPending() && !c->gameObject().destroyPending();
}
}  // namespace

Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (Usable(c) && c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (Usable(c)) out.push_back(c);
  }
  // The stable sort keeps cameras of equal depth in the order they were found.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return out;
}

}  // namespace engine
