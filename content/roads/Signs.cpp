#include "content/roads/Signs.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "content/roads/SignFaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/level/rules/SpeedLimits.h"
#include "game/level/rules/StopSigns.h"

namespace content::roads {

namespace {

using engine::Vec3;

constexpr float kZoneHeight = 3.0f;
// From the lane's right edge to the post, past the kerb.
constexpr float kPostAside = 1.2f;
constexpr float kPlateRadius = 0.45f;
constexpr float kPlateDepth = 0.03f;
// What holds a plate to its post; the plates stand in front of it.
const Vec3 kBracket(0.12f, 0.12f, 0.04f);

// Local z of a plate in front of its bracket.
const float kPlateZ = kBracket.z * 0.5f + kPlateDepth * 0.5f;

// A post beside the lane of `frame` (its +z the direction of travel) at `z` along it, holding
// a bracket that faces the oncoming cars; returns the bracket.
engine::GameObject* Post(const std::string& name, engine::Transform& frame, float laneWidth,
                         float z, float heading) {
  const Vec3 base = frame.TransformPoint(Vec3(laneWidth * 0.5f + kPostAside, 0.0f, z));
  engine::GameObject* bracket = SignPost(name, base, heading, kBracket, kPoleGrey);
  bracket->transform().parent()->SetParent(&frame);
  return bracket;
}

// Paint across the lane of `frame` at its origin: solid, or in dashes.
void LineAcross(engine::Transform& frame, float laneWidth, bool dashed) {
  const float half = laneWidth * 0.5f;
  auto paint = [&](const std::string& name, float x0, float x1, float width) {
    engine::GameObject* go = Marking(name, frame.TransformPoint(Vec3(x0, 0.0f, 0.0f)),
                                     frame.TransformPoint(Vec3(x1, 0.0f, 0.0f)), width, kLineWhite);
    go->transform().SetParent(&frame);
  };
  if (!dashed) {
    paint("StopLine", -half, half, 0.4f);
    return;
  }
  constexpr float kDash = 0.6f, kGap = 0.4f;
  int n = 0;
  for (float x = -half + 0.2f; x + kDash <= half; x += kDash + kGap) {
    paint("YieldLine" + std::to_string(n++), x, x + kDash, 0.3f);
  }
}

engine::GameObject* SignAtLine(const std::string& name, const StopLine& line, bool yield) {
  engine::GameObject* root = kit::Empty(name, line.at, line.heading);
  engine::Transform& frame = root->transform();
  LineAcross(frame, line.laneWidth, yield);

  engine::GameObject* bracket = Post("Post", frame, line.laneWidth, -0.5f, line.heading);
  engine::Transform* face = &bracket->transform();
  if (yield) {
    SignPlate("Face", face, Vec3(0, 0, kPlateZ), SignFace::Yield,
              engine::Vec2(2.0f * (kPlateRadius + 0.1f)));
  } else {
    SignPlate("Face", face, Vec3(0, 0, kPlateZ), SignFace::Stop, engine::Vec2(2.0f * kPlateRadius));
  }

  // The judges. The zone runs from before the line to the stopper's far side, so a car that
  // leaves it has also left the stopper, which may then come back.
  engine::GameObject* judge = kit::Empty("Judge", Vec3(0.0f), 0.0f, &frame);
  const float zoneMid = (kStopperDepth - kStopZoneDepth) * 0.5f;
  const Vec3 across(line.laneWidth, kZoneHeight, 0.0f);
  engine::GameObject* zone =
      kit::Trigger("Zone", Vec3(0, kZoneHeight * 0.5f, zoneMid),
                   Vec3(across.x, across.y, kStopZoneDepth + kStopperDepth), &judge->transform());
  engine::GameObject* stopper =
      kit::Trigger("Stopper", Vec3(0, 0, kStopperDepth * 0.5f - zoneMid),
                   Vec3(across.x, across.y, kStopperDepth), &zone->transform());
  if (line.instantLoss) {
    auto* z = zone->AddComponent<game::StopSign1>();
    z->isYieldStopSign = yield;
    auto* s = stopper->AddComponent<game::StopSign1>();
    s->isStopper = true;
    s->isYieldStopSign = yield;
    s->instantGameOver = true;
    if (line.wrongWayEntry) {
      engine::Log::Warning(
          "Sign '{}' ends the level when run and pays nothing: it has no "
          "wrong-way entry",
          name);
    }
    return root;
  }
  auto* z = zone->AddComponent<game::StopSign>();
  z->isYieldStopSign = yield;
  z->myChild = stopper;
  stopper->AddComponent<game::StopSign>()->isStopper = true;
  if (line.wrongWayEntry) {
    constexpr float kDepth = 2.0f;
    engine::GameObject* entry =
        kit::Trigger("WrongWay", Vec3(0, kZoneHeight * 0.5f, kStopperDepth + 1.0f + kDepth * 0.5f),
                     Vec3(across.x, across.y, kDepth), &judge->transform());
    entry->AddComponent<game::CorrectEntryForStop>()->myStop = z;
  }
  return root;
}

// The root of a zone along a lane from `from` to `to`, its +z along the lane, with the trigger
// volume; `trigger` receives the volume.
engine::GameObject* ZoneAlong(const std::string& name, const Vec3& from, const Vec3& to,
                              float laneWidth, engine::GameObject*& trigger) {
  const Vec3 d(to.x - from.x, 0.0f, to.z - from.z);
  const float length = glm::length(d);
  const float heading = length > 0.0f ? std::atan2(d.x, d.z) * engine::kRad2Deg : 0.0f;
  engine::GameObject* root = kit::Empty(name, Vec3(from.x, 0.0f, from.z), heading);
  trigger = kit::Trigger("Zone", Vec3(0, kZoneHeight * 0.5f, length * 0.5f),
                         Vec3(laneWidth, kZoneHeight, length), &root->transform());
  return root;
}

float HeadingOf(const engine::GameObject& root) { return root.transform().eulerAngles().y; }

// A round plate with `value` on it, on a post beside the zone's start.
void NumberPlate(engine::GameObject& root, float laneWidth, int value, SignFace look) {
  engine::Transform* face =
      &Post("Plate", root.transform(), laneWidth, 0.0f, HeadingOf(root))->transform();
  SignPlate("Face", face, Vec3(0, 0, kPlateZ), look, engine::Vec2(2.0f * kPlateRadius), value);
}

}  // namespace

engine::GameObject* StopSign(const std::string& name, const StopLine& line) {
  return SignAtLine(name, line, false);
}

engine::GameObject* YieldSign(const std::string& name, const StopLine& line) {
  return SignAtLine(name, line, true);
}

engine::GameObject* SpeedLimitZone(const std::string& name, const Vec3& from, const Vec3& to,
                                   int limit, float laneWidth) {
  engine::GameObject* zone = nullptr;
  engine::GameObject* root = ZoneAlong(name, from, to, laneWidth, zone);
  zone->AddComponent<game::SpeedLimits>()->speedLimit = limit;
  NumberPlate(*root, laneWidth, limit, SignFace::SpeedLimit);
  return root;
}

engine::GameObject* MinimumSpeedZone(const std::string& name, const Vec3& from, const Vec3& to,
                                     int shownLimit, float laneWidth) {
  engine::GameObject* zone = nullptr;
  engine::GameObject* root = ZoneAlong(name, from, to, laneWidth, zone);
  zone->AddComponent<game::MinSpeedLimit>();
  NumberPlate(*root, laneWidth, shownLimit, SignFace::MinimumSpeed);
  return root;
}

}  // namespace content::roads
