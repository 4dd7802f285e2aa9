#pragma once

#include <string>
#include <vector>

namespace content {

// The scenes of a level scene's set, in load order: the chapter's city for that level (alone),
// then the level itself; the chapter's special scene follows when content has it. A level name
// is the chapter asset's name, "_Level_" and the level number ("Chapter1_Level_1"). Any other
// name is a set of its own. The level launch of the menus composes sets the same way.
std::vector<std::string> LevelSceneSet(const std::string& levelScene);

// Requests the loads of the set (the first alone, the rest additively); they take effect at
// the next frame. Returns the scene names requested.
std::vector<std::string> LoadLevelSceneSet(const std::string& levelScene);

}  // namespace content
