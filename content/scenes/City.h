#pragma once

namespace content {

// Where the avenue (x from -6 to 6, running north) meets the market street and the railway.
inline constexpr float kMarketStreetZ = -14.0f;
inline constexpr float kRailwayZ = -86.0f;

// The traffic a city brings into a chapter level: cars and walkers at most.
inline constexpr int kLevelTrafficCars = 14;
inline constexpr int kLevelWalkers = 20;

// Registers the city scenes: "City1_Day" of the first levels, its night "City1_Night", and the
// second city part of free drive.
void RegisterCityScenes();

// Whether a scene of the first city ("City1_Day", "City1_Night") is loaded; of the second.
bool FirstCityLoaded();
bool SecondCityLoaded();

}  // namespace content
