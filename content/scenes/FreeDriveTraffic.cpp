#include "content/scenes/FreeDriveTraffic.h"

#include "engine/core/Transform.h"

namespace content {

void FreeDriveTraffic(engine::Transform&) {}

}  // namespace content
