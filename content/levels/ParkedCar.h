#pragma once

#include <string>

#include "content/kit/Kit.h"
#include "engine/math/Math.h"

namespace content::levels {

// A car parked beside a bay: a solid block of a hatchback's size, so that a careless reverse
// into the bay hits it. `centre` is on the ground; `heading` is the way its nose points.
inline void ParkedCar(const std::string& name, const engine::Vec3& centre, float heading) {
  const bool alongX = static_cast<int>(heading) % 180 != 0;
  const engine::Vec3 size =
      alongX ? engine::Vec3(4.2f, 1.4f, 1.8f) : engine::Vec3(1.8f, 1.4f, 4.2f);
  kit::Box(name, {centre.x, 0.7f, centre.z}, size, engine::Color(0.55f, 0.6f, 0.7f));
}

}  // namespace content::levels
