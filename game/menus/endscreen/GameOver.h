#pragma once

#include <memory>
#include <string>
#include <vector>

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

class BarPanel;

// The end screen of every level, scene "GameOver": the win panel with its medal and status, the
// lose panel with the reason, or the coins of a free drive; the retry count of a lost level
// (which opens the next level after "GlobalRetryCount" losses); next level, replay, home,
// garage and settings; the fuel gauge and refill panel; the ad-free video; the pop-up of a
// chapter a car unlock opened; and the feedback form.
class GameOver : public engine::Behaviour {
 public:
  // The first live end screen.
  inline static engine::Ref<GameOver> _inst;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { _inst.reset(); }};

  // Retries of the current level counted at this loss.
  int LevelRetryCount = 0;

  engine::Ref<engine::GameObject> WinPanel, LosePanel, ChapterPanel, freeDrivePanel, FeedbackPanel,
      chapterUnlockedPopup, medalObject, promotionPicture, dailyRewardsPanel;
  engine::Ref<engine::Button> nextButton, adFreeBtn;
  std::vector<engine::Ref<engine::GameObject>> objectsToHideForFreeDrive;
  engine::Ref<engine::Text> LevelStatusText, LevelFailStatusText, FreeDriveCoinsCollected,
      fuelRefillCoins, chapterUnlockedText, adFreeText;
  engine::Ref<engine::Image> medalImage, chapterUnlockedVehicleImage;
  // Bronze, silver, gold.
  std::vector<std::shared_ptr<engine::Sprite>> medalSprites;
  // The gauge (`carFuel`), the add button and its image, the refill panel and its coin button.
  ScreenFuel fuel;
  // The page the promotion picture's button opens.
  std::string promotionLink;

  // The retry counter's key for level `level` of `mode`.
  static std::string RetryKey(GameMode mode, int level);
  // The lose panel's words for `reason`.
  static std::string LoseText(ReasonGameLose reason);
  // The win panel's words for `stars`.
  static std::string StatusText(int stars);

  void Awake() override;
  void Start() override;

  void OpenNextLevel();
  void DriveNowUnlockedCar() { OpenNextLevel(); }
  void Replay();
  void Home();
  void LevelSelect();
  void OpenLevelSelect();
  void OpenGarageForRequiredCarLevel();
  void OpenSettings();
  void FeedbackButton();
  void PromotionButton();
  void ToggleFuelPanel();
  void FreeFuel();
  void BuyFuelWithCoins();
  void WatchVideoAdFree();
  void UnlockChapterLater();
  void UnlockChapterPlayNow();
  void DailyRewardButton();

  // Rewards of the videos.
  void UpdateFuel();
  void AwardFreeFuel();
  void AdFreeReward();

 private:
  void ShowPanels(bool freeDrive);
  void CountRetry();
  void ShowChapterPopup();
};

}  // namespace game
