/*
 * Runs the intro of a level as a row of pages and hands over to play once the last one is turned.
 * Awake shows page 0, Start fills in the texts, and NextPage moves pageCounter up until it equals
 * the number of pages. The intro then hides itself and, outside the tutorial, loads the overlay
 * and opens the level. The chosen drive side goes to engine::Prefs straight away, but reaches the
 * running game only while both GameManager and UIManager exist.
 */
#include "game/level/InGameHUD.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/hud/UIManager.h"
#include "game/services/VornAdHelper.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/ChapterConfig.h"
#include "game/state/StoreNotices.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

void SetStoredBool(const char* key, bool value) {
  engine::Prefs::SetInt(key, value ? 1 : 0);
  engine::Prefs::Save();
}

// Saves before it looks for the live objects, so a side picked while they are absent is still
// stored. `stored` is 1 for left and 2 for right.
void SetDrive(AllDrives drive, int stored) {
  engine::Prefs::SetInt("drive", stored);
  engine::Prefs::Save();
  if (GameManager::gameManager && UIManager::ui) {
    GameManager::gameManager->currentDrive = drive;
    UIManager::ui->UpdateDrive();
  }
}

}  // namespace

bool InGameHUD::tutorialCompleted() { return engine::Prefs::GetInt("tutorialCompleted") == 1; }
void InGameHUD::tutorialCompleted(bool value) { SetStoredBool("tutorialCompleted", value); }
bool InGameHUD::controlsSelected() { return engine::Prefs::GetInt("ControlsSelected") == 1; }
void InGameHUD::controlsSelected(bool value) { SetStoredBool("ControlsSelected", value); }

void InGameHUD::ShowOnly(int page) {
  // A page equal to allPages.size() matches no index and hides everything, which NextPage relies
  // on after the last page.
  for (size_t i = 0; i < allPages.size(); ++i) {
    if (allPages[i]) allPages[i]->SetActive(static_cast<int>(i) == page);
  }
}

void InGameHUD::Awake() {
  ShowOnly(0);
  if (isTutorial && tutorialCompleted()) gameObject().SetActive(false);
}

void InGameHUD::Start() {
  const bool freeDrive = VGC::gameMode() == GameMode::FREE_DRIVE;
  // Free drive has no intro.
  if (freeDrive) {
    if (CarCameras::instance) CarCameras::instance->StartFreeCam();
    // Deactivating the object does not leave Start: the lines below still run, hence their own
    // freeDrive checks.
    gameObject().SetActive(false);
  }
  VornAdHelper::ToggleBanner(VGC::IsInGameBannerOn() == 1);

  // Gives a newcomer to level 1 a stored drive side before any button is pressed.
  if (VGC::currentLevelNo == 1 && !VGC::isReplay && engine::Prefs::GetInt("First Time") != 1) {
    SelectLHC1();
  }

  const int level = VGC::currentLevelNumber;
  if (!freeDrive) {
    ChapterConfigData = ChapterConfig::Load(VGC::gameMode());
    if (ChapterConfigData) {
      if (levelIntroText) levelIntroText->text(ChapterConfigData->GetIntroTexts(level));
      if (introCharImage) {
        introCharImage->sprite(engine::Resources::Load<engine::Sprite>(
            ChapterConfigData->GetIntroChar(level) + "_Happy"));
      }
    } else {
      engine::Log::Warning("InGameHUD: no chapter asset for {}", ToString(VGC::gameMode()));
    }
  }
  if (chapterName) chapterName->text(VGC::GetChapterName(static_cast<int>(VGC::gameMode())));
  if (levelNum) levelNum->text("Level " + std::to_string(level));
  if (!freeDrive && levelReward) {
    levelReward->text(std::to_string(VGC::GetPotentialLevelReward(level)));
  }
  // Taken only where the intro shows, so that a notice waits for a level start that shows it.
  if (!freeDrive && storeNotice) {
    const std::string notice = TakeStoreNotices();
    storeNotice->text(notice);
    storeNotice->gameObject().SetActive(!notice.empty());
  }
}

// Skipped pages are passed within one press. With 3 pages and an already chosen "Controls" at
// index 1, a press on page 0 takes the counter to 1, loops, and stops at 2. Were "Controls" the
// last page, the loop would run on to 3 and end the intro.
void InGameHUD::NextPage() {
  const int pages = static_cast<int>(allPages.size());
  if (pageCounter >= pages) return;  // every page is already passed
  while (true) {
    // The first turn already marks the tutorial as completed, so Awake hides it next time even if
    // the player leaves midway.
    if (isTutorial) tutorialCompleted(true);
    ++pageCounter;
    ShowOnly(pageCounter);
    if (pageCounter >= pages) break;
    engine::GameObject* page = allPages[pageCounter].get();
    if (!page || page->name().find("Controls") == std::string::npos) break;
    if (!controlsSelected()) {
      // Set as soon as the page is shown, without waiting for a choice on it.
      controlsSelected(true);
      break;
    }
    // The layout was chosen before: skip the page.
  }

  // Reached at most once per run through the pages, because the check at the top turns away later
  // presses.
  if (pageCounter == pages) {
    gameObject().SetActive(false);
    VornAdHelper::ToggleBanner(VGC::IsInGameBannerOn() == 1);
    if (!isTutorial) {
      // Additive keeps the level scene loaded beneath the overlay.
      if (engine::SceneManager::Exists("HUD")) {
        engine::SceneManager::LoadScene("HUD", engine::LoadSceneMode::Additive);
      }
      if (VGC::gameMode() != GameMode::FREE_DRIVE) {
        VGC::isReplay = false;
        if (!engine::Prefs::HasKey("ftue_tap_level_info")) {
          ArrayPrefs::SetBool("ftue_tap_level_info", true);
        }
        OpenTheLevel();
      }
    } else if (UIManager::ui) {
      UIManager::ui->ShowOnScreenUI();
    }
  }
  if (GameManager::gameManager) GameManager::gameManager->CalculateTime();
}

void InGameHUD::SelectLHC() {
  // The picked side is disabled and the other enabled, so the two buttons act as a pair with one
  // choice held down.
  if (LHC) LHC->interactable(false);
  if (RHC) RHC->interactable(true);
  SetDrive(AllDrives::LEFT_HAND, 1);
  if (okButton) okButton->interactable(true);
}

void InGameHUD::SelectLHC1() { SelectLHC(); }

void InGameHUD::SelectRHC() {
  if (RHC) RHC->interactable(false);
  if (LHC) LHC->interactable(true);
  SetDrive(AllDrives::RIGHT_HAND, 2);
  if (okButton) okButton->interactable(true);
}

void InGameHUD::MaultransmissionBtn() {
  const bool on = !VGC::IsManualTransmission();
  VGC::IsManualTransmission(on);
  if (Manual_on) Manual_on->SetActive(on);
  if (Manual_off) Manual_off->SetActive(!on);
  if (GameManager::gameManager && UIManager::ui) UIManager::ui->UpdateDrive();
}

void InGameHUD::ShowTutorial() {
  if (CarCameras::instance) CarCameras::instance->StartCam();
  ShowOnly(0);
}

// Leaves the intro at once, without the overlay, the passengers or the other closing steps of
// NextPage.
void InGameHUD::StartGame() {
  tutorialCompleted(true);
  if (CarCameras::instance) CarCameras::instance->StartCam();
  engine::Destroy(&gameObject());
}

// The level's passengers open it; a level without them opens in the car's own view.
void InGameHUD::OpenTheLevel() {
  if (CharacterManager* passengers = CharacterManager::instance.get()) {
    passengers->CheckForCharacterAnimation();
    return;
  }
  engine::Log::Warning("InGameHUD: no CharacterManager; the level opens without passengers");
  CharacterManager::OpenWithoutPassengers(*this);
}

}  // namespace game
