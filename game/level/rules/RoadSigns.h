#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a road sign of a scene; it has no behaviour.
class RoadSigns : public engine::Component {};

// Marks an obstacle of a scene that may be hidden; it has no behaviour.
class ObstacleHider : public engine::Component {};

}  // namespace game
