/*
 * Shows the stored choices when it opens and writes each change as it is made, so closing has
 * nothing left to save. Most choices follow one path: store the value, mark the chosen button, let
 * the HUD lay itself out again if there is a level, and raise buttonUpdateEvent so that the
 * SettingsButton instances redraw. That event has to follow the marking, because they read the
 * state of the buttons and panels. Start hides what lies below the overlay, and GoBack decides
 * from the pause flag and the level's state what to bring back.
 */
#include "game/menus/settings/Settings.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/settings/ControlMusic.h"
#include "game/menus/settings/OverlayLinks.h"
#include "game/menus/settings/Pause.h"
#include "game/menus/settings/SettingsButton.h"
#include "game/services/VornAdHelper.h"
#include "game/state/EventManager.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// A missing sprite leaves the button's picture as it is, whereas SetImage below passes even an
// empty sprite on.
void SetSprite(const engine::Ref<engine::Button>& button,
               const std::shared_ptr<engine::Sprite>& sprite) {
  if (!button || !sprite) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->sprite(sprite);
}

void SetImage(const engine::Ref<engine::Image>& image,
              const std::shared_ptr<engine::Sprite>& sprite) {
  if (image) image->sprite(sprite);
}

// Freezes the level under a fresh pause overlay, as the HUD's pause button does.
void PauseTheLevel() {
  if (UIManager* hud = overlay::LevelHud()) {
    hud->_Pause();
    return;
  }
  if (!engine::SceneManager::Exists("Pause")) return;
  // Without this flag the new pause overlay would not resume on the back key, since Pause::Update
  // tests it.
  UIManager::IsEscapePause = true;
  engine::Time::timeScale(0.0f);
  engine::SceneManager::LoadScene("Pause", engine::LoadSceneMode::Additive);
}

// Offline the player gets the pop-up; online the call only leaves a log line.
void NoLinkOffline(const char* what) {
  if (!VGC::IsInternetAvailable()) {
    EventManager::NoInternetEvent.Invoke(true, VGC::NoInternetText);
    return;
  }
  engine::Log::Info("Settings: {} has no page to open", what);
}

}  // namespace

void Settings::Awake() {
  settings = this;
  // The back key closes the overlay as its back button does; the entry lapses with it.
  BackKeyScreens::settings.owner = this;
  // The callback sits in a static entry that can outlive this overlay, so it holds a checked
  // reference instead of `this`.
  engine::Ref<Settings> self(this);
  BackKeyScreens::settings.GoBack = [self] {
    if (self) self->GoBack();
  };
}

void Settings::OnEnable() { VGC::SettingsOpen = true; }

void Settings::Start() {
  if (musicSlider) musicSlider->SetValueWithoutNotify(VGC::music());
  // Resume unmutes the level, so the mute has to be set again after it.
  if (Pause* pause = Pause::pause.get()) {
    pause->Resume();
    overlay::MuteLevel(true);
  }
  if (GameManager* gm = overlay::Level()) {
    if (UIManager* hud = overlay::LevelHud()) {
      // The end panel would otherwise stay up together with the settings; GoBack shows it again
      // under the same state test.
      if (gm->currentGameState == AllGameStates::OTHER) Show(hud->levelEndPanel, false);
      hud->HideOnScreenUI();
    }
  }
  ShowScheme(VGC::CurrentControl());
  const bool left = overlay::LeftHandStored();
  if (flipControlsToggle) flipControlsToggle->SetIsOnWithoutNotify(left);
  // Showing the hand also stores it, so opening turns a stored 0 into 1. This call raises no
  // update event; the one at the end of Start serves all the values set here.
  FlipControlsNoEvents(left);
  SetSprite(musicButton, VGC::MUSIC_STATE() == 0 ? audioMuteButton : audioOnButton);
  // The sound switch shows its own key, and the volume slider the volume it left.
  SetSprite(audioButton, VGC::SOUND_STATE() == 0 ? audioMuteButton : audioOnButton);
  // This slider takes the listener's live volume, while the switch pictures above come from stored
  // keys.
  if (volumeController) volumeController->SetValueWithoutNotify(engine::AudioListener::volume());
  if (tiltSensitivitySlider) {
    tiltSensitivitySlider->SetValueWithoutNotify(static_cast<float>(VGC::tiltSensitivity()));
  }
  const bool manual = VGC::IsManualTransmission();
  Show(Manual_on, manual);
  Show(Manual_off, !manual);
  VornAdHelper::ToggleBanner(false);
  if (okButton) okButton->interactable(false);
  // Last, once every button and panel has its state, or the choice buttons would draw the old one.
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Settings::OnDisable() {
  // The banner hidden in Start returns only over the end screen or a scene with "City" anywhere in
  // its name, so "OldCity" would count too. While the store is loaded it stays hidden.
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  const bool levelOrEnd =
      active && (active->name() == "GameOver" || active->name().find("City") != std::string::npos);
  if (levelOrEnd && !VGC::isStoreLoaded) VornAdHelper::ToggleBanner(true);
  VGC::SettingsOpen = false;
}

void Settings::GoBack() {
  // The first press on a sub-page only goes back to the home panel; the overlay closes on the
  // next.
  if (Shown(tutorialsPanel) || Shown(controlsPanel)) {
    ShowOnly(settingsHome);
    return;
  }
  GameManager* gm = overlay::Level();
  // A HUD is found only with a level, which is why the running-level test below may read gm after
  // checking hud alone.
  UIManager* hud = overlay::LevelHud();
  const bool ended = gm && gm->currentGameState == AllGameStates::OTHER;
  if (ended && hud) Show(hud->levelEndPanel, true);
  if (VGC::isSettingsFromPause) {
    // Cleared before the pause overlay returns, so that settings opened later from elsewhere are
    // not taken for a visit from pause.
    VGC::isSettingsFromPause = false;
    // An ended level gets its end panel back instead of a pause, and outside a level there is
    // nothing to freeze.
    if (gm && !ended) PauseTheLevel();
  } else if (hud && gm->currentGameState == AllGameStates::INGAME && !UIManager::IsEscapePause &&
             !overlay::CharacterCam()) {
    // Opened over a running level: its controls come back with the road.
    hud->ShowOnScreenUI();
  }
  engine::SceneManager::UnloadSceneAsync("Settings");
}

// Panels are compared by identity, so showing one hides the other two; an unset reference hides
// those that are set.
void Settings::ShowOnly(const engine::Ref<engine::GameObject>& panel) {
  for (const engine::Ref<engine::GameObject>* p :
       {&settingsHome, &controlsPanel, &tutorialsPanel}) {
    Show(*p, p->get() == panel.get());
  }
}

void Settings::ShowControlsPanel() { ShowOnly(controlsPanel); }
void Settings::ShowTutorials() { ShowOnly(tutorialsPanel); }

// Closing the choice only hides its own panel: the tutorials and controls panels hidden on opening
// do not come back by themselves.
void Settings::ShowInstructorSelect(bool show) {
  Show(selectInstructorPanel, show);
  if (!show) return;
  Show(tutorialsPanel, false);
  Show(controlsPanel, false);
}

// `on` is the state being switched to, worked out from the live volume and not from the stored
// key. From 0.4 the first tap gives 0 and the next gives 1, so the earlier level is not restored.
void Settings::ShowAudioPanel() {
  const bool on = engine::AudioListener::volume() <= 0.0f;
  engine::AudioListener::volume(on ? 1.0f : 0.0f);
  SetSprite(audioButton, on ? audioOnButton : audioMuteButton);
  VGC::SOUND_STATE(on ? 1 : 0);
}

void Settings::ChangeAudioVolume() {
  if (volumeController) engine::AudioListener::volume(volumeController->value());
}

void Settings::UpdateMusic() {
  if (musicSlider) VGC::music(musicSlider->value());
  ControlMusic::UpdateAll();
}

void Settings::MuteMusic() {
  // `on` is again the new state: a stored 0 becomes 1, and anything else becomes 0. The music
  // volume is not touched.
  const bool on = VGC::MUSIC_STATE() == 0;
  VGC::MUSIC_STATE(on ? 1 : 0);
  SetSprite(musicButton, on ? audioOnButton : audioMuteButton);
  ControlMusic::UpdateAll();
}

void Settings::ChangeSensitivity() {
  if (tiltSensitivitySlider) {
    VGC::tiltSensitivity(static_cast<int>(std::trunc(tiltSensitivitySlider->value())));
  }
}

void Settings::MaultransmissionBtn() {
  const bool manual = !VGC::IsManualTransmission();
  VGC::IsManualTransmission(manual);
  // The gearbox choice buttons look at whether their object is shown, so both objects are switched
  // before the event is raised.
  Show(Manual_on, manual);
  Show(Manual_off, !manual);
  if (UIManager* hud = overlay::LevelHud()) hud->UpdateDrive();
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Settings::ShowScheme(int scheme) {
  switch (scheme) {
    case 0: overlay::MarkChosen(Steering.get(), {Touch.get(), Tilt.get()}); break;
    case 1: overlay::MarkChosen(Touch.get(), {Steering.get(), Tilt.get()}); break;
    case 2: overlay::MarkChosen(Tilt.get(), {Steering.get(), Touch.get()}); break;
    // An unknown scheme marks none, which leaves all three buttons free to tap.
    default: overlay::MarkChosen(nullptr, {Steering.get(), Touch.get(), Tilt.get()}); break;
  }
}

// Going back to the wheel keeps the stored hand; the two methods below set the hand as well as the
// scheme.
void Settings::SelectSteering() {
  if (overlay::LeftHandStored()) {
    SelectLHC();
  } else {
    SelectRHC();
  }
}

void Settings::SelectLHC() {
  // The scheme is stored before StoreHand, because that call makes the HUD update its drive
  // controls and they should find the new scheme in place.
  VGC::CurrentControl(0);
  ShowScheme(0);
  if (flipControlsToggle) flipControlsToggle->SetIsOnWithoutNotify(true);
  overlay::StoreHand(true);
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Settings::SelectRHC() {
  VGC::CurrentControl(0);
  ShowScheme(0);
  // The toggle is moved without its change event, as the hand is stored directly just below.
  if (flipControlsToggle) flipControlsToggle->SetIsOnWithoutNotify(false);
  if (okButton) okButton->interactable(true);
  overlay::StoreHand(false);
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Settings::SelectButtons() {
  VGC::CurrentControl(1);
  ShowScheme(1);
  if (UIManager* hud = overlay::LevelHud()) hud->UpdateDrive();
  SettingsButton::buttonUpdateEvent.Invoke();
}

// Differs from SelectButtons only in freeing the OK button; the hand side is not changed here.
void Settings::SelectButtonsRight() {
  if (okButton) okButton->interactable(true);
  SelectButtons();
}

void Settings::SelectAccelerometer() {
  VGC::CurrentControl(2);
  ShowScheme(2);
  if (okButton) okButton->interactable(true);
  if (UIManager* hud = overlay::LevelHud()) {
    hud->UpdateDrive();
    overlay::Level()->currentDrive = AllDrives::ACCELEROMETER;
  }
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Settings::FlipControls(bool Toggle) { FlipControlsNoEvents(Toggle); }

void Settings::FlipControlsNoEvents(bool Toggle) {
  overlay::StoreHand(Toggle);
  SetImage(buttonControlsImage, Toggle ? leftButton : rightButton);
  SetImage(steeringCongrolImage, Toggle ? leftSteering : rightSteering);
  SetImage(tiltCongrolImage, Toggle ? leftTilt : rightTilt);
  // The scheme itself stays the same; this only marks its button again after the pictures have
  // changed sides.
  ShowScheme(VGC::CurrentControl());
}

// This method and the two after it swap panels only: one of the three is shown and no hand or
// scheme is stored.
void Settings::SelectRightHandControls() {
  Show(rightHandPanel, true);
  Show(leftHandPanel, false);
  Show(tiltPanel, false);
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Settings::SelectLeftHandControls() {
  Show(leftHandPanel, true);
  Show(rightHandPanel, false);
  Show(tiltPanel, false);
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Settings::SelectTiltControls() {
  Show(tiltPanel, true);
  Show(leftHandPanel, false);
  Show(rightHandPanel, false);
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Settings::SwitchRevive() {
  // The flag flips before the button is looked up, so the switch works even where there is no
  // button or image to colour.
  GameConstants::isReviveOn = !GameConstants::isReviveOn;
  if (!switchButton) return;
  if (auto* image = switchButton->GetComponent<engine::Image>()) {
    image->color(GameConstants::isReviveOn ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
  }
}

void Settings::OpenPrivacyPolicy() { NoLinkOffline("the privacy policy"); }
void Settings::MoreGames() { NoLinkOffline("more games"); }
void Settings::OnGameCenter() {}

}  // namespace game
