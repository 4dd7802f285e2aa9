#pragma once

namespace game {

// The player's experience: 0.1 XP per star ever won ("totalStarCount"). The whole level is the
// XP rounded to two decimals and then cut to its whole part; players are shown that level + 1.
namespace xp {

// XP of `totalStars` stars, in single precision.
float Value(int totalStars);
// The whole XP level of `x`: written with two decimals, cut at the point.
int WholeLevel(float x);
// The figure chapter and car prices in XP are compared with: the whole part of `x`, plus 1.
int Count(float x);
// XP of the stored star total.
float Current();
// Stores "totalXPCount" from the stored star total and returns it.
int StoreCount();

// Coins for a new XP level: 10 x the whole part of (multiplier x coins / 10).
int LevelUpBonus(float multiplier, int coins);

// The bar's fill after gaining `gain` from `fill`: only the fraction past the last whole level
// is kept, however many levels the gain spans. `wrapAtOne` wraps a fill of exactly 1 as well.
float AdvanceFill(float fill, float gain, bool wrapAtOne);

// The bar moving from its stored fill by a gain over `duration` seconds. Start stores the
// fill it ends at ("previousXPFloat") and the XP it was advanced to ("previousXP"); At gives
// the value drawn after `t` seconds, restarting from 0 each time it passes 0.99.
class BarMotion {
 public:
  void Start(float gain, float xpNow);
  // The value to draw at `t` seconds; sets `wrapped` when the bar restarted on this call.
  float At(float t, bool& wrapped);

  static constexpr float duration = 3.0f;

 private:
  float from_ = 0.0f;
  float to_ = 0.0f;
};

// Unlocks every locked chapter (not free drive) whose price in XP the stored "totalXPCount"
// reaches, with its first level.
void CheckForChapterUnlock();
// Unlocks every catalogue car that may be unlocked by XP and whose price "totalXPCount"
// reaches; also opens its chapter. Nothing without the catalogue.
void CheckForCarUnlock();

}  // namespace xp
}  // namespace game
