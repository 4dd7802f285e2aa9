#pragma once

namespace content {

// Registers the camera preset of every body type under "CarTypeData/<type name>".
void RegisterCarTypePresets();

}  // namespace content
