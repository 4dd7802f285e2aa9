#pragma once

#include <string>

#include "engine/math/Math.h"

// Street furniture a level puts on its route beside the judges: the parked cars a spot lies
// between and the zebra crossings with their walker.
namespace content::levels {

// A parked car, its body solid: a car that touches it is damaged as on any other obstacle.
// `pos` is on the ground, `heading` in degrees (0 north).
void ParkedCar(const std::string& name, const engine::Vec3& pos, float heading,
               const engine::Color& color);

// A zebra crossing over a road running north, centred on (`roadX`, `z`) and `halfWidth` to each
// kerb. Its walker waits at the west kerb until a northbound car comes within `triggerBack`
// metres of the stripes, then walks east over them and stops for good beyond the east kerb. The
// walker is a pedestrian: hitting it ends the level.
void ZebraCrossing(const std::string& name, float roadX, float z, float halfWidth,
                   float triggerBack, int look);

}  // namespace content::levels
