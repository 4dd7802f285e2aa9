#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/state/GameEnums.h"

namespace engine {
class Collider;
}

namespace game {

class GameManager;
class VehicleControl;

// The steps every road-rule judge shares: who the player's car is, the level's modes, lives,
// coins and the instructor's words. Each step that needs the level takes its controller; a judge
// without one does nothing. Lives change only while the level is being played
// (`GameManager::IsPlaying`), so a won or ended level never turns into a loss.
namespace road_rule {

inline constexpr const char* kCarTag = "Car";
// How long a warning given for 1 or 2 seconds stays on screen: long enough to read.
inline constexpr float kShortWarningSeconds = 4.0f;

// The collider is one of the player car's (tag "Car").
bool IsCar(const engine::Collider& collider);
// The car a "Car" collider belongs to: the controller on the collider's parent's parent; null
// for a collider placed otherwise.
VehicleControl* CarOf(const engine::Collider& collider);
// The level's controller, null outside a level.
GameManager* Level();

bool InFreeDrive();
// The car is invincible and the mode is free drive.
bool InvincibleInFreeDrive();

// One life less (vibration, stars, health bar), recording `reason`, then the end check.
// Returns whether it counted.
bool TakeLife(GameManager& gm, ReasonGameLose reason = ReasonGameLose::Damage);
// No lives left (vibration, health bar), recording `reason`, then the end check.
bool InstantLoss(GameManager& gm, ReasonGameLose reason = ReasonGameLose::Damage);
// The level is lost once no life is left, unless a revive is running; a loss records `reason`.
void EndCheck(GameManager& gm, ReasonGameLose reason = ReasonGameLose::Damage);
// The health bar brought up to date, then the end check: for judges that set lives themselves.
void RefreshLives(GameManager& gm, ReasonGameLose reason = ReasonGameLose::Damage);

// Coins taken (the balance may go below zero) and shown in the coin pop-up.
void CoinPenalty(GameManager& gm, const std::string& reason, int amount);
void CoinPenalty(GameManager& gm, const std::string& reason);  // the road-sign penalty
// Coins paid and shown in the coin pop-up.
void CoinReward(GameManager& gm, const std::string& reason, int amount);
void CoinReward(GameManager& gm, const std::string& reason);  // the road-sign reward

// The instructor speaks `text` as a normal notification and the HUD's instructor shows `face`
// (Angry shows the angry face, any other the happy one). A warning of 3 s or more sets the
// level's notification time to `seconds`, which later notifications keep; a shorter one is shown
// for kShortWarningSeconds and leaves the level's time as it was.
void InstructorWarning(GameManager& gm, int seconds, const std::string& text,
                       CharacterFaceType face);
// `text` as a normal notification with the level's current time, and the face.
void Say(const std::string& text, CharacterFaceType face);

// The "Car" colliders of the player's car inside one zone. A zone meets the car when the first
// of them comes in and parts with it when the last one leaves; colliders that stopped judging
// (hidden, disabled, destroyed) no longer count, since hiding reports no exit.
class CarColliders {
 public:
  // Counts an entering collider; true when it is the first one inside.
  bool Enter(engine::Collider& collider);
  // Counts a leaving collider; true when it was the last one inside.
  bool Exit(engine::Collider& collider);
  bool Inside();
  // Forgets every collider, as when the zone itself is hidden.
  void Clear() { inside_.clear(); }

 private:
  void Prune();
  std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace road_rule
}  // namespace game
