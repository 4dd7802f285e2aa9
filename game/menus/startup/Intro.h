#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The title screen of the scene "Intro". It sets the render quality from the device's memory,
// waits for a tap (or the consent pop-up's accept) and then starts the game in the hub
// "ChapterLevelSelect". The back key opens the exit panel; closing that panel starts an
// automatic continue, which goes on to the hub after kAutoContinueSeconds of real time unless
// the back key opens the panel again first.
class Intro : public engine::Behaviour {
 public:
  static constexpr const char* kHubScene = "ChapterLevelSelect";
  static constexpr float kAutoContinueSeconds = 6.0f;

  engine::Ref<engine::GameObject> exitGamePanel;
  // The game's own store page, set in the scene; the exit panel's promotion button opens it.
  std::string storePageLink;

  void Start() override;
  void Update() override;

  // The full-screen tap.
  void TapToContinue();
  // The first-start rules, then the hub.
  void StartGame();
  // The consent pop-up's accept button.
  void AcceptVornPrivayPolicy();
  // The exit panel's buttons.
  void ExitGameNo();
  void ExitGameYes();
  void StaticExitAd();
  void CharacterSelectContinue();

  // Quality level 0 up to 1536 MB, 2 up to 2150 MB, 5 above.
  static int QualityForMemory(int megabytes);

 private:
  void StartAutoContinue();
  engine::Routine AutoContinue();
};

}  // namespace game
