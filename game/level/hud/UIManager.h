#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/state/GameEnums.h"

namespace game {

// The in-level HUD as level play sees it. The overlay scene "HUD" that fills this in comes
// later; until then no scene holds one, `ui` reads none and every step that uses it is skipped.
// The operations are the ones the level controller and the parking judge call.
class UIManager : public engine::Behaviour {
 public:
  inline static engine::Ref<UIManager> ui;
  // Raised whenever the star count is recomputed from the lives left.
  inline static engine::Event<> updateMedalEvent;
  inline static bool isAppPaused = false;
  inline static bool IsEscapePause = false;
  inline static bool engineStarted = false;
  static void ResetStatics();

  engine::Ref<engine::GameObject> map;
  engine::Ref<engine::GameObject> steeringWheel;
  engine::Ref<engine::GameObject> onScreenUIPanel;
  engine::Ref<engine::GameObject> RearCamButton;
  bool bGameWon = false;

  void UpdateSpeed(short speed);
  void UpdateTimer(int secondsLeft);
  void _Pause();
  void ShowRevivePanel(bool show);
  void NoThanksOnRevive();
  void Accelerator(float value);
  void Brake(float value);
  void ShowGoodText();
  void HideGoodText();
  void ShowNotificationPanel(const std::string& message, bool important, CharacterFaceType face);
  void HideNotificationPanel();
  void HideOnScreenUI();
  void ShowOnScreenUI();
  void UpdateDamage();
  void UpdateDrive();
  void ShowHappyFace();
};

}  // namespace game
