/*
 * Plays the rewards overlay through its own buttons: a box is tapped, its coins are paid, the won
 * panel shows and the countdown to the next gift follows. Most tests call Open, which starts the
 * reward clock, loads the "Rewards" scene over the empty one and keeps the starting balance that
 * later amounts are measured against. Time passes in two ways: deviceNow decides when a gift is
 * due, while stepping the world runs ticks, count-ups and delays. The callbacks of a watched video
 * are called directly, since the taps here find none ready. The last two tests cover the offer on
 * the results screen and the gift button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/RewardsScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/menus/backkey/VornBackButtonHelper.h"
#include "game/menus/rewards/RewardBox.h"
#include "game/menus/rewards/RewardButton.h"
#include "game/menus/rewards/RewardInterface.h"
#include "game/state/EventManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/rewards/RewardFixture.h"

namespace rewards_test {
namespace {

using engine::LogLevel;
using game::RewardBox;
using game::RewardInterface;
using game::ScoreManager;
using VGC = game::VornGameConstants;

const std::string kCard = "Rewards Canvas/Card/";
const std::string kBoxes = kCard + "RewardScreenPanel/BoxesPanel/";
const std::string kWon = kCard + "CoinsWonPanel/";

// The overlay over an empty screen, with the clock of the boot scene.
class RewardOverlayTest : public RewardTest {
 protected:
  engine::UiTestDriver hand{2};
  RewardSystem* clock = nullptr;
  RewardInterface* overlay = nullptr;
  // Coins held just before the overlay was loaded.
  int balance = 0;

  // The scenes have to be registered before Open can load "Rewards" by name.
  RewardOverlayTest() { content::RegisterAll(); }

  // Keeps a clock that the test has already started. A failed ASSERT leaves only this function, so
  // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop before they use a null overlay.
  void Open() {
    if (!clock) clock = StartClock();
    balance = ScoreManager::CoinBalance();
    engine::SceneManager::LoadScene("Rewards", engine::LoadSceneMode::Additive);
    tw.Step(2);
    overlay = RewardInterface::instance.get();
    ASSERT_TRUE(overlay);
  }
  // A failed tap is reported with its path, but the calling test runs on.
  void Tap(const std::string& path) { ASSERT_TRUE(hand.Tap(path)) << path; }

  // List places count from 0 and object names from 1, so BoxPath(2) leads to "Box3".
  static std::string BoxPath(int i) { return kBoxes + "Box" + std::to_string(i + 1); }
  RewardBox* Box(int i) const { return overlay->Rboxes[i].get(); }
  // The place on screen of the box in list place `i`.
  engine::Vec2 PlaceOf(int i) const {
    return Box(i)->GetComponent<engine::RectTransform>()->anchoredPosition();
  }
  // The path of the box holding `coins`.
  std::string BoxWith(int coins) const {
    // The amounts are shuffled, so a test that needs a certain one has to look for its box. When
    // none holds it, the failure is recorded and the empty path makes the following tap fail as
    // well.
    for (const auto& box : overlay->Rboxes) {
      if (box->coins == coins) return kBoxes + box->gameObject().name();
    }
    ADD_FAILURE() << "no box holds " << coins;
    return {};
  }
  // Looks at the whole chain of parents: an active object under a hidden panel counts as not
  // shown, and so does a null reference.
  static bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
  }
  static bool Shown(const engine::Ref<engine::Button>& b) {
    return b && b->gameObject().activeInHierarchy();
  }
  bool BoxesOpen() const {
    return std::all_of(overlay->Rboxes.begin(), overlay->Rboxes.end(),
                       [](const auto& b) { return b->BoxButton->interactable(); });
  }
  // Not the opposite of BoxesOpen: a row with some boxes open and some closed fails both, so a
  // half-updated row can't pass either check.
  bool NoBoxOpen() const {
    return std::none_of(overlay->Rboxes.begin(), overlay->Rboxes.end(),
                        [](const auto& b) { return b->BoxButton->interactable(); });
  }
};

TEST_F(RewardOverlayTest, TheBoxesHoldTheFiveAmountsOnceEachAtShuffledPlaces) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(overlay->Rboxes.size(), 5u);
  EXPECT_TRUE(VGC::RewardsOpen);
  EXPECT_TRUE(Shown(overlay->Title));
  EXPECT_FALSE(Shown(overlay->TimeRemainingPanel));
  EXPECT_FALSE(Shown(overlay->CollectNowButton));
  EXPECT_TRUE(BoxesOpen());

  // Five places 210 apart, centred on 0.
  const std::set<float> row = {-420.0f, -210.0f, 0.0f, 210.0f, 420.0f};
  std::vector<std::set<float>> placesOfBox(5);
  std::vector<std::set<int>> coinsOfBox(5);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // Round 0 looks at the deal that Open made; each later round deals again. One deal shows a
    // single place and amount per box, so it takes many to see that all five turn up.
    if (round > 0) overlay->ShowRewardScreen(false);
    std::vector<int> coins;
    std::set<float> places;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Box(i)->index, i);
      coins.push_back(Box(i)->coins);
      places.insert(PlaceOf(i).x);
      EXPECT_EQ(PlaceOf(i).y, 0.0f);
      placesOfBox[i].insert(PlaceOf(i).x);
      coinsOfBox[i].insert(Box(i)->coins);
    }
    // Sorted because the deal is shuffled; the comparison also relies on VGC::Rewards being in
    // ascending order.
    std::sort(coins.begin(), coins.end());
    EXPECT_EQ(coins, VGC::Rewards);
    EXPECT_EQ(places, row) << "one box to a place";
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(placesOfBox[i].size(), 5u) << "box " << i << " takes every place in turn";
    EXPECT_EQ(coinsOfBox[i].size(), 5u) << "box " << i << " holds every amount in turn";
  }
}

TEST_F(RewardOverlayTest, OpeningABoxPaysItsCoinsAndTheCountdownLeadsToTheNextGift) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const int coins = Box(2)->coins;
  const int earned = VGC::CoinsEarned();
  Tap(BoxPath(2));

  // The coins are in the balance as soon as the box is tapped. Only the display lags behind, which
  // is why the text is still lower a few lines on and matches after two seconds.
  EXPECT_EQ(ScoreManager::CoinBalance(), balance + coins);
  EXPECT_EQ(VGC::CoinsEarned(), earned + coins);
  EXPECT_TRUE(Shown(overlay->CoinsWonPanel));
  EXPECT_FALSE(Shown(overlay->RewardScreenPanel));
  EXPECT_EQ(overlay->CoinsWon->text(), std::to_string(coins));
  EXPECT_EQ(overlay->CoinsWonCaptionText->text(), "YOU WON");
  EXPECT_EQ(overlay->BoxWon->sprite(), Box(2)->boxOpenedSprite);
  EXPECT_EQ(Stored(), "2027-01-04T10:00:00.0000000+00:00");
  EXPECT_FALSE(clock->isRewardAvailable());
  // The balance counts up from where it was and ends on the new balance.
  EXPECT_LT(std::stoi(overlay->TotalCoinsDisplay->text()), balance + coins);
  tw.StepSeconds(2.0f);
  EXPECT_EQ(overlay->TotalCoinsDisplay->text(), std::to_string(balance + coins));
  EXPECT_FALSE(overlay->CoinAnimation->isPlaying());

  Tap(kWon + "ContinueButton");
  EXPECT_FALSE(Shown(overlay->CoinsWonPanel));
  EXPECT_TRUE(Shown(overlay->TimeRemainingPanel));
  EXPECT_TRUE(Shown(overlay->CollectNowButton));
  EXPECT_FALSE(Shown(overlay->Title));
  EXPECT_TRUE(NoBoxOpen());
  EXPECT_EQ(overlay->TimerText->text(), "00:07:01") << "the device clock still reads 10:00";
  // The tap itself succeeds on the closed box; its button is not interactable, so no coins are
  // paid.
  Tap(BoxPath(0));
  EXPECT_EQ(ScoreManager::CoinBalance(), balance + coins) << "a closed box pays nothing";

  // Exactly one interval after the box was opened at 10:00:00. The stepped 1.1 seconds let the
  // ticks notice it, and the screen changes without a tap.
  deviceNow = At(10, 7, 1, 200);
  tw.StepSeconds(1.1f);
  EXPECT_FALSE(Shown(overlay->TimeRemainingPanel)) << "the gift is due again";
  EXPECT_TRUE(BoxesOpen());
  EXPECT_TRUE(Shown(overlay->Title));
}

// The box pays 1250 when it is opened and the video's reward adds the same again, so the balance
// ends 2500 up and not 3750.
TEST_F(RewardOverlayTest, DoublingA1250BoxPays2500InAll) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Tap(BoxWith(1250));
  ASSERT_EQ(ScoreManager::CoinBalance(), balance + 1250);
  ASSERT_TRUE(Shown(overlay->DoubleItButton));

  // No video is ready: the offer is refused and pays nothing.
  log.Clear();
  Tap(kWon + "DoubleItButton");
  // The log line shows that the tap did ask for a video, so the unchanged balance comes from the
  // refusal and not from a tap that missed.
  EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "show reward"));
  EXPECT_EQ(ScoreManager::CoinBalance(), balance + 1250);
  EXPECT_EQ(overlay->CoinsWonCaptionText->text(), "YOU WON");
  EXPECT_TRUE(Shown(overlay->DoubleItButton));

  // What a watched video pays.
  overlay->DoubleCoinsReward();
  EXPECT_EQ(ScoreManager::CoinBalance(), balance + 2500);
  EXPECT_EQ(overlay->CoinsWon->text(), "2500");
  EXPECT_EQ(overlay->CoinsWonCaptionText->text(), "TOTAL WON");
  EXPECT_FALSE(Shown(overlay->DoubleItButton));
  EXPECT_EQ(overlay->totalCoinsEarned(), 2500);
  // 4.8 and then 0.3 seconds lie on either side of the five-second delay, so the panel must still
  // stand at the first look and be gone at the second.
  tw.StepSeconds(4.8f);
  EXPECT_TRUE(Shown(overlay->CoinsWonPanel));
  EXPECT_EQ(overlay->TotalCoinsDisplay->text(), std::to_string(balance + 2500));
  tw.StepSeconds(0.3f);
  EXPECT_FALSE(Shown(overlay->CoinsWonPanel)) << "five seconds on, the countdown";
  EXPECT_TRUE(Shown(overlay->TimeRemainingPanel));
}

TEST_F(RewardOverlayTest, CollectNowIsRefusedWithoutAVideoAndItsRewardOpensTheBoxes) {
  // Stored before Open, so the overlay comes up in its countdown state. Three minutes of the
  // 7:01.2 have passed, which leaves 4:01.2, shown as 00:04:01.
  engine::Prefs::SetString("LastRewardTime", "2027-01-04T10:00:00.0000000+00:00");
  deviceNow = At(10, 3);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(Shown(overlay->TimeRemainingPanel));
  EXPECT_EQ(overlay->TimerText->text(), "00:04:01");
  EXPECT_TRUE(NoBoxOpen());

  Tap(kCard + "RewardScreenPanel/TimeRemainingPanel/CollectNowButton");
  EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "show reward"));
  EXPECT_TRUE(NoBoxOpen());
  EXPECT_FALSE(Stored().empty());

  const int saves = tw.store().SaveCount();
  // Called directly in place of a watched video. It clears the stored time and saves once, and the
  // boxes open at once although the device clock still reads 10:03.
  overlay->ResetRewardTimerReward();
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(tw.store().SaveCount(), saves + 1);
  EXPECT_TRUE(BoxesOpen());
  EXPECT_TRUE(Shown(overlay->Title));
  EXPECT_FALSE(Shown(overlay->TimeRemainingPanel));
}

TEST_F(RewardOverlayTest, TheBackKeyLeavesTheWonPanelThenClosesTheOverlay) {
  // The helper turns the Escape key into the screen's back action, so it has to exist before the
  // first press.
  engine::GameObject::Create("VornBackButtonHelper")->AddComponent<game::VornBackButtonHelper>();
  ASSERT_NO_FATAL_FAILURE(Open());
  Tap(BoxPath(0));
  ASSERT_TRUE(Shown(overlay->CoinsWonPanel));
  // The key press is only scripted here; the steps let it be read and let an unloading scene
  // finish before the checks.
  const auto back = [&] {
    engine::Input::Script().TapKey(engine::KeyCode::Escape);
    tw.Step(2);
  };
  back();
  EXPECT_FALSE(Shown(overlay->CoinsWonPanel));
  EXPECT_TRUE(Shown(overlay->RewardScreenPanel));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Rewards"));
  back();
  EXPECT_FALSE(VGC::RewardsOpen);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Rewards"));
  EXPECT_FALSE(RewardInterface::instance);
}

TEST_F(RewardOverlayTest, TheCountUpStepIsNeverZero) {
  struct Case {
    std::vector<int> table;
    int low, high;
  };
  // The two bounds come from dividing by 100 and by 10,000 in whole numbers, each raised to at
  // least 1: for 5000 and 100,000 they are 50 and 10. A step of 0 would keep a count-up from ever
  // reaching its target. An empty table gives 1.
  const Case cases[] = {
      {VGC::Rewards, 1, 5},  // 500 / 100 = 5 and 1500 / 10,000 = 0
      {{100, 200}, 1, 1},    // 1 and 0
      {{10, 90}, 1, 1},      // 0 and 0
      {{5000, 100000}, 10, 50}, {{}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.high);
    std::set<int> seen;
    // The step is drawn at random. The widest range, 10 to 50, has 41 values, and 500 draws are
    // enough to expect each of them.
    for (int i = 0; i < 500; ++i) seen.insert(RewardInterface::CountUpStep(c.table));
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1)) << "every step in between";
  }
}

// A hidden pop-up leaves the whole offer untouched. With the pop-up shown, the collect button and
// the collected text exclude each other according to whether a gift is due, and the texts change
// in both cases.
TEST_F(RewardOverlayTest, ClosingUpdatesTheResultsScreensFreeGiftOffer) {
  const auto make = [&](const char* name) { return engine::GameObject::Create(name); };
  const auto text = [&](const char* name) { return make(name)->AddComponent<engine::Text>(); };
  const std::pair<bool, bool> cases[] = {{true, true}, {true, false}, {false, true}};
  for (const auto& [popupShown, due] : cases) {
    SCOPED_TRACE(testing::Message() << popupShown << due);
    // Loose objects stand in for the results screen. New ones start active, which is why the
    // untouched case expects both the button and the collected text to be active.
    RewardInterface::ResultsOffer offer{
        make("FreeGiftPopup"),         make("FreeGiftCollectButton"),
        make("FreeGiftCollectedText"), text("EarnedCoinsCaptionText"),
        text("CoinsEarnedText"),       text("TotalCoinsDisplay")};
    offer.FreeGiftPopup->SetActive(popupShown);
    offer.EarnedCoinsCaptionText->text("EARNED");
    RewardInterface::UpdateResultsOffer(offer, due, 1730);
    const bool changed = popupShown;
    EXPECT_EQ(offer.FreeGiftCollectButton->activeSelf(), changed ? due : true);
    EXPECT_EQ(offer.FreeGiftCollectedText->activeSelf(), changed ? !due : true);
    EXPECT_EQ(offer.EarnedCoinsCaptionText->text(), changed ? "TOTAL EARNED" : "EARNED");
    EXPECT_EQ(offer.CoinsEarnedText->text(), changed ? "1730" : "");
    // The total is taken from the current coin balance, not from the 1730 passed in, which goes
    // only to the earned text.
    EXPECT_EQ(offer.TotalCoinsDisplay->text(),
              changed ? std::to_string(ScoreManager::CoinBalance()) : "");
  }
}

TEST_F(RewardOverlayTest, TheGiftButtonCountsDownShowsTheMarkerWhenDueAndOpensTheOverlay) {
  // The button reads its countdown from this clock, so the clock is started before the button is
  // made.
  clock = StartClock();
  engine::Canvas* canvas = content::menus::ScreenCanvas("Bar", 0);
  content::menus::GiftButton(&canvas->transform(), {{1, 0.5f}, {-575, 0}, {130, 48}});
  game::RewardButton* button = game::RewardButton::instance.get();
  ASSERT_TRUE(button && button->timer && button->blip);
  // The countdown is hidden through the parent of the timer text, so that object is watched and
  // not the text itself.
  engine::GameObject* countdown = &button->timer->transform().parent()->gameObject();

  engine::Prefs::SetString("LastRewardTime", "2027-01-04T10:00:00.0000000+00:00");
  MoveTo(clock, At(10, 5));
  tw.StepSeconds(0.2f);
  EXPECT_EQ(button->timer->text(), "00:02:01");
  EXPECT_TRUE(countdown->activeSelf());
  EXPECT_FALSE(button->blip->activeSelf());

  // 58.8 seconds past the due time of 10:07:01.2.
  MoveTo(clock, At(10, 8));
  tw.StepSeconds(0.5f);
  EXPECT_FALSE(countdown->activeSelf());
  EXPECT_TRUE(button->blip->activeSelf());

  std::vector<bool> noInternet;
  game::EventManager::NoInternetEvent.Subscribe(
      [&](bool show, std::string) { noInternet.push_back(show); });
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  Tap("Bar/RewardButton");
  // One tap raises exactly one event, asking for the notice to be shown, and the overlay stays
  // unloaded.
  EXPECT_EQ(noInternet, std::vector<bool>{true});
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Rewards"));

  engine::Device::SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  Tap("Bar/RewardButton");
  // The load is asked for by the tap and checked after one step.
  tw.Step();
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Rewards"));
  EXPECT_TRUE(RewardInterface::instance);
}

}  // namespace
}  // namespace rewards_test
