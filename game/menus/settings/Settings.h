#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Sprite;
class Toggle;
}  // namespace engine

namespace game {

// The settings overlay of the scene "Settings", over the hub, a level, the end screen or the
// pause overlay: the control scheme (wheel, arrow buttons or tilt), the hand side, the manual
// gearbox, the tilt sensitivity, sound and music, the instructor, the how-to-play pages and the
// switch that keeps a level going at no health. In a level it hides the driving controls while
// open. Opened from the pause overlay it keeps the level frozen and brings the pause overlay
// back when it closes.
class Settings : public engine::Behaviour {
 public:
  inline static engine::Ref<Settings> settings;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { settings.reset(); }};

  engine::Ref<engine::GameObject> settingsHome, controlsPanel, tutorialsPanel,
      selectInstructorPanel, leftHandPanel, rightHandPanel, tiltPanel;
  // The three schemes; the chosen one takes no tap.
  engine::Ref<engine::Button> Steering, Touch, Tilt;
  // On: the left hand.
  engine::Ref<engine::Toggle> flipControlsToggle;
  engine::Ref<engine::Image> buttonControlsImage, steeringCongrolImage, tiltCongrolImage;
  std::shared_ptr<engine::Sprite> leftButton, rightButton, leftSteering, rightSteering, leftTilt,
      rightTilt;
  // Shown while the manual gearbox is chosen, and while it is not.
  engine::Ref<engine::GameObject> Manual_on, Manual_off;
  engine::Ref<engine::Slider> tiltSensitivitySlider, musicSlider, volumeController;
  engine::Ref<engine::Button> audioButton, musicButton;
  std::shared_ptr<engine::Sprite> audioOnButton, audioMuteButton;
  // The revive switch: green while on, red while off.
  engine::Ref<engine::Button> switchButton;
  // Optional; freed by the right-hand, right-hand buttons and tilt choices.
  engine::Ref<engine::Button> okButton;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Back from a sub-page to the first page, or else closes the overlay.
  void GoBack();
  void ShowControlsPanel();
  void ShowTutorials();
  void ShowInstructorSelect(bool show);
  // The sound switch.
  void ShowAudioPanel();
  void ChangeAudioVolume();
  void UpdateMusic();
  void MuteMusic();
  void ChangeSensitivity();
  void MaultransmissionBtn();
  void SelectSteering();
  // The wheel for the left or the right hand.
  void SelectLHC();
  void SelectRHC();
  void SelectButtons();
  void SelectButtonsRight();
  void SelectAccelerometer();
  // `Toggle`: the left hand.
  void FlipControls(bool Toggle);
  void FlipControlsNoEvents(bool Toggle);
  void SelectRightHandControls();
  void SelectLeftHandControls();
  void SelectTiltControls();
  void SwitchRevive();
  // Offline they raise the no-internet pop-up; online there is nowhere to go yet.
  void OpenPrivacyPolicy();
  void MoreGames();
  void OnGameCenter();

 private:
  void ShowScheme(int scheme);
  void ShowOnly(const engine::Ref<engine::GameObject>& panel);
};

}  // namespace game
