/*
 * Drives a path follower's pace and the look of the wheels from how far the car moved and turned
 * since the last tick. `Start` checks the settings, converts the rates to per-tick amounts and
 * launches two timed jobs: `changeHighTime`, which lowers the slow limit `highTime`, and the
 * repeating `AIControl`, which moves the pace between `time` and that limit. Both write the path's
 * speed value, where a smaller number means a faster car.
 */
#include "game/level/traffic/AIController.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/traffic/PathFollower.h"

namespace game {

namespace {
constexpr const char* kWheelClip = "WheelRotate";
constexpr float kStartDelay = 2.0f;
constexpr float kEaseStep = 0.05f;
constexpr float kWheelLock = 30.0f;
}  // namespace

void AIController::Start() {
  AICar = &transform();
  carPath = GetComponent<engine::PathFollower>();
  if (!carPath) {
    engine::Log::Warning("AIController on '{}' has no path follower; the car is not paced",
                         gameObject().name());
    return;
  }
  // NaN needs the `isfinite` test, because `NaN <= 0` is false.
  if (!std::isfinite(time) || time <= 0.0f) {
    engine::Log::Warning("AIController on '{}': pace {} is not above 0; using the path's {}",
                         gameObject().name(), time, carPath->speed());
    time = carPath->speed();
  }
  if (timesPerSecond <= 0) {
    engine::Log::Warning("AIController on '{}': {} ticks a second; using 30", gameObject().name(),
                         timesPerSecond);
    timesPerSecond = 30;
  }
  // With the defaults this is 10 * 3 * 10 = 300, ten times the final limit of 30.
  highTime = time * differenceFactor * 10.0f;
  carPath->ChangeSpeed(highTime);
  lastHeading = transform().localEulerAngles().y;
  lastPosition = transform().position();
  wheelAnims.clear();
  for (engine::Animation* a : gameObject().GetComponentsInChildren<engine::Animation>()) {
    wheelAnims.emplace_back(a);
  }
  StartCoroutine(changeHighTime());
  // At 60 ticks the factor is 2, so a wheel step becomes 0.75 and the default acceleration 0.2,
  // the same change per second as at 30 ticks. The fields are overwritten and hold per-tick values
  // from here on.
  correctionFactor = static_cast<float>(timesPerSecond) / 30.0f;
  correctedBearing = 1.5f / correctionFactor;
  acceleration /= correctionFactor;
  brakePower /= correctionFactor;
  InvokeRepeating("AIControl", kStartDelay, 1.0f / static_cast<float>(timesPerSecond),
                  [this] { AIControl(); });
}

engine::Routine AIController::changeHighTime() {
  const float factor = acceleration * initialAccelerationMultiplier + 1.0f;
  // Ends only if acceleration times its multiplier is above 0, so that `factor` exceeds 1. With a
  // factor of 1.4, 300 falls to 214, 153 and so on, passing 30 on the seventh step; the last line
  // then sets the limit exactly.
  while (highTime > time * differenceFactor) {
    co_await engine::Wait(kEaseStep);
    if (!carPath) co_return;
    highTime /= factor;
    carPath->ChangeSpeed(engine::Mathf::Clamp(
        carPath->speed() - acceleration * initialAccelerationMultiplier, time, highTime));
  }
  highTime = time * differenceFactor;
}

void AIController::AIControl() {
  if (!carPath) return;
  engine::Transform& t = transform();
  // Across north the yaw wraps from 359 to 0; the turn is the short way round.
  headingDif = engine::Mathf::DeltaAngle(lastHeading, t.localEulerAngles().y);
  positionDif = glm::length(t.position() - lastPosition);

  if (std::fabs(headingDif) >= 0.8f) {
    wheelDir =
        engine::Mathf::Clamp(wheelDir + headingDif / correctionFactor, -kWheelLock, kWheelLock);
  } else if (std::fabs(wheelDir) > 0.3f) {
    // With the heading steady the wanted angle decays, for example 9, 6, 4, instead of snapping
    // straight.
    wheelDir /= 1.5f;
  } else if (std::fabs(headingDif) <= 0.2f) {
    wheelDir = 0.0f;
  }

  lastWheelDir = setWheelDir;
  // The 2 degree dead band is wider than the 1.5 degree step at 30 ticks, so the shown wheel does
  // not swing around its target. Heading for 30 from 0, it rests at 28.5.
  if (std::fabs(wheelDir - setWheelDir) >= 2.0f) {
    setWheelDir += wheelDir > setWheelDir ? correctedBearing : -correctedBearing;
  }

  // The factor cancels the tick rate: 0.5 per tick at 30 and 0.25 at 60 both give a spin of 20.
  const float spin = positionDif * correctionFactor * 40.0f;
  for (size_t i = 0; i < wheels.size(); ++i) {
    if (wheels[i]) {
      wheels[i]->localEulerAngles(engine::Vec3(0.0f, i < 2 ? setWheelDir : 0.0f, 0.0f));
    }
    if (i < wheelAnims.size() && wheelAnims[i]) {
      if (engine::AnimationState* clip = wheelAnims[i]->GetState(kWheelClip)) {
        clip->speed(spin);
        if (!clip->enabled()) wheelAnims[i]->Play(kWheelClip);
      }
    }
    engine::Log::Debug("Position dif: {} Speed: {} Correction factor: {}", positionDif, spin,
                       correctionFactor);
  }

  // Braking while a hard turn is held, speeding up otherwise.
  const bool holdingHardTurn =
      std::fabs(setWheelDir) > 10.0f && std::fabs(lastWheelDir) >= std::fabs(setWheelDir);
  // Braking adds because a larger value is slower. A wheel still turning in, say from 10.5 to 12,
  // does not count as held, so the car keeps speeding up until the angle stops growing.
  const float value = carPath->speed() + (holdingHardTurn ? brakePower : -acceleration);
  carPath->ChangeSpeed(engine::Mathf::Clamp(value, time, highTime));

  lastHeading = t.localEulerAngles().y;
  lastPosition = t.position();
}

}  // namespace game
