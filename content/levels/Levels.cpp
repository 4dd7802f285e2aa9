/*
 * Turns the chapter tables into scenes. RegisterLevelScenes gives the scene manager one builder
 * per row, and that builder passes its row to BuildLevelScene, which makes the level first and
 * then adds riders, clock, cars, traffic, weather and judges. Chapter and Find look rows up by
 * name and hand out references and pointers into the static tables, not copies.
 */
#include <array>
#include <string>
#include <vector>

#include "content/characters/Companion.h"
#include "content/levels/Chapters.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/LevelKit.h"
#include "content/scenes/LevelSet.h"
#include "content/scenes/MultiCarLevel.h"
#include "content/scenes/Weather.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/GameManager.h"

namespace content::levels {

namespace {

using RowsFn = const std::vector<LevelRow>& (*)();
// A chapter's place here is its number less one, so the order matters. Only function pointers are
// held, so listing a table does not build it.
constexpr std::array<RowsFn, 8> kChapters = {Chapter1Rows, Chapter2Rows, Chapter3Rows,
                                             Chapter4Rows, Chapter5Rows, Chapter6Rows,
                                             Chapter7Rows, Chapter8Rows};
constexpr int kLevelsInChapter = 10;
const std::string kMarker = "_Level_";

// The chapter number of "ChapterN", 0 for any other name.
int ChapterNumber(const std::string& chapter) {
  const std::string prefix = "Chapter";
  // Exactly one character may follow the prefix: "Chapter10" is too long and gives 0.
  if (chapter.size() != prefix.size() + 1 || chapter.compare(0, prefix.size(), prefix) != 0) {
    return 0;
  }
  const int n = chapter.back() - '0';
  // "Chapter8" gives 8, while "Chapter0", "Chapter9" and a letter all fall outside 1 to 8 and give
  // 0.
  return n >= 1 && n <= static_cast<int>(kChapters.size()) ? n : 0;
}

level::LevelDef Def(const LevelRow& row) {
  level::LevelDef def;
  def.level = row.level;
  // Past a chapter's last level the end screen opens the hub at the next chapter.
  def.next = row.level < kLevelsInChapter ? row.level + 1 : 0;
  def.start = row.spawn;
  def.startYaw = row.spawnHeading;
  def.passengersWalkIn = row.riders == Riders::WalkIn;
  def.passengersRide = row.riders != Riders::Nobody;
  for (const Stage& stage : row.route) {
    // Stages that only turn the car round make no spot. `via` and `reverse` are not passed on
    // either.
    if (!stage.spot) continue;
    // The spot's angle is the car's heading plus 90, not wrapped: a car facing east (90) gives
    // 180.
    def.spots.push_back({stage.at, stage.heading + 90.0f, stage.kind, stage.message,
                         stage.charactersExit, stage.watchTraffic, stage.showReversePointer});
  }
  return def;
}

// The city's traffic spawner is built by the city scene, which loads in the same frame ahead
// of the level, so its pools are not made yet.
void Traffic(const LevelRow& row) {
  if (row.trafficCars < 0 && row.walkers < 0) return;
  engine::GameObject* root = engine::GameObject::Find("TrafficCarsContainer");
  auto* spawner = root ? root->GetComponent<engine::TrafficSpawner>() : nullptr;
  if (!spawner) {
    // A row that asks for zero is already satisfied by a city without a spawner, so it gets no
    // warning.
    if (row.trafficCars > 0 || row.walkers > 0) {
      engine::Log::Warning("Level {}: the city has no traffic to set", row.level);
    }
    return;
  }
  if (row.trafficCars >= 0) spawner->maxCars = row.trafficCars;
  if (row.walkers >= 0) spawner->maxPedestrians = row.walkers;
}

}  // namespace

void BuildLevelScene(const LevelRow& row) {
  const level::LevelDef def = Def(row);
  // Must come first, as the steps below work on the manager it returns.
  game::GameManager& gm = *level::Level(def);
  switch (row.riders) {
    case Riders::WalkIn:
    case Riders::Aboard:
    case Riders::Nobody: break;
    case Riders::Companion:
      // He waits on the roadside by the front door and gets out by it again at the end.
      gm.isStartingPointOnLeft = false;
      gm.isEndingPointOnLeft = false;
      gm.isStartingOnPavement = false;
      gm.isEndingOnPavement = false;
      characters::Companion(gm, def.start, def.startYaw);
      break;
  }
  if (row.timeLimit > 0) {
    gm.isTimetrial = true;
    gm.maxTimeInSeconds = row.timeLimit;
  }
  if (!row.cars.empty()) level::Cars(gm, row.cars);
  Traffic(row);
  if (row.raining) {
    gm.isRaining = true;
    Rain();
  }
  if (IsNight(row.city)) level::NightSky();
  // Calling an empty std::function throws, so a row without judges is skipped.
  if (row.judges) row.judges(gm);
  level::IntroPages();
}

const std::vector<LevelRow>& Chapter(const std::string& chapter) {
  // Static, so the reference returned for an unknown name stays valid.
  static const std::vector<LevelRow> none;
  const int n = ChapterNumber(chapter);
  return n > 0 ? kChapters[n - 1]() : none;
}

const LevelRow* Find(const std::string& levelScene) {
  const auto name = SplitLevelScene(levelScene);
  if (!name) return nullptr;
  for (const LevelRow& row : Chapter(name->chapter)) {
    if (row.level == name->level) return &row;
  }
  return nullptr;
}

void RegisterLevelScenes() {
  for (size_t c = 0; c < kChapters.size(); ++c) {
    const std::string chapter = "Chapter" + std::to_string(c + 1);
    for (const LevelRow& row : kChapters[c]()) {
      // The builder runs after this loop has ended, so it keeps a pointer to the row in the static
      // table.
      const LevelRow* kept = &row;
      engine::SceneManager::Register(chapter + kMarker + std::to_string(row.level),
                                     [kept](engine::Scene&) { BuildLevelScene(*kept); });
    }
  }
}

}  // namespace content::levels
