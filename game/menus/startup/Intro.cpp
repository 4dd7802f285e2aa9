/*
 * Starts the session, picks a graphics quality from the device's memory and leads into the hub. A
 * tap, the automatic continue and the accepted policy all meet in StartGame, which sets the
 * starting level for a new player and migrates the save before the hub loads. The back key opens
 * the exit question, which stops the automatic continue until it is answered with no.
 */
#include "game/menus/startup/Intro.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/QualitySettings.h"
#include "engine/store/Store.h"
#include "game/menus/startup/MainController.h"
#include "game/menus/startup/PermissionPopups.h"
#include "game/menus/startup/WebLinks.h"
#include "game/services/GAHelper.h"
#include "game/services/VornAdHelper.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// With no popups object the consent counts as not shown, so the back key can still open the exit
// question.
bool ConsentShown() {
  PermissionPopups* popups = PermissionPopups::instance.get();
  return popups && popups->ConsentShown();
}

// A first-time mark of the array store; true when this call set it.
bool FirstTime(const char* key) {
  if (ArrayPrefs::GetBool(key)) return false;
  ArrayPrefs::SetBool(key, true);
  engine::Prefs::Save();
  return true;
}

}  // namespace

// Both limits belong to the lower step: 1536 gives 0, 1537 and 2150 give 2, and 2151 gives 5.
int Intro::QualityForMemory(int megabytes) {
  if (megabytes <= 1536) return 0;
  if (megabytes <= 2150) return 2;
  return 5;
}

void Intro::Start() {
  const bool online = VGC::IsInternetAvailable();
  GAHelper::LogEvent("Start Game", "Tapped");
  GAHelper::LogRichEvent("Start Game", {});
  GAHelper::LogEvent(online ? "Internet ON" : "Internet OFF", "Tapped");
  GAHelper::StartSession();
  engine::QualitySettings::SetQualityLevel(QualityForMemory(engine::Device::SystemMemoryMB()),
                                           true);
}

void Intro::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  if (!exitGamePanel) {
    engine::Log::Warning("Intro: no exit panel; the back key does nothing here");
    return;
  }
  // With the question already open the back key answers no, which also starts the automatic
  // continue again.
  if (exitGamePanel->activeSelf()) {
    ExitGameNo();
  } else if (!ConsentShown()) {
    exitGamePanel->SetActive(true);
    // A running automatic continue ends here.
    StopAllCoroutines();
  }
}

void Intro::TapToContinue() {
  StartGame();
  FirstTime("ftue_intro_screen");
}

void Intro::StartGame() {
  // A missing key reads as 0, so a fresh install begins at level 1 of Chapter1.
  if (engine::Prefs::GetInt("First Time", 0) == 0) {
    VGC::gameMode(GameMode::Chapter1);
    VGC::currentLevelNo = 1;
  }
  MainController::MigrateOlderSave();
  engine::SceneManager::LoadScene(kHubScene);
}

void Intro::AcceptVornPrivayPolicy() {
  VGC::VornGDPRPopupShown(true);
  FirstTime("ftue_ad_permission");
  // The hub is requested first, so a missing ad helper cannot hold the player on this screen.
  StartGame();
  if (VornAdHelper* ads = VornAdHelper::instance.get()) {
    ads->CheckPermission();
  } else {
    engine::Log::Warning("Intro: no VornAdHelper to ask for the ad permissions");
  }
}

void Intro::ExitGameNo() {
  if (exitGamePanel) exitGamePanel->SetActive(false);
  StartAutoContinue();
}

void Intro::ExitGameYes() { engine::Application::Quit(); }

void Intro::StaticExitAd() { web_links::OpenWhenOnline(storePageLink); }

void Intro::CharacterSelectContinue() { engine::SceneManager::LoadScene(kHubScene); }

void Intro::StartAutoContinue() { StartCoroutine(AutoContinue()); }

engine::Routine Intro::AutoContinue() {
  // Real time keeps the wait independent of the time scale; after it the path is the same as for a
  // tap.
  co_await engine::WaitRealtime(kAutoContinueSeconds);
  TapToContinue();
}

}  // namespace game
