#pragma once

namespace engine {
class Transform;
}

namespace content {

// The traffic of the free-drive cities, built under the scene's root "ITS_FreeDrive".
void FreeDriveTraffic(engine::Transform& root);

}  // namespace content
