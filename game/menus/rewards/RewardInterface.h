#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class RewardBox;

// The free-gift overlay (scene "Rewards"), loaded over the hub, the results screen or the end
// screen: five shuffled boxes to pick from while a gift is due, otherwise the countdown with a
// video that makes the gift due at once; the coins of the opened box, which a video doubles.
class RewardInterface : public engine::Behaviour {
 public:
  inline static engine::Ref<RewardInterface> instance;

  engine::Ref<engine::GameObject> Title, TimeRemainingPanel, BoxesPanel, RewardScreenPanel,
      CoinsWonPanel;
  engine::Ref<engine::Text> TimerText, CoinsWon, CoinsWonCaptionText, TotalCoinsDisplay;
  engine::Ref<engine::Button> CollectNowButton, DoubleItButton;
  engine::Ref<engine::Image> BoxWon;
  engine::Ref<engine::ParticleSystem> CoinAnimation;

  std::vector<int> RewardCoins;
  std::vector<engine::Ref<RewardBox>> Rboxes;
  int TotalRewardCoinsEarned = 0;

  void RewardBoxOpened(int coins, int boxNo);
  // `byvideo` is not used.
  void ShowRewardScreen(bool byvideo);
  void WatchVideoToResetRewardTimer();
  void WatchVideoToDoubleCoins();
  // What the two videos pay once watched to the end.
  void ResetRewardTimerReward();
  void DoubleCoinsReward();
  void CloseCoinsWonPanel();
  void CloseRewardInterface();
  // The back key: from the won panel back to the boxes, else closes.
  void Goback();

  // Coins of the last box opened, and all coins won since the overlay opened.
  int coinsWon() const { return _coinsWon; }
  int totalCoinsEarned() const { return _totalcoinsearned; }

  // The results screen's free-gift offer as closing the overlay leaves it: collect while a gift
  // is still due, collected once not; the coins of the level with those won here; the balance.
  struct ResultsOffer {
    engine::Ref<engine::GameObject> FreeGiftPopup, FreeGiftCollectButton, FreeGiftCollectedText;
    engine::Ref<engine::Text> EarnedCoinsCaptionText, CoinsEarnedText, TotalCoinsDisplay;
  };
  static void UpdateResultsOffer(const ResultsOffer& offer, bool giftDue, int coinsEarned);

  // One count-up step: a whole number of coins drawn evenly from the table's smallest entry over
  // 100 to its largest over 10,000 (either way round), never below 1.
  static int CountUpStep(const std::vector<int>& table);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  int _coinsWon = 0;
  int _totalcoinsearned = 0;
  std::string wonCaption_;
  engine::RoutineHandle countUp_;

  void ShuffleBoxes();
  void UpdateCoinsWonPanel(int coins);
  engine::Routine TotalCoinUpdate(int coins);
};

}  // namespace game
