/*
 * Runs the results screen after a win. Start fills in the rewards, picks one offer for the left
 * and one for the right panel, checks the rate-us rule and then either starts the coin count-up or
 * leaves it to the pop-up that is in the way. The button handlers pay for chapters, double the
 * coins, pause the ads or load other scenes. Rewarded videos answer through callbacks, and the
 * fuel work is delegated to the `fuel` helper.
 */
#include "game/menus/results/InterimScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/menus/results/CoinFlow.h"
#include "game/menus/results/InterimScreenXPManager.h"
#include "game/menus/rewards/RewardSystem.h"
#include "game/services/VornAdHelper.h"
#include "game/services/corvel/Corvel.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ChapterConfig.h"
#include "game/state/ClampedSum.h"
#include "game/state/DateMaster.h"
#include "game/state/EnumNames.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// Wins between two looks at the rate-us rule.
constexpr int kRateUsEveryWins = 5;
// Three-star wins on one day that earn the prompt.
constexpr int kRateUsStarWins = 5;

// The rate-us counters of the first three days.
struct RateUsDay {
  int (*starWins)();
  bool (*shown)();
  void (*markShown)(bool);
};
// Entry 0 is day 1. Getter and setter share a name, and the type of the field picks the overload.
const RateUsDay kRateUsDays[] = {
    {&VGC::RateUs_3_StarCountDay_1, &VGC::RateUs_3_StarPopupShownDay_1,
     &VGC::RateUs_3_StarPopupShownDay_1},
    {&VGC::RateUs_3_StarCountDay_2, &VGC::RateUs_3_StarPopupShownDay_2,
     &VGC::RateUs_3_StarPopupShownDay_2},
    {&VGC::RateUs_3_StarCountDay_3, &VGC::RateUs_3_StarPopupShownDay_3,
     &VGC::RateUs_3_StarPopupShownDay_3},
};

// The default car of a chapter; empty (logged) without its content.
std::string DefaultVehicle(GameMode mode) {
  // Callers take an empty name as "leave the cars alone", so missing content does not stop a
  // chapter from being unlocked.
  const std::shared_ptr<ChapterConfig> config = ChapterConfig::Load(mode);
  if (!config || config->DefaultVehicleName().empty()) {
    engine::Log::Warning("InterimScreen: no default car for {}", ToString(mode));
    return {};
  }
  return config->DefaultVehicleName();
}

}  // namespace

// The current car's bonus plus the level's coins: a bonus of 50 and 200 coins give 250. Without
// car data the level's coins stand alone.
int InterimScreen::EarnedCoins() {
  int carBonus = 0;
  if (CarDynamicData::carDynamicData) {
    carBonus = CarDynamicData::carDynamicData->FindCar(VGC::CurrentCar())._CarBonus;
  }
  return ClampedSum({carBonus, VGC::totallevelCoinsEarned()});
}

void InterimScreen::Awake() {
  instance = this;
  // The back key closes the refill panel; the entry lapses with this screen.
  BackKeyScreens::interim.owner = this;
  BackKeyScreens::interim.fuelRefillPanel = fuel.fuelRefillPanel;
  engine::Ref<InterimScreen> self(this);
  BackKeyScreens::interim.ToggleFuelpanel = [self] {
    if (self) self->ToggleFuelpanel();
  };
}

void InterimScreen::OnEnable() {
  // The token is kept so that OnDisable can drop exactly this subscription; hiding and showing the
  // screen then leaves one listener.
  fuelListener_ =
      CarDynamicData::unlimitedFuelUpdateEvent.Subscribe(this, [this] { UpdateFuel(); });
}

void InterimScreen::OnDisable() {
  CarDynamicData::unlimitedFuelUpdateEvent.Unsubscribe(fuelListener_);
  fuelListener_ = 0;
}

void InterimScreen::Start() {
  // The fuel the win paid; the level controller has already put it in the tank.
  const int stars = VGC::currentStarCount;
  // Shown when the star count is not 1, 2 or 3. The amount is only displayed here, so it has to
  // match what was put in the tank.
  int fuelReward = 2;
  if (stars == 3) fuelReward = VGC::FuelRewardGold();
  if (stars == 2) fuelReward = VGC::FuelRewardSilver();
  if (stars == 1) fuelReward = VGC::FuelRewardBronze();
  const bool unlimited = CarDynamicData::IsUnlimitedFuel();
  Show(fuelRewardIcon, !unlimited);
  Show(fuelRewardText, !unlimited);
  if (!unlimited) SetText(fuelRewardText, std::to_string(fuelReward));

  if (stars == 1) SetText(captionText, "GOOD JOB!");
  if (stars == 2) SetText(captionText, "GREAT!");
  if (stars == 3) SetText(captionText, "SUPERB!");
  const int earned = EarnedCoins();
  SetText(CoinsEarnedText, std::to_string(earned));
  DoubleCoinAmount = VGC::GetDoubleCoinAmount(earned);

  if (doubleCoinCharacter) {
    doubleCoinCharacter->sprite(doubleCoinCharSprites[static_cast<size_t>(doubleCoinCharCount)]);
  }
  // The picture is chosen before the index moves on, and the index wraps after 2: 0, 1, 2, then 0
  // again.
  if (++doubleCoinCharCount > 2) doubleCoinCharCount = 0;

  // Rounded to whole minutes, so 4.6 reads as 5.
  SetText(AdFreeText, "GO AD FREE FOR " +
                          std::to_string(std::lround(VGC::Pause_Interstital_Timer_Minutes())) +
                          " MINS!");

  ShowLeftPanel();
  ShowRightPanel();
  // Has to run before the count-up test below, which looks at whether the rate-us panel is up.
  CheckRateUs();

  InterimScreenXPManager* xpPanel = InterimScreenXPManager::_inst.get();
  const bool xpPanelUp = xpPanel && Active(xpPanel->XPPanel);
  // A panel on top would cover the count-up, so it waits. For the rate-us panel, RateGame,
  // RateUsPopupLater or CloseNoInternetPopUp starts it later.
  if (!Active(rateUsPanel) && !xpPanelUp) StartEarnedCoins();

  UpdateFuel();
  SetText(fuelCoinText, std::to_string(VGC::FuelRefillCoins()));
  // The chase-camera view chosen before the level's end sequence.
  GameConstants::camPosition(GameConstants::tempCamPosition());
}

void InterimScreen::Update() {
  // Escape counts as "later", and only while the panel is up, so it cannot start the count-up at
  // other times.
  if (Active(rateUsPanel) && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    RateUsPopupLater();
  }
}

// Offers at most one chapter per visit, in two passes: the first finds the highest price within
// reach, the second the chapter that has it. With 6000 coins and prices of 3000, 5000 and 8000,
// the chapter for 5000 is offered.
void InterimScreen::ShowLeftPanel() {
  const int balance = ScoreManager::CoinBalance();
  const size_t modes = EnumNames<GameMode>::Names().size();
  // Chapter1 and free drive are never offered, nor is a chapter that is open or was offered
  // before.
  auto candidate = [](GameMode mode) {
    return mode != GameMode::Chapter1 && mode != GameMode::FREE_DRIVE &&
           !ScoreManager::IsChapterUnlockPopupShown(mode) && !ScoreManager::IsChapterUnlocked(mode);
  };
  // The dearest chapter the balance buys outright.
  int highest = 0;
  for (size_t i = 0; i < modes; ++i) {
    const auto mode = static_cast<GameMode>(i);
    const int price = ScoreManager::ChapterUnlockCoins(mode);
    if (candidate(mode) && price < balance && price > highest) highest = price;
  }
  for (size_t i = 0; i < modes; ++i) {
    const auto mode = static_cast<GameMode>(i);
    if (!candidate(mode) || ScoreManager::ChapterUnlockCoins(mode) != highest) continue;
    ChapterModeToUnlock = mode;
    // Marked and saved as soon as it is offered, bought or not, so the next visit moves on to
    // another chapter.
    ScoreManager::SetChapterUnlockPopupShown(mode);
    engine::Prefs::Save();
    Show(chapterUnlockedPopup, true);
    Show(unlockChapterBtn, true);
    Show(unlockedChapterDriveBtn, false);
    if (chapterUnlockPopupIcon) {
      const std::shared_ptr<ChapterConfig> config = ChapterConfig::Load(mode);
      if (config) chapterUnlockPopupIcon->sprite(config->ChapterPopupImage);
    }
    // The names are indexed by GameMode value, so their order must follow the enum.
    SetText(chapterUnlockedInfoText,
            "You have enough coins to unlock " + std::string(VornCrossGame::ChapterNames[i]));
    return;
  }
}

// Rotates the offers from visit to visit: free gift, double coins, ad-free, then round again. When
// no gift is due, its turn goes straight to double coins.
void InterimScreen::ShowRightPanel() {
  if (rightHandPopupCounter == 1) {
    // Advanced before the gift is checked, so that without one the next test matches within the
    // same call.
    rightHandPopupCounter = 2;
    // Without a reward clock no gift is due.
    if (RewardSystem::instance && RewardSystem::instance->isRewardAvailable()) {
      Show(FreeGiftPopup, true);
      return;
    }
  }
  if (rightHandPopupCounter == 2) {
    Show(DoubleCoinPopUp, true);
    rightHandPopupCounter = 3;
    return;
  }
  Show(adFreePopup, true);
  rightHandPopupCounter = 1;
}

// Counts each win and looks at the rule on every fifth: a stored 4 becomes 5, is reset to 0 and
// the checks below run. The reset happens whether or not the prompt appears, so the next look is
// five wins away.
void InterimScreen::CheckRateUs() {
  const int wins = VGC::RateUsGameWinCounter() + 1;
  if (wins < kRateUsEveryWins) {
    VGC::RateUsGameWinCounter(wins);
    return;
  }
  VGC::RateUsGameWinCounter(0);
  if (!DateMaster::instance) return;
  const int day = static_cast<int>(DateMaster::instance->returnDays());
  // Keeps day - 1 within the three entries of the table.
  if (day < 1 || day > 3) return;
  const RateUsDay& rule = kRateUsDays[day - 1];
  // Needs enough three-star wins on that day, no prompt yet that day and no rating given earlier.
  if (rule.starWins() < kRateUsStarWins || rule.shown() || VGC::RateUsDone()) return;
  Show(rateUsPanel, true);
  rule.markShown(true);
}

void InterimScreen::StartEarnedCoins() {
  if (CoinFlow::instance) {
    // Only the level's coins, without the car bonus. CoinFlow::Start takes the same amount off the
    // balance: with 1200 coins, 200 of them from the level, the display climbs from 1000 to 1200.
    CoinFlow::instance->StartEarnedCoinAnimation(VGC::totallevelCoinsEarned());
  } else {
    engine::Log::Warning("InterimScreen: no CoinFlow to count the earned coins up");
  }
}

void InterimScreen::ShowEndScreen() { engine::SceneManager::LoadScene("GameOver"); }

void InterimScreen::Replay() {
  VGC::isReplay = true;
  // Free drive has no numbered level to restart, so only the interstitial check below runs for it.
  if (VGC::gameMode() != GameMode::FREE_DRIVE) {
    if (LevelDataManager::instance) {
      LevelDataManager::instance->RestartLevel(VGC::currentLevelNumber);
    } else {
      engine::Log::Warning("InterimScreen: no LevelDataManager to restart the level");
    }
  }
  if (VornAdHelper::instance) VornAdHelper::instance->CheckForInterstitial("replay");
}

void InterimScreen::OpenStore() {
  if (!engine::SceneManager::Exists("Store")) {
    engine::Log::Warning("InterimScreen: no \"Store\" scene");
    return;
  }
  // Additive, so this screen stays loaded underneath and keeps its state.
  engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive);
}

void InterimScreen::UnlockChapter() {
  // The chapter that ShowLeftPanel offered.
  const GameMode mode = ChapterModeToUnlock;
  const int price = ScoreManager::ChapterUnlockCoins(mode);
  // The balance may have fallen since the offer was made (a refill, the store).
  const int balance = ScoreManager::CoinBalance();
  if (balance < price) {
    engine::Log::Warning("InterimScreen: {} costs {} coins, the balance is {}; nothing bought",
                         ToString(mode), price, balance);
    return;
  }
  ScoreManager::UpdateCoinBalance(-price);
  ScoreManager::UnlockChapter(mode);
  // A chapter needs its first level open as well, or there would be nothing in it to play.
  ScoreManager::UnlockLevel(mode, 1);
  const std::string car = DefaultVehicle(mode);
  if (!car.empty()) CarDynamicData::UnlockCar(car);
  Show(unlockedChapterDriveBtn, true);
  // Once the unlock button is gone, a second click cannot pay again.
  Show(unlockChapterBtn, false);
  VGC::IsCoinsBought(price);
}

void InterimScreen::ChapterUnlockedDriveNow() {
  const GameMode mode = ChapterModeToUnlock;
  const std::string car = DefaultVehicle(mode);
  // Car, mode and chapter page are all set before the load, so the next scene finds them in place.
  if (!car.empty()) VGC::CurrentCar(car);
  VGC::clickedLevelSelectBtn = true;
  VGC::gameMode(mode);
  ChapterSelect::currentChapterToShow = static_cast<int>(mode);
  engine::SceneManager::LoadScene("ChapterLevelSelect");
}

void InterimScreen::CollectFreeReward() {
  if (Offline()) return;
  if (!engine::SceneManager::Exists("Rewards")) {
    engine::Log::Warning("InterimScreen: no \"Rewards\" scene");
    return;
  }
  engine::SceneManager::LoadScene("Rewards", engine::LoadSceneMode::Additive);
}

void InterimScreen::WatchVideoToDoubleCoin() {
  // Tested here to spare a pointless video, and again in DoubleCoinReward, since two videos could
  // be asked for before the first one pays.
  if (doubled_) return;
  engine::Ref<InterimScreen> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    // The video may end after this screen has gone, hence the test.
    if (self) self->DoubleCoinReward();
  });
}

void InterimScreen::DoubleCoinReward() {
  if (doubled_) return;
  // Set before anything is paid, so that a repeated callback finds it and leaves.
  doubled_ = true;
  const int earned = EarnedCoins();
  DoubleCoinAmount = VGC::GetDoubleCoinAmount(earned);
  if (DoubleCoinCollectButton) DoubleCoinCollectButton->SetActive(false);
  Show(DoubleCoinCollectedText, true);
  SetText(EarnedCoinsCaptionText, "TOTAL EARNED");
  SetText(CoinsEarnedText, std::to_string(DoubleCoinAmount));
  // Adds the earned amount once more, not DoubleCoinAmount, which is only the total on the label.
  // With 250 earned, the balance grows by 250 here.
  ScoreManager::UpdateCoinBalance(earned);
  VGC::CoinsEarned(ClampedSum({VGC::CoinsEarned(), earned}));
  // Must follow the balance update, because CoinFlow counts up to the current balance: with 1500
  // after the bonus and 250 earned, it runs from 1250 to 1500.
  if (CoinFlow::instance) CoinFlow::instance->StartDoubleCoinAnimation(earned);
}

void InterimScreen::WatchVideoAdFree() {
  engine::Ref<InterimScreen> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->AdFreeReward();
  });
}

void InterimScreen::AdFreeReward() {
  Show(adFreeText, false);
  Show(adFreewatchVideoBtn, false);
  Show(adFreeCollectedText, true);
  // The banner is hidden at once, then the ad break is started.
  VornAdHelper::ToggleBanner(false);
  VornAdHelper::StartAdBreak();
}

void InterimScreen::UpdateFuel() { fuel.UpdateFuel(); }

void InterimScreen::ToggleFuelpanel() { fuel.ToggleFuelPanel(); }

void InterimScreen::FreeFuel() {
  engine::Ref<InterimScreen> self(this);
  // Nothing is awarded by the click itself; AwardFreeFuel runs when the helper calls back.
  ScreenFuel::FreeFuel([self] {
    if (self) self->AwardFreeFuel();
  });
}

void InterimScreen::AwardFreeFuel() { fuel.AwardFreeFuel(); }

void InterimScreen::BuyFuelWithCoins() { fuel.BuyFuelWithCoins(); }

void InterimScreen::RateGame() {
  Show(rateUsPanel, false);
  // The count-up is not started on this way out; CloseNoInternetPopUp does it.
  if (Offline()) return;
  // Stored before the star pop-up opens, so CheckRateUs stays quiet from now on, whatever the
  // player does in the pop-up.
  VGC::RateUsDone(true);
  // The count-up waits for the star pop-up to close.
  const engine::Ref<InterimScreen> self(this);
  Corvel::Corvel::Instance().ShowRatePopup(Corvel::Corvel::kDefaultMinStars, [self] {
    if (self) self->StartEarnedCoins();
  });
}

void InterimScreen::RateUsPopupLater() {
  Show(rateUsPanel, false);
  StartEarnedCoins();
}

// Picks up the count-up that RateGame left waiting when it stopped for lack of a connection.
void InterimScreen::CloseNoInternetPopUp() { StartEarnedCoins(); }

void InterimScreen::HandleDailyRewardsClaim() {
  Show(mainCamera, false);
  // The camera ends up active, whichever state it was in before.
  Show(mainCamera, true);
}

void InterimScreen::TestInterim() { engine::SceneManager::LoadScene("InterimScreen"); }

}  // namespace game
