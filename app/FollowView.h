#pragma once

#include <optional>

#include "engine/frontend/SceneDrawer.h"

namespace app {

// The window's own view for levels that have no camera yet: behind and above the player's car,
// looking at it. It reads the level, never changes it; none outside a level.
std::optional<engine::gl::ViewPose> FollowView(float aspect);

}  // namespace app
