#pragma once

namespace game {

// Where a car takes its input from: the keyboard axes (desktop editors) or the HUD pedals and
// the level controller's steering value (devices).
enum class ControlMode { simple = 1, touch = 2 };

}  // namespace game
