/*
 * Switches a challenge button between its locked and open looks; Unlock takes the check mark from
 * the status cached by Start, so it should run after Start.
 */
#include "game/menus/hub/LevelStatusChallenge.h"

#include "game/menus/ScreenParts.h"
#include "game/state/ScoreManager.h"

namespace game {

void LevelStatusChallenge::Start() {
  checkStatus = ScoreManager::GetCheckStatusFor(CurrentLevelNumber);
}

void LevelStatusChallenge::Lock() {
  Show(LockImg, true);
  Show(LevelNo, false);
  Show(LevelCheck, false);
  if (auto* button = GetComponent<engine::Button>()) button->interactable(false);
  if (auto* anim = GetComponent<engine::Animation>()) anim->Stop();
}

void LevelStatusChallenge::Unlock() {
  Show(LockImg, false);
  Show(LevelNo, true);
  // A status change after Start is not seen here, since the stored value is not read again.
  Show(LevelCheck, checkStatus == 1);
  if (auto* button = GetComponent<engine::Button>()) button->interactable(true);
  if (auto* anim = GetComponent<engine::Animation>()) anim->Play();
}

}  // namespace game
