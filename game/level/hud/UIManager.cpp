#include "game/level/hud/UIManager.h"

namespace game {

void UIManager::ResetStatics() {
  ui.reset();
  updateMedalEvent.Clear();
  isAppPaused = false;
  IsEscapePause = false;
  engineStarted = false;
}

// The HUD proper arrives with the overlay scene; these are its seams.
void UIManager::UpdateSpeed(short) {}
void UIManager::UpdateTimer(int) {}
void UIManager::_Pause() {}
void UIManager::ShowRevivePanel(bool) {}
void UIManager::NoThanksOnRevive() {}
void UIManager::Accelerator(float) {}
void UIManager::Brake(float) {}
void UIManager::ShowGoodText() {}
void UIManager::HideGoodText() {}
void UIManager::ShowNotificationPanel(const std::string&, bool, CharacterFaceType) {}
void UIManager::HideNotificationPanel() {}
void UIManager::HideOnScreenUI() {}
void UIManager::ShowOnScreenUI() {}
void UIManager::UpdateDamage() {}
void UIManager::UpdateDrive() {}
void UIManager::ShowHappyFace() {}

}  // namespace game
