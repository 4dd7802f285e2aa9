#pragma once

namespace engine {
class Transform;
}

namespace content {

// The names of the signal crossing the free drive's traffic meets and of its stop zone.
inline constexpr const char* kFreeDriveSignal = "FreeDriveSignal";
inline constexpr const char* kFreeDriveStopZone = "StopZone";

// The traffic of the free-drive cities, built under the scene's root "ITS_FreeDrive": the
// spawner; a signal on the cross street's westbound lane west of the avenue, whose "Stop"
// volume holds the traffic on its approach during red; and a stop zone (for the traffic cars'
// sensors) across the avenue's southbound lane between the two streets.
void FreeDriveTraffic(engine::Transform& root);

}  // namespace content
