#pragma once

namespace content {

// Registers the level scenes "Chapter1_Level_1" to "Chapter1_Level_4", played in "City1_Day".
void RegisterChapter1Levels();

}  // namespace content
