/*
 * Turns the first car contact with a star into counts and coins, then removes the star. Start
 * books a timed destroy, so an untouched star leaves by itself. The amount is drawn once and the
 * same value goes to the pop-up, the totals and the balance, so they agree.
 */
#include "game/level/freedrive/StarPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"
#include "game/level/freedrive/FreeDriveCoin.h"
#include "game/level/rules/RoadRule.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// When the trigger sits on a child, the parent is the whole star; removing only the child would
// leave the rest standing.
engine::GameObject& Star(engine::Component& pickup) {
  engine::Transform* parent = pickup.transform().parent();
  return parent ? parent->gameObject() : pickup.gameObject();
}

}  // namespace

void StarPickup::Start() {
  engine::Destroy(&Star(*this), static_cast<float>(VGC::FreeDrive_Destruct_Time()));
}

void StarPickup::OnTriggerEnter(engine::Collider& other) {
  if (collected_ || !road_rule::IsCar(other)) return;
  collected_ = true;
  if (GameManager* gm = GameManager::gameManager.get()) ++gm->starCollectedInFreeDrive;
  GameConstants::collectedStars(GameConstants::collectedStars() + 1);
  ++VGC::starsCollected;

  const int value = VGC::Random_freedrive_coin_value();
  // Set before the pop-up plays, which reads it for its text.
  VGC::FreeDrive_Coin_Collection = value;
  if (FreeDriveCoin* coin = FreeDriveCoin::instance.get()) coin->PlayCoinAnimation();
  VGC::FreeDriveCoinsCollected += value;
  ScoreManager::UpdateCoinBalance(value);
  VGC::CoinsEarned(VGC::CoinsEarned() + value);

  engine::GameObject& star = Star(*this);
  engine::Destroy(&star);
  // Destroy only marks the object, so hiding it takes it out of sight at once.
  star.SetActive(false);
}

}  // namespace game
