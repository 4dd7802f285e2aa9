#pragma once

#include <string>

#include "engine/math/Math.h"

// The zebra crossings a level puts on its route, with their walker.
namespace content::levels {

// A zebra crossing over a road running north, centred on (`roadX`, `z`) and `halfWidth` to each
// kerb. Its walker waits at the west kerb until a northbound car comes within `triggerBack`
// metres of the stripes, then walks east over them and stops for good beyond the east kerb. The
// walker is a pedestrian: hitting it ends the level.
void ZebraCrossing(const std::string& name, float roadX, float z, float halfWidth,
                   float triggerBack, int look);

}  // namespace content::levels
