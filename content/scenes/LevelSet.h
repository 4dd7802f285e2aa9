#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

// The scenes of a level scene's set, in load order, as the level launch composes them
// (game::LevelDataManager): the chapter's city for that level (alone), the level, then the
// chapter's special scene when content has it. A level name is the chapter asset's name,
// "_Level_" and the level number ("Chapter1_Level_1"); a free-drive spawn scene
// ("FreeDrive_Night_S2") gives that free drive's set, the cities first; any other name is a set
// of its own. Loading a free-drive spawn scene's set makes the mode free drive.
// Empty, with a warning, for a level its chapter cannot compose.
std::vector<std::string> LevelSceneSet(const std::string& levelScene);

// A level scene's name split at "_Level_": the chapter asset's name and the level number
// ("Chapter3_Level_7" gives "Chapter3" and 7); nothing for a name without a whole number there.
struct LevelSceneName {
  std::string chapter;
  int level = 0;
};
std::optional<LevelSceneName> SplitLevelScene(const std::string& levelScene);

// Requests the loads of the set (the first alone, the rest additively) at once, without the
// overlay and its wait; they take effect at the next frame. Returns the scene names requested.
std::vector<std::string> LoadLevelSceneSet(const std::string& levelScene);

// Makes a chapter level's chapter current, and its default car the current car when the
// current one is of another category, as the hub does before it starts the level. Nothing for
// any other scene.
void EnterChapterOf(const std::string& levelScene);

}  // namespace content
