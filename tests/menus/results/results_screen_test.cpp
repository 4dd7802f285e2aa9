#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/rewards/RewardSystem.h"
#include "game/state/CarDynamicData.h"
#include "game/state/EventManager.h"
#include "game/state/GameEnums.h"
#include "game/state/ScoreManager.h"
#include "tests/menus/results/ResultsFixture.h"

namespace menus_test {
namespace {

using game::GameMode;
using game::InterimScreen;
using game::ScoreManager;

// No chapter offered on the left yet.
void ForgetOffers() {
  for (int i = 1; i < 8; ++i) {
    engine::Prefs::DeleteKey(VGC::KEY_CHAPTERUNLOCKPOPUPSHOWN +
                             game::ToString(static_cast<GameMode>(i)));
  }
}

// The medal's caption and the fuel it paid, and the coins: the car bonus and the level's coins.
TEST_F(ResultsTest, TheCaptionFuelAndCoinsFollowTheStars) {
  const struct {
    int stars;
    const char* caption;
    const char* fuel;
  } cases[] = {{1, "GOOD JOB!", "1"}, {2, "GREAT!", "1"}, {3, "SUPERB!", "2"}};
  VGC::CurrentCar("ts_bus_021");  // a car bonus of 25
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Won(c.stars, 150);
    InterimScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf("captionText"), c.caption);
    EXPECT_EQ(TextOf("Earnings/CoinsEarnedText"), "175");
    EXPECT_EQ(screen->DoubleCoinAmount, 350);
    EXPECT_EQ(TextOf("Earnings/FuelReward/fuelRewardText"), c.fuel);
    EXPECT_TRUE(Shown("Earnings/FuelReward/fuelRewardIcon"));
  }
  game::CarDynamicData::IsUnlimitedFuel(true);
  Open();
  EXPECT_FALSE(Shown("Earnings/FuelReward/fuelRewardText"));
  EXPECT_FALSE(Shown("Earnings/FuelReward/fuelRewardIcon"));
}

// The left-hand offer: the dearest locked chapter priced strictly below the balance, once.
TEST_F(ResultsTest, TheLeftOfferIsTheDearestChapterTheBalanceBuys) {
  const struct {
    int balance;
    const char* offered;  // none when empty
  } cases[] = {
      {5000, ""},
      {5001, "Shuttle Service"},
      {9999, "Shuttle Service"},
      {10000, "Shuttle Service"},  // Chapter3 costs exactly 10,000: not offered
      {10001, "Tourist Drive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.balance);
    ForgetOffers();
    Balance(c.balance);
    Won(3, 0);
    Open();
    ASSERT_EQ(Shown("chapterUnlockedPopup"), *c.offered != '\0');
    if (*c.offered) {
      EXPECT_EQ(TextOf("chapterUnlockedPopup/chapterUnlockedInfoText"),
                std::string("You have enough coins to unlock ") + c.offered);
    }
  }
  // Each chapter is offered once: the next visit finds Chapter3 out of reach and Chapter2 shown.
  Balance(9999);
  ForgetOffers();
  Open();
  ASSERT_TRUE(Shown("chapterUnlockedPopup"));
  Open();
  EXPECT_FALSE(Shown("chapterUnlockedPopup"));
}

// Buying the offered chapter: paid at the click, with its first level and its car; a balance
// that fell below the price since the offer buys nothing.
TEST_F(ResultsTest, UnlockChapterPaysWithTheBalanceOfTheClick) {
  const struct {
    int balanceAtClick;
    bool bought;
  } cases[] = {{9000, true}, {5000, true}, {4999, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.balanceAtClick);
    ForgetOffers();
    Balance(9000);
    Open();
    ASSERT_TRUE(Shown("chapterUnlockedPopup"));
    ASSERT_EQ(InterimScreen::instance->ChapterModeToUnlock, GameMode::Chapter2);
    Balance(c.balanceAtClick);  // a refill bought in the meantime
    log.Clear();
    ASSERT_TRUE(Tap("chapterUnlockedPopup/unlockChapterBtn"));
    EXPECT_EQ(ScoreManager::IsChapterUnlocked(GameMode::Chapter2), c.bought);
    EXPECT_EQ(game::CarDynamicData::IsCarUnlocked("hm_hbk_003"), c.bought);
    EXPECT_EQ(ScoreManager::CoinBalance(), c.bought ? c.balanceAtClick - 5000 : c.balanceAtClick);
    EXPECT_EQ(Shown("chapterUnlockedPopup/unlockedChapterDriveBtn"), c.bought);
    EXPECT_EQ(Shown("chapterUnlockedPopup/unlockChapterBtn"), !c.bought);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "nothing bought"), !c.bought);
    // Locked again for the next case.
    engine::Prefs::DeleteKey(VGC::KEY_ISCHAPTERUNLOCKED + "Chapter2");
    engine::Prefs::DeleteKey(VGC::KEY_ISCARUNLOCKED + "hm_hbk_003");
  }
}

// One right-hand offer a visit, in a fixed rotation that skips the gift while none is due.
TEST_F(ResultsTest, TheRightOfferRotatesOverThreeWins) {
  const struct {
    bool giftDue;
    std::vector<std::string> offers;
  } cases[] = {
      {true, {"FreeGiftPopup", "DoubleCoinPopUp", "adFreePopup", "FreeGiftPopup"}},
      {false, {"DoubleCoinPopUp", "adFreePopup", "DoubleCoinPopUp", "adFreePopup"}},
  };
  const std::string all[] = {"FreeGiftPopup", "DoubleCoinPopUp", "adFreePopup"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.giftDue);
    InterimScreen::rightHandPopupCounter = 1;
    ASSERT_TRUE(game::RewardSystem::instance);
    game::RewardSystem::instance->isRewardAvailable(c.giftDue);
    for (const std::string& expected : c.offers) {
      Won(3, 100);
      Open();
      for (const std::string& offer : all) EXPECT_EQ(Shown(offer), offer == expected) << offer;
    }
  }
  // Without a reward clock no gift is due.
  InterimScreen::rightHandPopupCounter = 1;
  engine::Destroy(&game::RewardSystem::instance->gameObject());
  tw.Step(1);
  Open();
  EXPECT_TRUE(Shown("DoubleCoinPopUp"));
  EXPECT_FALSE(Shown("FreeGiftPopup"));
}

// The double-coins video: refused while no video is available, paid once when one is watched.
TEST_F(ResultsTest, DoublingPaysTheEarnedCoinsOnceWhenTheVideoPays) {
  InterimScreen::rightHandPopupCounter = 2;
  Balance(1150);  // the 150 of the win are in
  Won(2, 150);
  InterimScreen* screen = Open();
  ASSERT_TRUE(Shown("DoubleCoinPopUp"));
  const int earnedBefore = VGC::CoinsEarned();

  log.Clear();
  ASSERT_TRUE(Tap("DoubleCoinPopUp/DoubleCoinCollectButton"));
  EXPECT_EQ(ScoreManager::CoinBalance(), 1150);
  EXPECT_EQ(TextOf("Earnings/CoinsEarnedText"), "150");
  EXPECT_TRUE(Shown("DoubleCoinPopUp/DoubleCoinCollectButton"));
  EXPECT_FALSE(Shown("DoubleCoinPopUp/DoubleCoinCollectedText"));
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "show reward"));

  screen->DoubleCoinReward();
  screen->DoubleCoinReward();  // a second reward callback pays nothing
  EXPECT_EQ(ScoreManager::CoinBalance(), 1300);
  EXPECT_EQ(VGC::CoinsEarned(), earnedBefore + 150);
  EXPECT_EQ(TextOf("Earnings/CoinsEarnedText"), "300");
  EXPECT_EQ(TextOf("Earnings/EarnedCoinsCaptionText"), "TOTAL EARNED");
  EXPECT_FALSE(Shown("DoubleCoinPopUp/DoubleCoinCollectButton"));
  EXPECT_TRUE(Shown("DoubleCoinPopUp/DoubleCoinCollectedText"));
  tw.StepSeconds(3.0f);
  EXPECT_EQ(TextOf("CoinBalance/TotalCoinsDisplay"), "1300");
}

// Fuel for coins: one refill step while the coins pay it and the tank is not full; the back key
// closes the refill panel.
TEST_F(ResultsTest, FuelIsBoughtWithCoinsOnlyWhenTheyPayAndTheTankHasRoom) {
  const struct {
    int balance;
    int fuel;  // the bus holds 5
    bool bought;
  } cases[] = {{100, 2, true}, {99, 2, false}, {500, 5, false}, {500, 4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balance << " coins, fuel " << c.fuel);
    Balance(c.balance);
    engine::Prefs::SetInt(VGC::KEY_CAR_FUEL + VGC::defaultBus, c.fuel);
    Won(3, 0);
    Open();
    const auto* add = Find("Earnings/fuelAddButton")->GetComponent<engine::Button>();
    EXPECT_EQ(add->interactable(), c.fuel < 5);
    if (c.fuel < 5) {
      ASSERT_TRUE(Tap("Earnings/fuelAddButton"));
    } else {
      InterimScreen::instance->ToggleFuelpanel();
    }
    ASSERT_TRUE(Shown("fuelRefillPanel"));
    const auto* buy =
        Find("fuelRefillPanel/Panel/fuelRefillCoinsBtn")->GetComponent<engine::Button>();
    EXPECT_EQ(buy->interactable(), c.balance >= 100);
    EXPECT_EQ(TextOf("fuelRefillPanel/Panel/fuelRefillCoinsBtn/fuelCoinText"), "100");
    InterimScreen::instance->BuyFuelWithCoins();
    EXPECT_EQ(game::CarDynamicData::GetCarFuel(VGC::defaultBus), c.bought ? c.fuel + 1 : c.fuel);
    EXPECT_EQ(ScoreManager::CoinBalance(), c.bought ? c.balance - 100 : c.balance);
    EXPECT_EQ(Shown("fuelRefillPanel"), !c.bought);
    if (!c.bought) {
      BackKey();
      EXPECT_FALSE(Shown("fuelRefillPanel"));
      EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "InterimScreen");
    }
  }
}

// The rate-us prompt: every fifth results screen, on the first three days, once a day, after
// five three-star wins that day, never once the player rated.
TEST_F(ResultsTest, RateUsShowsOnceADayOnTheFirstThreeDays) {
  const struct {
    int day;
    int threeStarWins;
    bool done;
    bool shown;
  } cases[] = {
      {1, 5, false, true},  {2, 5, false, true},  {3, 7, false, true},
      {2, 4, false, false}, {4, 9, false, false}, {2, 5, true, false},
  };
  const char* const counts[] = {"RateUs_3_StarCountDay_1", "RateUs_3_StarCountDay_2",
                                "RateUs_3_StarCountDay_3"};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << ", " << c.threeStarWins << " wins");
    for (int d = 1; d <= 3; ++d) {
      engine::Prefs::SetInt(counts[d - 1], d == c.day ? c.threeStarWins : 0);
      engine::Prefs::DeleteKey("RateUs_3_StarPopupShownDay_" + std::to_string(d));
    }
    VGC::RateUsDone(c.done);
    SetDay(c.day);
    tw.Step(1);
    // Four screens without a look at the rule, the fifth with one.
    for (int visit = 1; visit <= 4; ++visit) {
      Open();
      ASSERT_FALSE(Shown("rateUsPanel"));
    }
    Open();
    EXPECT_EQ(Shown("rateUsPanel"), c.shown);
    EXPECT_EQ(VGC::RateUsGameWinCounter(), 0);
    if (!c.shown) continue;
    // The fifth screen after it, the same day, keeps quiet.
    for (int visit = 1; visit <= 5; ++visit) Open();
    EXPECT_FALSE(Shown("rateUsPanel"));
  }
}

// Closing the prompt starts the count-up: LATER, the back key, or rating online once the star
// pop-up has closed; offline the rating only says so.
TEST_F(ResultsTest, ClosingRateUsStartsTheCountUp) {
  const struct {
    const char* how;
    bool online;
    bool done;
  } cases[] = {
      {"later", true, false}, {"back", true, false}, {"rate", true, true}, {"rate", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.how << (c.online ? " online" : " offline"));
    engine::Device::SetReachability(c.online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
    engine::Prefs::SetInt("RateUs_3_StarCountDay_1", 5);
    engine::Prefs::DeleteKey("RateUs_3_StarPopupShownDay_1");
    VGC::RateUsDone(false);
    VGC::RateUsGameWinCounter(4);
    Balance(1000);
    Won(3, 200);
    int noInternet = 0;
    const int listening =
        game::EventManager::NoInternetEvent.Subscribe([&](bool show, const std::string&) {
          if (show) ++noInternet;
        });
    Open();
    ASSERT_TRUE(Shown("rateUsPanel"));
    tw.StepSeconds(2.0f);
    EXPECT_EQ(TextOf("CoinBalance/TotalCoinsDisplay"), "800") << "waits for the prompt";
    const std::string how = c.how;
    if (how == "back") {
      BackKey();
    } else {
      ASSERT_TRUE(
          Tap(how == "later" ? "rateUsPanel/Panel/LaterButton" : "rateUsPanel/Panel/RateButton"));
    }
    EXPECT_FALSE(Shown("rateUsPanel"));
    EXPECT_EQ(VGC::RateUsDone(), c.done);
    EXPECT_EQ(noInternet, c.online ? 0 : 1);
    // Rating online asks for the stars first; the count-up waits for that pop-up to close.
    const bool starsAsked = how == "rate" && c.online;
    EXPECT_EQ(engine::GameObject::Find("RatePopupBlue/Popup") != nullptr, starsAsked);
    if (starsAsked) {
      tw.StepSeconds(2.0f);
      EXPECT_EQ(TextOf("CoinBalance/TotalCoinsDisplay"), "800") << "waits for the stars";
      ASSERT_TRUE(finger.Tap("RatePopupBlue/Popup/Panel/NotNowButton"));
    }
    tw.StepSeconds(2.0f);
    EXPECT_EQ(TextOf("CoinBalance/TotalCoinsDisplay"), c.online ? "1000" : "800");
    game::EventManager::NoInternetEvent.Unsubscribe(listening);
  }
}

// The screen hands itself to the back key and leads on to the end screen.
TEST_F(ResultsTest, TheScreenIsHandedToTheBackKeyAndLeadsToTheEndScreen) {
  Won(3, 100);
  InterimScreen* screen = Open();
  EXPECT_EQ(game::BackKeyScreens::interim.owner.get(), screen);
  ASSERT_TRUE(screen->fuel.fuelRefillPanel);
  EXPECT_EQ(game::BackKeyScreens::interim.fuelRefillPanel.get(),
            screen->fuel.fuelRefillPanel.get());
  ASSERT_TRUE(Tap("Buttons/ContinueButton"));
  tw.Step(1);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
  EXPECT_FALSE(game::BackKeyScreens::interim.live());
}

}  // namespace
}  // namespace menus_test
