/*
 * Runs the start-up in two phases: Awake settles what needs no other object, and Start brings the
 * stored state up to date before it leaves for the title. Stored keys serve as markers for work
 * done once: "YouAreOld" for the first coins, "totalStarCount" for the star sum and
 * "FirstTimeAfterUpdate" for the migration. The scene load comes last, so the title opens on
 * finished data.
 */
#include "game/menus/startup/MainController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/state/PrefsWrapper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using engine::Prefs;
using VGC = VornGameConstants;

constexpr const char* kYouAreOld = "YouAreOld";
constexpr const char* kUpdated = "Updated";
constexpr const char* kFirstTimeAfterUpdate = "FirstTimeAfterUpdate";

// Every mode value, free drive last.
constexpr GameMode kModes[] = {GameMode::Chapter1, GameMode::Chapter2, GameMode::Chapter3,
                               GameMode::Chapter4, GameMode::Chapter5, GameMode::Chapter6,
                               GameMode::Chapter7, GameMode::Chapter8, GameMode::FREE_DRIVE};

}  // namespace

void MainController::Awake() {
  engine::Time::timeScale(1.0f);
  VGC::SessionCounter(VGC::SessionCounter() + 1);
  // Free drive is skipped, so eight chapters of 20 levels make 160 unlocks at a launch with the
  // switch on.
  if (unlocked) {
    for (GameMode mode : kModes) {
      if (mode == GameMode::FREE_DRIVE) continue;
      for (int level = 1; level <= kLevelsPerMode; ++level) {
        ScoreManager::UnlockLevel(mode, level);
        Prefs::Save();
      }
    }
  }
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (h <= 0) {
    engine::Log::Warning("MainController: the screen reports a height of {}; not a wide screen", h);
    VGC::isPhoneX = false;
  } else {
    // A width of at least twice the height counts as wide: 2340 by 1080 gives about 2.17 and sets
    // the flag, 1920 by 1080 gives about 1.78 and clears it.
    VGC::isPhoneX = static_cast<double>(w) / static_cast<double>(h) >= 2.0;
  }
}

void MainController::Start() {
  engine::Application::targetFrameRate(30);
  VGC::ScreenRes = engine::Vec2(static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height()));

  // A missing key marks the first run. That run writes it, so the version check in the other
  // branch is reached at a later launch at the earliest.
  if (!Prefs::HasKey(kYouAreOld)) {
    PrefsWrapper::SetBool(kYouAreOld, true);
    ScoreManager::UpdateCoinBalance(VGC::DefaultCoinBalance());
  } else if (PrefsWrapper::GetBool(kYouAreOld) &&
             VGC::ApplicationVersion() == VGC::LatestAppVersion() &&
             !PrefsWrapper::GetBool(kUpdated)) {
    PrefsWrapper::SetBool(kUpdated, true);
    Prefs::Save();
  }

  // The key's presence is tested, not its value, so a stored total of 0 is not computed again.
  if (!Prefs::HasKey("totalStarCount")) ComputeStarTotal();

  MigrateOlderSave();
  engine::SceneManager::LoadScene("Intro");
}

bool MainController::HasOlderSave() { return Prefs::HasKey("Level1") || Prefs::HasKey("Bus1"); }

bool MainController::MigrateOlderSave() {
  if (!HasOlderSave() || Prefs::GetInt(kFirstTimeAfterUpdate, 0) != 0) return false;
  // The hand side belongs to the migration: written once, so a side chosen since stays.
  Prefs::SetInt("drive", 1);
  VGC::CurrentCar(VGC::defaultBus);
  VGC::gameMode(GameMode::Chapter1);
  VGC::currentLevelNo = 1;
  // Makes later launches return at the check above, so that car and level progress made since is
  // not reset.
  Prefs::SetInt(kFirstTimeAfterUpdate, 1);
  Prefs::Save();
  return true;
}

// The sum starts from the stored total, so it must run only while the key is missing, as in Start;
// otherwise the same stars would be added twice.
void MainController::ComputeStarTotal() {
  // Each addition is written, so that the key exists even when no level has stars; one save
  // commits them all.
  int total = Prefs::GetInt("totalStarCount", 0);
  for (GameMode mode : kModes) {
    for (int level = 1; level <= kLevelsPerMode; ++level) {
      total += Prefs::GetInt(ToString(mode) + VGC::KEY_LEVELSTARS + std::to_string(level), 0);
      Prefs::SetInt("totalStarCount", total);
    }
  }
  Prefs::Save();
}

}  // namespace game
