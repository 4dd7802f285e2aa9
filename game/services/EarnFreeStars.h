#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/VornGameConstants.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The "Offers" overlay. There is no offer wall behind it: its ad button only counts presses.
class EarnFreeStars : public engine::Behaviour {
 public:
  static constexpr const char* kScene = "Offers";
  static constexpr const char* kAdsWatchedKey = "numOfAdsWatched";
  static constexpr float kCloseDelay = 0.5f;
  // The offline alert every online-only button shows.
  static constexpr const char* kNoInternetTitle = VornGameConstants::kNoInternetTitle;
  static constexpr const char* kNoInternetText = VornGameConstants::kNoInternetMessage;

  engine::Ref<engine::GameObject> congratsPopUp;
  engine::Ref<engine::Text> starsText;

  static int numOfAdsWatched();
  // Saves the store.
  static void numOfAdsWatched(int value);

  void Update() override;
  void CloseOffers();
  // Offline: the no-internet alert. Online there is nothing to show, and saying there is no
  // internet would be false.
  void ShowOffers();
  // Online: counts the press (no ad shows and nothing is paid). Offline: the no-internet alert.
  void ShowAd();
  void ShowThankYou(int stars);
  void CloseThankYouPopUp();

 private:
  static void NoInternet();
};

}  // namespace game
