#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// Who a lane is for.
enum class LaneKind { Road, Walkway };

// One lane: a polyline in world space, walked from its first point to its last.
struct LaneDef {
  std::vector<Vec3> points;  // at least two, in the direction of travel
  float speed = 8.0f;        // metres per second the traffic keeps on it
  LaneKind kind = LaneKind::Road;
  // At a junction a lane yields to traffic coming from a lane of higher priority that leads
  // into the same junction; equal priorities take turns first come, first served. Signals give
  // right of way with the "Stop" volumes they switch, which hold the cars on their approach.
  int priority = 0;
};

// The lanes of one scene, joined end to start at junctions. It lives on an object of the scene
// it belongs to and goes with it; the spawner and the drivers use every active network of the
// loaded scenes. Lanes are built once, when the scene is built; queries never allocate.
class LaneNetwork : public Behaviour {
 public:
  static constexpr int kNoLane = -1;

  // Adds a lane and returns its index, or kNoLane with a warning for fewer than two points, a
  // non-finite point or a speed that is not finite and above 0.
  int AddLane(const LaneDef& def);
  // The end of `from` leads on to the start of `to`. A bad index is refused with a warning.
  void Connect(int from, int to);

  int laneCount() const;
  const LaneDef& lane(int index) const;
  float Length(int index) const;
  // The point and the unit direction of travel at `distance` along a lane (clamped to it).
  Vec3 PointAt(int index, float distance) const;
  Vec3 DirectionAt(int index, float distance) const;
  // The distance along a lane of its point nearest to `point`, looking only within `window`
  // metres either side of `near` (so a lane that bends back on itself is not mistaken); 0 for a
  // bad index.
  float Locate(int index, const Vec3& point, float near, float window) const;
  // The lanes the end of `index` leads on to, in the order they were connected.
  const std::vector<int>& Successors(int index) const;
  // The lanes that lead into the start of `index`.
  const std::vector<int>& Predecessors(int index) const;
  // The nearest lane of `kind` to `point` within `radius`: its index and the distance along it,
  // or kNoLane.
  int Nearest(const Vec3& point, LaneKind kind, float radius, float* distanceAlong) const;

  // Every active network of the loaded scenes, in creation order.
  static std::vector<LaneNetwork*> All();
  // The same for the drivers and the spawner, every physics step: the list is kept and refilled
  // in place, so it allocates nothing once it has held that many networks.
  static const std::vector<LaneNetwork*>& Active();

  void Awake() override;

 private:
  struct Lane {
    LaneDef def;
    std::vector<float> cumulative;  // distance from the first point to each point
    std::vector<int> next, previous;
  };
  bool Valid(int index) const;
  // Valid, or false with a warning naming `what` was asked for.
  bool Check(int index, const char* what) const;
  static size_t Segment(const Lane& lane, float distance);

  std::vector<Lane> lanes_;
};

}  // namespace engine
