#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"
#include "game/state/GameEnums.h"

namespace engine {
class Rigidbody;
class Sprite;
class Transform;
class AudioSource;
}  // namespace engine

namespace game {

class MainParker;
class VehicleControl;
class Cars;
class AllCarsContainer;
class Steering;
class PapaHaskelManager;
class Compass;
struct _DynamicCarProperties;

// The controller of one level. Every level scene holds exactly one; it publishes itself in
// `gameManager` when it wakes, and the level's other components read and write its fields.
// It spawns the player's car, runs the level's state machine (waiting, driving, won, lost,
// revive), feeds the steering of the chosen scheme into the car every frame, keeps the lives
// and the sequence of parking spots, banks a win (stars, fuel, XP, coins, unlock), holds the car
// on a loss and hands over to "GameOver" three seconds later, and counts the level time.
//
// A loss (lives at 0, a traffic car in a spot) counts only while `IsPlaying()`: a level that
// was won, or has already ended, never turns into a loss.
class GameManager : public engine::Behaviour {
 public:
  // Which instructor voice the rule texts use; only the scene sets it.
  struct characterSlect {
    bool justin = true;
    bool olivia = false;
    bool micheal = false;
    bool Mia = false;
    std::vector<std::shared_ptr<engine::Sprite>> sp_justin, sp_olivia, sp_micheal, sp_mia;
  };

  // --- Set in the scene ---
  int thisLevelNumber = 0;
  int nextLevelNumber = 0;
  // Spots and checkpoints in driving order; element 0 is the first target.
  std::vector<engine::Ref<MainParker>> allParkings;
  engine::Ref<engine::Transform> arrow;
  engine::Template ArrowCam;
  int maxDamage = 3;
  float currentDamage = 5;
  int maxTimeInSeconds = 120;
  int minSpeedLimit = 140;
  int notificationTime = 6;
  std::string startupText;
  bool isTimetrial = false;
  bool isAccuracyTest = false;
  bool isRaining = false;
  bool multiParkingLevel = false;
  bool manualSelect = false;
  int carCounter = 0;
  engine::Ref<engine::GameObject> tempObject;
  std::shared_ptr<engine::Sprite> normalInstructorImage, happyInstructorImage, angryInstructorImage;
  bool isStartingOnPavement = false;
  bool isEndingOnPavement = false;
  bool isStartingPointOnLeft = false;
  bool isEndingPointOnLeft = false;
  engine::Ref<PapaHaskelManager> haskelManager;
  engine::Ref<Compass> tempCompass;
  characterSlect CompanionSelect;

  // --- Run time ---
  AllGameStates currentGameState = AllGameStates::WAITING;
  AllDrives currentDrive = AllDrives::LEFT_HAND;
  AllDrivesLocal currentDriveLocal = AllDrivesLocal::STEERING;
  float buttonSensitivity = 0;
  engine::Ref<VehicleControl> myCar;
  engine::Ref<Cars> curCar;
  engine::Ref<engine::Rigidbody> myCarRigidbody;
  engine::Ref<engine::GameObject> temp;
  engine::Ref<engine::GameObject> arrowNew;
  engine::Ref<AllCarsContainer> carsContainer;
  engine::Ref<Steering> steer;
  engine::Ref<engine::GameObject> currentParkingspot;
  engine::Ref<MainParker> mainParker;
  int currentParkingNumber = 0;
  engine::Ref<engine::GameObject> temp_ref_obj;
  bool ignoredRule = false;
  int totalCreditsDeducted = 0;
  int totalCreditsEarned = 0;
  int starCollectedInFreeDrive = 0;
  int timeToStartGame = 0;
  bool timerStarted = false;
  float timer = 0;
  int timeRemaining = 0;
  bool revived = false;
  float reviveStartTimer = 0;
  bool isFreeMode = false;
  engine::Ref<engine::GameObject> map;
  bool addedNewHud = false;
  int carIndex = 0;
  std::string persistentPath;
  int currentCarNumber = 0;
  engine::Ref<engine::AudioSource> audioSource;

  // --- Statics ---
  inline static engine::Ref<GameManager> gameManager;
  // The level has ended (won or timed out); losses are ignored from then on.
  inline static bool levelEnd = false;
  // Whole seconds counted by the level clock.
  inline static int levelTime = 0;
  inline static std::chrono::system_clock::time_point levelStartTime{};
  inline static std::chrono::system_clock::time_point levelOverTime{};
  inline static std::string timeString;
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};

  // --- Engine hooks ---
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // --- Operations other components call ---
  // A spot or checkpoint was reached; advances the sequence and wins after the last one.
  void Parked(int parkingNumber, const std::string& message, bool isCheckpoint);
  // Stars of the run from the lives left; raises the HUD's medal event.
  void CalculateStarOnDamage();
  // Prepares the passengers for spot `parkingNo`: they board unseen before a drop-off spot, or
  // wait at a pick-up spot.
  void CheckParkingSpotType(int parkingNo);
  // Starts the one-second level clock; later calls leave the running clock alone.
  void CalculateTime();
  // Spawns the car from a template the bundle loader obtained.
  void InstantiateAssetBundleCar(const engine::Template& carGO);
  void chagecarfortimetrial(engine::GameObject* car);
  void SwitchCar(int num);
  void _displayPointer(engine::Transform* target);
  void Winthegame();
  // How long a won level without passengers or companion to let out shows its end before the
  // results open.
  static constexpr float kResultsDelay = 3.0f;
  void ChangeCarCheat();
  static bool GetLoadedSceneByName(const std::string& name);
  // Counts the time trial: adds the frame time while the timer runs; recomputes timeRemaining.
  void settimer();
  void TimeUp();
  // Once the loss of a level by running out of time is final (the end screen loads): "lose" += 1
  // and the distance driven is banked, once a level. Other losses bank nothing.
  void BankTimeOutLoss();
  void Next();
  void gamecomplete();
  void SetTimeBasedStars();

  // True while a loss may still count: driving, and the level not ended.
  bool IsPlaying() const { return currentGameState == AllGameStates::INGAME && !levelEnd; }
  // Takes one life (or all with `all`), records why, refreshes stars and sets GAMELOSE at 0.
  // Does nothing unless IsPlaying(); returns whether it counted.
  bool TakeLife(ReasonGameLose reason, bool all = false);
  // Loses the level at once (a traffic car in the spot), keeping the lives; only while
  // IsPlaying(). Returns whether it counted.
  bool LoseLevel(ReasonGameLose reason);

  // The spot's served flag (its MainParker disabled).
  bool IsServed(int index) const;
  // The player car's transform (its controller's, else its body's); null without a car.
  engine::Transform* CarTransform() const;

  // Analytics buckets; nothing reads them.
  static std::string GetCollectedStarsRange(int n);
  static std::string GetDuration();

 private:
  void SpawnCar();
  void SpawnFromTemplate(const engine::Template& t, const std::string& carName);
  void AttachRain();
  void InstantiateCharacter();
  void ServeCharacters(int parkingNumber);
  void InitSpots();
  void ActivateSpot(int n);
  void MarkServed(int index);
  void RefreshCompass();
  void FeedSteering();
  void WinBookkeeping();
  // Whether the level's passengers ride to its last spot and get out there, which opens the
  // results.
  bool PassengersLeaveAtTheEnd() const;

  void StopProcedure();
  void DragRamp();
  void StartAudio();
  engine::Routine LevelClock();

  bool clockRunning_ = false;
  bool timeOutLossBanked_ = false;
};

}  // namespace game
