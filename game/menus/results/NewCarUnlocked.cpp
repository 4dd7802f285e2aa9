/*
 * Runs the car and chapter pop-ups and a small test widget. The car pop-up counts its showing and
 * the button chosen in saved preferences; dismissing either pop-up restores normal time and
 * destroys it, while the other button loads a scene.
 */
#include "game/menus/results/NewCarUnlocked.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// Saves at once, so the count is kept even if a scene load follows directly.
void Count(const char* key) {
  engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + 1);
  engine::Prefs::Save();
}

void Load(const char* scene) {
  if (!engine::SceneManager::Exists(scene)) {
    engine::Log::Warning("No \"{}\" scene to open", scene);
    return;
  }
  engine::SceneManager::LoadScene(scene);
}

}  // namespace

void NewCarUnlocked::Awake() {
  // The first pop-up stays; a later one destroys itself and returns before it can take over
  // instance.
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  CarUnlockPopUpActive = true;
}

void NewCarUnlocked::Start() { Count("carpopupcount"); }

void NewCarUnlocked::OK() {
  Count("newcarunlockedpopuplater");
  engine::Time::timeScale(1.0f);
  engine::Destroy(&gameObject());
  VGC::CarUnlockBlip(true);
}

void NewCarUnlocked::TryNow() {
  Count("newcarunlockedpopuptrynow");
  VGC::CarUnlockBlip(true);
  // The garage opens at the car the pop-up showed.
  VGC::Last_Current_Index(VGC::CarUnlockPopUpNumber());
  Load("Garage");
}

void NewChapterUnlocked::Later() {
  engine::Time::timeScale(1.0f);
  engine::Destroy(&gameObject());
}

void NewChapterUnlocked::ViewNow() { Load("ChapterLevelSelect"); }

void InterimTester::Start() {
  Invoke("ShowCarNumber", 1.0f, [this] {
    // The stored car number starts at 0, so 0 is shown as "1".
    if (text) text->text(std::to_string(VGC::CarUnlockPopUpNumber() + 1));
  });
}

void InterimTester::SimulateInterim() {
  if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) {
    engine::SceneManager::LoadScene(scene->name());
  }
}

}  // namespace game
