// The physics step of VehicleControl: input, gearbox, weight transfer, lights, then the four
// wheels and the engine, in that order every fixed step.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/VornGameConstants.h"

namespace game {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;
using engine::Mathf::MoveTowards;

namespace {
// Below this the tyre stiffness `stiffness / (slip + slip2)` would run away (slip starts at 0).
constexpr float kMinSlip = 0.01f;
}  // namespace

// The order carries data: speed feeds the steering limit and gearbox, the gearbox must see the
// throttle before ShiftWeight may flip its sign, and DriveWheels sets the curTorque used for the
// final torque.
void VehicleControl::FixedUpdate() {
  if (!active) return;
  ReadSpeed();
  // shiftCentre still holds the values of the previous step here, so the weight transfer trails
  // the input by one step.
  if (myRigidbody) myRigidbody->centerOfMass(carSetting.shiftCentre + carSetting.COMOffset);
  ReadInput();
  if (!AnyAxleDriven()) accel = 0.0f;
  if (carSetting.carSteer) {
    engine::Vec3 e = steerCurAngle;
    // A steering value of 0.5 turns the steering wheel 60 degrees from its rest pose.
    e.z += steer * -120.0f;
    carSetting.carSteer->localEulerAngles(e);
  }
  RunGearbox();
  ShiftWeight();
  UpdateBrakeLights();
  // A decaying sum that settles at 5500 times the throttle: full throttle tends to 5500, half to
  // 2750. ApplyTorqueAndSteer uses it as the wheel speed to reach, and braking in DriveWheels
  // resets it to zero.
  wantedRPM = 0.9f * wantedRPM + 550.0f * accel;

  float rpmSum = 0.0f;
  int motorised = 0;
  DriveWheels(rpmSum, motorised);

  const auto& gears = carSetting.gears;
  const float ratio = gears.empty() ? 0.0f : gears[Clamp(currentGear, 0, int(gears.size()) - 1)];
  // Turns the sum into an average over the driven wheels; with none or one there is nothing to
  // divide.
  if (motorised > 1) rpmSum /= static_cast<float>(motorised);
  // Each step closes a twentieth of the gap to wheel RPM times gear ratio, so engine speed lags
  // the wheels. Above 5500 it falls back to 5200, which makes it bounce at the top.
  motorRPM = 0.95f * motorRPM + 0.05f * std::fabs(rpmSum * ratio);
  if (motorRPM > 5500.0f) motorRPM = 5200.0f;
  float efficiency = 0.0f;
  if (!efficiencyTable.empty() && efficiencyTableStep > 0.0f) {
    const int last = static_cast<int>(efficiencyTable.size()) - 1;
    // With the default table and step, 1900 RPM gives 1900 / 250 = 7.6, so entry 7 and full
    // efficiency. The clamp matters at exactly 5500, where the index would be 22 and the last
    // entry is 21.
    efficiency = efficiencyTable[Clamp(int(motorRPM / efficiencyTableStep), 0, last)];
  }
  ApplyTorqueAndSteer(ratio * curTorque * efficiency);
  UpdateSecondaryWheels();
  UpdateEngineSound();
}

void VehicleControl::ReadSpeed() {
  speed = myRigidbody ? engine::Vector3::Magnitude(myRigidbody->velocity()) * 2.7f : 0.0f;

  // The steering limit falls with speed: 1700 / speed, between 20 and the starting limit.
  float limit = speed > 0.0f ? 1700.0f / speed : originalSteerAngle;
  // With a starting limit of 25 it stays at 25 up to speed 68, falls to 20 at speed 85, and is
  // held there beyond.
  if (limit < 20.0f) {
    limit = 20.0f;
  } else if (limit > originalSteerAngle) {
    limit = originalSteerAngle;
  }
  carSetting.maxSteerAngle = limit;

  // Nothing is added on the load's first step: dividing by a zero level time gives infinity.
  const float sinceLoad = engine::Time::timeSinceLevelLoad();
  if (sinceLoad > 0.0f) distanceTravelled += speed * 0.001f * 0.5f / sinceLoad;

  if (!GameManager::gameManager) SetLights(reverseLights, false);

  // A sudden stop (a crash) loosens the tyres for a while.
  if (speed < lastSpeed - 10.0f && slip < 10.0f) slip = lastSpeed / 15.0f;
  // Updated after the crash test, so that test compares neighbouring steps: a fall from 90 to 70
  // within one step sets slip to 90 / 15 = 6. The starting value of -10 keeps the first step from
  // counting as a crash.
  lastSpeed = speed;
  slip2 = MoveTowards(slip2, 0.0f, 0.1f);
}

bool VehicleControl::AnyAxleDriven() const {
  return carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
}

bool VehicleControl::TurningDragHolds() const {
  const float dragfactor =
      CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->dragfactor : 0.45f;
  // With the fallback factor 0.45 and a maxSpeed of 100, the drag sets in above speed 22.5, and
  // only past a fifth of full steering.
  return std::fabs(steer) > 0.2f && speed > dragfactor * static_cast<float>(maxSpeed) * 0.5f;
}

void VehicleControl::ReadInput() {
  const bool abs = VornGameConstants::ABSOn();
  if (abs) {
    turnmultiplier = 0.5f;
    if (controMode == ControlMode::touch) {
      // At most 0.07 a step, so going from straight to full lock takes 15 steps however fast the
      // input jumps.
      steer = MoveTowards(steer, steerAmount, 0.07f);
      turnmultiplier = Clamp(1.0f - 0.02f * steer, 0.2f, 1.0f);
      if (TurningDragHolds()) {
        // Turning fast with ABS: the car is dragged down and the throttle held.
        if (myRigidbody) myRigidbody->drag(Clamp(myRigidbody->drag() + 0.5f, 0.0f, 5.0f));
      } else {
        carSetting.brakePower = 8000.0f;
        if (myRigidbody) myRigidbody->drag(0.0f);
        // The forward pedal wins when both are pressed. The brake pedal counts double: -0.5 gives
        // a throttle of -1.
        accel = accelFwd != 0.0f ? accelFwd : accelBack * 2.0f;
      }
    } else if (controMode == ControlMode::simple) {
      ReadKeyboard(true);
    }
    return;
  }
  if (controMode == ControlMode::touch) {
    accel = accelFwd != 0.0f ? accelFwd : accelBack * 2.0f;
  } else if (controMode == ControlMode::simple) {
    ReadKeyboard(false);
  }
  steer = MoveTowards(steer, steerAmount, 0.07f);
}

void VehicleControl::ReadKeyboard(bool abs) {
  using engine::Input;
  using engine::KeyCode;
  // Cleared first so that a released key drops out at once, and so that a car without a driven
  // axle ends up with no input.
  accel = 0.0f;
  brake = false;
  shift = false;
  if (AnyAxleDriven()) {
    steer = MoveTowards(steer, Input::GetAxis("Horizontal"), 0.2f);
    if (abs) {
      // Falls very steeply: a steering value of 0.001 gives 0.5, and from about 0.0018 the factor
      // is already at its floor of 0.1.
      turnmultiplier = Clamp(1.0f - 500.0f * std::fabs(steer), 0.1f, 1.0f);
      // While the drag holds, accel keeps the zero set above, unlike the touch branch, where the
      // last throttle stays in force.
      if (TurningDragHolds()) {
        if (myRigidbody) myRigidbody->drag(Clamp(myRigidbody->drag() + 0.5f, 0.0f, 5.0f));
      } else {
        carSetting.brakePower = 8000.0f;
        if (myRigidbody) myRigidbody->drag(0.0f);
        accel = Input::GetAxis("Vertical") * 0.06f * speedMultiplier * turnmultiplier;
      }
    } else {
      accel = Input::GetAxis("Vertical") * 0.06f * speedMultiplier;
    }
    brake = Input::GetButton("Jump");
    shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  }
  if (!carSetting.automatic) {
    if (Input::GetKeyDown(KeyCode::PageUp)) ShiftUp();
    if (Input::GetKeyDown(KeyCode::PageDown)) ShiftDown();
  }
}

void VehicleControl::RunGearbox() {
  if (manualGearDrive && reverseGearActive) {
    // Set directly, without ShiftDown and its delay, so the reverse gear answers at once. The
    // throttle is made negative whatever its sign, which is the form ShiftWeight expects for
    // backing up.
    currentGear = 0;
    accel = -std::fabs(accel);
    SetLights(reverseLights, true);
    return;
  }
  if (!carSetting.automatic) return;
  // The RPM rule never reaches reverse, as it shifts down only from second gear or higher.
  // Shifting up also needs throttle, speed above 10 and the hand brake off.
  auto rpmRule = [this] {
    if (motorRPM > carSetting.shiftUpRPM && accel > 0.0f && speed > 10.0f && !brake) {
      ShiftUp();
    } else if (motorRPM < carSetting.shiftDownRPM && currentGear >= 2) {
      ShiftDown();
    }
  };
  if (currentGear == 0) {
    if (accel > 0.0f) {
      // Leaving reverse needs near standstill, so the drive does not change direction while the
      // car is still rolling.
      if (speed < 5.0f) ShiftUp();
    } else {
      rpmRule();
    }
  } else if (currentGear == 1) {
    if (accel < 0.0f) {
      // The mirror case: the brake pedal selects reverse only below speed 5. With manual
      // transmission that is left to reverseGearActive.
      if (speed < 5.0f && !manualGearDrive) ShiftDown();
    } else {
      rpmRule();
    }
  } else {
    rpmRule();
  }
}

void VehicleControl::ShiftWeight() {
  if (currentGear >= 1) {
    // The shift shrinks with the gear: full throttle moves the centre by 0.2 in first and 0.1 in
    // second. Gear 0 has its own branch because it would divide by zero.
    carSetting.shiftCentre.z = accel / (5.0f * static_cast<float>(currentGear));
  } else {
    carSetting.shiftCentre.z = accel / 5.0f;
    // In reverse the throttle is turned round, so the brake pedal backs the car up.
    const float reverseTop = carSetting.gears.empty() ? 0.0f : -10.0f * carSetting.gears[0];
    // With a ratio of -10 in gears[0] the limit is 100. Below it a throttle of -1 becomes 1, and
    // the negative ratio turns that into a push backwards; at or above it the value stays negative
    // and DriveWheels brakes. An empty table gives a limit of 0, which speed is never below.
    if (speed < reverseTop) accel = -accel;
  }
  carSetting.shiftCentre.x = -Clamp(steer * speed / 100.0f, -0.03f, 0.03f);
}

void VehicleControl::UpdateBrakeLights() {
  // Read from the pedal and not from accel, whose sign ShiftWeight may have turned round by now.
  const bool braking = accelBack != 0.0f;
  if (isnightScene) {
    // At night the lamps stay on as tail lights and braking only makes them brighter; by day they
    // are switched on and off below.
    const float c = braking ? 0.47f : 0.19f;
    for (size_t i = 0; i < brakeLightsObj.size(); ++i) {
      if (brakeLightsObj[i]) brakeLightsObj[i]->SetActive(true);
      if (i < brakeLightRenderers.size() && brakeLightRenderers[i]) {
        if (auto m = brakeLightRenderers[i]->material()) {
          m->SetColor("_TintColor", engine::Color(c, c, c, 0.47f));
        }
      }
    }
  }
  if (GameManager::gameManager) {
    if (!isnightScene) SetLights(brakeLightsObj, braking);
    return;
  }
  // Without a level (the garage) the car stands in its showroom pose.
  SetLights(brakeLightsObj, true);
  SetLights(rightBlinker, true);
  SetLights(leftBlinker, true);
  // Replaces what ReadInput set, and comes before the wheels are steered, so the front wheels
  // stand turned.
  steer = 1.0f;
}

void VehicleControl::DriveWheels(float& rpmSum, int& motorised) {
  const float dt = engine::Time::deltaTime();
  for (int i = 0; i < 4; ++i) {
    WheelComponent& w = wheels[i];
    if (!w.collider) continue;
    engine::WheelCollider& col = *w.collider;
    const bool rear = i >= 2;

    if (w.drive) {
      if (brake && currentGear <= 1) {
        // Held on the hand brake in first or reverse, the engine revs against it.
        rpmSum += accel * carSetting.idleRPM;
        if (rpmSum > 1.0f) {
          carSetting.shiftCentre.z =
              engine::Mathf::PingPong(engine::Time::time() * accel * 10.0f, 2.0f) - 1.0f;
        } else {
          carSetting.shiftCentre.z = 0.0f;
        }
      } else {
        rpmSum += col.rpm();
      }
      ++motorised;
    }

    // A negative throttle brakes all four wheels, the hand brake only the rear pair. With the hand
    // brake on and the throttle not negative, the front wheels take neither branch and keep their
    // earlier brake torque.
    if (accel < 0.0f || (brake && rear)) {
      if (brake && accel > 0.0f) {
        slip = Lerp(slip, 5.0f, Clamp01(accel * 0.01f));
      } else if (speed > 1.0f) {
        slip = Lerp(slip, 1.0f, 0.002f);
      } else {
        slip = Lerp(slip, 0.0f, 0.02f);
      }
      // Shared by all wheels, so one braking wheel makes ApplyTorqueAndSteer cut the drive of any
      // wheel that still turns.
      wantedRPM = 0.0f;
      col.brakeTorque(carSetting.brakePower);
      // Freezes the model of a locked wheel: each step starts again from the last angle stored by
      // a freely rolling wheel, so the spin added in UpdateWheelModel does not build up.
      w.rotation = w_rotate;
    } else if (!brake && accel >= 0.0f) {
      // Off the throttle the wheels hold a light brake, so the car creeps to rest.
      col.brakeTorque(accel == 0.0f ? 1000.0f : 0.0f);
      // Slip drifts to a lower target at high speed than at medium speed, which makes the tyres
      // firmer: with stiffness 3, slip 1 gives 3 and slip 1.5 gives 2.
      if (speed > 100.0f) {
        slip = Lerp(slip, 1.0f + std::fabs(steer), 0.02f);
      } else if (speed > 0.0f) {
        slip = Lerp(slip, 1.5f, 0.02f);
      } else {
        slip = Lerp(slip, 0.01f, 0.02f);
      }
      w_rotate = w.rotation;
    }

    // Slip, own or from a bump by another car, softens both tyre curves.
    const float soft = carSetting.stiffness / std::max(slip + slip2, kMinSlip);
    // With stiffness 3 and slip 1.5, a fresh bump of 10 lowers the result from 2 to 3 / 11.5,
    // about 0.26, and the car slides until slip2 has worn off.
    engine::WheelFrictionCurve fwd = col.forwardFriction();
    fwd.asymptoteValue = 5000.0f;
    fwd.extremumSlip = 2.0f;
    fwd.asymptoteSlip = 20.0f;
    fwd.stiffness = soft;
    col.forwardFriction(fwd);
    engine::WheelFrictionCurve side = col.sidewaysFriction();
    side.stiffness = soft;
    side.extremumSlip = 0.2f + std::fabs(steer);
    col.sidewaysFriction(side);

    // The boost; this runs once per wheel, so it drains and fills four times a step.
    if (shift && currentGear >= 2 && speed > 50.0f && shifmotor && std::fabs(steer) < 0.2f) {
      // An empty store clears shifmotor and so locks the boost. With four wheels the store drains
      // by 40 a second, so a full 100 lasts 2.5 s.
      if (powerShift == 0.0f) shifmotor = false;
      powerShift = MoveTowards(powerShift, 0.0f, 10.0f * dt);
      curTorque = powerShift > 0.0f ? carSetting.shiftPower : carSetting.carPower;
    } else {
      // The boost unlocks only above 20, not at the first bit of charge, so it cannot flicker
      // around zero. Refilling at 20 a second with four wheels takes about 1 s to get there.
      if (powerShift > 20.0f) shifmotor = true;
      powerShift = MoveTowards(powerShift, 100.0f, 5.0f * dt);
      curTorque = carSetting.carPower;
    }

    UpdateWheelModel(w, i);
  }
}

void VehicleControl::UpdateWheelModel(WheelComponent& w, int index) {
  const float dt = engine::Time::deltaTime();
  engine::WheelCollider& col = *w.collider;
  // RPM times 360 / 60 is degrees per second: 300 RPM over a step of 0.02 s adds 36 degrees. The
  // wrap keeps the angle below 360.
  w.rotation = engine::Mathf::Repeat(w.rotation + dt * col.rpm() * 360.0f / 60.0f, 360.0f);
  // The model closes a tenth of the gap to the collider's steering angle each step, so it turns
  // smoothly behind it.
  w.rotation2 = Lerp(w.rotation2, col.steerAngle(), 0.1f);
  if (!w.wheel) return;
  w.wheel->localRotation(engine::Quaternion::Euler(w.rotation, w.rotation2, 0.0f));

  engine::GameObject* particle = Particle[index].get();
  engine::ParticleSystem* fx =
      particle ? particle->GetComponent<engine::ParticleSystem>() : nullptr;
  engine::AudioSource* sound = particle ? particle->GetComponent<engine::AudioSource>() : nullptr;
  // These helpers capture by reference, so they also work on the effect and sound that are only
  // created further down, and do nothing while those are null.
  auto emit = [&fx](bool on) {
    if (!fx) return;
    fx->emission.enabled = on;
    if (on && !fx->isPlaying()) fx->Play();
  };
  auto fadeSound = [&sound, dt] {
    if (sound) sound->volume(Lerp(sound->volume(), 0.0f, Clamp01(10.0f * dt)));
  };
  engine::Vec3 lp = w.wheel->localPosition();

  engine::WheelHit hit;
  if (!col.GetGroundHit(hit)) {
    emit(false);
    // In the air the wheel hangs at full suspension travel, and each such wheel adds its own
    // downward force, so four of them pull with 20000.
    lp.y = w.pos_y - carWheels.setting.Distance;
    w.wheel->localPosition(lp);
    if (myRigidbody) myRigidbody->AddForce(engine::Vector3::down * 5000.0f);
    return;
  }

  // Created at the first ground contact and kept in Particle, so each wheel gets one effect object
  // and later steps reuse it.
  if (!particle && carParticles.brakeParticlePerfab) {
    particle = engine::Instantiate(carParticles.brakeParticlePerfab, w.wheel->position(),
                                   engine::Quaternion::identity, &transform());
    if (particle) {
      particle->name("WheelParticle");
      fx = particle->GetComponent<engine::ParticleSystem>();
      sound = particle->GetComponent<engine::AudioSource>();
      if (!sound) sound = particle->AddComponent<engine::AudioSource>();
      Particle[index] = particle;
    }
  }

  const float sideSlip = std::fabs(hit.sidewaysSlip);
  bool grounded = false;
  // The loop does not stop at a match, so the last entry with a fitting tag decides. Ground
  // without an entry leaves grounded false.
  for (HitGround& surface : carSetting.hitGround) {
    if (!hit.collider || !hit.collider->CompareTag(surface.tag)) continue;
    grounded = surface.grounded;
    if (sound) {
      if ((brake || sideSlip > 0.5f) && speed > 1.0f) {
        sound->clip(surface.brakeSound);
      } else if (sound->clip() != surface.groundSound && !sound->isPlaying()) {
        sound->clip(surface.groundSound);
      }
    }
    if (fx) fx->main.startColor = surface.brakeColor;
  }
  auto play = [&sound](float volume) {
    if (!sound) return;
    if (!sound->isPlaying() && sound->clip()) sound->Play();
    sound->volume(volume);
  };
  const bool rear = index >= 2;
  // A surface marked grounded gives off particles just from rolling; other surfaces need the hand
  // brake or a side slip above 0.6.
  if (grounded && speed > 5.0f && !brake) {
    emit(true);
    play(0.5f);
  } else if ((brake || sideSlip > 0.6f) && speed > 1.0f) {
    // A front wheel joins in only under a negative throttle; otherwise its effect stays as it was.
    if (accel < 0.0f || rear) {
      emit(true);
      play(Clamp01(speed / 60.0f));
    }
  } else {
    emit(false);
    fadeSound();
  }

  // The model sits one radius above the contact, never lower than its travel allows.
  lp.y -= engine::Vector3::Dot(w.wheel->position() - hit.point, transform().up()) - col.radius();
  // A model 0.5 above the contact with a radius of 0.4 is lowered by 0.1. The upper bound is the
  // mounting height, so a compressed spring cannot push it higher.
  lp.y = Clamp(lp.y, -10.0f, w.pos_y);
  w.wheel->localPosition(lp);
}

void VehicleControl::ApplyTorqueAndSteer(float torqueFactor) {
  for (WheelComponent& w : wheels) {
    if (!w.collider) continue;
    engine::WheelCollider& col = *w.collider;
    if (!w.drive) {
      col.motorTorque(0.0f);
    } else if (std::fabs(col.rpm()) > std::fabs(wantedRPM)) {
      // The throttle sets a wheel speed: past it the engine lets go.
      col.motorTorque(0.0f);
    } else if (!brake && accel != 0.0f) {
      // Builds up over several steps towards ten times torqueFactor. At zero throttle this branch
      // is skipped and the old torque stays until the shrinking wantedRPM drops below the wheel's
      // speed and the branch above clears it.
      col.motorTorque(0.9f * col.motorTorque() + torqueFactor);
    }

    const float target = steer * w.maxSteer;
    if (brake || slip2 > 2.0f) {
      // Under the hand brake or after a bump the wheels cover only 2% of the remaining angle a
      // step, so the car is slow to answer.
      col.steerAngle(Lerp(col.steerAngle(), target, 0.02f));
    } else {
      const float limit = carSetting.maxSteerAngle;
      // Steering weakens further with speed: at 60 with a limit of 25 the divisor is 2.4, so a
      // 25-degree target becomes about 10.4. The lower bound of 1 leaves slow driving unreduced
      // and avoids dividing by zero at rest.
      col.steerAngle(target / Clamp(speed / limit, 1.0f, limit));
    }
  }
}

void VehicleControl::UpdateSecondaryWheels() {
  const engine::Ref<engine::Transform>& rr = wheels[2].wheel;
  if (!rr) return;
  for (const auto& sw : secondaryWheels) {
    if (!sw) continue;
    engine::Vec3 lp = sw->localPosition();
    // Only the height is taken from the rear right model, so each extra wheel keeps its own place
    // along and across the car.
    lp.y = rr->localPosition().y;
    sw->localPosition(lp);
    sw->localRotation(rr->localRotation());
  }
}

void VehicleControl::UpdateEngineSound() {
  if (!audioSource) return;
  const float range = carSetting.shiftUpRPM - carSetting.idleRPM;
  // Idle RPM gives a pitch of 0.6 and the shift-up RPM gives 1.1; equal figures would divide by
  // zero, hence the fixed 0.6.
  const float pitch = range != 0.0f ? (motorRPM - carSetting.idleRPM) / range * 0.5f + 0.6f : 0.6f;
  audioSource->pitch(Clamp(pitch, 0.0f, 10.0f));
  audioSource->volume(0.0f);
}

}  // namespace game
