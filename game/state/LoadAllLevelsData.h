#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"
#include "game/state/AllLevelData.h"

namespace game {

// Holds the level intro list and keeps its intro images cached in the data folder. One
// instance lives for the whole run (the first survives scene loads and becomes `instance`; a
// later one destroys its own object). When it starts it reads "AllLevels" from the resources
// and, when the device is online, checks each entry's image link against the link stored under
// "ImageUrlHaskelLevel_" + index: an unchanged link whose file is still there counts as loaded
// at once; a changed link (or a file gone missing) is downloaded, one after another. An image
// counts as loaded only once its bytes decoded and were written as PNG to
// "HaskelLevelImg_" + index + ".img"; only then is the link stored (without saving the store).
class LoadAllLevelsData : public engine::Behaviour {
 public:
  static constexpr float kImageTimeoutSeconds = 20.0f;

  inline static engine::Ref<LoadAllLevelsData> instance;
  AllLevelData LD;
  // The image check started by LoadIntroImages, while it runs.
  engine::RoutineHandle fetching;

  void Awake() override;
  void Start() override;

  // Maps the resource "AllLevels" into LD; nothing changes when it is missing or bad (logged).
  void LoadLevelData();
  // Starts FetchLevelIntroImages when the device reports some connection.
  void LoadIntroImages();
  engine::Routine FetchLevelIntroImages();
  // Writes LD as JSON to the file "AllLevels" in the data folder.
  void SaveLevelData();

  static std::filesystem::path ImageFilePath(int index);
  static std::string ImageUrlKey(int index);
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  // Downloads entry `index`'s image and caches it; true when it ended up on disk.
  engine::Routine DownloadImage(int index, std::string link, bool* loaded);
};

}  // namespace game
