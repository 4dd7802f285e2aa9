/*
 * Switches on push registration and records it in the settings store, where the getter finds it
 * again on a later run.
 */
#include "game/menus/startup/PNSManager.h"

#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/store/Store.h"

namespace game {

void PNSManager::Awake() { engine::KeepFirstInstance(this, instance); }

void PNSManager::EnablePNSScript() {
  if (pnsScript) {
    pnsScript->enabled(true);
  } else {
    engine::Log::Warning("PNSManager: no push-registration component to switch on");
  }
  PNSActivated(1);
}

int PNSManager::PNSActivated() { return engine::Prefs::GetInt("PNSActivated", 0); }

// Saves at once, so the value does not wait for another writer's save.
void PNSManager::PNSActivated(int value) {
  engine::Prefs::SetInt("PNSActivated", value);
  engine::Prefs::Save();
}

}  // namespace game
