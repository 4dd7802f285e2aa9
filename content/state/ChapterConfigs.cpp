#include <memory>
#include <string>
#include <vector>

#include "content/levels/LevelTable.h"
#include "content/state/StateAssets.h"
#include "engine/scene/Resources.h"
#include "game/state/ChapterConfig.h"

namespace content {
namespace {

using game::ChapterConfig;
using C = game::CityScenes;
using S = game::SpecialScenes;

// What every level's intro says unless the level has a text of its own: true of any level,
// since each asks the player to park in its marked bays in turn.
constexpr const char* kAnyLevelIntro = "Drive to each marked bay in turn and park in it.";

struct ChapterDef {
  const char* name;
  const char* title;
  int cityIndex;
  const char* defaultCar;
  int category;
  const char* introText;
  std::vector<int> itsLevels;
  // Level n uses entry n - 1 of each list. A chapter's levels take theirs from its table's rows.
  std::vector<C> cities = {};
  std::vector<S> specials = {};
};

// One chapter per GameMode; the default car is the chapter's first car in the catalogue, of the
// chapter's category.
const std::vector<ChapterDef>& Chapters() {
  static const std::vector<ChapterDef> chapters = {
      {"Chapter1",
       "City Drive",
       0,
       "ts_bus_017",
       0,
       "Learn the city roads behind the wheel of a city bus.",
       {1, 3, 4, 5, 7}},
      {"Chapter2",
       "Shuttle Service",
       0,
       "hm_hbk_003",
       1,
       "Run a shuttle between the stops, the station and the harbour.",
       {}},
      {"Chapter3",
       "Tourist Drive",
       1,
       "ts_coach_011",
       2,
       "Show the visitors every sight of the city in a touring coach.",
       {}},
      {"Chapter4",
       "Crazy Bus Drive",
       0,
       "kr_bus_031",
       3,
       "A bus with a mind of its own and a timetable that never waits.",
       {}},
      {"Chapter5",
       "Party Bus Drive",
       0,
       "pt_bus_006",
       4,
       "The city never sleeps, and neither does the party bus.",
       {}},
      {"Chapter6",
       "Celebrity Drive",
       1,
       "cl_sed_012",
       5,
       "Drive the stars to their premieres and away from the cameras.",
       {}},
      {"Chapter7",
       "Prisoner's Drive",
       0,
       "pr_bus_041",
       6,
       "Escort prisoners between the courthouse and the jail.",
       {}},
      {"Chapter8",
       "Police Drive",
       1,
       "pl_suv_051",
       7,
       "Join the patrol and keep the streets of the city safe.",
       {}},
      {"FREE_DRIVE",
       "Free Drive",
       0,
       "ts_bus_017",
       0,
       "Drive anywhere, collect stars and coins.",
       {},
       {C::City1_Day, C::City1_Night, C::City2_Day, C::City2_Night, C::City1_Day, C::City1_Night,
        C::City2_Day, C::City2_Night, C::City1_Day, C::City2_Day},
       {S::SubwayScene_Day, S::SubwayScene_Night, S::SubwayScene_Day, S::SubwayScene_Night,
        S::SubwayScene_Day, S::SubwayScene_Night, S::SubwayScene_Day, S::SubwayScene_Night,
        S::SubwayScene_Day, S::SubwayScene_Day}},
  };
  return chapters;
}

std::shared_ptr<ChapterConfig> Build(const ChapterDef& def) {
  auto config = std::make_shared<ChapterConfig>();
  config->name = def.name;
  config->chapterName = def.title;
  config->cityIndex = def.cityIndex;
  config->cityScenes = def.cities;
  config->specialScenes = def.specials;
  config->DefaultVehiclePrefab = def.defaultCar;
  config->_vehicleCategory = def.category;
  config->ChapterIntroText = def.introText;
  // Level n of the chapter's table says its own city, special scene and intro.
  for (const levels::LevelRow& row : levels::Chapter(def.name)) {
    const size_t i = static_cast<size_t>(row.level - 1);
    if (row.level < 1 || i >= config->IntroSettings.size()) continue;
    if (config->cityScenes.size() <= i) config->cityScenes.resize(i + 1, row.city);
    if (config->specialScenes.size() <= i) config->specialScenes.resize(i + 1, row.special);
    config->cityScenes[i] = row.city;
    config->specialScenes[i] = row.special;
    config->IntroSettings[i] = {row.intro.empty() ? kAnyLevelIntro : row.intro, row.introChar};
  }
  for (int level : def.itsLevels) {
    config->_ITSLevels.push_back(std::string(def.name) + "_Level_" + std::to_string(level));
  }
  return config;
}

}  // namespace

// Names must be unique within the table, since each one is the key of its asset.
void RegisterChapterConfigs() {
  for (const ChapterDef& def : Chapters()) {
    engine::Resources::RegisterAsset<ChapterConfig>(def.name, Build(def));
  }
}

}  // namespace content
