#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Text;
}

namespace game {

// The app-wide no-internet pop-up, one per application (the first copy survives scene loads).
// Any screen shows it by raising EventManager::NoInternetEvent with (true, the text); the back
// key hides it by raising the event with false. It also tracks whether the device went on or
// off line while the application was away.
class PopupScript : public engine::Behaviour {
 public:
  inline static engine::Ref<PopupScript> instance;
  // The connection as last seen, and as it was before; both true until the first copy wakes.
  inline static bool isInternetOn = true;
  inline static bool wasInternetOn = true;

  engine::Ref<engine::GameObject> noInternetPopup;
  engine::Ref<engine::Text> popupText;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Shows or hides the pop-up, with `s` as its text.
  void ToggleInternetPopup(bool isActive, const std::string& s);
  // The pop-up's own flag is on.
  bool PopupShown() const;

  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  int subscription_ = 0;
};

}  // namespace game
