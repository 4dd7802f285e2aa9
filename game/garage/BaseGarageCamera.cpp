// The garage camera: it eases to the preset of the shown body type.

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/garage/BaseGarage.h"
#include "game/level/camera/CarTypeData.h"
#include "game/level/characters/VehicleCharacterSettings.h"

namespace game {

namespace {

// The passenger anchors that frame the garage's camera: the shown car's, else any car's.
const VehicleCharacterSettings* FramingSettings(engine::GameObject* shown) {
  if (shown) {
    if (auto* s = shown->GetComponent<VehicleCharacterSettings>()) return s;
  }
  return VehicleCharacterSettings::instance.get();
}

}  // namespace

std::shared_ptr<CarTypeData> BaseGarage::LoadCarTypeData(const std::string& type) {
  // The type's name completes the asset path. A missing preset gives a fresh CarTypeData set up by
  // Init, so SetCamera3 can read the result without a null check.
  auto preset = engine::Resources::Load<CarTypeData>(CarTypeData::kFolder + type);
  if (preset) return preset;
  auto fallback = std::make_shared<CarTypeData>();
  fallback->Init();
  return fallback;
}

// Each call covers only a fraction of the remaining distance, so the camera arrives only if this
// is called frame after frame.
void BaseGarage::SetCamera3() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  // The preset is looked up once per body type.
  if (!carTypeData || presetType_ != curVehicleType) {
    carTypeData = LoadCarTypeData(ToString(curVehicleType));
    presetType_ = curVehicleType;
  }
  // The frame time is the easing fraction, and the clamp keeps a frame longer than one second from
  // overshooting. From a view of 60 towards 50, a frame of 0.02 s gives 60 + (50 - 60) * 0.02 =
  // 59.8.
  const float t = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
  // With AutoAdjustCam on, the position is left alone and newFOV keeps its present value, but the
  // field of view below still eases towards it.
  if (!AutoAdjustCam) {
    camTargetPos_ = carTypeData->_camTargetPositon;
    engine::Transform& ct = cam->transform();
    const engine::Vec3 old = ct.localPosition();
    ct.localPosition(old + (camTargetPos_ - old) * t);
    newFOV = carTypeData->_garageFOV;
  }
  const float fov = cam->fieldOfView();
  cam->fieldOfView(fov + (newFOV - fov) * t);
}

bool BaseGarage::HasCarForFraming() const {
  return FramingSettings(_currentVisibleCar.get()) != nullptr;
}

float BaseGarage::GetCurrentVehicleAspect() const {
  const VehicleCharacterSettings* s = FramingSettings(_currentVisibleCar.get());
  // Zero stands for no car at all; HasCarForFraming tells that case apart.
  return s ? s->VehicleAspect() : 0.0f;
}

engine::Bounds BaseGarage::GetCurrentCarBounds() const {
  const VehicleCharacterSettings* s = FramingSettings(_currentVisibleCar.get());
  return s ? s->vehicleBound : engine::Bounds{};
}

}  // namespace game
