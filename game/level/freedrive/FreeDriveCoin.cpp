/*
 * Fills and plays the coin pop-up; its amount is read from FreeDrive_Coin_Collection at play time,
 * so a caller sets that value before PlayCoinAnimation.
 */
#include "game/level/freedrive/FreeDriveCoin.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/state/VornGameConstants.h"

namespace game {

void FreeDriveCoin::Start() {
  if (!instance) instance = this;
  if (myText) myText->enabled(false);
}

void FreeDriveCoin::PlayCoinAnimation() {
  if (myText) {
    myText->text("+" + std::to_string(VornGameConstants::FreeDrive_Coin_Collection) + " COINS");
  }
  if (myAnimator) myAnimator->SetTrigger("FreeDriveCoinTake");
}

}  // namespace game
