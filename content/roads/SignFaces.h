#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The faces of the road signs: each kind (and each number of a numbered kind) is one painted
// texture, each plate shape and size one mesh, shared by every sign that shows it.
namespace content::roads {

enum class SignFace {
  Stop,          // a red octagon reading STOP
  Yield,         // a red-rimmed white triangle, point down
  SpeedLimit,    // a white disc in a red ring, the limit in black
  MinimumSpeed,  // a blue disc, the speed in white
  NoEntry,       // a red disc with a white bar
  OneWayLeft,    // a blue oblong, a white arrow to the reader's left
  Crossroads,    // a yellow diamond edged black, a black cross
  NoLeftTurn,    // a red ring and slash over an arrow turning left
  NoUTurn,       // a red ring and slash over an arrow turning back
  Crossbuck,     // one white, red-edged arm of the railway's cross
};

// A plate `size` across and high (a round or many-sided plate takes the width for both), 3 cm
// thick, at `pos` in `parent` with its face looking along the parent's +z; `number` is the
// speed a numbered face shows.
engine::GameObject* SignPlate(const std::string& name, engine::Transform* parent,
                              const engine::Vec3& pos, SignFace face, const engine::Vec2& size,
                              int number = 0);

}  // namespace content::roads
