#pragma once

#include "engine/math/Math.h"

// The special scenes a level adds to its city: "SubwayScene_Day" and "SubwayScene_Night" (a
// subway station's entrance with a bus lay-by), "JailScene_Day" and "JailScene_Night" (a walled
// compound with towers, a barrier at its gate and painted bays). Each is built in the yard of
// the city it is loaded with: the second city's when "City2_Day" or "City2_Night" is loaded and
// no first city, else the first city's.
namespace content {

// Where the special scenes are built now: the yard's gate and the heading of a car driving in.
struct YardFrame {
  engine::Vec3 gate;
  float heading = 0.0f;
};
YardFrame LoadedCitysYard();

void RegisterSpecialScenes();

}  // namespace content
