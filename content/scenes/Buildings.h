#pragma once

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

// How the cities' buildings look: walls with rows of windows, a door on the front, a roof. Each
// look in each wall colour is one texture and one material for every building that has it, and
// each building one mesh; by night one more mesh holds its lit windows, in one glowing material.
namespace content::buildings {

enum class Look {
  House,      // storeys 3 m high, a pitched roof over them
  Flats,      // a block with a flat roof behind a parapet
  Shop,       // a block with shop windows and an awning on the ground floor
  Warehouse,  // tall bays with high windows and a roller door
};

// Dresses `building`, a solid block `size` (its own axes) whose origin is its centre, in `look`:
// its box mesh and material give way to the look's. The door is on the side facing its own
// +x (`front` +1) or -x (-1), or +z (`front` +2) or -z (-2). Its collider stays as it is.
void Dress(engine::GameObject& building, const engine::Vec3& size, Look look,
           const engine::Color& wall, int front, bool night);

}  // namespace content::buildings
