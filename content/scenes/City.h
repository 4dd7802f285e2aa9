#pragma once

namespace content {

// Where the avenue (x from -6 to 6, running north) meets the market street and the railway.
inline constexpr float kMarketStreetZ = -14.0f;
inline constexpr float kRailwayZ = -86.0f;

// Registers the city scene of the first levels, "City1_Day".
void RegisterCityScenes();

}  // namespace content
