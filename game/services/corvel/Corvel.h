#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::Corvel {

// The rate-us kit: shows the star pop-up "RatePopupBlue" above every screen and, for a rating
// high enough, opens the app's store page. One long-lived object "Corvel" carries it.
class Corvel : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "RatePopupBlue";
  static constexpr int kDefaultMinStars = 4;

  static engine::Ref<Corvel> instance;
  // Ratings (1 to 5) from this one up open the store; each show call sets it.
  static int minStarsToSend;

  // Called once when the shown pop-up has closed, then cleared.
  std::function<void()> PopupClosed;

  // The kit: the known one, else the first in the loaded scenes, else a new long-lived object.
  static Corvel& Instance();

  // Shows the pop-up unless the player chose never to see it again; then `closed` runs at once.
  void ShowRatePopup(int minStarsToSend, std::function<void()> closed);
  // Shows the pop-up whatever the player chose before.
  void ForceShowRatePopup(int minStarsToSend, std::function<void()> closed);
  void DisplayPopup();
  // A copy of the template, its layer above every loaded one. Without the template the pop-up
  // counts as closed, so a caller waiting for it goes on.
  void LoadPopup();
  void RatePopupWasClosed();
  // Opens the store page the rate link setting names: an https address as it stands, a package
  // name as its market page; an empty or "disable" value opens nothing, anything else is refused.
  void OpenUrl();

  // The setting that holds the store link: "Android_Rate_" and the package id, '.' as '_'.
  static std::string StoreLinkKey();

  void Awake() override;
};

}  // namespace game::Corvel
