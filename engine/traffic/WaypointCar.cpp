#include "engine/traffic/WaypointCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<Transform*> WaypointContainer::Waypoints() const {
  std::vector<Transform*> out;
  if (!waypoints.empty()) {
    for (const Ref<Transform>& w : waypoints) {
      if (w) out.push_back(w.get());
    }
    return out;
  }
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) out.push_back(t.GetChild(i));
  return out;
}

int WaypointContainer::Count() const { return static_cast<int>(Waypoints().size()); }

}  // namespace engine
