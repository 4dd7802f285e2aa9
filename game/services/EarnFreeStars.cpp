/*
 * Runs the offers overlay: online-only actions test the connection first and fall back to one
 * shared alert, and Escape unloads the overlay's scene after a short delay. The press count lives
 * in Prefs, so it outlasts the overlay.
 */
#include "game/services/EarnFreeStars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/services/ToastUtils.h"

namespace game {

int EarnFreeStars::numOfAdsWatched() { return engine::Prefs::GetInt(kAdsWatchedKey, 0); }

void EarnFreeStars::numOfAdsWatched(int value) {
  engine::Prefs::SetInt(kAdsWatchedKey, value);
  engine::Prefs::Save();
}

void EarnFreeStars::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    Invoke("CloseOffers", kCloseDelay, [this] { CloseOffers(); });
  }
}

void EarnFreeStars::CloseOffers() { engine::SceneManager::UnloadSceneAsync(kScene); }

void EarnFreeStars::NoInternet() { ToastUtils::showAlert(kNoInternetTitle, kNoInternetText, "OK"); }

void EarnFreeStars::ShowOffers() {
  if (!VornGameConstants::IsInternetAvailable()) NoInternet();
}

void EarnFreeStars::ShowAd() {
  if (VornGameConstants::IsInternetAvailable()) {
    // Reads the stored count, 0 when there is none, and saves it one higher, so the first press
    // stores 1.
    numOfAdsWatched(numOfAdsWatched() + 1);
  } else {
    NoInternet();
  }
}

void EarnFreeStars::ShowThankYou(int stars) {
  // Both references are optional, and the text is set before the pop-up becomes visible.
  if (starsText) starsText->text("You have earned " + std::to_string(stars) + " stars!");
  if (congratsPopUp) congratsPopUp->SetActive(true);
}

void EarnFreeStars::CloseThankYouPopUp() {
  if (congratsPopUp) congratsPopUp->SetActive(false);
}

}  // namespace game
