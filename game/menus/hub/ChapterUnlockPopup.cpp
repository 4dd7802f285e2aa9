/*
 * Checks whether the current game mode may be played and, if not, puts one shared panel into one
 * of three states: unlocked, purchase offered, or coins needed. isCurrentChapterUnlocked makes the
 * choice; each state sets the same texts and buttons anew and then calls ShowPopUp. A purchase
 * runs through UnlockNowbyCoins into ShowCongratsPopup, which does the actual unlocking. The check
 * also loads _chapterdata, which UnlockChapterDefaultCar and TryCar use later, so it has to run
 * before them.
 */
#include "game/menus/hub/ChapterUnlockPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/store/Store.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/hub/ChapterLockedTrigger.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/services/VornAdHelper.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// expanded again. In "Unlock this chapter with {0} coins" the match is at 25; with "500" put in,
// the search goes on from 28. `what` must not be empty, since an empty string matches at every
// position.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// The pop-up's text with the chapter's price and XP in place of {0} and {1}.
std::string WithPrice(std::string text, GameMode mode) {
  ReplaceAll(text, "{0}", std::to_string(ScoreManager::ChapterUnlockCoins(mode)));
  ReplaceAll(text, "{1}", std::to_string(ScoreManager::ChapterUnlockXP(mode)));
  return text;
}

void SetLabel(const engine::Ref<engine::Button>& button, const std::string& label) {
  if (!button) return;
  if (auto* text = button->gameObject().GetComponentInChildren<engine::Text>(true)) {
    text->text(label);
  }
}

// The category of the current car: from the catalogue, else as stored.
int CurrentCarCategory() {
  if (const CarDynamicData* catalogue = CarDynamicData::carDynamicData.get()) {
    return static_cast<int>(catalogue->GetCurrentCarCategory(VGC::CurrentCar()));
  }
  return static_cast<int>(VGC::GetCurrentVehicleCategoryInt());
}

}  // namespace

// The scene search runs only while `instance` is empty; what it finds is kept for the next call.
ChapterUnlockPopup* ChapterUnlockPopup::Instance() {
  if (!instance) instance = engine::FindObjectOfType<ChapterUnlockPopup>(true);
  return instance.get();
}

void ChapterUnlockPopup::Awake() {
  // The child count is tested first because GetChild(0) needs a child; without one PopUp keeps its
  // value.
  if (transform().childCount() > 0) PopUp = &transform().GetChild(0)->gameObject();
  instance = this;
  // The back key closes it before it leaves the hub.
  BackKeyScreens::hub.chapterUnlockPopUp = PopUp;
  ScoreManager::UnlockChapter(GameMode::Chapter1);
  engine::Prefs::Save();
  Show(WatchVideoAdButton, false);
}

// Clears before subscribing because the panel states share their buttons. Without that,
// TryNowButton could open the store and also run a purchase bound earlier. Clearing drops handlers
// added elsewhere too.
void ChapterUnlockPopup::Bind(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
  if (!button) return;
  button->onClick().Clear();
  button->onClick().Subscribe(this, std::move(fn));
}

void ChapterUnlockPopup::SetTexts(const std::string& message, const std::string& tryLabel) {
  if (Message) Message->text(message);
  SetLabel(TryNowButton, tryLabel);
}

void ChapterUnlockPopup::ShowPopUp() {
  Show(PopUp, true);
  Show(openWorldImage, VGC::gameMode() == GameMode::FREE_DRIVE);
}

bool ChapterUnlockPopup::isCurrentChapterUnlocked() {
  const GameMode mode = VGC::gameMode();
  Bind(LaterButton, [this] { Later(); });
  // Loaded for a locked chapter as well, because a later unlock takes the default car from it.
  _chapterdata = ChapterConfig::Load(mode);
  Show(WatchVideoAdButton, isFreeDrive);
  // The result is not needed here. The call binds and labels the video button and may unlock the
  // current mode, so it has to come before the unlock test below.
  if (isFreeDrive) IsFreeDriveUnlocked();
  if (ScoreManager::IsChapterUnlocked(mode)) {
    // Without an asset there is no vehicle category to compare, so the open chapter counts as
    // playable with the current car.
    if (!_chapterdata) {
      engine::Log::Warning("Unlock pop-up: no chapter asset for {}", ToString(mode));
      return true;
    }
    // On a mismatch, category 0 switches to the last valid bus and any other category to the last
    // valid car.
    if (CurrentCarCategory() == _chapterdata->_vehicleCategory) return true;
    // The chapter takes cars of another kind: the last car of that kind comes back.
    VGC::CurrentCar(_chapterdata->_vehicleCategory != 0 ? VGC::CurrentValidCar()
                                                        : VGC::CurrentValidBus());
    // The reload brings the hub up with the new car; false keeps the caller from going on with the
    // old one.
    engine::SceneManager::LoadScene("ChapterLevelSelect");
    return false;
  }
  // XP is tested before coins, so a player who has enough of both pays nothing. Reaching the exact
  // amount is enough in either test.
  if (VGC::totalXPCount() >= ScoreManager::ChapterUnlockXP(mode)) {
    ShowCongratsPopup();
  } else if (ScoreManager::CoinBalance() >= ScoreManager::ChapterUnlockCoins(mode)) {
    ShowUnlockedPopup();
  } else {
    ShowLockedPopup();
  }
  return false;
}

// The three panel methods read VGC::gameMode() themselves, so the current mode must already be
// FREE_DRIVE for them to price and unlock free drive.
bool ChapterUnlockPopup::IsFreeDriveUnlocked() {
  constexpr GameMode kFree = GameMode::FREE_DRIVE;
  Bind(WatchVideoAdButton, [this] { WatchVideoFreeDriveUnlock(); });
  Show(WatchVideoAdButton, true);
  const int videos = VGC::FreeDriveUnlockVideoCounter();
  if (videos > 0)
    SetLabel(WatchVideoAdButton, "Watch " + std::to_string(videos) + " Ads and unlock it.");
  if (ScoreManager::IsChapterUnlocked(kFree)) return true;
  // Either enough XP or a used-up video counter opens free drive without coins, which is why this
  // comes before the coin test.
  if (VGC::totalXPCount() >= ScoreManager::ChapterUnlockXP(kFree) || videos <= 0) {
    Show(WatchVideoAdButton, false);
    ShowCongratsPopup();
  } else if (ScoreManager::CoinBalance() < ScoreManager::ChapterUnlockCoins(kFree)) {
    ShowLockedPopup();
  } else {
    ShowUnlockedPopup();
  }
  return false;
}

// Does the unlocking itself, so callers only decide that the chapter is earned or paid for. The
// unlock is stored before the two events are raised, so their listeners already find the chapter
// open.
void ChapterUnlockPopup::ShowCongratsPopup() {
  const GameMode mode = VGC::gameMode();
  ScoreManager::UnlockChapter(mode);
  engine::Prefs::Save();
  ChapterLockedTrigger::chapterLockedTriggerRemoveEvent.Invoke();
  ScoreManager::LevelUnlockCheckEvent.Invoke();
  SetTexts(cMessage, cTrynowLabel);
  Show(TryNowButton, false);
  Show(LaterButton, false);
  Show(okButton, true);
  if (mode == GameMode::FREE_DRIVE) {
    Show(WatchVideoAdButton, false);
  } else {
    // Uses _chapterdata from the last check. Free drive skips this step and gets no default car.
    UnlockChapterDefaultCar();
  }
  ShowPopUp();
  Bind(TryNowButton, [this] { TryCar(); });
}

// The chapter is still locked here: the player has the coins and is offered the purchase.
void ChapterUnlockPopup::ShowUnlockedPopup() {
  SetTexts(WithPrice(uMessage, VGC::gameMode()), uTrynowLabel);
  Show(TryNowButton, true);
  Show(LaterButton, true);
  Show(okButton, false);
  // The panel is hidden before the purchase because UnlockNowbyCoins shows it again with the
  // congratulations; in the reverse order those would vanish at once.
  Bind(TryNowButton, [this] {
    Show(PopUp, false);
    UnlockNowbyCoins();
  });
  ShowPopUp();
}

void ChapterUnlockPopup::ShowLockedPopup() {
  SetTexts(WithPrice(lMessage, VGC::gameMode()), lTrynowLabel);
  Show(TryNowButton, true);
  Show(LaterButton, true);
  Show(okButton, false);
  // The preference is set before the store is requested, so it is in place when the store scene
  // starts. The additive load keeps the hub, with this panel still showing, underneath.
  Bind(TryNowButton, [] {
    VGC::_storepreference = StorePreference::COINS;
    engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive);
  });
  ShowPopUp();
}

// Expects the balance to cover the price, which the checks test before they show the offer. A
// price of 500 is passed to the balance as -500.
void ChapterUnlockPopup::UnlockNowbyCoins() {
  const GameMode mode = VGC::gameMode();
  const int price = ScoreManager::ChapterUnlockCoins(mode);
  ScoreManager::UpdateCoinBalance(-price);
  VGC::IsCoinsBought(price);
  VGC::SetChapterUnlockPopupStatus(mode, 2);
  // This call performs the unlock; without it the coins would be spent and the chapter would stay
  // locked.
  ShowCongratsPopup();
}

void ChapterUnlockPopup::UnlockChapterDefaultCar() {
  if (!_chapterdata) return;
  CarDynamicData::UnlockCar(_chapterdata->DefaultVehicleName());
  engine::Prefs::Save();
}

void ChapterUnlockPopup::TryCar() {
  if (VGC::gameMode() == GameMode::FREE_DRIVE) {
    if (Offline()) return;
    if (ChapterSelect* hub = ChapterSelect::_inst.get()) hub->StartFreeModeScene(0);
    return;
  }
  // Without chapter data the current car stays, and the level page loads all the same.
  if (_chapterdata) VGC::CurrentCar(_chapterdata->DefaultVehicleName());
  engine::SceneManager::LoadScene("ChapterLevelSelect");
}

// Nothing is stored, so the next check of a locked chapter shows the panel again.
void ChapterUnlockPopup::Later() { Show(PopUp, false); }

void ChapterUnlockPopup::WatchVideoFreeDriveUnlock() {
  // The callback captures nothing and works only on stored state, so it does not need the pop-up
  // to exist when the video ends. A counter of 3 becomes 2; a counter of 1 becomes 0 and opens
  // free drive.
  VornAdHelper::ShowRewardedVideo([] {
    const int videos = VGC::FreeDriveUnlockVideoCounter() - 1;
    VGC::FreeDriveUnlockVideoCounter(videos);
    engine::Prefs::Save();
    if (videos <= 0) {
      ScoreManager::UnlockChapter(GameMode::FREE_DRIVE);
      engine::Prefs::Save();
    }
  });
}

}  // namespace game
