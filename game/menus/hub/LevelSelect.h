#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// The hub's level-page controller: starts a level of the current chapter behind the "Loading"
// overlay, or a day or night free drive, and leads to the garage, the settings and back.
// `instance` is the one of the hub scene that woke last.
class LevelSelect : public engine::Behaviour {
 public:
  inline static engine::Ref<LevelSelect> instance;

  // The hub's own offline pop-up.
  engine::Ref<engine::GameObject> noInternetPopup;
  // A level named as StartLevel(string) takes it, or its number alone; set in the scene.
  std::string tempLevelNo;

  void Awake() override;
  void Start() override;

  // Clears the revive count and the level's retry count, then starts level `levelNo` when the
  // device is online or the level is among the "Grace_plays" first ones; otherwise shows the
  // offline pop-up. Refused, with a warning, when the level cannot be composed.
  void StartLevel(int levelNo);
  // The same for a level named as text ("Chapter1Level5" is level 5). Refused, with a warning,
  // when the text has no second run of digits.
  void StartLevel(const std::string& levelNo);
  // A free drive of FreeDriveModes value `mode` (variant A).
  void StartFreeDrive(int mode);
  void OpenGarageForRequiredCarLevel();
  void BackButton();
  void SettingsBtn();
  void LevelCarUnlockedPanelPopup();

  // The level number in a level's text name: its second run of digits; none without one (or
  // when it is too large for a number).
  static std::optional<int> LevelNumberOf(std::string_view text);

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
