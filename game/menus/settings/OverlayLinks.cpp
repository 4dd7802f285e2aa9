/*
 * Looks up the level, its HUD and the camera afresh on each call, so nothing here keeps a pointer
 * to a level that may be gone.
 */
#include "game/menus/settings/OverlayLinks.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/hud/UIManager.h"
#include "game/state/VornGameConstants.h"

namespace game::overlay {

GameManager* Level() { return GameManager::gameManager.get(); }

UIManager* LevelHud() { return Level() ? UIManager::ui.get() : nullptr; }

void MuteLevel(bool mute) {
  GameManager* gm = Level();
  if (gm && gm->audioSource) gm->audioSource->mute(mute);
}

bool CharacterCam() { return CarCameras::instance && CarCameras::instance->isCharacterCam; }

// Only 2 means the right hand: a stored 0 reads as left, just as 1 does.
bool LeftHandStored() { return VornGameConstants::drive() != 2; }

void StoreHand(bool left) {
  VornGameConstants::drive(left ? 1 : 2);
  if (UIManager* hud = LevelHud()) {
    // Level() needs no null check here, because LevelHud() gives a HUD only when there is a level.
    Level()->currentDrive = left ? AllDrives::LEFT_HAND : AllDrives::RIGHT_HAND;
    hud->UpdateDrive();
  }
}

void MarkChosen(engine::Button* chosen, std::initializer_list<engine::Button*> others) {
  if (chosen) chosen->interactable(false);
  for (engine::Button* b : others) {
    if (b) b->interactable(true);
  }
}

}  // namespace game::overlay
