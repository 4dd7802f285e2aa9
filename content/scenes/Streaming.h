#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// What a streaming trigger does when the player's car drives in.
struct StreamingParts {
  bool createCity = false;
  bool createRoadSigns = false;
  bool destroyCity = false;
  bool destroyRoadSigns = false;
  bool isFade = false;
};

// Registers the city parts that streaming triggers load and unload while the car drives:
// "cityday" (the houses along the cross street, object "City"), "roadsigns" (the signs along
// the avenue's north end, object "RoadSigns") and "Tarn_TunnelPart" (the tunnel mouth at the
// avenue's south end, object "Tarn_Tunnel_Part").
void RegisterStreamingScenes();

// A streaming trigger: an invisible box of `size` at `pos` whose SeamlessLevelManager does
// `parts`. The tunnel part comes with the first trigger of a scene.
engine::GameObject* StreamingTrigger(const std::string& name, const engine::Vec3& pos,
                                     const engine::Vec3& size, const StreamingParts& parts,
                                     engine::Transform* parent = nullptr);

}  // namespace content
