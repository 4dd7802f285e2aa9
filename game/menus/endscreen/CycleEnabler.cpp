/*
 * Rotates buttons across won levels: Start decides whether one may show, ShowOnly applies the
 * choice, and the next index goes to Prefs under a key built from the object's name, so objects of
 * the same name share one rotation.
 */
#include "game/menus/endscreen/CycleEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/state/VornGameConstants.h"

namespace game {

using VGC = VornGameConstants;

std::string CycleEnabler::IndexKey() const { return gameObject().name() + "_cycleenableindex"; }

// An index of -1 matches no entry and hides the whole list.
void CycleEnabler::ShowOnly(int index) {
  for (size_t i = 0; i < _listOfChildObjects.size(); ++i) {
    if (_listOfChildObjects[i]) {
      _listOfChildObjects[i]->gameObject().SetActive(static_cast<int>(i) == index);
    }
  }
}

void CycleEnabler::Start() {
  const int count = static_cast<int>(_listOfChildObjects.size());
  if (!VGC::didWinLevel) {
    ShowOnly(-1);
    return;
  }
  if (count == 0) return;
  if (VGC::gameMode() == GameMode::Chapter1 && VGC::currentLevelNumber >= 1 &&
      VGC::currentLevelNumber <= 4) {
    ShowOnly(-1);
    return;
  }
  int stored = engine::Prefs::GetInt(IndexKey(), 0);
  if (stored < 0) {
    engine::Log::Warning("CycleEnabler: stored index {} of {} is negative, using 0", stored,
                         gameObject().name());
    stored = 0;
  }
  // An empty list has returned above, so the modulo never divides by zero. With 3 buttons a stored
  // 7 shows index 1 and saves 2.
  const int i = stored % count;
  ShowOnly(i);
  engine::Prefs::SetInt(IndexKey(), (i + 1) % count);
}

}  // namespace game
