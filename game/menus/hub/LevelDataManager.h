#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"
#include "game/state/GameEnums.h"

namespace game {

// Who composes a level: the hub's level page, or the long-lived manager (restart and next
// level). They differ only when no chapter asset matches and in what they remember.
enum class LevelComposer { LevelSelect, LevelDataManager };

// How a free drive is started: A from a level page's tile and the restarts (real-time wait, with
// the remembered special scene), B from the hub's free-drive page (scaled wait, no special).
enum class FreeDriveVariant { A, B };

// A level or a free drive is a set of scenes loaded behind the "Loading" overlay: the first
// alone, the rest additively, all in one frame. This long-lived component restarts a level or a
// free drive and goes on to the next level for the screens around them; the hub's level page
// composes with the same static steps. The first instance survives scene loads and becomes
// `instance`; a later one destroys its own object. Compositions run on the component that
// starts them, which must outlive the 0.2 s wait (this one does; the hub's ends with the load).
class LevelDataManager : public engine::Behaviour {
 public:
  inline static engine::Ref<LevelDataManager> instance;

  // Real seconds between the overlay and the loads of a level.
  static constexpr float kLevelWait = 0.2f;
  static constexpr float kFreeDriveWait = 0.1f;
  // The stored count of free drives; it picks the spawn-point scene.
  inline static const std::string kSpawnPointsKey = "spawnPoints";

  void Awake() override;

  // "Loading" over the current screen, then level `levelno` of the current chapter. Refused,
  // with a warning and nothing loaded, when that level cannot be composed: false then, so that
  // the caller can stay where it is.
  bool RestartLevel(int levelno);
  bool LoadNextLevel(int levelNum);
  // "Loading", then variant A for VornGameConstants::freeDrive_mode; false when refused.
  bool RestartFreeDrive();
  // Opens every GameMode, free drive included.
  void UnlockChapters();

  // The load order of level `n` of the chapter named `chapter` (a GameMode name): its city,
  // the level, then its special scene when content has one. With no chapter asset of that name
  // the composer's fallback city and special load without a level. Empty, with a warning, when
  // `n` lies outside the chapter's scene lists or content lacks the city or the level.
  static std::vector<std::string> LevelSceneSet(const std::string& chapter, int n,
                                                LevelComposer composer);
  // The load order of a free drive: both cities of `mode`, `special` (left out when empty or
  // missing), and spawn-point scene (spawnPoints mod 4) + 1. Empty, with a warning, when
  // content lacks the first city or the spawn-point scene.
  static std::vector<std::string> FreeDriveSceneSet(FreeDriveModes mode, const std::string& special,
                                                    int spawnPoints);
  // The free-drive set a start would load now, from the stored count.
  static std::vector<std::string> NextFreeDriveSceneSet(FreeDriveModes mode,
                                                        FreeDriveVariant variant);
  // "Loading" over the current screen, then the composition of level `n` of the current chapter
  // on `runner`. Refused, with nothing loaded, when that level cannot be composed: false then.
  static bool StartLevel(engine::Behaviour& runner, int n, LevelComposer composer);
  // "Loading", then the free-drive composition on `runner`; false when refused.
  static bool StartFreeDrive(engine::Behaviour& runner, FreeDriveModes mode,
                             FreeDriveVariant variant);
  // The free-drive variant a stored or passed mode number names; none, with a warning naming
  // `caller`, for a number that is neither Day nor Night.
  static std::optional<FreeDriveModes> FreeDriveModeOf(int mode, const char* caller);
  // Requests the loads in order; they take effect together at the next frame.
  static void LoadSceneSet(const std::vector<std::string>& set);

  // The level composition: 0.2 s of real time, then the set of level `n` of the current chapter.
  // The manager also remembers the city and special scene for the next free drive.
  static engine::Routine ComposeLevel(int n, LevelComposer composer);
  // The free-drive composition: current mode free drive, the set, the count moved on.
  static engine::Routine ComposeFreeDrive(FreeDriveModes mode, FreeDriveVariant variant);

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
