/*
 * Fills the overlay from the stored values as it wakes, then turns taps, slider moves and the back
 * key into stored choices or scene changes. Leaving and restarting take two steps: the first swaps
 * the panels and notes what was asked, and the confirming one goes on to ads and flags only once
 * the scene is known to exist or the restart was accepted. A refusal goes back through the
 * matching "no" method, so the pause panel returns. Flags in VornGameConstants carry the choice
 * over to the code that runs after this overlay is gone.
 */
#include "game/menus/settings/Pause.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/level/hud/UIManager.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/menus/settings/ControlMusic.h"
#include "game/menus/settings/OverlayLinks.h"
#include "game/menus/settings/SettingsButton.h"
#include "game/services/VornAdHelper.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

bool FreeDrive() { return VGC::gameMode() == GameMode::FREE_DRIVE; }

void SetImage(const engine::Ref<engine::Image>& image,
              const std::shared_ptr<engine::Sprite>& sprite) {
  if (image) image->sprite(sprite);
}

// The slider gives a float and the store takes an int, so the fraction is cut, not rounded: 3.9 is
// stored as 3.
void StoreSensitivity(const engine::Ref<engine::Slider>& slider) {
  if (slider) VGC::tiltSensitivity(static_cast<int>(std::trunc(slider->value())));
}

}  // namespace

void Pause::Awake() {
  ForgetSliders();
  pause = this;
  // The hook reads the static reference when it is called instead of capturing `this`, so a call
  // after the overlay has gone does nothing.
  StateHooks::Get().resumePausedLevel = [] {
    if (pause) pause->Resume();
  };
  if (musicSlider) musicSlider->SetValueWithoutNotify(VGC::music());
  overlay::MuteLevel(true);
  Show(pausePanel, true);
  const engine::Ref<engine::Slider>& sensitivity =
      FreeDrive() ? sensitivitySliderFreeDrive : sensitivitySlider;
  // This uses the plain setter, unlike the music slider above. The handlers were cleared at the
  // top of Awake, so none of them can write the value back.
  if (sensitivity) sensitivity->value(static_cast<float>(VGC::tiltSensitivity()));
  // Opening goes through the same methods as a tap, so it also writes the hand and raises the
  // update event. A stored 0, which reads as left, becomes 1 here.
  if (overlay::LeftHandStored()) {
    SelectLHC(false);
  } else {
    SelectRHC(false);
  }
  // Only now, so that showing the stored values stores nothing.
  ListenToSliders();
}

// Runs on each enabling, so the pictures follow the scheme stored at that moment. A value other
// than 0 or 1, such as the 2 stored for tilt, gets the tilt pictures.
void Pause::OnEnable() {
  switch (VGC::CurrentControl()) {
    case 0:
      SetImage(leftHandControlImage, leftHandSteering);
      SetImage(rightHandControlImage, rightHandSteering);
      break;
    case 1:
      SetImage(leftHandControlImage, leftHandButtons);
      SetImage(rightHandControlImage, rightHandButtons);
      break;
    default:
      SetImage(leftHandControlImage, leftTilt);
      SetImage(rightHandControlImage, rightTilt);
      break;
  }
}

void Pause::OnDisable() { ForgetSliders(); }

void Pause::ListenToSliders() {
  if (sensitivitySliderFreeDrive) {
    sensitivitySliderFreeDrive->onValueChanged().Subscribe(
        this, [this](float) { ChangeSensitivityFreeDrive(); });
  }
  if (sensitivitySlider) {
    sensitivitySlider->onValueChanged().Subscribe(this, [this](float) { ChangeSensitivity(); });
  }
}

void Pause::ForgetSliders() {
  if (sensitivitySliderFreeDrive) sensitivitySliderFreeDrive->onValueChanged().Clear();
  if (sensitivitySlider) sensitivitySlider->onValueChanged().Clear();
}

void Pause::Update() {
  // The overlay works at time scale 0: the back key is input, not time.
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // An open question takes the key first and returns, so one press cannot both close the question
  // and resume the level.
  if (Shown(reallyWantToQuitPanel) || Shown(reallyWantToRestartPanel)) {
    // As the question's own "no", so that a quit asked and taken back leaves no destination.
    No();
    RestartNo();
    return;
  }
  // Resume clears this flag at once while the scene unloads later, so a second press in between
  // does not resume again.
  if (UIManager::IsEscapePause) {
    Resume();
    UIManager::IsEscapePause = false;
  }
}

void Pause::Resume() {
  UIManager::IsEscapePause = false;
  overlay::MuteLevel(false);
  engine::Time::timeScale(1.0f);
  // While the camera is on the character the controls stay hidden, so the level resumes without
  // them.
  if (UIManager* hud = overlay::LevelHud(); hud && !overlay::CharacterCam()) {
    hud->ShowOnScreenUI();
  }
  engine::SceneManager::UnloadSceneAsync("Pause");
}

// Nothing is left yet: the type is only kept until Yes passes its name to the ad check.
void Pause::AskToQuit(AbandonType type) {
  Show(pausePanel, false);
  Show(reallyWantToQuitPanel, true);
  abandonType = type;
}

void Pause::Home() {
  AskToQuit(AbandonType::home);
  VGC::clickedHomeBtn = true;
}

void Pause::LevelSelect() {
  AskToQuit(AbandonType::level_select);
  VGC::clickedLevelSelectBtn = true;
}

void Pause::Garage() {
  AskToQuit(AbandonType::garage);
  OnClickedGarage = true;
}

void Pause::No() {
  Show(pausePanel, true);
  Show(reallyWantToQuitPanel, false);
  VGC::clickedHomeBtn = false;
  VGC::clickedLevelSelectBtn = false;
}

// Either hub flag outranks the garage one. With clickedHomeBtn and OnClickedGarage both true,
// toHub is true and the hub loads; the garage needs both hub flags false and its own true.
void Pause::Yes() {
  const bool toHub = VGC::clickedHomeBtn || VGC::clickedLevelSelectBtn || !OnClickedGarage;
  const char* scene = toHub ? "ChapterLevelSelect" : "Garage";
  if (!engine::SceneManager::Exists(scene)) {
    // Leaving for nowhere would unfreeze the level under the overlay; it stays paused.
    engine::Log::Warning("Pause: no \"{}\" scene; the level stays paused", scene);
    No();
    return;
  }
  engine::Time::timeScale(1.0f);
  VGC::reviveCounter = 0;
  // The ad check is optional: with no helper, leaving simply goes on.
  if (VornAdHelper* ads = VornAdHelper::instance.get()) {
    ads->CheckForInterstitial(ToString(abandonType));
  }
  if (!toHub) {
    // The request is used up here, and GarageFromPause takes over to tell later code where the
    // garage was entered from.
    OnClickedGarage = false;
    VGC::GarageFromPause = true;
  }
  engine::SceneManager::LoadScene(scene);
}

void Pause::Restart() {
  Show(pausePanel, false);
  Show(reallyWantToRestartPanel, true);
  abandonType = AbandonType::replay;
}

void Pause::RestartNo() {
  Show(pausePanel, true);
  Show(reallyWantToRestartPanel, false);
}

void Pause::RestartYes() {
  // Without the manager nothing can compose the level again, so the question closes and the level
  // stays paused.
  LevelDataManager* levels = LevelDataManager::instance.get();
  if (!levels) {
    engine::Log::Warning("Pause: no LevelDataManager; the level cannot restart");
    RestartNo();
    return;
  }
  // The time scale stays 0: the composition waits in real time and the new level restarts it.
  const bool freeDrive = FreeDrive();
  if (!(freeDrive ? levels->RestartFreeDrive() : levels->RestartLevel(VGC::currentLevelNumber))) {
    // Refused (the manager logged why): the level stays, paused.
    RestartNo();
    return;
  }
  // Reached only when the restart was accepted, so a refused one neither asks for an ad nor leaves
  // a replay flag behind. Exactly one of the two flags below is set, chosen by the mode read
  // before the restart.
  if (VornAdHelper* ads = VornAdHelper::instance.get()) ads->CheckForInterstitial("restart");
  VGC::replayComingFrom = "Pause Screen";
  (freeDrive ? VGC::isFreeDriveRestart : VGC::isReplay) = true;
}

void Pause::OpenSettings() {
  if (!engine::SceneManager::Exists("Settings")) {
    engine::Log::Warning("Pause: no \"Settings\" overlay");
    return;
  }
  engine::SceneManager::LoadScene("Settings", engine::LoadSceneMode::Additive);
  if (UIManager* hud = overlay::LevelHud()) hud->HideOnScreenUI();
  // Settings::GoBack reads and clears this flag to decide whether to bring the pause overlay back.
  VGC::isSettingsFromPause = true;
  // The level stays frozen under the settings; closing them brings this overlay back.
  if (engine::SceneManager::IsLoaded("Pause")) engine::SceneManager::UnloadSceneAsync("Pause");
}

// The argument is ignored, so a tap and the opening do the same work. The event has to come last:
// SettingsButton reads whether its button is interactable, and MarkChosen has only just set that.
void Pause::SelectLHC(bool) {
  overlay::MarkChosen(LHC.get(), {RHC.get()});
  overlay::StoreHand(true);
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Pause::SelectRHC(bool) {
  overlay::MarkChosen(RHC.get(), {LHC.get()});
  overlay::StoreHand(false);
  SettingsButton::buttonUpdateEvent.Invoke();
}

void Pause::UpdateMusic() {
  if (musicSlider) VGC::music(musicSlider->value());
  ControlMusic::UpdateAll();
}

void Pause::toggleMusic() {
  // Any value but 0 counts as on and turns to 0, while 0 turns to 1. The volume has its own key,
  // so it survives the switch.
  VGC::MUSIC_STATE(VGC::MUSIC_STATE() != 0 ? 0 : 1);
  ControlMusic::UpdateAll();
}

void Pause::ChangeSensitivity() { StoreSensitivity(sensitivitySlider); }
void Pause::ChangeSensitivityFreeDrive() { StoreSensitivity(sensitivitySliderFreeDrive); }

}  // namespace game
