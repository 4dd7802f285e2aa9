/*
 * Turns the star total into XP, levels, coin bonuses and the motion of the XP bar, and unlocks
 * chapters and cars from it. The unlock checks read the stored count instead of computing it, so
 * StoreCount has to run first whenever the stars have changed.
 */
#include "game/state/XPLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/store/Store.h"
#include "game/state/CarDynamicData.h"
#include "game/state/EnumNames.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game::xp {

using VGC = VornGameConstants;

float Value(int totalStars) { return VGC::XPMultiplier * static_cast<float>(totalStars); }

int WholeLevel(float x) {
  if (!std::isfinite(x)) return 0;
  char text[64];
  // Rounding comes before the cut, so 2.996 becomes "3.00" and level 3, while 2.994 stays at 2.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(x));
  // Twelve characters leave at most nine digits before the point, which keeps atoi within int.
  if (std::strlen(text) > 12) return x < 0.0f ? -1000000000 : 1000000000;
  return std::atoi(text);
}

int Count(float x) {
  if (!std::isfinite(x) || std::fabs(x) > 1e9f) return x < 0.0f ? -1000000000 : 1000000000;
  return static_cast<int>(x) + 1;
}

float Current() { return Value(VGC::totalStarCount()); }

int StoreCount() {
  const int count = Count(Current());
  VGC::totalXPCount(count);
  return count;
}

int LevelUpBonus(float multiplier, int coins) {
  const float tenth = multiplier * static_cast<float>(coins) / 10.0f;
  // The limit keeps the tenfold result within int. As an example, 1.5 x 45 / 10 = 6.75 pays 60
  // coins.
  if (!std::isfinite(tenth) || std::fabs(tenth) > 2e8f) return 0;
  return 10 * static_cast<int>(tenth);
}

float AdvanceFill(float fill, float gain, bool wrapAtOne) {
  float f = fill + gain;
  if (!std::isfinite(f)) return 0.0f;
  if (wrapAtOne ? f >= 1.0f : f > 1.0f) {
    f -= std::floor(f);
    // A whole number lands on 0 after the cut; only the bar routine keeps a full bar.
    if (!wrapAtOne && f == 0.0f) f = 1.0f;
  }
  return f;
}

void BarMotion::Start(float gain, float xpNow) {
  from_ = VGC::previousXPFloat();
  to_ = from_ + gain;
  // The final fill is stored at once, before any of the motion is drawn.
  VGC::previousXPFloat(AdvanceFill(from_, gain, false));
  VGC::previousXP(xpNow);
}

float BarMotion::At(float t, bool& wrapped) {
  wrapped = false;
  const float k = std::clamp(t / duration, 0.0f, 1.0f);
  const float v = from_ + k * (to_ - from_);
  // The time fraction runs on after a restart; only the end points move. From 0.8 with a gain of
  // 0.6 the target 1.4 becomes 0.4, so the bar still ends at 0.4. The value returned on this call
  // is the one from before the restart.
  if (v > 0.99f) {
    wrapped = true;
    from_ = 0.0f;
    to_ -= 1.0f;
  }
  return v;
}

void CheckForChapterUnlock() {
  const int count = VGC::totalXPCount();
  const size_t modes = EnumNames<GameMode>::Names().size();
  for (size_t i = 0; i < modes; ++i) {
    const auto mode = static_cast<GameMode>(i);
    if (mode == GameMode::FREE_DRIVE || ScoreManager::IsChapterUnlocked(mode)) continue;
    if (count >= ScoreManager::ChapterUnlockXP(mode)) ScoreManager::UnlockChapter(mode);
  }
}

void CheckForCarUnlock() {
  CarDynamicData* catalogue = CarDynamicData::carDynamicData.get();
  if (!catalogue) return;
  const int count = VGC::totalXPCount();
  // Taken by reference, so the flag set below lands in the catalogue itself.
  for (_DynamicCarProperties& car : catalogue->SortedDynamicCars) {
    if (!car._UnlockByXP || count < car._XPValue || CarDynamicData::IsCarUnlocked(car._CarName))
      continue;
    CarDynamicData::UnlockCar(car._CarName);
    engine::Prefs::Save();
    car._IsCarUnlocked = true;
  }
}

}  // namespace game::xp
