#include "content/roads/Lanes.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "content/roads/SignFaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/rules/BlinkerReward.h"
#include "game/level/rules/DoubleLine.h"
#include "game/level/rules/OneWay.h"
#include "game/level/rules/RoadSigns.h"
#include "game/level/rules/UTurn.h"
#include "game/level/rules/WrongSide.h"

namespace content::roads {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kZoneHeight = 3.0f;
// How far a one-way street's legal entry reaches beyond the street's start, and into it: far
// enough that a car coming in that way meets it some steps before the zone, even at speed.
constexpr float kEntryReach = 4.0f;
constexpr float kEntryOverlap = 1.0f;
// Depth of a crossroads sub-trigger along its road, outwards from the junction's edge.
constexpr float kMouthDepth = 4.5f;
// How far beside a road its plates stand.
constexpr float kSignOffset = 1.5f;

// A stretch's direction on the ground and its measures.
struct Frame {
  Vec3 dir{0.0f, 0.0f, 1.0f};
  Vec3 mid{0.0f};
  float length = 0.0f;
  float yaw = 0.0f;

  explicit Frame(const Stretch& s) {
    Vec3 d = s.to - s.from;
    d.y = 0.0f;
    length = glm::length(d);
    if (length > 0.0f) dir = d / length;
    mid = (s.from + s.to) * 0.5f;
    yaw = YawOf(dir);
  }

  // Degrees; a positive yaw turns +z towards +x.
  static float YawOf(const Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }
  // The right-hand side of a car travelling along `d`.
  static Vec3 RightOf(const Vec3& d) { return Vec3(d.z, 0.0f, -d.x); }
  Vec3 right() const { return RightOf(dir); }
};

// An invisible zone standing on the ground over a box `size` (across, up, along) centred at
// `centre` (x, z), turned to `yaw`; kept where it is when put under `parent`.
GameObject* Zone(const std::string& name, const Vec3& centre, float yaw, const Vec3& size,
                 GameObject* parent = nullptr) {
  GameObject* go = kit::Trigger(name, Vec3(centre.x, size.y * 0.5f, centre.z), size);
  go->transform().eulerAngles(Vec3(0.0f, yaw, 0.0f));
  if (parent) go->transform().SetParent(&parent->transform(), true);
  return go;
}

GameObject* ZoneOver(const std::string& name, const Stretch& s, GameObject* parent = nullptr) {
  const Frame f(s);
  return Zone(name, f.mid, f.yaw, Vec3(s.width, kZoneHeight, std::max(f.length, 0.1f)), parent);
}

// A sign post beside the road at `base`, facing the cars travelling at `yaw`, holding a plate
// with `face` of `size`.
void Sign(const std::string& name, const Vec3& base, float yaw, SignFace face, const Vec2& size) {
  const Vec3 bracket(0.12f, 0.12f, 0.04f);
  GameObject* p = SignPost(name, base, yaw, bracket, kPoleGrey);
  p->transform().parent()->gameObject().AddComponent<game::RoadSigns>();
  SignPlate("Face", &p->transform(), Vec3(0.0f, 0.0f, bracket.z * 0.5f + 0.015f), face, size);
}

constexpr float kDiscSize = 0.8f;

void NoEntrySign(const std::string& name, const Vec3& base, float yaw) {
  Sign(name, base, yaw, SignFace::NoEntry, Vec2(kDiscSize));
}

// A blue plate with a white arrow pointing to the driver's left.
void OneWayLeftSign(const std::string& name, const Vec3& base, float yaw) {
  Sign(name, base, yaw, SignFace::OneWayLeft, {1.1f, 0.38f});
}

void CrossroadsSign(const std::string& name, const Vec3& base, float yaw) {
  Sign(name, base, yaw, SignFace::Crossroads, Vec2(0.88f));
}

// Where a plate stands beside a stretch: `along` metres from its `from` end, on the right of
// its traffic.
Vec3 Beside(const Stretch& s, float along) {
  const Frame f(s);
  return s.from + f.dir * along + f.right() * (s.width * 0.5f + kSignOffset);
}

}  // namespace

game::OneWay* OneWayStreet(const std::string& name, const Stretch& street) {
  const Frame f(street);
  GameObject* zoneGo = ZoneOver(name, street);
  auto* zone = zoneGo->AddComponent<game::OneWay>();
  const Stretch entry{street.from - f.dir * kEntryReach, street.from + f.dir * kEntryOverlap,
                      street.width};
  ZoneOver("LegalEntry", entry, zoneGo)->AddComponent<game::OneWay>()->isTrigger = true;

  // At the far end, for the cars that would come in there: the no-entry plate on their right and,
  // a little further in on the same side, the one-way plate facing the cross road.
  const Stretch against{street.to, street.from, street.width};
  const Frame back(against);
  NoEntrySign(name + "NoEntry", Beside(against, 2.0f), back.yaw);
  OneWayLeftSign(name + "OneWayPlate", Beside(against, 5.0f), Frame::YawOf(f.right()));

  int n = 0;
  for (float at = 4.0f; at + 4.0f <= f.length; at += 12.0f) {
    for (float side : {-0.25f, 0.25f}) {
      const Vec3 p = street.to - f.dir * at + f.right() * (side * street.width);
      ArrowMarking(name + "Arrow" + std::to_string(n++), p - f.dir * 1.5f, p + f.dir * 1.5f, 0.25f,
                   kLineWhite);
    }
  }
  return zone;
}

game::OneWay* NoEntry(const std::string& name, const Stretch& road, bool instantGameOver) {
  auto* zone = ZoneOver(name, road)->AddComponent<game::OneWay>();
  zone->instantGameOver = instantGameOver;
  NoEntrySign(name + "Sign", Beside(road, -0.5f), Frame(road).yaw);
  return zone;
}

game::OneWay* NoLeftTurn(const std::string& name, const Stretch& approach, const Stretch& junction,
                         const Stretch& left) {
  const Frame f(approach);
  GameObject* detectorGo = ZoneOver(name + "Detector", approach);
  auto* detector = detectorGo->AddComponent<game::TurnRestriction>();
  // The exit area holds the whole detector and the junction: the car has gone elsewhere only
  // once it has left both.
  const Stretch area{approach.from - f.dir * 1.0f, junction.to,
                     std::max(approach.width, junction.width)};
  ZoneOver("ExitArea", area, detectorGo)->AddComponent<game::TurnRestriction>()->isExitArea = true;

  auto* zone = ZoneOver(name, left)->AddComponent<game::OneWay>();
  zone->isTurnRestriction = true;
  zone->myTurnDetector = detector;
  Sign(name + "Sign", Beside(approach, f.length - 1.0f), f.yaw, SignFace::NoLeftTurn,
       Vec2(kDiscSize));
  return zone;
}

game::UTurn* NoUTurn(const std::string& name, const Stretch& turningPlace, bool instantDeath) {
  auto* zone = ZoneOver(name, turningPlace)->AddComponent<game::UTurn>();
  zone->instantDeath = instantDeath;
  Sign(name + "Sign", Beside(turningPlace, 0.0f), Frame(turningPlace).yaw, SignFace::NoUTurn,
       Vec2(kDiscSize));
  return zone;
}

game::WrongSide* WrongSideLane(const std::string& name, const Stretch& lane,
                               const std::string& msg) {
  auto* zone = ZoneOver(name, lane)->AddComponent<game::WrongSide>();
  zone->msg = msg;
  return zone;
}

game::DoubleLine* PaintedDoubleLine(const std::string& name, const Vec3& from, const Vec3& to) {
  constexpr float kGap = 0.15f, kLine = 0.12f, kZoneWidth = 0.5f;
  GameObject* zoneGo = ZoneOver(name, Stretch{from, to, kZoneWidth});
  const Vec3 across = Frame(Stretch{from, to, kZoneWidth}).right() * kGap;
  for (float side : {-1.0f, 1.0f}) {
    Marking(side < 0 ? "LineLeft" : "LineRight", from + across * side, to + across * side, kLine,
            kLineYellow)
        ->transform()
        .SetParent(&zoneGo->transform(), true);
  }
  return zoneGo->AddComponent<game::DoubleLine>();
}

game::BlinkerReward* Crossroads(const std::string& name, const Vec3& centre, float widthX,
                                float widthZ, float signBack) {
  GameObject* junction = Zone(name, centre, 0.0f, Vec3(widthX, kZoneHeight, widthZ));
  auto* reward = junction->AddComponent<game::BlinkerReward>();

  // The four roads by the way out of the junction along them: north, east, south, west.
  const Vec3 outward[4] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  const char* names[4] = {"North", "East", "South", "West"};
  game::TurnSubColliders* roads[4] = {};
  for (int i = 0; i < 4; ++i) {
    const Vec3& d = outward[i];
    const bool northSouth = d.x == 0.0f;
    const float half = (northSouth ? widthZ : widthX) * 0.5f;
    const float roadWidth = northSouth ? widthX : widthZ;
    roads[i] = Zone(names[i], centre + d * (half + kMouthDepth * 0.5f), Frame::YawOf(d),
                    Vec3(roadWidth, kZoneHeight, kMouthDepth), junction)
                   ->AddComponent<game::TurnSubColliders>();
    // For the traffic coming in along this road: the crossroads plate on its right.
    const Vec3 in = -d;
    CrossroadsSign(
        name + names[i] + "Sign",
        centre + d * (half + signBack) + Frame::RightOf(in) * (roadWidth * 0.5f + kSignOffset),
        Frame::YawOf(in));
  }
  // Seen from a road as the way out, looking into the junction: the road on the right is the
  // one a left turn comes from, the road on the left the one a right turn comes from.
  for (int i = 0; i < 4; ++i) {
    roads[i]->rightSide = roads[(i + 3) % 4];
    roads[i]->leftSide = roads[(i + 1) % 4];
    roads[i]->straightSide = roads[(i + 2) % 4];
  }
  return reward;
}

}  // namespace content::roads
