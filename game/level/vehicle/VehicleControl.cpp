/*
 * Builds the car's wheels, lights and engine figures when the object wakes, then turns commands
 * from outside into stored state. Awake creates a collider for each wheel model and tunes them,
 * Start fills in what depends on the settings, and a delayed UpdateLights decides on the head
 * lights. The pedal, gear and stop calls move nothing themselves: they leave `accelFwd`,
 * `accelBack`, `brake`, `currentGear` and `active` for the physics step. Missing models, lamps or
 * a missing rigid body are skipped throughout, so a partly filled template still works.
 */
#include "game/level/vehicle/VehicleControl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "game/state/ClampedSum.h"
#include "game/state/Profile.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {
// Gear changes are refused for this long after the previous one.
constexpr float kShiftHold = 0.3f;
}  // namespace

void VehicleControl::Awake() {
  // Linux builds are devices: the HUD pedals and the level controller drive the car.
  controMode = ControlMode::touch;
  // Every car drives on the same engine figures, whatever its template says.
  carSetting.carPower = 150.0f;
  carSetting.shiftPower = 500.0f;
  carSetting.shiftDownRPM = 500.0f;
  carSetting.shiftUpRPM = 1000.0f;

  // The delay puts this after Start, which switches the head lights off; run earlier, a night
  // scene's lights would go dark again.
  Invoke("UpdateLights", 0.2f, [this] { UpdateLights(); });

  myRigidbody = GetComponent<engine::Rigidbody>();
  // The order is fixed by `wheels`: right before left, front before rear. Rear wheels get a
  // steering limit of 0, so they stay straight.
  const ConnectWheel& cw = carWheels.wheels;
  wheels[0] = SetWheelComponent(cw.frontRight, carSetting.maxSteerAngle, cw.frontWheelDrive);
  wheels[1] = SetWheelComponent(cw.frontLeft, carSetting.maxSteerAngle, cw.frontWheelDrive);
  wheels[2] = SetWheelComponent(cw.backRight, 0.0f, cw.backWheelDrive);
  wheels[3] = SetWheelComponent(cw.backLeft, 0.0f, cw.backWheelDrive);

  if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->localEulerAngles();
  // Has to follow the wheel set-up above, since it skips wheels without a collider.
  ConfigureColliders();

  // The car plays no engine sound; the source only carries the pitch.
  audioSource = GetComponent<engine::AudioSource>();
  if (audioSource) audioSource->enabled(false);
}

WheelComponent VehicleControl::SetWheelComponent(const engine::Ref<engine::Transform>& model,
                                                 float maxSteer, bool drive) {
  WheelComponent w;
  w.maxSteer = maxSteer;
  w.drive = drive;
  // Without a model the wheel keeps a null collider, which ConfigureColliders tests for.
  if (!model) return w;
  engine::GameObject* go = engine::GameObject::Create(model->gameObject().name(), &transform());
  // The collider sits where the model is but takes the car's rotation, so the model's own
  // orientation cannot tilt its axes.
  go->transform().SetPositionAndRotation(model->position(), transform().rotation());
  w.wheel = model;
  w.collider = go->AddComponent<engine::WheelCollider>();
  // Local to the car, so the resting position holds wherever the car drives.
  w.startPos = go->transform().localPosition();
  w.pos_y = w.startPos.y;
  return w;
}

void VehicleControl::ConfigureColliders() {
  for (WheelComponent& w : wheels) {
    if (!w.collider) continue;
    engine::WheelCollider& c = *w.collider;
    c.suspensionDistance(carWheels.setting.Distance);
    // Springs and friction curves are read, changed and written back whole, so the fields not
    // named here keep the collider's own values.
    engine::JointSpring spring = c.suspensionSpring();
    spring.spring = carSetting.springs;
    spring.damper = carSetting.dampers;
    c.suspensionSpring(spring);
    c.radius(carWheels.setting.Radius);
    c.mass(carWheels.setting.Weight);

    engine::WheelFrictionCurve fwd = c.forwardFriction();
    fwd.asymptoteValue = 5000.0f;
    fwd.extremumSlip = 2.0f;
    fwd.asymptoteSlip = 20.0f;
    fwd.stiffness = carSetting.stiffness;
    c.forwardFriction(fwd);
    engine::WheelFrictionCurve side = c.sidewaysFriction();
    side.asymptoteValue = 7500.0f;
    side.asymptoteSlip = 2.0f;
    side.stiffness = carSetting.stiffness;
    c.sidewaysFriction(side);
  }
}

// Runs on each enabling, so the car comes back with its indicators dark.
void VehicleControl::OnEnable() {
  SetLights(rightBlinker, false);
  SetLights(leftBlinker, false);
}

void VehicleControl::Start() {
  // Kept because `maxSteerAngle` is rewritten from the speed while driving, which would lose the
  // template's angle.
  originalSteerAngle = carSetting.maxSteerAngle;
  UpdateManualDrive();
  carSetting.stiffness = 3.0f;
  SetLights(headLights, false);
}

namespace {
std::vector<std::string>& NightSceneNames() {
  // Built on the first call, so a catalogue may add names even during static initialisation.
  // Additions last for the whole run.
  static std::vector<std::string> names = {"citynight", "citynightrain", "citysnownight",
                                           "roadsignsnight"};
  return names;
}
}  // namespace

// Exact, case-sensitive match: "citynight" counts, "CityNight" does not.
bool VehicleControl::IsNightSceneName(const std::string& name) {
  const auto& names = NightSceneNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

void VehicleControl::AddNightSceneName(const std::string& name) {
  if (!IsNightSceneName(name)) NightSceneNames().push_back(name);
}

bool VehicleControl::NightSceneLoaded() {
  // Several scenes can be loaded together; one night scene among them is enough.
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    engine::Scene* s = engine::SceneManager::GetSceneAt(i);
    if (s && IsNightSceneName(s->name())) return true;
  }
  return false;
}

void VehicleControl::UpdateLights() {
  engine::RenderSettings::flareFadeSpeed(200.0f);
  isnightScene = NightSceneLoaded();
  // Cleared first so that a repeated call does not double the list. A missing lamp adds a null
  // entry, keeping index i in step with `brakeLightsObj`.
  brakeLightRenderers.clear();
  for (const auto& light : brakeLightsObj) {
    brakeLightRenderers.push_back(light ? light->GetComponent<engine::Renderer>() : nullptr);
  }
  SetLights(headLights, isnightScene);
}

void VehicleControl::SetLights(const std::vector<engine::Ref<engine::GameObject>>& lights,
                               bool on) {
  for (const auto& light : lights) {
    if (light) light->SetActive(on);
  }
}

void VehicleControl::CarAccelForward(float v) {
  brake = false;
  accelFwd = v;
  // Manual reverse gets half the throttle: a pedal value of 0.8 is stored as 0.4.
  if (VornGameConstants::IsManualTransmission() && reverseGearActive) accelFwd = v * 0.5f;
}

void VehicleControl::CarAccelBack(float v) {
  // Returns before `accelBack` is touched, so the pedal gives no backward drive here. Pressing the
  // accelerator clears `brake` again through CarAccelForward.
  if (manualGearDrive && reverseGearActive) {
    // In the manual reverse gear the brake pedal is the hand brake.
    brake = true;
    SetLights(brakeLightsObj, true);
    return;
  }
  accelBack = v;
}

// CarAccelBack uses this stored copy while CarAccelForward asks for the setting on each call, so
// call this again after the transmission setting changes.
void VehicleControl::UpdateManualDrive() {
  manualGearDrive = VornGameConstants::IsManualTransmission();
}

void VehicleControl::HeadlightsOn(bool on) {
  for (const auto& light : headLights) {
    if (!light) continue;
    // Attached before being lit, so the lamp travels with the car. Switching off leaves the parent
    // alone.
    if (on) light->transform().SetParent(&transform(), true);
    light->SetActive(on);
  }
}

// Switching on puts out the left lamp of the same index; switching off leaves the left side as it
// is.
void VehicleControl::StartRightBlinker(bool on) {
  for (size_t i = 0; i < rightBlinker.size(); ++i) {
    if (rightBlinker[i]) rightBlinker[i]->SetActive(on);
    if (on && i < leftBlinker.size() && leftBlinker[i]) leftBlinker[i]->SetActive(false);
  }
  isRightBlinkerOn = on;
}

void VehicleControl::StartLeftBlinker(bool on) {
  // A car without left lamps ignores the call, and its right lamps stay as they were.
  if (leftBlinker.empty()) return;
  // Both sides walk the right array; a shorter left array is simply not reached past its end.
  for (size_t i = 0; i < rightBlinker.size(); ++i) {
    if (i < leftBlinker.size() && leftBlinker[i]) leftBlinker[i]->SetActive(on);
    if (on && rightBlinker[i]) rightBlinker[i]->SetActive(false);
  }
  isLeftBlinkerOn = on;
}

void VehicleControl::StopVehicle() {
  // Set before the body check, so a car without a rigid body stops taking input too.
  active = false;
  if (!myRigidbody) return;
  // Clearing both speeds means StartVehicle later releases the car from rest, not with its old
  // momentum.
  myRigidbody->velocity(engine::Vector3::zero);
  myRigidbody->angularVelocity(engine::Vector3::zero);
  myRigidbody->isKinematic(true);
}

void VehicleControl::StartVehicle() {
  active = true;
  if (myRigidbody) myRigidbody->isKinematic(false);
}

void VehicleControl::MoveVehicleToPosition(const engine::Vec3& p) {
  if (myRigidbody) myRigidbody->MovePosition(p);
}

void VehicleControl::UpdateDistance() {
  // The fraction is dropped: 812.9 adds 812. `distanceTravelled` is not reset here, so a second
  // call would add the same metres again.
  const int whole = static_cast<int>(distanceTravelled);
  Profile::DistanceTravelled(ClampedSum({Profile::DistanceTravelled(), whole}));
}

void VehicleControl::ShiftUp() {
  const float now = engine::Time::timeSinceLevelLoad();
  // `shiftDelay` starts at 4, so no change is accepted in the first four seconds of a level. A
  // change at 10.0 s blocks the next until 10.3 s. The size is cast to a signed value before
  // subtracting, so an empty gear list gives -1 and refuses the shift instead of wrapping round.
  if (now >= shiftDelay && currentGear < static_cast<int>(carSetting.gears.size()) - 1) {
    currentGear += 1;
    shiftDelay = now + kShiftHold;
  }
  if (currentGear != 0) SetLights(reverseLights, false);
}

void VehicleControl::ShiftDown() {
  const float now = engine::Time::timeSinceLevelLoad();
  if (now >= shiftDelay && currentGear >= 1) {
    currentGear -= 1;
    shiftDelay = now + kShiftHold;
  }
  // Gear 0 is reverse, so stepping down from 1 lights the lamps. The test looks at the current
  // gear, so it also runs after a refused change.
  if (currentGear == 0) SetLights(reverseLights, true);
}

}  // namespace game
