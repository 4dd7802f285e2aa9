#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "game/menus/results/ScreenFuel.h"
#include "game/state/GameEnums.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The results screen after a won level ("InterimScreen"): the medal caption, the coins earned
// and the fuel reward, one chapter offer on the left, one offer on the right in a fixed
// rotation (free gift, double coins, ad-free), and on some days the rate-us pop-up.
class InterimScreen : public engine::Behaviour {
 public:
  inline static engine::Ref<InterimScreen> instance;
  // Which of the three pictures the double-coins offer shows next.
  inline static int doubleCoinCharCount = 0;
  // The next right-hand offer: 1 free gift, 2 double coins, 3 ad-free. Lives with the process.
  inline static int rightHandPopupCounter = 1;

  GameMode ChapterModeToUnlock = GameMode::Chapter1;
  int DoubleCoinAmount = 0;

  engine::Ref<engine::Text> captionText, CoinsEarnedText, EarnedCoinsCaptionText, fuelRewardText,
      fuelCoinText, AdFreeText, chapterUnlockedInfoText;
  engine::Ref<engine::GameObject> fuelRewardIcon, chapterUnlockedPopup, unlockChapterBtn,
      unlockedChapterDriveBtn, rateUsPanel, FreeGiftPopup, FreeGiftCollectButton,
      FreeGiftCollectedText, DoubleCoinPopUp, DoubleCoinCollectButton, DoubleCoinCollectedText,
      adFreePopup, adFreeText, adFreewatchVideoBtn, adFreeCollectedText, mainCamera;
  engine::Ref<engine::Image> chapterUnlockPopupIcon, doubleCoinCharacter;
  std::array<std::shared_ptr<engine::Sprite>, 3> doubleCoinCharSprites;
  // The fuel gauge, its add button and the refill panel (shared with the end screen).
  ScreenFuel fuel;

  // Buttons of the screen and its pop-ups.
  void ShowEndScreen();
  void Replay();
  void OpenStore();
  void UnlockChapter();
  void ChapterUnlockedDriveNow();
  void CollectFreeReward();
  void WatchVideoToDoubleCoin();
  void WatchVideoAdFree();
  void ToggleFuelpanel();
  void FreeFuel();
  void BuyFuelWithCoins();
  void RateGame();
  void RateUsPopupLater();
  void CloseNoInternetPopUp();
  void HandleDailyRewardsClaim();
  void TestInterim();

  void UpdateFuel();
  void AwardFreeFuel();
  void AdFreeReward();
  // What a watched double-coins video pays: the earned coins once more, shown doubled.
  void DoubleCoinReward();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void ResetStatics() {
    instance.reset();
    doubleCoinCharCount = 0;
    rightHandPopupCounter = 1;
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  // The car bonus and the level's coins.
  static int EarnedCoins();
  void ShowLeftPanel();
  void ShowRightPanel();
  void CheckRateUs();
  void StartEarnedCoins();

  int fuelListener_ = 0;
  bool doubled_ = false;
};

}  // namespace game
