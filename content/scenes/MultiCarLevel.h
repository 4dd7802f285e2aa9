#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace game {
class GameManager;
class TimeTrail;
}  // namespace game

// The cars of a level in which the player drives several cars in turn, each to its own spot.
namespace content::level {

struct CarDef {
  // A car template of the catalogue.
  std::string name;
  // Where it stands on the ground, and its heading (degrees).
  engine::Vec3 pos;
  float yaw = 0.0f;
};

// Places the cars in the order they are driven, beside the level's spawn slots, and the
// "TimeTrail" that hands the wheel from one to the next. The level spawns no car of its own.
// A car without a template is left out (logged).
game::TimeTrail* Cars(game::GameManager& level, const std::vector<CarDef>& cars);

}  // namespace content::level
