/*
 * Answers per-level questions about a chapter and loads chapter assets by mode or name. Level
 * numbers start at 1 and the arrays at 0, so each array lookup checks the range before subtracting
 * one. A level out of range yields a fallback value, never an out-of-bounds read.
 */
#include "game/state/ChapterConfig.h"

#include "engine/core/Log.h"

namespace game {

engine::Template ChapterConfig::DefaultVehicleTemplate() const {
  return engine::Resources::LoadTemplate(DefaultVehiclePrefab);
}

std::string ChapterConfig::GetIntroTexts(int levelNo) const {
  if (levelNo <= 0 || levelNo > static_cast<int>(IntroSettings.size())) return {};
  return IntroSettings[levelNo - 1].IntroText;
}

// With no entries the answer is Dispatch1; with 20 entries, level 21 or level 0 falls back to the
// entry of level 1.
std::string ChapterConfig::GetIntroChar(int levelNo) const {
  if (IntroSettings.empty()) return ToString(IntroChars::Dispatch1);
  if (levelNo <= 0 || levelNo > static_cast<int>(IntroSettings.size())) levelNo = 1;
  return ToString(IntroSettings[levelNo - 1].introChar);
}

// Compares whole names, so for "Chapter2" level 1 matches "Chapter2_Level_1" but not
// "Chapter2_Level_10".
bool ChapterConfig::isITS(int levelNo) const {
  const std::string upper = name + "_Level_" + std::to_string(levelNo);
  const std::string lower = name + "_level_" + std::to_string(levelNo);
  for (const auto& level : _ITSLevels) {
    if (level == upper || level == lower) return true;
  }
  return false;
}

namespace {
// Shared by the city and special scene lookups; `what` only words the log line. The lists may
// differ in length, so a level can have one scene and lack the other.
template <typename E>
std::string SceneOf(const std::vector<E>& scenes, int levelNo, const std::string& chapter,
                    const char* what) {
  if (levelNo <= 0 || levelNo > static_cast<int>(scenes.size())) {
    engine::Log::Error("{} has no {} scene for level {}", chapter, what, levelNo);
    return {};
  }
  return ToString(scenes[levelNo - 1]);
}
}  // namespace

std::string ChapterConfig::GetCityScene(int levelNo) const {
  return SceneOf(cityScenes, levelNo, name, "city");
}

std::string ChapterConfig::GetSpecialScene(int levelNo) const {
  return SceneOf(specialScenes, levelNo, name, "special");
}

std::shared_ptr<ChapterConfig> ChapterConfig::Load(GameMode mode) { return Load(ToString(mode)); }

std::shared_ptr<ChapterConfig> ChapterConfig::Load(const std::string& name) {
  return engine::Resources::Load<ChapterConfig>(name);
}

std::vector<std::shared_ptr<ChapterConfig>> ChapterConfig::LoadAll() {
  std::vector<std::shared_ptr<ChapterConfig>> all;
  // Walks the names of GameMode in value order and skips modes without an asset, so a position in
  // the result need not equal the mode's value.
  for (const auto& modeName : EnumNames<GameMode>::Names()) {
    if (auto config = Load(modeName)) all.push_back(std::move(config));
  }
  return all;
}

}  // namespace game
