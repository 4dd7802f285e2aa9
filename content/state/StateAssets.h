#pragma once

namespace content {

// Registers the saved-state assets: the nine chapter assets ("Chapter1" to "Chapter8",
// "FREE_DRIVE") and the authoring catalogue "CarData/Car_Data", under that path alone.
void RegisterStateAssets();

// The parts of it, for tests.
void RegisterChapterConfigs();
void RegisterCarData();

}  // namespace content
