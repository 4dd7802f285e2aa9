#pragma once

#include "engine/scene/Resources.h"

namespace content {

inline constexpr const char* kWheelDust = "Effects/WheelDust";

// The tyre smoke a car's wheel puffs while it skids or brakes hard: a particle system that
// starts with its emission off, for the driving model to switch and tint per surface, and the
// looping source the wheel plays its surface's sounds on.
// Registers the template on first use.
engine::Template WheelDust();

}  // namespace content
