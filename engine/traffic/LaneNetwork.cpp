/*
 * Keeps lanes as polylines, each with a running table of distances that turns metres along the
 * lane into a segment and back. AddLane refuses bad input up front, so the queries can count on at
 * least two finite points and a length above zero. Connect then joins lanes by index, so both
 * lanes must have been added first. Single-lane queries pass their index through Check, which
 * warns and lets them return a harmless fallback. Awake puts the network in a process-wide
 * registry, from which Active picks the usable ones.
 */
#include "engine/traffic/LaneNetwork.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {
const std::vector<int> kNoLanes;
const LaneDef kNoDef;

bool Finite(const Vec3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
}  // namespace

int LaneNetwork::AddLane(const LaneDef& def) {
  if (def.points.size() < 2) {
    Log::Warning("LaneNetwork on '{}': a lane needs two points or more, got {}; lane refused",
                 gameObject().name(), def.points.size());
    return kNoLane;
  }
  // Must come before the lengths are summed: a NaN length would slip past the `run <= 1e-4f` test,
  // since comparisons with NaN are false.
  if (!std::all_of(def.points.begin(), def.points.end(), Finite)) {
    Log::Warning("LaneNetwork on '{}': a lane point is not finite; lane refused",
                 gameObject().name());
    return kNoLane;
  }
  if (!std::isfinite(def.speed) || def.speed <= 0.0f) {
    Log::Warning("LaneNetwork on '{}': lane speed {} is not a finite speed above 0; lane refused",
                 gameObject().name(), def.speed);
    return kNoLane;
  }
  // `cumulative` gets one entry per point, starting at 0: segments of 3 and 4 metres give {0, 3,
  // 7}, and its last entry is the lane's length.
  Lane lane;
  lane.def = def;
  lane.cumulative.reserve(def.points.size());
  float run = 0.0f;
  lane.cumulative.push_back(0.0f);
  for (size_t i = 1; i < def.points.size(); ++i) {
    run += glm::length(def.points[i] - def.points[i - 1]);
    lane.cumulative.push_back(run);
  }
  if (run <= 1e-4f) {
    Log::Warning("LaneNetwork on '{}': every point of the lane is at the same place; lane refused",
                 gameObject().name());
    return kNoLane;
  }
  // Nothing here removes or reorders lanes, so an index stays good. References handed out by
  // lane(), Successors() or Predecessors() may dangle after this, because the vector can
  // reallocate.
  lanes_.push_back(std::move(lane));
  return static_cast<int>(lanes_.size()) - 1;
}

bool LaneNetwork::Valid(int index) const {
  return index >= 0 && index < static_cast<int>(lanes_.size());
}

bool LaneNetwork::Check(int index, const char* what) const {
  if (Valid(index)) return true;
  Log::Warning("LaneNetwork on '{}': {} of lane {}, which does not exist (there are {})",
               gameObject().name(), what, index, lanes_.size());
  return false;
}

void LaneNetwork::Connect(int from, int to) {
  if (!Valid(from) || !Valid(to)) {
    Log::Warning("LaneNetwork on '{}': cannot connect lane {} to lane {}; there are {} lanes",
                 gameObject().name(), from, to, lanes_.size());
    return;
  }
  std::vector<int>& next = lanes_[from].next;
  // A repeated connection is dropped silently, which keeps `next` and `previous` free of
  // duplicates and mirroring each other.
  if (std::find(next.begin(), next.end(), to) != next.end()) return;
  next.push_back(to);
  lanes_[to].previous.push_back(from);
}

int LaneNetwork::laneCount() const { return static_cast<int>(lanes_.size()); }

const LaneDef& LaneNetwork::lane(int index) const {
  return Check(index, "the definition") ? lanes_[index].def : kNoDef;
}

float LaneNetwork::Length(int index) const {
  return Check(index, "the length") ? lanes_[index].cumulative.back() : 0.0f;
}

// The search starts at the second entry, so the result is never below 0 and `s + 1` is always a
// valid point. With {0, 10, 25}, 10 gives segment 0, 10.5 gives segment 1 and 30 also gives 1.
size_t LaneNetwork::Segment(const Lane& lane, float distance) {
  // The segment whose end lies at or beyond `distance`; the last one past the end.
  const auto it = std::lower_bound(lane.cumulative.begin() + 1, lane.cumulative.end(), distance);
  const size_t end = it == lane.cumulative.end()
                         ? lane.cumulative.size() - 1
                         : static_cast<size_t>(it - lane.cumulative.begin());
  return end - 1;
}

Vec3 LaneNetwork::PointAt(int index, float distance) const {
  if (!Check(index, "a point")) return Vec3(0.0f);
  const Lane& lane = lanes_[index];
  // Any non-finite distance means the start of the lane, even positive infinity; clamping alone
  // would let NaN through.
  distance = std::clamp(std::isfinite(distance) ? distance : 0.0f, 0.0f, lane.cumulative.back());
  const size_t s = Segment(lane, distance);
  const float a = lane.cumulative[s], b = lane.cumulative[s + 1];
  // A lane that opens with a repeated point, such as {0, 0, 5} at distance 0, lands on an empty
  // segment; the test avoids 0 / 0.
  const float t = b > a ? (distance - a) / (b - a) : 0.0f;
  return glm::mix(lane.def.points[s], lane.def.points[s + 1], t);
}

Vec3 LaneNetwork::DirectionAt(int index, float distance) const {
  if (!Check(index, "a direction")) return Vec3(0.0f, 0.0f, 1.0f);
  const Lane& lane = lanes_[index];
  distance = std::clamp(std::isfinite(distance) ? distance : 0.0f, 0.0f, lane.cumulative.back());
  size_t s = Segment(lane, distance);
  // Points repeated in a row make empty segments; take the next one that goes somewhere.
  while (s + 2 < lane.cumulative.size() && lane.cumulative[s + 1] - lane.cumulative[s] <= 1e-6f) {
    // With {0, 0, 5} at distance 0 this moves from segment 0 to 1, so the lane's start still has a
    // real heading.
    ++s;
  }
  const Vec3 d = lane.def.points[s + 1] - lane.def.points[s];
  const float len = glm::length(d);
  return len > 1e-6f ? d / len : Vec3(0.0f, 0.0f, 1.0f);
}

float LaneNetwork::Locate(int index, const Vec3& point, float near, float window) const {
  if (!Check(index, "a place")) return 0.0f;
  const Lane& lane = lanes_[index];
  const float lo = near - window, hi = near + window;
  // The answer when no segment overlaps the window. `window` must not be negative, or `lo` would
  // exceed `hi`.
  float best = std::clamp(near, 0.0f, lane.cumulative.back());
  float bestSq = std::numeric_limits<float>::infinity();
  for (size_t s = 0; s + 1 < lane.def.points.size(); ++s) {
    const float a = lane.cumulative[s], b = lane.cumulative[s + 1];
    // Besides limiting the search, this keeps the division by `dot(seg, seg)` from being 0 / 0 and
    // the clamp bounds below in order.
    if (b < lo || a > hi || b <= a) continue;
    const Vec3 from = lane.def.points[s];
    const Vec3 seg = lane.def.points[s + 1] - from;
    const float t = std::clamp(glm::dot(point - from, seg) / glm::dot(seg, seg), 0.0f, 1.0f);
    // The projection is held inside the window too: with a segment from 0 to 20, `near` 10 and
    // `window` 2, a projection at 15 becomes 12. The distance is then measured from that held
    // place, so segments compete on what may really be returned.
    const float at = std::clamp(a + t * (b - a), std::max(lo, a), std::min(hi, b));
    const Vec3 d = PointAt(index, at) - point;
    if (glm::dot(d, d) < bestSq) {
      bestSq = glm::dot(d, d);
      best = at;
    }
  }
  return best;
}

const std::vector<int>& LaneNetwork::Successors(int index) const {
  return Check(index, "the successors") ? lanes_[index].next : kNoLanes;
}

const std::vector<int>& LaneNetwork::Predecessors(int index) const {
  return Check(index, "the predecessors") ? lanes_[index].previous : kNoLanes;
}

int LaneNetwork::Nearest(const Vec3& point, LaneKind kind, float radius,
                         float* distanceAlong) const {
  int best = kNoLane;
  // A negative or non-finite radius becomes -1, which no squared distance can meet, so nothing is
  // found.
  float bestSq = std::isfinite(radius) && radius >= 0.0f ? radius * radius : -1.0f;
  float bestAlong = 0.0f;
  for (size_t i = 0; i < lanes_.size(); ++i) {
    const Lane& lane = lanes_[i];
    if (lane.def.kind != kind) continue;
    for (size_t s = 0; s + 1 < lane.def.points.size(); ++s) {
      const Vec3 a = lane.def.points[s];
      const Vec3 ab = lane.def.points[s + 1] - a;
      const float lenSq = glm::dot(ab, ab);
      const float t = lenSq > 0.0f ? std::clamp(glm::dot(point - a, ab) / lenSq, 0.0f, 1.0f) : 0.0f;
      const Vec3 d = a + ab * t - point;
      const float sq = glm::dot(d, d);
      // The radius itself counts as within reach, but after a first hit only a strictly nearer one
      // wins, so ties go to the lane added first.
      if (sq <= bestSq && (best == kNoLane || sq < bestSq)) {
        best = static_cast<int>(i);
        bestSq = sq;
        bestAlong = lane.cumulative[s] + t * (lane.cumulative[s + 1] - lane.cumulative[s]);
      }
    }
  }
  // `distanceAlong` may be null, and is left untouched when no lane is found.
  if (best != kNoLane && distanceAlong) *distanceAlong = bestAlong;
  return best;
}

std::vector<LaneNetwork*> LaneNetwork::All() { return FindObjectsOfType<LaneNetwork>(false); }

namespace {
// Every network that ever woke, in that order; gone ones are dropped as they are met.
std::vector<Ref<LaneNetwork>>& Registry() {
  static std::vector<Ref<LaneNetwork>> all;
  return all;
}
}  // namespace

void LaneNetwork::Awake() { Registry().emplace_back(this); }

// The list is shared by all callers and refilled on every call, so use it before calling again and
// don't keep the reference.
const std::vector<LaneNetwork*>& LaneNetwork::Active() {
  static std::vector<LaneNetwork*> active;
  active.clear();
  // Dead references go first, so the loop below can dereference each entry. Disabled networks stay
  // registered and reappear once enabled.
  std::erase_if(Registry(), [](const Ref<LaneNetwork>& n) { return !n; });
  for (const Ref<LaneNetwork>& n : Registry()) {
    if (n->isActiveAndEnabled() && !n->gameObject().destroyPending()) active.push_back(n.get());
  }
  return active;
}

}  // namespace engine
