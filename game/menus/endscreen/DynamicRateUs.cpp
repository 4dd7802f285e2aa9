/*
 * Shows the rate button when a shared flag allows it and opens the rating pop-up on request, both
 * only with a connection.
 */
#include "game/menus/endscreen/DynamicRateUs.h"

#include "game/menus/ScreenParts.h"
#include "game/services/corvel/Corvel.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"

namespace game {

void DynamicRateUs::Start() {
  // Being offline clears the shared flag itself, not just this screen's button.
  if (!VornGameConstants::IsInternetAvailable()) GameConstants::dynamic_rateus(false);
  if (GameConstants::dynamic_rateus() && rateUsButton) rateUsButton->SetActive(true);
}

void DynamicRateUs::OpenRatePopup() {
  if (Offline()) return;
  Corvel::Corvel::Instance().ForceShowRatePopup(Corvel::Corvel::kDefaultMinStars, nullptr);
}

}  // namespace game
