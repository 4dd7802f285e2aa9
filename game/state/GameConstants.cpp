/*
 * Classifies the device when the component wakes, setting the frame rate and quality level, and
 * afterwards serves as a static front to the settings store. The settings getters read the store
 * at each call, with a default for a missing key, and the setters save at once. IsAndroidPhone
 * measures the screen into shared statics, which androidDevType then reads. Those statics last
 * until ResetStatics runs.
 */
#include "game/state/GameConstants.h"

#include <cmath>
#include "engine/core/LongLived.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/QualitySettings.h"
#include "engine/store/Store.h"
#include "game/state/VornGameConstants.h"

namespace game {

using engine::Log;
using engine::Prefs;

namespace {
constexpr int kLowMemoryMB = 1026;

// Camera views run 0 to 3; anything else would index past the views, so it becomes 0.
void StoreCamView(const char* key, const char* logText, int value) {
  if (value < 0 || value > 3) value = 0;
  Log::Info("{}{}", logText, value);
  Prefs::SetInt(key, value);
  Prefs::Save();
}

float Inches(int pixels, float dpi, const char* axis) {
  if (dpi <= 0.0f) {
    Log::Error("The display reports no {} density; its size counts as 0 inches", axis);
    // Returning 0 avoids a division by zero; with both densities missing the diagonal is 0 and the
    // device counts as a phone.
    return 0.0f;
  }
  return static_cast<float>(pixels) / dpi;
}
}  // namespace

void GameConstants::Awake() {
  // At launch the sound switch of the settings comes back as the player left it.
  if (engine::KeepFirstInstance(this, constants)) {
    // Only the instance that is kept touches the volume, so a duplicate waking in a later scene
    // leaves it alone.
    engine::AudioListener::volume(VornGameConstants::SOUND_STATE() != 0 ? 1.0f : 0.0f);
  }
  // Replaces the initial 1 with the player's value, or with 3 when none is stored.
  tiltSensitivity = Prefs::GetFloat("sensitivity", 3.0f);
  engine::Application::targetFrameRate(30);
  Prefs::SetInt("sessioncount", Prefs::GetInt("sessioncount", 0) + 1);
  isAndroidPhone = IsAndroidPhone();
  // The bound itself counts as enough memory: 1025 MB gets level 0, 1026 MB the highest.
  engine::QualitySettings::SetQualityLevel(
      engine::Device::SystemMemoryMB() < kLowMemoryMB ? 0 : engine::QualitySettings::kHighest,
      true);
}

void GameConstants::OnEnable() {
  authenticated = false;
  externalLinkclicked = false;
}

void GameConstants::Start() { authenticated = false; }

void GameConstants::OnApplicationFocus(bool hasFocus) { externalLinkclicked = !hasFocus; }

int GameConstants::camPosition() { return Prefs::GetInt("camPosition", 0); }
void GameConstants::camPosition(int value) { StoreCamView("camPosition", "CamCounter ", value); }
int GameConstants::tempCamPosition() { return Prefs::GetInt("tempCamPosition", 0); }
void GameConstants::tempCamPosition(int value) {
  StoreCamView("tempCamPosition", "Temp CamCounter ", value);
}

// A missing key reads as true through the default 1; any stored number but 1 reads as false.
bool GameConstants::dynamic_rateus() { return Prefs::GetInt("dynamic_rateus", 1) == 1; }
void GameConstants::dynamic_rateus(bool value) {
  Prefs::SetInt("dynamic_rateus", value ? 1 : 0);
  Prefs::Save();
}

int GameConstants::collectedStars() { return Prefs::GetInt("coll stars", 0); }
void GameConstants::collectedStars(int value) {
  Prefs::SetInt("coll stars", value);
  Prefs::Save();
}

bool GameConstants::ShowNewxCarBlip() { return Prefs::GetInt("ShowNewxCarBlip", 0) == 1; }
void GameConstants::ShowNewxCarBlip(bool value) {
  Prefs::SetInt("ShowNewxCarBlip", value ? 1 : 0);
  Prefs::Save();
}

int GameConstants::offerwallStars() { return Prefs::GetInt("offerwall stars", 0); }
void GameConstants::offerwallStars(int value) {
  Prefs::SetInt("offerwall stars", value);
  Prefs::Save();
}

// Reading changes the store: with 10 stored and gameplayCount at 2 this returns 12, and a second
// call returns 14, because gameplayCount is not cleared here.
int GameConstants::gameplaycount() {
  const int count = Prefs::GetInt("gameplaycount", 0) + gameplayCount;
  Prefs::SetInt("gameplaycount", count);
  Prefs::Save();
  return count;
}

int GameConstants::rewardedStars() { return Prefs::GetInt("rewardedStars", 5); }
std::string GameConstants::feedbacktext() {
  return Prefs::GetString("feedbacktext", "LIKE THE GAME?\nTELL US MORE!");
}
int GameConstants::starRespawn() { return Prefs::GetInt("starRespawn", 5); }
int GameConstants::starSelfDestruct() { return Prefs::GetInt("starSelfDestruct", 15); }
int GameConstants::instructor() { return Prefs::GetInt("instructor", -1); }
bool GameConstants::BannerOnBack() { return Prefs::GetInt("BannerOnBack", 1) == 1; }
bool GameConstants::ShowNewChapterBlip() { return Prefs::GetInt("ShowNewChapterBlip", 1) == 1; }

bool GameConstants::IsAndroidPhone() {
  const engine::DisplayMetrics& d = engine::Device::Display();
  screenWidth = Inches(d.widthPixels, d.xdpi, "horizontal");
  screenHeight = Inches(d.heightPixels, d.ydpi, "vertical");
  // The diagonal by Pythagoras: 1080 by 1920 pixels at 400 dpi are 2.7 by 4.8 inches, about 5.5
  // across, so a phone.
  androidDevSize = std::sqrt(static_cast<double>(screenWidth) * screenWidth +
                             static_cast<double>(screenHeight) * screenHeight);
  return androidDevSize <= 6.0;
}

std::string GameConstants::androidDevType() {
  // Called for its effect on androidDevSize, not its result; without it the size could still be 0
  // and read as a phone.
  IsAndroidPhone();
  const double d = androidDevSize;
  if (d > 6.0 && d < 8.0) return "androidTAB7inches";
  if (d > 8.0 && d < 11.0) return "androidTAB10inches";
  if (d < 6.0) return "androidPhone";
  // Exactly 6, exactly 8, and 11 or more end up here.
  return "checkforkindle";
}

bool GameConstants::isNetConnected() {
  if (engine::Device::Reachability() != engine::NetworkReachability::NotReachable) return true;
  VornGameConstants::ShowNoInternetPopup();
  return false;
}

void GameConstants::TriggerGACamPosition() { camPosition(); }

void GameConstants::ShowNotification(const std::string& str) { currentNotificationText = str; }
void GameConstants::ShowNotificationChapter(const std::string& str) {
  currentNotificationText = str;
}

// Puts each static back to its declared initial value, so a static added to the class needs a line
// here too. Stored settings stay.
void GameConstants::ResetStatics() {
  constants.reset();
  tiltSensitivity = 1.0f;
  isAndroidPhone = false;
  screenWidth = screenHeight = 0.0f;
  androidDevSize = 0.0;
  isReviveOn = false;
  citydamage = signaldemage = 0;
  gamesPlayed = gameplayCount = popupNumber = 0;
  comingFromCarUnlockPopUp = false;
  carCounterOverride = 0;
  fromScreen.clear();
  themeNumber = restartCount = 0;
  currentNotificationText.clear();
}

}  // namespace game
