/*
 * Turns a level number or a free-drive mode into an ordered list of scene names and loads it after
 * a short wait. StartLevel and StartFreeDrive build the list once to see whether it is possible,
 * put up the overlay, and start a coroutine that builds it again and loads it. ComposeLevel stores
 * the manager's city and special scene in VornCrossGame, where the fallback for a missing asset
 * and variant A of the free drive read them. The stored spawn count moves on only after a free
 * drive's loads are requested.
 */
#include "game/menus/hub/LevelDataManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/state/ChapterConfig.h"
#include "game/state/ClampedSum.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// Levels count from 1 and need an entry in both lists: with 10 city and 8 special scenes, level 9
// is refused.
bool InSceneLists(const ChapterConfig& config, int n) {
  return n >= 1 && n <= static_cast<int>(config.cityScenes.size()) &&
         n <= static_cast<int>(config.specialScenes.size());
}

// The free-drive variant of a stored FreeDriveModes value; Day for anything else.
FreeDriveModes StoredFreeDriveMode() {
  // An unknown value still gives a drive here, whereas FreeDriveModeOf refuses it.
  const int mode = VGC::freeDrive_mode;
  if (mode == static_cast<int>(FreeDriveModes::Night)) return FreeDriveModes::Night;
  if (mode != static_cast<int>(FreeDriveModes::Day)) {
    engine::Log::Warning("Free drive mode {} is not Day or Night; Day is driven", mode);
  }
  return FreeDriveModes::Day;
}

void LoadOverlay() {
  // Additive, so the current screen and the component running the coroutine live on until the
  // set's first scene replaces them.
  engine::SceneManager::LoadScene(VornCrossGame::LoadingScene, engine::LoadSceneMode::Additive);
}

}  // namespace

void LevelDataManager::Awake() { engine::KeepFirstInstance(this, instance); }

bool LevelDataManager::RestartLevel(int levelno) {
  return StartLevel(*this, levelno, LevelComposer::LevelDataManager);
}

bool LevelDataManager::LoadNextLevel(int levelNum) {
  return StartLevel(*this, levelNum, LevelComposer::LevelDataManager);
}

bool LevelDataManager::RestartFreeDrive() {
  return StartFreeDrive(*this, StoredFreeDriveMode(), FreeDriveVariant::A);
}

bool LevelDataManager::StartLevel(engine::Behaviour& runner, int n, LevelComposer composer) {
  // Tested before the overlay goes up; a refusal after it would leave the player behind "Loading".
  if (LevelSceneSet(ToString(VGC::gameMode()), n, composer).empty()) return false;
  LoadOverlay();
  runner.StartCoroutine(ComposeLevel(n, composer));
  return true;
}

bool LevelDataManager::StartFreeDrive(engine::Behaviour& runner, FreeDriveModes mode,
                                      FreeDriveVariant variant) {
  if (NextFreeDriveSceneSet(mode, variant).empty()) return false;
  LoadOverlay();
  // The set is built again after the wait, from the count and remembered scene as they are then.
  runner.StartCoroutine(ComposeFreeDrive(mode, variant));
  return true;
}

std::optional<FreeDriveModes> LevelDataManager::FreeDriveModeOf(int mode, const char* caller) {
  // The range is tested before the cast, so callers never get an enum value without a name.
  if (mode != static_cast<int>(FreeDriveModes::Day) &&
      mode != static_cast<int>(FreeDriveModes::Night)) {
    engine::Log::Warning("{}: {} is not a free-drive mode; not started", caller, mode);
    return std::nullopt;
  }
  return static_cast<FreeDriveModes>(mode);
}

void LevelDataManager::UnlockChapters() {
  // Each index is cast to a GameMode, which relies on the enum's values running from 0 without
  // gaps. One save after the loop covers all the unlocks.
  for (size_t i = 0; i < EnumNames<GameMode>::Names().size(); ++i) {
    ScoreManager::UnlockChapter(static_cast<GameMode>(i));
  }
  engine::Prefs::Save();
}

std::vector<std::string> LevelDataManager::LevelSceneSet(const std::string& chapter, int n,
                                                         LevelComposer composer) {
  std::string city, level, special;
  if (auto config = ChapterConfig::Load(chapter)) {
    if (!InSceneLists(*config, n)) {
      engine::Log::Warning("{} has no level {}: its scene lists hold {} levels; not started",
                           chapter, n,
                           std::min(config->cityScenes.size(), config->specialScenes.size()));
      return {};
    }
    city = config->GetCityScene(n);
    special = config->GetSpecialScene(n);
    // An asset named "Chapter2" and level 3 give "Chapter2_Level_3", so level scenes must follow
    // that pattern.
    level = config->name + "_Level_" + std::to_string(n);
  } else {
    // Without an asset the hub falls back to fixed day scenes, the manager to the scenes it last
    // remembered. `level` stays empty, which marks that no level is to be loaded.
    const bool hub = composer == LevelComposer::LevelSelect;
    city = hub ? ToString(CityScenes::City1_Day) : VornCrossGame::LevelScene;
    special = hub ? ToString(SpecialScenes::SubwayScene_Day) : VornCrossGame::SubwaySceneDay;
    engine::Log::Warning("No chapter asset '{}': {} loads without a level", chapter, city);
  }
  // An empty level name passes, since the fallback has none; a named city or level that is missing
  // refuses the whole set.
  for (const std::string* scene : {&city, &level}) {
    if (!scene->empty() && !engine::SceneManager::Exists(*scene)) {
      engine::Log::Warning("Scene '{}' is not in the game; level {} of {} is not started", *scene,
                           n, chapter);
      return {};
    }
  }
  // The city has to be first, because LoadSceneSet loads the first entry alone and so removes the
  // old screen.
  std::vector<std::string> set = {city};
  if (!level.empty()) set.push_back(level);
  // The special area is extra: a level plays without it where content has none.
  if (engine::SceneManager::Exists(special)) set.push_back(special);
  return set;
}

std::vector<std::string> LevelDataManager::FreeDriveSceneSet(FreeDriveModes mode,
                                                             const std::string& special,
                                                             int spawnPoints) {
  const std::string name = ToString(mode);
  // The floored modulus: a negative count still picks one of the four.
  const int k = (spawnPoints % 4 + 4) % 4 + 1;
  const std::string first = VornCrossGame::City1Prefix + name;
  const std::string second = VornCrossGame::City2Prefix + name;
  // A count of 5 gives k = 2 and the suffix "_S2". A count of -1 gives -1 % 4 = -1, then 3, then k
  // = 4.
  const std::string spawn = VornCrossGame::FreeDrivePrefix + name + "_S" + std::to_string(k);
  for (const std::string* scene : {&first, &spawn}) {
    if (!engine::SceneManager::Exists(*scene)) {
      engine::Log::Warning("Scene '{}' is not in the game; the free drive is not started", *scene);
      return {};
    }
  }
  std::vector<std::string> set = {first};
  // The second city and the special area widen the drive; it runs without them.
  if (engine::SceneManager::Exists(second)) set.push_back(second);
  if (!special.empty() && engine::SceneManager::Exists(special)) set.push_back(special);
  set.push_back(spawn);
  return set;
}

std::vector<std::string> LevelDataManager::NextFreeDriveSceneSet(FreeDriveModes mode,
                                                                 FreeDriveVariant variant) {
  const std::string special =
      variant == FreeDriveVariant::A ? VornCrossGame::SubwaySceneDay : std::string();
  // With nothing stored the count is 0, which picks "_S1". Variant B passes an empty special name,
  // which FreeDriveSceneSet leaves out.
  return FreeDriveSceneSet(mode, special, engine::Prefs::GetInt(kSpawnPointsKey, 0));
}

// Only the first load is Single; a later one would throw away the scenes before it. An empty set
// loads nothing and leaves the current screen.
void LevelDataManager::LoadSceneSet(const std::vector<std::string>& set) {
  for (size_t i = 0; i < set.size(); ++i) {
    engine::SceneManager::LoadScene(
        set[i], i == 0 ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive);
  }
}

engine::Routine LevelDataManager::ComposeLevel(int n, LevelComposer composer) {
  // Real time, so that a restart from the pause overlay (time scale 0) goes on.
  co_await engine::WaitRealtime(kLevelWait);
  // Read after the wait, so the mode current at that moment decides the chapter.
  const std::string chapter = ToString(VGC::gameMode());
  // Only the manager's compositions change the remembered scenes. The range test guards the two
  // lookups, which need a level that both lists hold.
  if (composer == LevelComposer::LevelDataManager) {
    if (auto config = ChapterConfig::Load(chapter); config && InSceneLists(*config, n)) {
      VornCrossGame::LevelScene = config->GetCityScene(n);
      VornCrossGame::SubwaySceneDay = config->GetSpecialScene(n);
    }
  }
  LoadSceneSet(LevelSceneSet(chapter, n, composer));
}

engine::Routine LevelDataManager::ComposeFreeDrive(FreeDriveModes mode, FreeDriveVariant variant) {
  // Variant A also serves restarts, where scaled time may stand still; variant B waits in scaled
  // time.
  if (variant == FreeDriveVariant::A) {
    co_await engine::WaitRealtime(kFreeDriveWait);
  } else {
    co_await engine::Wait(kFreeDriveWait);
  }
  // Both values are set before the loads are requested, so code in the new scenes finds the free
  // drive as current.
  VGC::gameMode(GameMode::FREE_DRIVE);
  VGC::freeDrive_mode = static_cast<int>(mode);
  // Built before the count goes up: a stored 3 loads "_S4" now and leaves 4, which picks "_S1"
  // next time. An empty set ends the routine with the count unchanged.
  const std::vector<std::string> set = NextFreeDriveSceneSet(mode, variant);
  if (set.empty()) co_return;
  LoadSceneSet(set);
  // Not saved here: the store keeps it at its next save.
  engine::Prefs::SetInt(kSpawnPointsKey,
                        ClampedSum({engine::Prefs::GetInt(kSpawnPointsKey, 0), 1}));
}

}  // namespace game
