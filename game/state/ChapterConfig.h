#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "game/state/GameEnums.h"

namespace game {

// The city a level is played in.
GAME_ENUM(CityScenes, City1_Day, City1_Night, City2_Day, City2_Night);
// The extra scene added to a level.
GAME_ENUM(SpecialScenes, SubwayScene_Day, SubwayScene_Night, JailScene_Day, JailScene_Night);
// The instructor who introduces a level.
GAME_ENUM(IntroChars, Dispatch1, Dispatch2, Dispatch3, Dispatch4, PoliceDispatch1, PoliceDispatch2);

// What one chapter is made of: the scenes of each level, the level intros, the cars it accepts
// and its default car. One asset per GameMode, registered under the mode's name ("Chapter1" to
// "Chapter8", "FREE_DRIVE"); the per-level arrays hold level n at index n - 1.
class ChapterConfig {
 public:
  using CityScenes = game::CityScenes;
  using SpecialScenes = game::SpecialScenes;
  using IntroChars = game::IntroChars;

  struct CharIntroSettings {
    std::string IntroText;
    IntroChars introChar = IntroChars::Dispatch1;
  };
  struct LevelMedalDuration {
    int bronzeTime = 0, silverTime = 0, goldTime = 0;
  };

  std::string name;  // the asset's own name, equal to its GameMode's name
  std::string chapterName;
  int cityIndex = 0;
  std::vector<CityScenes> cityScenes;
  std::vector<SpecialScenes> specialScenes;
  // Path of the default car's template, which is the car's id in the catalogue.
  std::string DefaultVehiclePrefab;
  int _vehicleCategory = 0;  // VehicleCategory value; 0 is the bus category
  std::shared_ptr<engine::Sprite> defaultVehicleSprite;
  std::shared_ptr<engine::Sprite> ChapterPopupImage;
  std::string ChapterIntroText;
  std::vector<CharIntroSettings> IntroSettings = std::vector<CharIntroSettings>(20);
  std::vector<std::string> _ITSLevels;
  std::vector<LevelMedalDuration> medalDurations;

  // The default car's id (the object name of its template).
  const std::string& DefaultVehicleName() const { return DefaultVehiclePrefab; }
  engine::Template DefaultVehicleTemplate() const;

  // Intro text of level `levelNo`; empty outside the list.
  std::string GetIntroTexts(int levelNo) const;
  // Name of the level's instructor; the first entry's outside the list.
  std::string GetIntroChar(int levelNo) const;
  bool isVehicleCategory(int category) const { return category == _vehicleCategory; }
  // `_ITSLevels` holds name + "_Level_" + levelNo or name + "_level_" + levelNo.
  bool isITS(int levelNo) const;
  // Scene names of level `levelNo`; empty (logged) beyond the chapter's levels.
  std::string GetCityScene(int levelNo) const;
  std::string GetSpecialScene(int levelNo) const;

  // The asset of a mode; none when content registered none.
  static std::shared_ptr<ChapterConfig> Load(GameMode mode);
  static std::shared_ptr<ChapterConfig> Load(const std::string& name);
  // Every registered chapter asset, in GameMode order.
  static std::vector<std::shared_ptr<ChapterConfig>> LoadAll();
};

}  // namespace game
