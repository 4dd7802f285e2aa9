#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "engine/ui/Slider.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameEnums.h"
#include "game/state/ScoreManager.h"
#include "tests/menus/results/ResultsFixture.h"

namespace menus_test {
namespace {

using game::GameMode;
using game::InterimScreenXPManager;
using game::ScoreManager;

constexpr const char* kPanel = "XPPanel";

// The stars of every win so far, as the level controller banks them.
void Banked(int totalStars) {
  VGC::totalStarCount(totalStars);
  VGC::totalXPCount(static_cast<int>(0.1f * static_cast<float>(totalStars)) + 1);
}

float Bar() {
  return InterimScreenXPManager::_inst ? InterimScreenXPManager::_inst->XPFillSlider->value()
                                       : -1.0f;
}

// A new whole XP level opens the panel with the level and the bonus; otherwise it stays shut.
TEST_F(ResultsTest, ANewXPLevelOpensThePanelWithItsBonus) {
  const struct {
    int stars;        // banked, this win's included
    int shownBefore;  // "currentXPValue"; -1 when missing
    const char* car;  // "" for none
    int coins;        // of the level
    bool panel;
    const char* level;
    int bonus;
  } cases[] = {
      {10, -1, "", 300, true, "2", 370},           // 9 + 1 stars: X = 1.0
      {10, 0, "ts_bus_021", 150, true, "2", 210},  // 1.25 x 175 / 10 = 21.875
      {8, 0, "", 100, false, "1", 0},
      {15, 1, "", 100, false, "2", 0},
      {21, 1, "", 0, true, "3", 0},     // a bonus of 0 still shows the panel
      {35, 0, "", 80, true, "4", 100},  // three levels at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, shown " << c.shownBefore);
    Banked(c.stars);
    if (c.shownBefore < 0) {
      engine::Prefs::DeleteKey("currentXPValue");
    } else {
      engine::Prefs::SetInt("currentXPValue", c.shownBefore);
    }
    VGC::CurrentCar(*c.car ? c.car : VGC::defaultBus);
    Balance(2000);
    Won(1, c.coins);
    Open();
    ASSERT_EQ(Shown(kPanel), c.panel);
    EXPECT_EQ(VGC::isIntroXPAnimPlayed, c.panel);
    EXPECT_EQ(InterimScreenXPManager::_inst->XPLevelText->text(), c.level);
    EXPECT_EQ(engine::Prefs::GetInt("currentXPValue", -1), std::stoi(c.level) - 1);
    if (c.panel) {
      EXPECT_TRUE(Shown(std::string(kPanel) + "/Panel/BonusCoinsText"));
      EXPECT_EQ(TextOf(std::string(kPanel) + "/Panel/BonusCoinsText"), std::to_string(c.bonus));
      EXPECT_EQ(InterimScreenXPManager::_inst->bonusCoinsValue, c.bonus);
    }
    // The earned coins wait for the panel to close.
    tw.StepSeconds(1.0f);
    const int carBonus = *c.car ? 25 : 0;
    EXPECT_EQ(TextOf("CoinBalance/TotalCoinsDisplay"),
              std::to_string(c.panel ? 2000 - c.coins - carBonus : 2000));
  }
}

// The OK button pays the bonus once, however often it is tapped while the coins fly; the panel
// then closes and the earned coins count up to the new balance.
TEST_F(ResultsTest, TheBonusIsPaidOnceAndThenTheEarnedCoinsCountUp) {
  Banked(10);
  Balance(1300);  // the level's 300 are in
  Won(1, 300);
  Open();
  ASSERT_TRUE(Shown(kPanel));
  const int earnedBefore = VGC::CoinsEarned();
  tw.StepSeconds(3.2f);
  ASSERT_TRUE(Shown(std::string(kPanel) + "/Panel/okButton")) << "shown once the bar has moved";
  for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(Tap(std::string(kPanel) + "/Panel/okButton"));
  EXPECT_EQ(ScoreManager::CoinBalance(), 1670);
  EXPECT_EQ(VGC::CoinsEarned(), earnedBefore + 370);
  tw.StepSeconds(3.0f);
  EXPECT_FALSE(Shown(kPanel));
  tw.StepSeconds(3.0f);
  EXPECT_EQ(TextOf("CoinBalance/TotalCoinsDisplay"), "1670");
  EXPECT_EQ(ScoreManager::CoinBalance(), 1670);
}

// A level-up keeps only the fraction past the last whole level on the bar, however many levels
// the win spanned.
TEST_F(ResultsTest, ALevelUpKeepsTheFractionOfTheXPGained) {
  const struct {
    float fill, previousXP;
    int stars;
    float stored;
  } cases[] = {{0.5f, 0.0f, 23, 0.8f}, {0.9f, 0.9f, 10, 0.0f}, {0.3f, 0.8f, 16, 0.1f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    Banked(c.stars);
    engine::Prefs::SetInt("currentXPValue", 0);
    VGC::previousXPFloat(c.fill);
    VGC::previousXP(c.previousXP);
    Won(1, 100);
    Open();
    ASSERT_TRUE(Shown(kPanel));
    EXPECT_NEAR(VGC::previousXPFloat(), c.stored, 1e-4f);
    EXPECT_FLOAT_EQ(VGC::previousXP(), 0.1f * static_cast<float>(c.stars));
    tw.StepSeconds(3.2f);
    EXPECT_NEAR(Bar(), c.stored, 1e-4f);
  }
}

// The bar moves by the XP gained over three seconds, restarting from 0 when it passes 0.99.
TEST_F(ResultsTest, TheBarMovesByTheGainAndWrapsPastTheEnd) {
  const struct {
    float fill, gain;
    bool wraps;
    float drawn, stored;
  } cases[] = {
      {0.95f, 0.2f, true, 0.15f, 0.15f},
      {0.9f, 0.1f, true, 0.0f, 1.0f},  // a full bar is stored whole; the next move wraps at once
      {0.2f, 0.3f, false, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fill << " + " << c.gain);
    Banked(20);
    engine::Prefs::SetInt("currentXPValue", 2);
    VGC::previousXPFloat(c.fill);
    VGC::previousXP(2.0f - c.gain);
    Won(2, 100);
    Open();
    ASSERT_FALSE(Shown(kPanel));
    InterimScreenXPManager* xp = InterimScreenXPManager::_inst.get();
    ASSERT_NE(xp, nullptr);
    EXPECT_FLOAT_EQ(Bar(), c.fill);
    xp->StartXPAnim();
    EXPECT_TRUE(xp->XPBarGlow->activeSelf());
    std::vector<float> drawn;
    for (int i = 0; i < 100; ++i) {
      tw.Step(1);
      drawn.push_back(Bar());
    }
    bool restarted = false;
    for (size_t i = 1; i < drawn.size(); ++i) restarted |= drawn[i] < drawn[i - 1] - 0.5f;
    EXPECT_EQ(restarted, c.wraps);
    EXPECT_NEAR(drawn.back(), c.drawn, 0.02f);
    EXPECT_NEAR(VGC::previousXPFloat(), c.stored, 1e-4f);
    EXPECT_FLOAT_EQ(VGC::previousXP(), 2.0f);
    EXPECT_FALSE(xp->XPBarGlow->activeSelf());
    EXPECT_TRUE(xp->okButton->activeSelf());
    EXPECT_FALSE(VGC::isIntroXPAnimPlayed);
  }
}

// Chapters and cars open once the XP count reaches their price; free drive never does, nor a
// car that XP may not unlock.
TEST_F(ResultsTest, XPUnlocksChaptersAndCarsAtTheirPrice) {
  const struct {
    int stars;
    bool chapter2, busWithXP2, hatchWithXP3;
  } cases[] = {{9, false, false, false}, {10, false, true, false}, {20, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    Banked(c.stars);
    Won(1, 0);
    Open();
    EXPECT_EQ(VGC::totalXPCount(), c.stars / 10 + 1);
    EXPECT_EQ(ScoreManager::IsChapterUnlocked(GameMode::Chapter2), c.chapter2);
    EXPECT_EQ(game::CarDynamicData::IsCarUnlocked("ts_bus_021"), c.busWithXP2);
    EXPECT_EQ(game::CarDynamicData::IsCarUnlocked("hm_hbk_003"), c.hatchWithXP3);
  }
  auto* catalogue = game::CarDynamicData::carDynamicData.get();
  ASSERT_NE(catalogue, nullptr);
  for (auto& car : catalogue->SortedDynamicCars) {
    if (car._CarName == "pl_bus_055") car._UnlockByXP = false;
  }
  Banked(1000);
  Open();
  EXPECT_FALSE(ScoreManager::IsChapterUnlocked(GameMode::FREE_DRIVE));
  EXPECT_TRUE(ScoreManager::IsChapterUnlocked(GameMode::Chapter8));
  EXPECT_TRUE(game::CarDynamicData::IsCarUnlocked("pl_sed_053"));
  EXPECT_FALSE(game::CarDynamicData::IsCarUnlocked("pl_bus_055"));
}

}  // namespace
}  // namespace menus_test
