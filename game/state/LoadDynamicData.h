#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// Copies the eight chapter level tables (stars, level bonus and medal times of levels 1 to 10)
// from the app's resources into the settings store at every start, as 10-element integer arrays
// under the mode name + "_star_1", "_star_2", "_star_3", "_bonus", "Bronze", "Silver", "Gold".
// One instance lives for the whole run: the first marks its object to survive scene loads and
// becomes `dynamicData`; a later one destroys its own object. A chapter whose table is missing
// or not a JSON object is logged and keeps the arrays stored before; inside a table a missing
// member reads as 0, while a cell of the wrong type (or a level that is not an object) is logged
// and keeps the value stored for it before (0 when none was).
class LoadDynamicData : public engine::Behaviour {
 public:
  inline static engine::Ref<LoadDynamicData> dynamicData;
  inline static const std::string LevelDataSuffix = "_level_data_1_0";

  std::vector<std::string> chapterDataStrings;
  // Null for a chapter whose table could not be used.
  std::vector<nlohmann::json> chapterDataJsons;

  LoadDynamicData();
  void Awake() override;
  void Start() override;

  void LoadLevelData();
  void LoadValuesOffline();
  // The text of the resource; empty (logged) when it is missing.
  std::string GetJsonStringOffline(const std::string& defaultjson);
  void PopulateValues();
  void LoadChapterData();

  // Resource name of chapter `i`'s table ("chapter1_level_data_1_0" for 0).
  static std::string TableName(int i);
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
