#pragma once

namespace content {

// Registers the city scene of the first levels, "City1_Day".
void RegisterCityScenes();

}  // namespace content
