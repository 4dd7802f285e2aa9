/*
 * Runs the free-gift overlay: it deals coin amounts to shuffled boxes while RewardSystem says a
 * gift is due, and otherwise shows a countdown until it is. ShowRewardScreen rebuilds the whole
 * screen and is the way back from a win, a finished countdown or a watched video. A box's coins go
 * through RewardBoxOpened to UpdateCoinsWonPanel, which both displays and pays them, and a
 * doubling sends the same amount through it again. Closing refreshes the results screen's gift
 * offer, if that screen is there.
 */
#include "game/menus/rewards/RewardInterface.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/results/CoinFlow.h"
#include "game/menus/results/InterimScreen.h"
#include "game/menus/rewards/RewardBox.h"
#include "game/menus/rewards/RewardSystem.h"
#include "game/services/VornAdHelper.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

constexpr const char* kRewardsScene = "Rewards";
// Seconds the doubled total stays up before the boxes return, unless the player goes back sooner.
constexpr float kCloseWonPanelDelay = 5.0f;

void StopParticles(const engine::Ref<engine::ParticleSystem>& particles) {
  if (particles) particles->Stop();
}

RewardSystem* Clock() {
  RewardSystem* clock = RewardSystem::instance.get();
  if (!clock) engine::Log::Warning("RewardInterface: no reward clock; the gift counts as due");
  return clock;
}

bool GiftDue() {
  RewardSystem* clock = Clock();
  if (!clock) return true;
  // isRewardAvailable only returns a stored flag, so the check must run first to bring it up to
  // date with the clock's `now`.
  clock->CheckifRewardsAvailable();
  return clock->isRewardAvailable();
}

}  // namespace

int RewardInterface::CountUpStep(const std::vector<int>& table) {
  if (table.empty()) return 1;
  const auto [low, high] = std::minmax_element(table.begin(), table.end());
  // With a table of 500 to 20000, a is 5 and b is 2, so the step is drawn from 2 to 5; the + 1 is
  // there because Range leaves its upper end out.
  const int a = *low / 100, b = *high / 10000;
  const int from = std::max(1, std::min(a, b)), to = std::max(1, std::max(a, b));
  return engine::Random::Range(from, to + 1);
}

void RewardInterface::Awake() {
  instance = this;
  if (BoxesPanel) {
    for (RewardBox* box : BoxesPanel->GetComponentsInChildren<RewardBox>(true)) {
      Rboxes.emplace_back(box);
    }
  }
  // Kept before DoubleCoinsReward can overwrite the caption; RewardBoxOpened puts it back.
  if (CoinsWonCaptionText) wonCaption_ = CoinsWonCaptionText->text();
  BackKeyScreens::rewards.owner = this;
  // The handler is held outside this component, so it goes through a Ref and does nothing once the
  // overlay is gone.
  engine::Ref<RewardInterface> self(this);
  BackKeyScreens::rewards.Goback = [self] {
    if (self) self->Goback();
  };
}

void RewardInterface::Start() {
  VGC::RewardsOpen = true;
  RewardCoins = VGC::Rewards;
  ShowRewardScreen(false);
}

void RewardInterface::OnDestroy() {
  // Gone with its scene however it went, so the back key stops waiting for it.
  VGC::RewardsOpen = false;
}

void RewardInterface::Update() {
  if (!Active(TimeRemainingPanel)) return;
  RewardSystem* clock = RewardSystem::instance.get();
  if (!clock) return;
  const RewardSystem::Span remaining = clock->GetRemainingTime();
  if (remaining <= RewardSystem::Span::zero()) {
    ShowRewardScreen(false);
    return;
  }
  SetText(TimerText, RewardSystem::FormatCountdown(remaining));
}

void RewardInterface::ShowRewardScreen(bool) {
  const bool due = GiftDue();
  Show(RewardScreenPanel, false);
  Show(CoinsWonPanel, false);
  Show(DoubleItButton, true);
  // Leaves the box buttons off, so the loop below must come after it to enable them for a due
  // gift.
  ShuffleBoxes();
  Show(TimeRemainingPanel, !due);
  Show(CollectNowButton, !due);
  for (const auto& box : Rboxes) {
    if (box && box->BoxButton) box->BoxButton->interactable(due);
  }
  Show(Title, due);
  Show(RewardScreenPanel, true);
}

// Moves the boxes on screen but not in Rboxes, so `index` stays a box's place in that vector,
// which is how RewardBoxOpened looks a box up.
void RewardInterface::ShuffleBoxes() {
  const int count = static_cast<int>(Rboxes.size());
  for (int i = 0; i < count; ++i) {
    if (!Rboxes[i]) continue;
    Rboxes[i]->index = i;
    // Drawing j from i onwards, never from places already dealt, gives each order the same chance;
    // j equal to i leaves the box where it is.
    const int j = engine::Random::Range(i, count);
    auto* a = Rboxes[i]->GetComponent<engine::RectTransform>();
    auto* b = Rboxes[j] ? Rboxes[j]->GetComponent<engine::RectTransform>() : nullptr;
    if (a && b && a != b) {
      const engine::Vec2 at = a->anchoredPosition();
      a->anchoredPosition(b->anchoredPosition());
      b->anchoredPosition(at);
    }
  }
  for (const auto& box : Rboxes) {
    if (box && box->BoxButton) box->BoxButton->interactable(false);
  }
  const int coins = static_cast<int>(RewardCoins.size());
  for (int i = 0; i < coins; ++i)
    std::swap(RewardCoins[i], RewardCoins[engine::Random::Range(i, coins)]);
  // With fewer amounts than boxes, the boxes left over keep the coins they had.
  for (int i = 0; i < std::min(count, coins); ++i) {
    if (Rboxes[i]) Rboxes[i]->coins = RewardCoins[i];
  }
}

void RewardInterface::RewardBoxOpened(int coins, int boxNo) {
  TotalRewardCoinsEarned = 0;
  Show(RewardScreenPanel, false);
  if (BoxWon && boxNo >= 0 && boxNo < static_cast<int>(Rboxes.size()) && Rboxes[boxNo]) {
    BoxWon->sprite(Rboxes[boxNo]->boxOpenedSprite);
  }
  _coinsWon = coins;
  // A caption a doubling changed belongs to the box before.
  SetText(CoinsWonCaptionText, wonCaption_);
  Show(DoubleItButton, true);
  UpdateCoinsWonPanel(coins);
  if (RewardSystem* clock = Clock()) clock->ResetTimer();
}

// Each call pays: a box of 300 shows 300, and its doubling calls this again with 300, so CoinsWon
// reads 600 and the balance has grown by 600.
void RewardInterface::UpdateCoinsWonPanel(int coins) {
  if (CoinAnimation) CoinAnimation->Play();
  if (countUp_.IsRunning()) StopCoroutine(countUp_);
  // Started before UpdateCoinBalance because the count-up takes the balance as its starting figure
  // and adds the coins itself.
  countUp_ = StartCoroutine(TotalCoinUpdate(coins));
  Show(CoinsWonPanel, true);
  SetText(TotalCoinsDisplay, std::to_string(ScoreManager::CoinBalance()));
  TotalRewardCoinsEarned += coins;
  SetText(CoinsWon, std::to_string(TotalRewardCoinsEarned));
  ScoreManager::UpdateCoinBalance(coins);
  VGC::CoinsEarned(VGC::CoinsEarned() + coins);
  _totalcoinsearned += coins;
}

engine::Routine RewardInterface::TotalCoinUpdate(int coins) {
  int shown = ScoreManager::CoinBalance();
  const int target = shown + coins;
  int left = coins;
  for (;;) {
    if (left <= 0) {
      SetText(TotalCoinsDisplay, std::to_string(target));
      StopParticles(CoinAnimation);
      co_return;
    }
    // The two draws are separate, so `shown` can drift from `target`; the branch above writes the
    // exact figure at the end.
    left -= CountUpStep(RewardCoins);
    shown += CountUpStep(RewardCoins);
    SetText(TotalCoinsDisplay, std::to_string(shown));
    if (!CoinAnimation || !CoinAnimation->isEmitting()) {
      SetText(TotalCoinsDisplay, std::to_string(target));
      StopParticles(CoinAnimation);
      co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
  }
}

void RewardInterface::WatchVideoToResetRewardTimer() {
  engine::Ref<RewardInterface> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->ResetRewardTimerReward();
  });
}

void RewardInterface::ResetRewardTimerReward() {
  // Stored before the rebuild, because ShowRewardScreen asks GiftDue, which reads this key again.
  engine::Prefs::SetString("LastRewardTime", "");
  engine::Prefs::Save();
  ShowRewardScreen(false);
}

void RewardInterface::WatchVideoToDoubleCoins() {
  engine::Ref<RewardInterface> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->DoubleCoinsReward();
  });
}

void RewardInterface::DoubleCoinsReward() {
  SetText(CoinsWonCaptionText, "TOTAL WON");
  UpdateCoinsWonPanel(_coinsWon);
  Show(DoubleItButton, false);
  Invoke("CloseCoinsWonPanel", kCloseWonPanelDelay, [this] { CloseCoinsWonPanel(); });
}

void RewardInterface::CloseCoinsWonPanel() {
  // Going back by hand drops the delayed close, which could otherwise rebuild the screen over the
  // next box's winnings.
  CancelInvoke("CloseCoinsWonPanel");
  ShowRewardScreen(false);
}

void RewardInterface::Goback() {
  if (Active(CoinsWonPanel)) {
    CloseCoinsWonPanel();
    return;
  }
  CloseRewardInterface();
}

void RewardInterface::UpdateResultsOffer(const ResultsOffer& offer, bool giftDue, int coinsEarned) {
  if (!Active(offer.FreeGiftPopup)) return;
  Show(offer.FreeGiftCollectButton, giftDue);
  Show(offer.FreeGiftCollectedText, !giftDue);
  SetText(offer.EarnedCoinsCaptionText, "TOTAL EARNED");
  SetText(offer.CoinsEarnedText, std::to_string(coinsEarned));
  SetText(offer.TotalCoinsDisplay, std::to_string(ScoreManager::CoinBalance()));
}

void RewardInterface::CloseRewardInterface() {
  VGC::RewardsOpen = false;
  engine::SceneManager::UnloadSceneAsync(kRewardsScene);
  InterimScreen* results = InterimScreen::instance.get();
  if (!results) return;
  ResultsOffer offer{results->FreeGiftPopup,         results->FreeGiftCollectButton,
                     results->FreeGiftCollectedText, results->EarnedCoinsCaptionText,
                     results->CoinsEarnedText,       nullptr};
  if (CoinFlow* flow = CoinFlow::instance.get()) offer.TotalCoinsDisplay = flow->TotalCoinsDisplay;
  const int carBonus = CarDynamicData::carDynamicData
                           ? CarDynamicData::carDynamicData->GetCurrentCarProperty()._CarBonus
                           : 0;
  // A car bonus of 100, 500 level coins and 600 won here show as 1200; the coins won come from
  // this overlay's whole stay, not just the last box.
  UpdateResultsOffer(offer, GiftDue(), carBonus + VGC::totallevelCoinsEarned() + _totalcoinsearned);
}

}  // namespace game
