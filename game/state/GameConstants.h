#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"

namespace game {

// The older settings component, one per application: the first instance survives scene loads
// and becomes `constants`, a later one destroys its own object (its wake-up steps still run,
// as they only read the device). It keeps the device class, the camera view keys and a few
// counters, and fixes the frame rate and render quality when it wakes. The device's unique id
// is never written to the store: nothing reads it.
class GameConstants : public engine::Behaviour {
 public:
  // The screen a garage visit came from.
  enum class Scenes { MAIN_MENU, LEVEL_SELECT, CAR_SELECT, MODE_SELECT, FREE };
  // The first scene of the game, where its long-lived objects start.
  static constexpr const char* kFirstScene = "Boot";
  // The level theme that chooses the garage's origin labels.
  enum class Modes {
    parking,
    basement,
    cartest,
    citytest,
    citysnow,
    cityrain,
    roadsigns,
    free,
    newcity1,
    newcity2,
    newcity3
  };

  inline static engine::Ref<GameConstants> constants;
  inline static float tiltSensitivity = 1.0f;
  inline static bool isAndroidPhone = false;
  // Screen size and diagonal in inches.
  inline static float screenWidth = 0.0f;
  inline static float screenHeight = 0.0f;
  inline static double androidDevSize = 0.0;
  inline static bool isReviveOn = false;
  inline static int citydamage = 0;
  inline static int signaldemage = 0;
  inline static int gamesPlayed = 0;
  inline static int gameplayCount = 0;
  inline static int popupNumber = 0;
  inline static bool comingFromCarUnlockPopUp = false;
  inline static int carCounterOverride = 0;
  inline static std::string fromScreen;
  inline static int themeNumber = 0;
  inline static int restartCount = 0;
  inline static std::string currentNotificationText;

  bool authenticated = false;
  // True while the application has lost focus to an external link.
  bool externalLinkclicked = false;
  Scenes currentScene = Scenes::MAIN_MENU;
  Modes currentMode = Modes::parking;
  // Car and camera pose kept across a city change.
  bool keepPlayerStats = false;
  engine::Vec3 playerPos{0.0f}, playerRot{0.0f}, playerVelocity{0.0f};
  engine::Vec3 cameraPos{0.0f}, cameraRot{0.0f};

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Chosen camera view 0 to 3; any other value is stored as 0. Saves.
  static int camPosition();
  static void camPosition(int value);
  static int tempCamPosition();
  static void tempCamPosition(int value);
  static bool dynamic_rateus();
  static void dynamic_rateus(bool value);
  static int collectedStars();
  static void collectedStars(int value);
  static bool ShowNewxCarBlip();
  static void ShowNewxCarBlip(bool value);
  static int offerwallStars();
  static void offerwallStars(int value);
  // The stored count plus `gameplayCount`, which is stored as the new count.
  static int gameplaycount();
  static int rewardedStars();
  static std::string feedbacktext();
  static int starRespawn();
  static int starSelfDestruct();
  static int instructor();
  static bool BannerOnBack();
  static bool ShowNewChapterBlip();

  // Computes the screen size in inches; true when the diagonal is at most 6 inches.
  static bool IsAndroidPhone();
  // "androidPhone" below 6 inches, "androidTAB7inches" between 6 and 8, "androidTAB10inches"
  // between 8 and 11, "checkforkindle" otherwise (bounds exclusive).
  static std::string androidDevType();
  // True when some connection is reachable; otherwise shows the no-internet alert.
  static bool isNetConnected();
  static void TriggerGACamPosition();
  static void ShowNotification(const std::string& str);
  static void ShowNotificationChapter(const std::string& str);

  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
