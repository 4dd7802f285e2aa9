/*
 * Checks the ways a locked chapter opens: by XP or coins through the pop-up behind a page's lock
 * overlay, and by rewarded videos or coins on the free-drive tile. The pop-up tests open the hub,
 * put the XP and coins in place, then tap the lock, since the offer depends on both. The tile
 * tests call the tile's own methods instead of tapping. Results are read twice, from the static
 * game state in ScoreManager and its neighbours and from what the widgets show.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/menus/hub/ChapterUnlockPopup.h"
#include "game/menus/hub/FreeDriveLevel.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"

namespace menus_test {
namespace {

using game::ChapterUnlockPopup;
using game::GameMode;
using game::ScoreManager;
using V = game::VornGameConstants;

std::string Label(const engine::Ref<engine::Button>& button) {
  return button->gameObject().GetComponentInChildren<engine::Text>(true)->text();
}

// Needs the hub open and a page that has a "LockedTrigger" child, as neither lookup is checked for
// null. Pages count from 0, so Chapter2's overlay is on page 1.
engine::GameObject* LockOverlay(int page) {
  return &PageOf(page)->Find("LockedTrigger")->gameObject();
}

// One row of XP and coins with the offer expected for them. Both amounts are totals to reach, not
// amounts to add.
struct UnlockCase {
  const char* what;
  GameMode chapter;
  int xp;
  int coins;
  const char* message;   // with the price and the XP in place
  const char* tryLabel;  // none: the try button is hidden
  bool unlocksAtOnce;
};

class UnlockPopupTest : public HubTest {
 protected:
  // The chapter's tab tapped, then its lock overlay, as a player does.
  ChapterUnlockPopup* TapTheLock(GameMode chapter) {
    // The chapter's enum value serves as both tab index and page index: Chapter4 is 3 in each.
    TapOn(*Tab(static_cast<int>(chapter)));
    // A tap lands on the widget's centre as it stands at that moment, so the page gets a second to
    // settle first.
    tw.StepSeconds(1.0f);
    // EXPECT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_EQ(V::gameMode(), chapter);
    TapOn(*LockOverlay(static_cast<int>(chapter)));
    return ChapterUnlockPopup::Instance();
  }
};

// A class of its own because gtest doesn't let TEST_P and TEST_F share a suite; the plain tests
// stay on UnlockPopupTest.
class ChapterUnlockTest : public UnlockPopupTest,
                          public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ChapterUnlockTest, TheLockOffersWhatThePlayerCanUse) {
  const UnlockCase& c = GetParam();
  BootAndOpenHub();
  V::totalXPCount(c.xp);
  // UpdateCoinBalance adds to the balance, so the difference is passed to land on exactly c.coins.
  ScoreManager::UpdateCoinBalance(c.coins - ScoreManager::CoinBalance());
  // Holds even for the row with enough XP: raising the XP leaves the overlay up, and the tap is
  // what clears it.
  ASSERT_TRUE(LockOverlay(static_cast<int>(c.chapter))->activeSelf());

  ChapterUnlockPopup* popup = TapTheLock(c.chapter);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->PopUp->activeSelf());
  EXPECT_EQ(popup->Message->text(), c.message);
  // The try and later buttons show together, or OK shows alone; a null tryLabel marks the second
  // case.
  EXPECT_EQ(popup->TryNowButton->gameObject().activeSelf(), c.tryLabel != nullptr);
  EXPECT_EQ(popup->LaterButton->gameObject().activeSelf(), c.tryLabel != nullptr);
  EXPECT_EQ(popup->okButton->gameObject().activeSelf(), c.tryLabel == nullptr);
  // Comparing a std::string with a null char pointer is undefined, so rows without a label skip
  // this.
  if (c.tryLabel) {
    EXPECT_EQ(Label(popup->TryNowButton), c.tryLabel);
  }
  EXPECT_EQ(ScoreManager::IsChapterUnlocked(c.chapter), c.unlocksAtOnce);
  // Unlocked while its page is open: the overlay goes at once.
  EXPECT_EQ(LockOverlay(static_cast<int>(c.chapter))->activeSelf(), !c.unlocksAtOnce);
}

// Chapter2 costs 5000 coins or XP 3. With XP 2, 6000 coins cover the price and 4000 don't, which
// changes only the button's label. Tests are named by index because gtest names can't hold the
// spaces and commas in `what`.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChapterUnlockTest,
    ::testing::Values(UnlockCase{"enough XP", GameMode::Chapter4, 8, 3000,
                                 "You have unlocked this chapter", nullptr, true},
                      UnlockCase{"XP short, coins enough", GameMode::Chapter2, 2, 6000,
                                 "Unlock this chapter with 5000 coins\nor\nLevel up to XP 3",
                                 "UNLOCK NOW", false},
                      UnlockCase{"XP and coins short", GameMode::Chapter2, 2, 4000,
                                 "Unlock this chapter with 5000 coins\nor\nLevel up to XP 3",
                                 "BUY COINS", false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(UnlockPopupTest, EnoughXpUnlocksTheChapterItsFirstLevelAndItsDefaultCar) {
  BootAndOpenHub();
  V::totalXPCount(8);
  // Locked beforehand, so the last check proves that this unlock granted the car.
  ASSERT_FALSE(game::CarDynamicData::IsCarUnlocked("kr_bus_031"));
  TapTheLock(GameMode::Chapter4);
  EXPECT_TRUE(ScoreManager::IsChapterUnlocked(GameMode::Chapter4));
  EXPECT_TRUE(ScoreManager::IsLevelUnlocked(GameMode::Chapter4, 1));
  EXPECT_TRUE(Button(3, 1)->_levelbutton->interactable()) << "the buttons heard it";
  EXPECT_TRUE(game::CarDynamicData::IsCarUnlocked("kr_bus_031"));
}

TEST_F(UnlockPopupTest, UnlockNowSpendsThePriceAndTellsTheEndScreen) {
  BootAndOpenHub();
  V::totalXPCount(2);
  // 6000 less the price of 5000 leaves the 1000 checked below.
  ScoreManager::UpdateCoinBalance(6000 - ScoreManager::CoinBalance());
  ChapterUnlockPopup* popup = TapTheLock(GameMode::Chapter2);
  TapOn(popup->TryNowButton->gameObject());
  EXPECT_EQ(ScoreManager::CoinBalance(), 1000);
  EXPECT_EQ(V::IsChapterUnlockPopupShown(GameMode::Chapter2), 2);
  EXPECT_TRUE(ScoreManager::IsChapterUnlocked(GameMode::Chapter2));
  // The pop-up stays up after the purchase with its message swapped, and closes on OK.
  EXPECT_TRUE(popup->PopUp->activeSelf());
  EXPECT_EQ(popup->Message->text(), popup->cMessage);
  EXPECT_FALSE(LockOverlay(1)->activeSelf());
  TapOn(popup->okButton->gameObject());
  EXPECT_FALSE(popup->PopUp->activeSelf());
}

// With 4000 of 5000 coins the same button leads to the store: nothing is spent and the chapter
// stays locked.
TEST_F(UnlockPopupTest, BuyCoinsOpensTheStoreOnItsCoinsTab) {
  BootAndOpenHub();
  V::totalXPCount(2);
  ScoreManager::UpdateCoinBalance(4000 - ScoreManager::CoinBalance());
  ChapterUnlockPopup* popup = TapTheLock(GameMode::Chapter2);
  TapOn(popup->TryNowButton->gameObject());
  EXPECT_EQ(V::_storepreference, game::StorePreference::COINS);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Store"));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("ChapterLevelSelect")) << "over the hub";
  EXPECT_FALSE(ScoreManager::IsChapterUnlocked(GameMode::Chapter2));
  EXPECT_EQ(ScoreManager::CoinBalance(), 4000);
}

TEST_F(HubTest, TheLastRewardedVideoUnlocksFreeDriveOnTheTile) {
  // Set before the hub opens, so the tile already shows two videos left when it is first read.
  V::FreeDriveUnlockVideoCounter(2);
  BootAndOpenHub();
  auto* tile = engine::FindObjectOfType<game::FreeDriveLevel>();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->unlockVideoCount->text(), "Watch 2 ads to unlock it");
  EXPECT_TRUE(tile->lockedFreeDrive->activeSelf());
  // Stands for a watched video without playing one. The count goes from 2 to 1 and the lock holds;
  // the second call unlocks.
  tile->RewardForVideo();
  EXPECT_FALSE(ScoreManager::IsChapterUnlocked(GameMode::FREE_DRIVE));
  EXPECT_EQ(tile->unlockVideoCount->text(), "Watch 1 ads to unlock it");
  tile->RewardForVideo();
  EXPECT_TRUE(ScoreManager::IsChapterUnlocked(GameMode::FREE_DRIVE));
  EXPECT_TRUE(tile->unlockedFreeDrive->activeSelf());
  EXPECT_FALSE(tile->lockedFreeDrive->activeSelf());
}

TEST_F(HubTest, TheTileUnlocksFreeDriveForCoinsOnlyWhenTheyCoverThePrice) {
  BootAndOpenHub();
  auto* tile = engine::FindObjectOfType<game::FreeDriveLevel>();
  ASSERT_NE(tile, nullptr);
  const int price = ScoreManager::ChapterUnlockCoins(GameMode::FREE_DRIVE);
  // One coin below the price, the highest balance that must still be refused.
  ScoreManager::UpdateCoinBalance(price - 1 - ScoreManager::CoinBalance());
  tile->RefreshLevelStatus();
  EXPECT_TRUE(tile->buyCoinsBtn->activeSelf());
  EXPECT_FALSE(tile->unlockChapterBtn->activeSelf());
  // Called although its button is hidden: the method itself has to refuse and leave the balance
  // alone.
  tile->UnlockChapter();
  EXPECT_FALSE(ScoreManager::IsChapterUnlocked(GameMode::FREE_DRIVE));
  EXPECT_EQ(ScoreManager::CoinBalance(), price - 1);

  // Adds the missing coin, so the balance equals the price exactly; that is enough, and the
  // purchase leaves 0.
  ScoreManager::UpdateCoinBalance(1);
  tile->RefreshLevelStatus();
  EXPECT_EQ(tile->unlockCoins->text(), "Unlock with " + std::to_string(price) + " coins");
  EXPECT_TRUE(tile->unlockChapterBtn->activeSelf());
  tile->UnlockChapter();
  EXPECT_TRUE(ScoreManager::IsChapterUnlocked(GameMode::FREE_DRIVE));
  EXPECT_EQ(ScoreManager::CoinBalance(), 0);
  EXPECT_TRUE(tile->unlockedFreeDrive->activeSelf());
}

}  // namespace
}  // namespace menus_test
