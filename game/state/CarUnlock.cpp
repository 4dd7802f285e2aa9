/*
 * Unlocks a car and, when the catalogue assigns it to a chapter, that chapter and the chapter's
 * default car. Control narrows step by step: the car's own flag is saved first, then the catalogue
 * record supplies the chapter number, then the chapter asset supplies the default car. Each early
 * return keeps what was already stored.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ChapterConfig.h"
#include "game/state/HubHandOver.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

using engine::Log;
using engine::Prefs;
using V = VornGameConstants;

void CarDynamicData::UnlockCar(const std::string& carName) {
  // Saved before the catalogue is consulted, so the car stays unlocked even when no catalogue
  // instance exists.
  ArrayPrefs::SetBool(V::KEY_ISCARUNLOCKED + carName, true);
  Prefs::Save();
  const CarDynamicData* self = carDynamicData.get();
  if (!self) return;

  const _DynamicCarProperties& car = self->FindCar(carName);
  const int c = car._ChapterAssigned;
  Log::Info("Chapter assigned {} {}", c, car._CarName);
  // A car outside the eight chapters (or not in the catalogue) opens nothing.
  if (c < 1 || c > V::NUM_CHAPTERS) {
    Log::Warning("Car '{}' belongs to no chapter ({}); only the car is unlocked", carName, c);
    return;
  }
  // Chapters count from 1 and modes from 0: chapter 3 gives mode value 2.
  const GameMode mode = V::GetGameMode(c - 1);
  ScoreManager::UnlockChapter(mode);
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  const bool fromResults = active && active->name() == "InterimScreen";
  V::SetChapterUnlockPopupStatus(mode, fromResults ? 0 : 2);
  // The hub's page is a GameMode value, one below the chapter number.
  HubHandOver::currentChapterToShow = c - 1;
  V::chapterUnlockedName = V::GetChapterName(c - 1);
  V::chapterUnlockedNum = c;

  // Assets are registered by mode name, so chapter 3 loads "Chapter3".
  const auto config = ChapterConfig::Load("Chapter" + std::to_string(c));
  if (!config || config->DefaultVehicleName().empty()) {
    Log::Error("Chapter{} has no chapter asset with a default car; none is unlocked with it", c);
    return;
  }
  // Sets the flag directly instead of calling UnlockCar, so the default car's own chapter
  // assignment is not followed.
  ArrayPrefs::SetBool(V::KEY_ISCARUNLOCKED + config->DefaultVehicleName(), true);
  Prefs::Save();
}

}  // namespace game
