#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "game/state/GameEnums.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class BarPanel;
class CarData;
class Steering;
struct CarTurnData;

// The in-level head-up display of the overlay scene "HUD", reached by the rest of the level
// through `ui`. It owns the on-screen driving controls and their layout for either hand and
// each steering scheme, the pedals with the fuel they use, the instructor's notifications
// (an important one is never interrupted; one normal one waits behind it, the newest winning),
// the coin pop-up, the health bar with its damage remarks, speed, medal and level time, the
// small buttons, the fuel refill pop-up and the revive panel.
//
// Every scene reference is optional: a step whose widget is absent is skipped. The engine is
// running when the HUD starts, and the seat belt is off until the player fastens it.
class UIManager : public engine::Behaviour {
 public:
  inline static engine::Ref<UIManager> ui;
  // Raised whenever the star count is recomputed from the lives left.
  inline static engine::Event<> updateMedalEvent;
  inline static bool isAppPaused = false;
  // The pause overlay is open.
  inline static bool IsEscapePause = false;
  // The engine runs; the pedals refuse input while it is off. Static, so that the car's
  // dashboard reads it too.
  inline static bool engineStarted = false;
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};

  // --- Panels ---
  engine::Ref<engine::GameObject> onScreenUIPanel, notificationPanel, notificationbox,
      notificationPanelFull, customNotificationPanel, InstructionPanel, levelEndPanel, revivePanel,
      fuelRefillPanel, rewardPenaltyObj, blinkersNotificationPanel, leftBlinkersNotification,
      rightBlinkersNotification, multiCarCountPanel, CoinDisplayPanel, noMapNotification, map,
      star2CityDrive, star3CityDrive;
  std::vector<engine::Ref<engine::GameObject>> objectsToHideOnInstructorPopUp;

  // --- Texts, images, buttons ---
  engine::Ref<engine::Text> notificationText, FullNotificationText, customNotificationText,
      speedText, levelTime, timer, multicarCarParkText, coinsText, coinsRewardText, rewardText,
      carTypetext, distanceText;
  // Beside the speed: "R" while the car rolls backwards or the reverse gear is in, else "D".
  engine::Ref<engine::Text> gearText;
  // On the level-end panel: the last spot's message and the coins the win paid.
  engine::Ref<engine::Text> levelEndText, levelEndCoinsText;
  engine::Ref<engine::Image> CharacterImage, instructorFace, medalImage, brakeButton;
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::Button> engineButton, ABSButton;
  engine::Ref<engine::Slider> healthSlider;
  engine::Ref<engine::GameObject> gearOn, gearReverse;

  // --- Sprites, texts and colours of the content ---
  std::shared_ptr<engine::Sprite> healthGreen, healthYellow, healthRed, starSprite,
      engineStartedSprite, engineStoppedSprite, seatBeltOffSprite, seatBeltOnSprite, happyFace,
      angryFace;
  // Bronze, silver, gold.
  std::vector<std::shared_ptr<engine::Sprite>> medalSprites;
  std::shared_ptr<CarData> carData;
  std::vector<std::string> RashDrivingTexts;
  engine::Color redCoinsColor{0.9f, 0.15f, 0.1f, 1.0f};
  engine::Color greenCoinsColor{0.1f, 0.8f, 0.2f, 1.0f};
  bool transferCharacters = false;

  // --- Fuel and revive widgets ---
  engine::Ref<BarPanel> carFuel;
  engine::Ref<engine::Text> fuelRefillCoins;
  engine::Ref<engine::Button> fuelRefillCoinsBtn;
  engine::Ref<engine::Image> reviveTimer;
  // The coin revive's price and button.
  engine::Ref<engine::Text> reviveCoinsText;
  engine::Ref<engine::Button> reviveCoinsBtn;

  // --- Controls the layout places ---
  engine::Ref<engine::GameObject> steeringWheel, acc, brakes, leftBlinkerButton, rightBlinkerButton,
      seatBeltButton, engineStartButton, headlightButton, manualGearButton, FrontCamButton,
      RearCamButton, honkButton, leftStartEngineNotification, rightStartEngineNotification,
      LHIntroPanel, RHIntroPanel, touchButtonsLeft, touchButtonsRight;
  engine::Ref<Steering> steering;
  std::shared_ptr<CarTurnData> carTurnData;
  engine::Ref<engine::Text> carTurnValueText;
  // The turn-value tuning of the arrow buttons, shown with them.
  engine::Ref<engine::GameObject> turnValuePanel;

  // --- State ---
  bool seatBeltOn = false;
  bool seatBeltRewarded = false;
  bool headlightsOn = false;
  int currentGear = 0;  // 0 drive, 1 reverse
  bool isShowingImportantNotifiacation = false;
  // One normal notification held back while an important one shows; empty for none.
  std::string pendingNotification;
  int _rashDrivePopupShownCount = 2;
  int _rashDrivePopupCounter = 0;
  bool _isOverSpeedLimit = false;
  bool bGameWon = false;
  bool showingSharePanel = false;
  bool externalLinkclicked = false;
  bool isAcceleratorDisabled = false;
  // This level's fuel unit was taken.
  bool hasReducedFuel = false;
  int originalMaxTimeInSec = 0;

  // --- Engine hooks ---
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

  // --- Notifications and read-outs ---
  // An empty message is ignored, and so is every message in free drive.
  void ShowNotificationPanel(const std::string& message, bool isImportant, CharacterFaceType face);
  // The same, shown for `seconds` instead of the level's notification time.
  void ShowNotificationPanel(const std::string& message, bool isImportant, CharacterFaceType face,
                             float seconds);
  void HideNotificationPanel();
  void ShowRewardPenaltyNotification(int reward, const std::string& reason);
  void HideReward();
  void UpdateDamage();
  void UpdateSpeed(short value);
  void UpdateMedal();
  void UpdateTimer(int secondsLeft);
  void ShowCustomNotification(const std::string& msg);
  void HideCustomNotification();
  void ShowBlinkersNotification();
  void HideBlinkersNotification();
  void ShowEngineStartNotification();
  void HideNoMap();
  void ShowNotificationFull(const std::string& msg);
  void UpdateMultiCarText(int parked, int outOf);
  void UpdateStars(int num);
  // The win, shown once the level controller has done its bookkeeping and until another scene
  // replaces the HUD: `levelEndPanel` with the last spot's message, the stars and the coins won.
  void ShowLevelEnd();
  void UpdateStarCityDrive(int num);
  void HideOnScreenUI();
  void ShowOnScreenUI();
  void UpdateCharacter();
  void ShowHappyFace();
  void ShowHealth(bool show);
  // Whole seconds as "MM:SS" (each part padded to two digits).
  static std::string FormatTime(int seconds);

  // --- Small buttons ---
  void _Pause();
  void OpenSettings();
  void StartEngine();
  void SeatBelt();
  void ToggleHeadlights();
  void SwitchGear();
  void Honk();
  void ABSToggle();
  void BackCam();
  void NormalCam();
  void SideCam();
  // The chase camera's character view; false without the camera.
  bool CharacterCamToggle() const;
  void CharacterCamToggle(bool value);
  void ShowMap();
  void OKOnFullNotification();
  void TutorialGAEvent();
  void WinGame();
  void ChangeCar();
  // Older handlers still bound in scenes.
  void StartGame();
  void StartGame2();
  void ShowStartButton();
  void ShowFirstTimeTutorial();
  void MoreGames();
  void ShowOfferWall();
  void ShowGoodText();
  void HideGoodText();
  // Records where the garage was opened from, then leaves the level for the first scene.
  void ToGarage();
  void GotoModeSelect();
  void RateUs();
  void ShowFeedbackPanel();
  void HideFeedbackPanel();
  void HideFeedbackPanelLater();
  void skipIntro();
  void Next();
  void OnGUI();
  void PlayTest();
  void UpdateStars();

  // --- Pedals, fuel and revive ---
  // Press with a value above 0.01, release with 0.
  void Accelerator(float value);
  // Press with a negative value, release with 0.
  void Brake(float value);
  void ShowFuelRefillScreen();
  void BuyFuelWithCoins();
  void FreeFuel();
  void AwardFreeFuel();
  void CancelFuelRefill();
  void UpdateFuel();
  void ShowRevivePanel(bool show);
  // Refused while the balance is below the price.
  void ReviveUsingCoins();
  void WatchAd();
  // The reward of the revive video.
  void ReviveByVideo();
  void NoThanksOnRevive();
  void CloseAd(const std::string& reason);
  void UpdateReviveTimer(float amount);
  // The coin revive's price for this attempt's revive counter; 0 before the first panel.
  static int RevivePrice();

  // --- Control layout and arrow buttons ---
  void UpdateDrive();
  void TurnLeftButton(float value);
  void TurnRightButton(float value);
  void ResetValue();
  void IncreaseTurnValue();
  void ReduceTurnValue();
  void Turn(float amount);

 private:
  int NotificationSeconds() const;
  std::shared_ptr<engine::Sprite> FaceSprite(CharacterFaceType face) const;
  void SetFace(CharacterFaceType face);
  engine::Routine ShowInGamePopup(int h);
  engine::Routine SignalFuelOver();
  engine::Routine FuelRefillScreen();
  void TakeFuelUnit();
  void FinishRevive(bool paidWithCoins);
  void ShowTurnValue();
  void RefreshSeatBeltButton();

  int medalToken_ = 0;
  int fuelToken_ = 0;
  // The garage trip has been asked for; later taps load nothing more.
  bool leavingForGarage_ = false;
};

}  // namespace game
