#include "content/traffic/CityTraffic.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "content/scenes/City.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/FreeDriveCity.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/traffic/LaneNetwork.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/traffic/DynamicRange.h"

namespace content::traffic {

namespace {

using engine::LaneKind;
using engine::Vec3;

constexpr float kPi = 3.14159265f;
constexpr float kCrossStreetZ = 100.0f;
// The half widths of the junction boxes.
constexpr float kAvenueHalf = 6.0f;
constexpr float kStreetHalf = 5.0f;
// Where the traffic turns round: before the avenue's ends and the streets' ends.
constexpr float kAvenueEnd = 150.0f;
constexpr float kStreetEnd = 136.0f;
constexpr float kTurnRadius = 5.0f;
// Where each half of a street's lanes is split in two, west of the houses along the avenue.
constexpr float kMouthTurn = 44.0f;
// Walkways: two loops on the pavements, one each way, crossing the avenue at its two ends.
constexpr float kWalkOuter = 10.0f;
constexpr float kWalkInner = 9.0f;
constexpr float kWalkNorth = 108.0f;
// South of the level's buses waiting at the avenue's south end.
constexpr float kWalkSouth = -158.0f;

constexpr float kAvenueSpeed = 9.0f;
constexpr float kStreetSpeed = 7.0f;
constexpr float kWalkSpeed = 1.4f;
constexpr float kPavementTop = 0.02f;
constexpr int kAvenuePriority = 1;

// A turning loop from `from` to `to` (the ends of two lanes side by side), bulging along
// `outward` (the way the traffic travels at `from`): out from the lane, round a circle of
// kTurnRadius, which is wider than the lanes lie apart, and back into the other lane.
std::vector<Vec3> TurnRound(const Vec3& from, const Vec3& to, const Vec3& outward) {
  const Vec3 mid = (from + to) * 0.5f;
  Vec3 side = from - mid;
  side /= std::sqrt(side.x * side.x + side.z * side.z);
  const Vec3 centre = mid + outward * kTurnRadius;
  std::vector<Vec3> points{from};
  constexpr int kSteps = 10;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = kPi * static_cast<float>(i) / kSteps;
    points.push_back(centre + side * (kTurnRadius * std::cos(a)) +
                     outward * (kTurnRadius * std::sin(a)));
  }
  points.push_back(to);
  return points;
}

// Lanes by name, so that the junctions read as which lane leads on to which; a lane left out of
// the set is left out of its joins too, and a join naming a lane never added is a slip that
// gets a warning.
class Builder {
 public:
  Builder(engine::LaneNetwork& net, bool full) : net_(net), full_(full) {}

  void Road(const std::string& name, std::vector<Vec3> points, float speed, int priority = 0,
            bool fullOnly = false) {
    Add(name, std::move(points), speed, LaneKind::Road, priority, fullOnly);
  }
  // Walkways run on the pavements' top, so that the walkers stand on them.
  void Walk(const std::string& name, std::vector<Vec3> points, bool fullOnly = false) {
    for (Vec3& p : points) p.y = kPavementTop;
    Add(name, std::move(points), kWalkSpeed, LaneKind::Walkway, 0, fullOnly);
  }
  void Join(const std::string& from, const std::vector<std::string>& to) {
    const auto a = Find(from);
    if (a == ids_.end()) return;
    for (const std::string& name : to) {
      const auto b = Find(name);
      if (b != ids_.end()) net_.Connect(a->second, b->second);
    }
  }

 private:
  std::map<std::string, int>::const_iterator Find(const std::string& name) const {
    const auto it = ids_.find(name);
    if (it == ids_.end() && !leftOut_.contains(name)) {
      engine::Log::Warning("city lanes: a join names lane '{}', which is not built", name);
    }
    return it;
  }

  void Add(const std::string& name, std::vector<Vec3> points, float speed, LaneKind kind,
           int priority, bool fullOnly) {
    if (fullOnly && !full_) {
      leftOut_.insert(name);
      return;
    }
    engine::LaneDef def;
    def.points = std::move(points);
    def.speed = speed;
    def.kind = kind;
    def.priority = priority;
    const int id = net_.AddLane(def);
    if (id == engine::LaneNetwork::kNoLane) {
      engine::Log::Warning("city lanes: lane '{}' was refused", name);
      leftOut_.insert(name);
      return;
    }
    ids_[name] = id;
  }

  engine::LaneNetwork& net_;
  bool full_;
  std::map<std::string, int> ids_;
  std::set<std::string> leftOut_;
};

// One street running east-west at `z`: both ways on each side of the avenue, turning round at
// its ends; `prefix` names its lanes ("<prefix>W..." west of the avenue, "<prefix>E..." east).
// With `learnersOwn` its east half is left out and its west half runs one way, westwards, on to
// the west lane (joined by the caller), so that no car waits to come out onto the avenue.
void Street(Builder& b, const std::string& p, float z, bool learnersOwn) {
  const float e = z - kStreetLane;  // eastbound keeps to the south side
  const float w = z + kStreetLane;
  const float mouth = kAvenueHalf;
  const bool only = learnersOwn;
  b.Road(p + "W_E1", {{-kStreetEnd, 0, e}, {-kMouthTurn, 0, e}}, kStreetSpeed, 0, only);
  b.Road(p + "W_E2", {{-kMouthTurn, 0, e}, {-mouth, 0, e}}, kStreetSpeed, 0, only);
  b.Road(p + "W_W1", {{-mouth, 0, w}, {-kMouthTurn, 0, w}}, kStreetSpeed);
  b.Road(p + "W_W2", {{-kMouthTurn, 0, w}, {-kStreetEnd, 0, w}}, kStreetSpeed);
  b.Road(p + "WestEnd", TurnRound({-kStreetEnd, 0, w}, {-kStreetEnd, 0, e}, {-1, 0, 0}),
         kStreetSpeed, 0, only);
  b.Road(p + "E_E1", {{mouth, 0, e}, {kMouthTurn, 0, e}}, kStreetSpeed, 0, only);
  b.Road(p + "E_E2", {{kMouthTurn, 0, e}, {kStreetEnd, 0, e}}, kStreetSpeed, 0, only);
  b.Road(p + "E_W1", {{kStreetEnd, 0, w}, {kMouthTurn, 0, w}}, kStreetSpeed, 0, only);
  b.Road(p + "E_W2", {{kMouthTurn, 0, w}, {mouth, 0, w}}, kStreetSpeed, 0, only);
  b.Road(p + "EastEnd", TurnRound({kStreetEnd, 0, e}, {kStreetEnd, 0, w}, {1, 0, 0}), kStreetSpeed,
         0, only);
  b.Join(p + "W_W2", {p + "WestEnd"});
  b.Join(p + "WestEnd", {p + "W_E1"});
  b.Join(p + "E_E2", {p + "EastEnd"});
  b.Join(p + "EastEnd", {p + "E_W1"});
  b.Join(p + "W_E1", {p + "W_E2"});
  b.Join(p + "W_W1", {p + "W_W2"});
  b.Join(p + "E_E1", {p + "E_E2"});
  b.Join(p + "E_W1", {p + "E_W2"});
}

// A junction of the avenue with a street at `z`: from each approach straight on, right and
// left. The avenue's approaches are "N" (northbound, arriving from the south) and "S".
void Junction(Builder& b, const std::string& street, const std::string& north,
              const std::string& northOut, const std::string& south, const std::string& southOut) {
  const std::string& p = street;
  b.Join(north, {northOut, p + "E_E1", p + "W_W1"});
  b.Join(south, {southOut, p + "W_W1", p + "E_E1"});
  b.Join(p + "W_E2", {p + "E_E1", southOut, northOut});
  b.Join(p + "E_W2", {p + "W_W1", northOut, southOut});
}

// With `learner` the walkers on the east pavement turn back at the market street's corners
// instead of crossing its mouth, and those at the avenue's south end turn back on their own
// pavement instead of crossing the learner's lane: the loops become one round the avenue's
// north end and one on the east pavement south of the market street.
void WalkLoops(Builder& b, bool learner) {
  const float o = kWalkOuter, i = kWalkInner;
  const float south = kMarketStreetZ - kStreetHalf - 1.0f,
              north = kMarketStreetZ + kStreetHalf + 1.0f;
  const float n = kWalkNorth - 1.0f, s = kWalkSouth + 1.0f;
  b.Walk("WalkEastUpSouth", {{o, 0, kWalkSouth}, {o, 0, south}});
  b.Walk("WalkEastUpNorth", {{o, 0, north}, {o, 0, kWalkNorth}});
  b.Walk("WalkNorthWest", {{o, 0, kWalkNorth}, {-o, 0, kWalkNorth}});
  b.Walk("WalkWestDown", {{-o, 0, kWalkNorth}, {-o, 0, kWalkSouth}});
  b.Walk("WalkSouthEast", {{-o, 0, kWalkSouth}, {o, 0, kWalkSouth}}, learner);
  b.Walk("WalkWestUp", {{-i, 0, s}, {-i, 0, n}});
  b.Walk("WalkNorthEast", {{-i, 0, n}, {i, 0, n}});
  b.Walk("WalkEastDownNorth", {{i, 0, n}, {i, 0, north}});
  b.Walk("WalkEastDownSouth", {{i, 0, south}, {i, 0, s}});
  b.Walk("WalkSouthWest", {{i, 0, s}, {-i, 0, s}}, learner);
  if (learner) {
    b.Walk("WalkEastBackSouthEnd", {{i, 0, s}, {o, 0, kWalkSouth}});
    b.Walk("WalkWestBackSouthEnd", {{-o, 0, kWalkSouth}, {-i, 0, s}});
    b.Join("WalkEastDownSouth", {"WalkEastBackSouthEnd"});
    b.Join("WalkEastBackSouthEnd", {"WalkEastUpSouth"});
    b.Join("WalkWestDown", {"WalkWestBackSouthEnd"});
    b.Join("WalkWestBackSouthEnd", {"WalkWestUp"});
    b.Walk("WalkEastBackSouth", {{o, 0, south}, {i, 0, south}});
    b.Walk("WalkEastBackNorth", {{i, 0, north}, {o, 0, north}});
    b.Join("WalkEastUpSouth", {"WalkEastBackSouth"});
    b.Join("WalkEastBackSouth", {"WalkEastDownSouth"});
    b.Join("WalkEastDownNorth", {"WalkEastBackNorth"});
    b.Join("WalkEastBackNorth", {"WalkEastUpNorth"});
  } else {
    b.Join("WalkEastUpSouth", {"WalkEastUpNorth"});
    b.Join("WalkEastDownNorth", {"WalkEastDownSouth"});
  }
  b.Join("WalkEastUpNorth", {"WalkNorthWest"});
  b.Join("WalkNorthWest", {"WalkWestDown"});
  b.Join("WalkWestDown", {"WalkSouthEast"});
  b.Join("WalkSouthEast", {"WalkEastUpSouth"});
  b.Join("WalkWestUp", {"WalkNorthEast"});
  b.Join("WalkNorthEast", {"WalkEastDownNorth"});
  b.Join("WalkEastDownSouth", {"WalkSouthWest"});
  b.Join("WalkSouthWest", {"WalkWestUp"});
}

const engine::Color kPavement{0.62f, 0.61f, 0.58f};

// Zebra stripes over a crossing centred on `centre`, `length` across the road along `along`
// (a unit vector on the ground), `width` wide.
void Zebra(const std::string& name, const Vec3& centre, const Vec3& along, float length,
           float width) {
  roads::ZebraStripes(name, centre, along, length, width);
}

// The harbour road's lanes lie this far off its middle line, and its walkways on the pavements
// either side; the first city's two streets run on into it from the west, where their lanes
// turn round clear of the first city's turns (those reach x = 146).
constexpr float kHarbourLane = 3.0f;
constexpr float kHarbourHalf = 5.0f;
constexpr float kHarbourEnd = 118.0f;
constexpr float kHarbourStreetWest = 160.0f;
constexpr float kHarbourWalkOuter = 9.5f;
constexpr float kHarbourWalkInner = 8.5f;
constexpr float kHarbourWalkEnd = 110.0f;
constexpr float kYardSpurZ = city_map::kYard2Z;
constexpr float kWestLaneX = city_map::kWestLaneX;
constexpr float kQuayRoadX = city_map::kQuayX;

// The loop along the cross street east of the harbour road and down the quay road.
void QuayLoop(Builder& b) {
  const float x = kHarbourRoadX, c = kCrossStreetZ;
  const float qn = kQuayRoadX + kHarbourLane, qs = kQuayRoadX - kHarbourLane;
  const float quayWest = kQuayRoadX - kHarbourHalf, streetWest = x + kHarbourHalf + 10.0f;
  const float e = c - kStreetLane, w = c + kStreetLane;
  b.Road("QuayStreet_E", {{streetWest, 0, e}, {quayWest, 0, e}}, kStreetSpeed);
  b.Road("QuayS", {{qs, 0, c - kStreetHalf}, {qs, 0, -kHarbourEnd}}, kAvenueSpeed);
  b.Road("QuaySouthEnd", TurnRound({qs, 0, -kHarbourEnd}, {qn, 0, -kHarbourEnd}, {0, 0, -1}),
         kAvenueSpeed);
  b.Road("QuayN", {{qn, 0, -kHarbourEnd}, {qn, 0, c - kStreetHalf}}, kAvenueSpeed);
  b.Road("QuayStreet_W", {{quayWest, 0, w}, {streetWest, 0, w}}, kStreetSpeed);
  b.Road("QuayStreetWestEnd", TurnRound({streetWest, 0, w}, {streetWest, 0, e}, {-1, 0, 0}),
         kStreetSpeed);
  b.Join("QuayStreet_E", {"QuayS"});
  b.Join("QuayS", {"QuaySouthEnd"});
  b.Join("QuaySouthEnd", {"QuayN"});
  b.Join("QuayN", {"QuayStreet_W"});
  b.Join("QuayStreet_W", {"QuayStreetWestEnd"});
  b.Join("QuayStreetWestEnd", {"QuayStreet_E"});
}

}  // namespace

engine::LaneNetwork* CityLanes(LaneSet set) {
  engine::GameObject* go = engine::GameObject::Create("Lanes");
  auto* net = go->AddComponent<engine::LaneNetwork>();
  const bool full = set == LaneSet::Full;
  const bool learner = !full;
  Builder b(*net, full);

  const float m = kMarketStreetZ, c = kCrossStreetZ;
  const float n = kAvenueLane, s = -kAvenueLane;
  // The avenue, in three stretches each way between its ends and the two junctions.
  b.Road("AvenueN_South", {{n, 0, -kAvenueEnd}, {n, 0, m - kStreetHalf}}, kAvenueSpeed,
         kAvenuePriority, learner);
  b.Road("AvenueN_Middle", {{n, 0, m + kStreetHalf}, {n, 0, c - kStreetHalf}}, kAvenueSpeed,
         kAvenuePriority, learner);
  b.Road("AvenueN_North", {{n, 0, c + kStreetHalf}, {n, 0, kAvenueEnd}}, kAvenueSpeed,
         kAvenuePriority);
  b.Road("AvenueS_North", {{s, 0, kAvenueEnd}, {s, 0, c + kStreetHalf}}, kAvenueSpeed,
         kAvenuePriority);
  b.Road("AvenueS_Middle", {{s, 0, c - kStreetHalf}, {s, 0, m + kStreetHalf}}, kAvenueSpeed,
         kAvenuePriority);
  b.Road("AvenueS_South", {{s, 0, m - kStreetHalf}, {s, 0, -kAvenueEnd}}, kAvenueSpeed,
         kAvenuePriority, learner);
  b.Road("AvenueNorthEnd", TurnRound({n, 0, kAvenueEnd}, {s, 0, kAvenueEnd}, {0, 0, 1}),
         kAvenueSpeed);
  b.Road("AvenueSouthEnd", TurnRound({s, 0, -kAvenueEnd}, {n, 0, -kAvenueEnd}, {0, 0, -1}),
         kAvenueSpeed, 0, learner);
  b.Join("AvenueN_North", {"AvenueNorthEnd"});
  b.Join("AvenueNorthEnd", {"AvenueS_North"});
  b.Join("AvenueS_South", {"AvenueSouthEnd"});
  b.Join("AvenueSouthEnd", {"AvenueN_South"});

  Street(b, "Market", m, learner);
  Street(b, "Cross", c, false);
  if (learner) {
    // The market street's west half leads on up the one-way west lane to the cross street.
    b.Road("WestLaneN", {{kWestLaneX, 0, m + kStreetHalf + 1.0f}, {kWestLaneX, 0, c - 7.0f}},
           kStreetSpeed);
    b.Join("MarketW_W2", {"WestLaneN"});
    b.Join("WestLaneN", {"CrossW_E1"});
  }
  Junction(b, "Market", "AvenueN_South", "AvenueN_Middle", "AvenueS_Middle", "AvenueS_South");
  Junction(b, "Cross", "AvenueN_Middle", "AvenueN_North", "AvenueS_North", "AvenueS_Middle");
  WalkLoops(b, learner);
  return net;
}

void Pavements() {
  // Beside the avenue's kerbs up to the houses, open where the streets come in.
  const float spans[][2] = {{-160.0f, kMarketStreetZ - kStreetHalf},
                            {kMarketStreetZ + kStreetHalf, kCrossStreetZ - kStreetHalf},
                            {kCrossStreetZ + kStreetHalf, 160.0f}};
  int k = 0;
  for (float x : {-9.8f, 9.8f}) {
    for (const auto& span : spans) {
      const float mid = (span[0] + span[1]) * 0.5f;
      // Solid, so that what a ray from above finds there is what is drawn there.
      kit::Box("Pavement" + std::to_string(k++), {x, kPavementTop - 0.005f, mid},
               {6.4f, 0.01f, span[1] - span[0]}, kPavement, nullptr, kit::kStreetTag);
    }
  }
  // Where the walkways cross the side streets' mouths and the avenue's two ends.
  for (float x : {-kWalkOuter + 0.5f, kWalkOuter - 0.5f}) {
    const std::string side = x < 0 ? "West" : "East";
    Zebra("ZebraMarket" + side, {x, 0, kMarketStreetZ}, {0, 0, 1}, 2.0f * kStreetHalf, 2.5f);
    Zebra("ZebraCross" + side, {x, 0, kCrossStreetZ}, {0, 0, 1}, 2.0f * kStreetHalf, 2.5f);
  }
  Zebra("ZebraAvenueNorth", {0, 0, kWalkNorth - 0.5f}, {1, 0, 0}, 2.0f * kAvenueHalf, 2.5f);
  Zebra("ZebraAvenueSouth", {0, 0, kWalkSouth + 0.5f}, {1, 0, 0}, 2.0f * kAvenueHalf, 2.5f);
}

engine::LaneNetwork* HarbourLanes(LaneSet set) {
  engine::GameObject* go = engine::GameObject::Create("Lanes");
  auto* net = go->AddComponent<engine::LaneNetwork>();
  const bool full = set == LaneSet::Full;
  const bool learner = !full;
  Builder b(*net, full);
  const float x = kHarbourRoadX, m = kMarketStreetZ, c = kCrossStreetZ;
  const float n = x + kHarbourLane, s = x - kHarbourLane;
  b.Road("HarbourN_South", {{n, 0, -kHarbourEnd}, {n, 0, m - kStreetHalf}}, kAvenueSpeed,
         kAvenuePriority, learner);
  b.Road("HarbourN_Middle", {{n, 0, m + kStreetHalf}, {n, 0, c - kStreetHalf}}, kAvenueSpeed,
         kAvenuePriority, learner);
  b.Road("HarbourN_North", {{n, 0, c + kStreetHalf}, {n, 0, kHarbourEnd}}, kAvenueSpeed,
         kAvenuePriority);
  b.Road("HarbourS_North", {{s, 0, kHarbourEnd}, {s, 0, c + kStreetHalf}}, kAvenueSpeed,
         kAvenuePriority);
  b.Road("HarbourS_Middle", {{s, 0, c - kStreetHalf}, {s, 0, m + kStreetHalf}}, kAvenueSpeed,
         kAvenuePriority, learner);
  b.Road("HarbourS_South", {{s, 0, m - kStreetHalf}, {s, 0, -kHarbourEnd}}, kAvenueSpeed,
         kAvenuePriority, learner);
  b.Road("HarbourNorthEnd", TurnRound({n, 0, kHarbourEnd}, {s, 0, kHarbourEnd}, {0, 0, 1}),
         kAvenueSpeed);
  b.Road("HarbourSouthEnd", TurnRound({s, 0, -kHarbourEnd}, {n, 0, -kHarbourEnd}, {0, 0, -1}),
         kAvenueSpeed, 0, learner);
  b.Join("HarbourN_North", {"HarbourNorthEnd"});
  b.Join("HarbourNorthEnd", {"HarbourS_North"});
  b.Join("HarbourS_South", {"HarbourSouthEnd"});
  b.Join("HarbourSouthEnd", {"HarbourN_South"});

  // The two streets end at the harbour road: from each approach straight on or into the street,
  // and out of the street left or right. In a chapter level the market street is the learner's.
  const float mouth = x - kHarbourHalf, west = kHarbourStreetWest;
  const struct {
    const char* name;
    float z;
    const char *north, *northOut, *south, *southOut;
    bool fullOnly;
  } streets[] = {
      {"HarbourMarket", m, "HarbourN_South", "HarbourN_Middle", "HarbourS_Middle", "HarbourS_South",
       learner},
      {"HarbourCross", c, "HarbourN_Middle", "HarbourN_North", "HarbourS_North", "HarbourS_Middle",
       false},
  };
  for (const auto& st : streets) {
    const std::string p = st.name;
    const float e = st.z - kStreetLane, w = st.z + kStreetLane;
    b.Road(p + "_E", {{west, 0, e}, {mouth, 0, e}}, kStreetSpeed, 0, st.fullOnly);
    b.Road(p + "_W", {{mouth, 0, w}, {west, 0, w}}, kStreetSpeed, 0, st.fullOnly);
    b.Road(p + "WestEnd", TurnRound({west, 0, w}, {west, 0, e}, {-1, 0, 0}), kStreetSpeed, 0,
           st.fullOnly);
    b.Join(p + "_W", {p + "WestEnd"});
    b.Join(p + "WestEnd", {p + "_E"});
    b.Join(st.north, {st.northOut, p + "_W"});
    b.Join(st.south, {st.southOut, p + "_W"});
    b.Join(p + "_E", {st.southOut, st.northOut});
  }

  // In a chapter level, east of the harbour road the cross street runs on to the quay road
  // behind the yard: one loop of its own, out along the street, down the quay road, round and
  // back, so it meets no other traffic. Free drive keeps its traffic as it was.
  if (learner) QuayLoop(b);

  // Two loops on the pavements, one each way, crossing the road near its ends. In a chapter
  // level the walkers cross only north of the cross street and turn back on their pavement at
  // the market street's and the yard spur's corners; south of these they keep to loops of
  // their own on each pavement.
  const float o = kHarbourWalkOuter, i = kHarbourWalkInner;
  const float north = kHarbourWalkEnd, south = -kHarbourWalkEnd;
  const float marketNorth = m + kStreetHalf + 1.0f, marketSouth = m - kStreetHalf - 1.0f;
  const float spurNorth = kYardSpurZ + kStreetHalf + 1.0f,
              spurSouth = kYardSpurZ - kStreetHalf - 1.0f;
  if (full) {
    b.Walk("HarbourWalkEastUp", {{x + o, 0, south}, {x + o, 0, north}});
    b.Walk("HarbourWalkWestDown", {{x - o, 0, north}, {x - o, 0, south}});
    b.Walk("HarbourWalkEastDown", {{x + i, 0, north - 1}, {x + i, 0, south + 1}});
    b.Walk("HarbourWalkWestUp", {{x - i, 0, south + 1}, {x - i, 0, north - 1}});
  } else {
    b.Walk("HarbourWalkEastUp", {{x + o, 0, spurNorth}, {x + o, 0, north}});
    b.Walk("HarbourWalkWestDown", {{x - o, 0, north}, {x - o, 0, marketNorth}});
    b.Walk("HarbourWalkEastDown", {{x + i, 0, north - 1}, {x + i, 0, spurNorth}});
    b.Walk("HarbourWalkWestUp", {{x - i, 0, marketNorth}, {x - i, 0, north - 1}});
    b.Walk("HarbourWalkEastBack", {{x + i, 0, spurNorth}, {x + o, 0, spurNorth}});
    b.Walk("HarbourWalkWestBack", {{x - o, 0, marketNorth}, {x - i, 0, marketNorth}});
    b.Join("HarbourWalkEastDown", {"HarbourWalkEastBack"});
    b.Join("HarbourWalkEastBack", {"HarbourWalkEastUp"});
    b.Join("HarbourWalkWestDown", {"HarbourWalkWestBack"});
    b.Join("HarbourWalkWestBack", {"HarbourWalkWestUp"});
    // The pavements south of the corners: a walker goes down one edge and back up the other.
    const struct {
      const char* name;
      float down, up, top;
    } southLoops[] = {{"HarbourWalkWestSouth", x - o, x - i, marketSouth},
                      {"HarbourWalkEastSouth", x + i, x + o, spurSouth}};
    for (const auto& l : southLoops) {
      const std::string p = l.name;
      b.Walk(p + "Down", {{l.down, 0, l.top}, {l.down, 0, south}});
      b.Walk(p + "Across", {{l.down, 0, south}, {l.up, 0, south}});
      b.Walk(p + "Up", {{l.up, 0, south}, {l.up, 0, l.top}});
      b.Walk(p + "Back", {{l.up, 0, l.top}, {l.down, 0, l.top}});
      b.Join(p + "Down", {p + "Across"});
      b.Join(p + "Across", {p + "Up"});
      b.Join(p + "Up", {p + "Back"});
      b.Join(p + "Back", {p + "Down"});
    }
  }
  b.Walk("HarbourWalkNorthWest", {{x + o, 0, north}, {x - o, 0, north}});
  b.Walk("HarbourWalkSouthEast", {{x - o, 0, south}, {x + o, 0, south}}, learner);
  b.Walk("HarbourWalkNorthEast", {{x - i, 0, north - 1}, {x + i, 0, north - 1}});
  b.Walk("HarbourWalkSouthWest", {{x + i, 0, south + 1}, {x - i, 0, south + 1}}, learner);
  b.Join("HarbourWalkEastUp", {"HarbourWalkNorthWest"});
  b.Join("HarbourWalkNorthWest", {"HarbourWalkWestDown"});
  b.Join("HarbourWalkWestDown", {"HarbourWalkSouthEast"});
  b.Join("HarbourWalkSouthEast", {"HarbourWalkEastUp"});
  b.Join("HarbourWalkWestUp", {"HarbourWalkNorthEast"});
  b.Join("HarbourWalkNorthEast", {"HarbourWalkEastDown"});
  b.Join("HarbourWalkEastDown", {"HarbourWalkSouthWest"});
  b.Join("HarbourWalkSouthWest", {"HarbourWalkWestUp"});
  return net;
}

void HarbourPavements() {
  const float x = kHarbourRoadX, m = kMarketStreetZ, c = kCrossStreetZ;
  const float end = kHarbourWalkEnd + 2.0f;
  // The west side is open where the streets come in.
  const float west[][2] = {
      {-end, m - kStreetHalf}, {m + kStreetHalf, c - kStreetHalf}, {c + kStreetHalf, end}};
  // The east side is open where the yard spur leaves.
  const float east[][2] = {{-end, kYardSpurZ - kStreetHalf}, {kYardSpurZ + kStreetHalf, end}};
  const float width = 6.0f, off = kHarbourHalf + 0.2f + width * 0.5f;
  int k = 0;
  const auto pave = [&](float at, const float span[2]) {
    kit::Box("HarbourPavement" + std::to_string(k++),
             {at, kPavementTop - 0.005f, (span[0] + span[1]) * 0.5f},
             {width, 0.01f, span[1] - span[0]}, kPavement, nullptr, kit::kStreetTag);
  };
  for (const auto& span : west) pave(x - off, span);
  for (const auto& span : east) pave(x + off, span);
  for (float z : {m, c}) {
    Zebra(std::string("ZebraHarbour") + (z == m ? "Market" : "Cross"),
          {x - kHarbourWalkOuter + 0.5f, 0, z}, {0, 0, 1}, 2.0f * kStreetHalf, 2.5f);
  }
  Zebra("ZebraHarbourSpur", {x + kHarbourWalkOuter - 0.5f, 0, kYardSpurZ}, {0, 0, 1},
        2.0f * kStreetHalf, 2.5f);
  Zebra("ZebraHarbourNorth", {x, 0, kHarbourWalkEnd - 0.5f}, {1, 0, 0}, 2.0f * kHarbourHalf, 2.5f);
  Zebra("ZebraHarbourSouth", {x, 0, -kHarbourWalkEnd + 0.5f}, {1, 0, 0}, 2.0f * kHarbourHalf, 2.5f);
}

engine::TrafficSpawner* TrafficRoot(int maxCars, int maxPedestrians) {
  engine::GameObject* go = engine::GameObject::Create("TrafficCarsContainer");
  auto* spawner = go->AddComponent<engine::TrafficSpawner>();
  spawner->carTemplates = CarTemplatePaths();
  spawner->pedestrianTemplates = PedestrianTemplatePaths();
  spawner->maxCars = maxCars;
  spawner->maxPedestrians = maxPedestrians;
  go->AddComponent<game::DynamicRange>();
  return spawner;
}

}  // namespace content::traffic
