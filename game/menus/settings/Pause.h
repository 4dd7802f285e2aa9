#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "game/state/GameEnums.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace game {

// The pause overlay of the scene "Pause", over a level the HUD has frozen (time scale 0): resume,
// restart, leave for the hub or the garage (each asked again first), the hand side of the
// controls, the tilt sensitivity, the music, and the way into the settings, which keep the level
// frozen and bring this overlay back when they close. The back key resumes, or answers no to an
// open question.
class Pause : public engine::Behaviour {
 public:
  // The live overlay; none once its scene is gone.
  inline static engine::Ref<Pause> pause;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { pause.reset(); }};

  engine::Ref<engine::GameObject> pausePanel, reallyWantToQuitPanel, reallyWantToRestartPanel;
  // The free-drive slider stands in for the other in free drive.
  engine::Ref<engine::Slider> sensitivitySlider, sensitivitySliderFreeDrive, musicSlider;
  // Left-hand and right-hand; the chosen one takes no tap.
  engine::Ref<engine::Button> LHC, RHC;
  // The chosen scheme's layout for either hand.
  engine::Ref<engine::Image> leftHandControlImage, rightHandControlImage;
  std::shared_ptr<engine::Sprite> leftHandSteering, rightHandSteering, leftHandButtons,
      rightHandButtons, leftTilt, rightTilt;
  bool OnClickedGarage = false;
  AbandonType abandonType = AbandonType::home;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Resume();
  void Home();
  void LevelSelect();
  void Garage();
  // Leaves the level as the last of Home, LevelSelect and Garage asked.
  void Yes();
  void No();
  void Restart();
  void RestartYes();
  void RestartNo();
  void OpenSettings();
  // `e`: the player's own tap, not the overlay's opening.
  void SelectLHC(bool e);
  void SelectRHC(bool e);
  void UpdateMusic();
  void toggleMusic();
  void ChangeSensitivity();
  void ChangeSensitivityFreeDrive();

 private:
  void AskToQuit(AbandonType type);
  void ListenToSliders();
  void ForgetSliders();
};

}  // namespace game
