/*
 * Runs the store overlay: Awake registers the back action, OnEnable and OnDisable keep the open
 * flag, and Start picks the first tab. BackButton decides by that flag and the active scene: with
 * the flag cleared, or with the store itself active, it loads the hub; otherwise it unloads the
 * overlay and the screen beneath carries on.
 */
#include "game/menus/store/Store.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/ChapterUnlockPopup.h"
#include "game/services/VornAdHelper.h"
#include "game/state/ClampedSum.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

std::string ActiveSceneName() {
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  return active ? active->name() : std::string();
}

void Load(const char* scene, engine::LoadSceneMode mode) {
  if (!engine::SceneManager::Exists(scene)) {
    engine::Log::Warning("Store: no \"{}\" scene to open", scene);
    return;
  }
  engine::SceneManager::LoadScene(scene, mode);
}

}  // namespace

void Store::Awake() {
  BackKeyScreens::store.owner = this;
  // The action is kept in a shared place that may outlast this store, so it tests its Ref before
  // the call.
  engine::Ref<Store> self(this);
  BackKeyScreens::store.BackButton = [self] {
    if (self) self->BackButton();
  };
}

void Store::OnEnable() {
  if (!_store) _store = this;
  VGC::isStoreLoaded = true;
  VGC::StoreAccessCounter(ClampedSum({VGC::StoreAccessCounter(), 1}));
  VornAdHelper::ToggleBanner(false);
}

void Store::Start() {
  // Any preference other than COINS opens the cars tab.
  if (VGC::_storepreference == StorePreference::COINS) {
    OpenCoinsTab();
  } else {
    OpenCarsTab();
  }
}

void Store::OnDisable() { VGC::isStoreLoaded = false; }

void Store::GarageBtn() {
  // Set before the load, so the mark is in place when the garage starts.
  VGC::GarageFromStore = true;
  Load("Garage", engine::LoadSceneMode::Single);
}

void Store::SettingsBtn() { Load("Settings", engine::LoadSceneMode::Additive); }

void Store::BackButton() {
  if (!VGC::isStoreLoaded) {
    // The back key's way out: the hub replaces every screen, this one with them.
    Load("ChapterLevelSelect", engine::LoadSceneMode::Single);
    return;
  }
  // An additive load leaves the screen beneath as the active scene, so this name tells what the
  // store was opened over.
  const std::string active = ActiveSceneName();
  if (active == "Store") {
    // Opened alone there is no screen beneath to return to.
    Load("ChapterLevelSelect", engine::LoadSceneMode::Single);
    return;
  }
  // OnEnable hid the banner. The hub and the garage keep it hidden, the three screens below get it
  // back, and under any other scene it is left as it is.
  if (active == "ChapterLevelSelect" || active == "Garage") {
    VornAdHelper::ToggleBanner(false);
  } else if (active == "InterimScreen" || active == "GameOver" || active == "LevelSelect") {
    VornAdHelper::ToggleBanner(true);
  }
  engine::SceneManager::UnloadSceneAsync("Store");
  // The remaining steps concern the hub alone: its update pop-up gets its turn and the
  // chapter-unlock pop-up is closed.
  if (active != "ChapterLevelSelect") return;
  if (ChapterSelect* hub = ChapterSelect::_inst.get()) hub->ShowUpdatePopup();
  if (ChapterUnlockPopup* popup = ChapterUnlockPopup::Instance()) Show(popup->PopUp, false);
}

void Store::WatchVideoBtn() { engine::Log::Info("Store: no video reward is offered"); }

void Store::OpenCoinsTab() {
  Show(carsPanel, false);
  Show(coinsPanel, true);
}

void Store::OpenCarsTab() {
  Show(coinsPanel, false);
  Show(carsPanel, true);
}

}  // namespace game
