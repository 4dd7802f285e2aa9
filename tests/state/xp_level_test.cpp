/*
 * Checks how stars become levels and how levels open content. Stars set the current XP, and the
 * count stored from it is what chapter and car prices are compared with, so the unlock tests set
 * that count directly. The bonus and bar tests cover the arithmetic and the drawn movement of a
 * level-up. Cars also need a started catalogue, hence the second fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/state/StateAssets.h"
#include "engine/store/Store.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "game/state/XPLevel.h"
#include "tests/state/CatalogueFixture.h"
#include "tests/state/StateFixture.h"

namespace game {
namespace {

using V = VornGameConstants;

class XpTest : public testing::StateTest {};

// Ten stars make a level: 29 stars are 2.9, whole level 2, shown as 3, and the 30th star moves
// both numbers to 4.
TEST_F(XpTest, StarsGiveTheLevelShownAndTheCountPricesAreComparedWith) {
  struct Case {
    int stars;
    int shown;  // the whole level W, plus 1
    int count;  // "totalXPCount"
  };
  const Case cases[] = {{0, 1, 1},  {9, 1, 1},  {10, 2, 2}, {19, 2, 2},
                        {29, 3, 3}, {30, 4, 4}, {70, 8, 8}, {1000, 101, 101}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    V::totalStarCount(c.stars);
    EXPECT_EQ(xp::WholeLevel(xp::Current()) + 1, c.shown);
    // Returns the count and also stores it, so it has to run before the stored value is read on
    // the next line.
    EXPECT_EQ(xp::StoreCount(), c.count);
    EXPECT_EQ(V::totalXPCount(), c.count);
  }
  // The whole level is rounded to two decimals before the cut; the count is cut at once.
  EXPECT_EQ(xp::WholeLevel(0.996f), 1);
  // Level 0 already counts as 1, so 0.996 without rounding stays at 1; rounding it first would
  // give 2.
  EXPECT_EQ(xp::Count(0.996f), 1);
  // 0.994 rounds to 0.99, which is still cut to 0.
  EXPECT_EQ(xp::WholeLevel(0.994f), 0);
}

// 300 coins at 1.25 are 375, a tenth is 37.5, cut to 37, so the bonus is 370. 7 coins scale to
// 8.75, which holds no whole ten and pays nothing.
TEST_F(XpTest, TheLevelUpBonusIsTenTimesTheWholeTenthOfTheScaledCoins) {
  struct Case {
    float multiplier;
    int coins, bonus;
  };
  for (const Case c : {Case{1.25f, 300, 370}, Case{1.25f, 0, 0}, Case{1.25f, 8, 10},
                       Case{1.0f, 99, 90}, Case{1.25f, 7, 0}}) {
    SCOPED_TRACE(c.coins);
    EXPECT_EQ(xp::LevelUpBonus(c.multiplier, c.coins), c.bonus);
  }
}

// 0.95 + 0.2 passes 1 and leaves 0.15 in both modes. The flag matters when the sum lands exactly
// on a whole level: 0.7 + 2.3 is 3, which without wrapping is shown as a full bar, not an empty
// one.
TEST_F(XpTest, TheFillKeepsOnlyTheFractionPastTheLastWholeLevel) {
  struct Case {
    float fill, gain;
    bool wrapAtOne;
    float after;
  };
  const Case cases[] = {
      {0.95f, 0.2f, false, 0.15f}, {0.95f, 0.2f, true, 0.15f},  // passes 1 either way
      {0.5f, 0.5f, false, 1.0f},                                // the bar routine keeps it full
      {0.5f, 0.5f, true, 0.0f},                                 // the results screen wraps it
      {0.0f, 2.3f, false, 0.3f},   {0.0f, 2.3f, true, 0.3f},    // two whole levels at once
      {0.7f, 2.3f, false, 1.0f},   {0.2f, 0.3f, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fill) + " + " + std::to_string(c.gain) +
                 (c.wrapAtOne ? " wrapping at 1" : ""));
    EXPECT_NEAR(xp::AdvanceFill(c.fill, c.gain, c.wrapAtOne), c.after, 1e-5f);
  }
}

TEST_F(XpTest, TheBarRestartsFromZeroOncePastPointNineNine) {
  V::previousXPFloat(0.95f);
  xp::BarMotion bar;
  // The end state is stored at once, before anything is drawn: the saved fill is already 0.15
  // while the bar still has to travel from 0.95.
  bar.Start(0.2f, 1.0f);
  EXPECT_NEAR(V::previousXPFloat(), 0.15f, 1e-5f);
  EXPECT_FLOAT_EQ(V::previousXP(), 1.0f);

  std::vector<float> drawn;
  int wraps = 0, wrapFrame = -1;
  // Frames 0 to 90 at 30 a second cover three seconds, enough for the bar to come to rest.
  for (int frame = 0; frame <= 90; ++frame) {
    bool wrapped = false;
    drawn.push_back(bar.At(frame / 30.0f, wrapped));
    if (wrapped) {
      ++wraps;
      wrapFrame = frame;
    }
  }
  EXPECT_EQ(wraps, 1);
  ASSERT_GT(wrapFrame, 0);
  // The frame that reports the wrap still draws the nearly full bar; the drop shows in the next
  // frame.
  EXPECT_GT(drawn[wrapFrame], 0.99f);
  for (int i = 0; i < wrapFrame; ++i) EXPECT_GE(drawn[i], 0.95f) << i;
  // Back near 0: the part of the remaining gain the time so far has reached.
  EXPECT_LT(drawn[wrapFrame + 1], 0.05f);
  // Starts two frames after the wrap, because the frame right after it is compared with the full
  // bar and falls. The 0.16 bound sits just above the 0.15 target, so an overshoot would show.
  for (size_t i = wrapFrame + 2; i < drawn.size(); ++i) {
    EXPECT_GE(drawn[i], drawn[i - 1]) << i;
    EXPECT_LT(drawn[i], 0.16f) << i;
  }
  EXPECT_NEAR(drawn.back(), 0.15f, 1e-5f);

  // A full bar stored by the routine wraps at the first step of the next movement.
  V::previousXPFloat(0.5f);
  bar.Start(0.5f, 2.0f);
  EXPECT_FLOAT_EQ(V::previousXPFloat(), 1.0f);
  // The movement begins from the stored 1.0, so the wrap comes at time 0 and the bar then ends at
  // 0 + 0.1.
  bar.Start(0.1f, 2.1f);
  bool wrapped = false;
  EXPECT_FLOAT_EQ(bar.At(0.0f, wrapped), 1.0f);
  EXPECT_TRUE(wrapped);
  EXPECT_NEAR(bar.At(3.0f, wrapped), 0.1f, 1e-5f);
}

// With a count of 5 the first three chapters open while Chapter4, priced 8, stays shut. Free drive
// is left out whatever its price, even 0 against a count of 1000.
TEST_F(XpTest, ChaptersOpenAtTheirPriceAndFreeDriveNever) {
  V::totalXPCount(5);
  xp::CheckForChapterUnlock();
  for (GameMode mode : {GameMode::Chapter1, GameMode::Chapter2, GameMode::Chapter3}) {
    EXPECT_TRUE(ScoreManager::IsChapterUnlocked(mode)) << static_cast<int>(mode);
  }
  // The unlock is also written to the settings, under the key prefix followed by the chapter's
  // name.
  EXPECT_EQ(engine::Prefs::GetInt(V::KEY_ISCHAPTERUNLOCKED + std::string("Chapter3"), 0), 1);
  EXPECT_FALSE(ScoreManager::IsChapterUnlocked(GameMode::Chapter4));  // 8
  V::totalXPCount(1000);
  xp::CheckForChapterUnlock();
  EXPECT_TRUE(ScoreManager::IsChapterUnlocked(GameMode::Chapter8));
  EXPECT_FALSE(ScoreManager::IsChapterUnlocked(GameMode::FREE_DRIVE));
  // A price lowered in the store is the one that counts.
  ScoreManager::SetChapterUnlockXP(GameMode::FREE_DRIVE, 0);
  xp::CheckForChapterUnlock();
  EXPECT_FALSE(ScoreManager::IsChapterUnlocked(GameMode::FREE_DRIVE));
}

class XpCarTest : public testing::CatalogueTest {};

TEST_F(XpCarTest, CarsOpenByXpOnlyWhenTheCatalogueAllowsIt) {
  using testing::CarJson;
  // Replaces the row's XP fields, so each car differs in whether XP may open it and at what price.
  auto byXp = [](nlohmann::ordered_json row, bool allowed, int price) {
    row["UnlockByXP"] = allowed;
    row["XPValue"] = price;
    return row;
  };
  WriteCatalogue(testing::CatalogueJson(
      1, {byXp(CarJson("earned", 0, 1), true, 3), byXp(CarJson("coinsOnly", 0, 2), false, 1),
          byXp(CarJson("dear", 0, 3), true, 50)}));
  // Without the catalogue there is nothing to unlock.
  V::totalXPCount(100);
  xp::CheckForCarUnlock();
  EXPECT_FALSE(CarDynamicData::IsCarUnlocked("earned"));

  CarDynamicData* data = StartCatalogue();
  // 5 covers the price of earned and of coinsOnly, so the latter stays locked because of its flag,
  // while dear is held back by its price of 50.
  V::totalXPCount(5);
  xp::CheckForCarUnlock();
  EXPECT_TRUE(CarDynamicData::IsCarUnlocked("earned"));
  EXPECT_FALSE(CarDynamicData::IsCarUnlocked("coinsOnly"));
  EXPECT_FALSE(CarDynamicData::IsCarUnlocked("dear"));
  // The loaded records must agree with the stored unlocks, so the running catalogue needs no
  // reload to show the change.
  for (const _DynamicCarProperties& car : data->SortedDynamicCars) {
    EXPECT_EQ(car._IsCarUnlocked, car._CarName == "earned") << car._CarName;
  }
}

}  // namespace
}  // namespace game
