// The level controller's bookkeeping: the sequence of spots, lives and stars, and the win.

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Store.h"
#include "game/level/GameManager.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/characters/InGameCharacterSettings.h"
#include "game/level/characters/PapaHaskelManager.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "game/level/guidance/Compass.h"
#include "game/level/guidance/TimeTrail.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ClampedSum.h"
#include "game/state/DateMaster.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"
#include "game/state/Profile.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "game/state/XPLevel.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// Turns reports from the spots into progress, and progress into a result. Parked marks a spot
// served by disabling its MainParker, activates the next one and, once all are served, sets
// GAMEWIN; Update then calls WinBookkeeping, which banks the rewards and moves on to OTHER.
// TakeLife and LoseLevel set GAMELOSE instead, and leave the rest of the loss to Update. Lives
// live in currentDamage, and CalculateStarOnDamage turns them into the shared currentStarCount, so
// it has to run before the rewards are worked out.
constexpr float kParkedSpeed = 0.2f;

// One entry of a level table; false (logged) when the level lies outside it.
bool TableEntry(const std::string& key, int index, int& out) {
  const std::vector<int32_t> values = ArrayPrefs::GetIntArray(key);
  if (index < 0 || index >= static_cast<int>(values.size())) {
    engine::Log::Warning("Level table '{}' has no entry for level {}", key, index + 1);
    return false;
  }
  out = values[index];
  return true;
}

// The level's coins from the tables: level bonus and the star rewards. Both stay 0 when the
// level lies outside the tables.
void LevelTableCoins(GameMode mode, int levelNumber, int stars, int& bonus, int& reward) {
  const std::string prefix = ToString(mode);
  // Levels count from 1 and table entries from 0, so level 1 reads entry 0.
  const int i = levelNumber - 1;
  int b = 0, s1 = 0, s2 = 0, s3 = 0;
  // Cleared before the lookups, so a single missing entry leaves both at 0 rather than at the
  // coins of an earlier level.
  bonus = 0;
  reward = 0;
  if (!TableEntry(prefix + "_bonus", i, b) || !TableEntry(prefix + "_star_1", i, s1) ||
      !TableEntry(prefix + "_star_2", i, s2) || !TableEntry(prefix + "_star_3", i, s3)) {
    return;
  }
  bonus = b;
  // Star rewards add up: with entries of 100, 50 and 25, one star pays 100, two pay 150 and three
  // pay 175.
  reward = stars == 1 ? s1 : stars == 2 ? ClampedSum({s1, s2}) : ClampedSum({s1, s2, s3});
}

// The saved best result is both read and written under this key; changing its form would orphan
// the stars players already have.
std::string BestStarsKey(GameMode mode, int levelNumber) {
  return ToString(mode) + VGC::KEY_LEVELSTARS + std::to_string(levelNumber);
}

// Three-star wins on each of the first three days since install, for the rate-us prompt.
void CountThreeStarDay() {
  if (!DateMaster::instance) return;
  switch (static_cast<int>(DateMaster::instance->returnDays())) {
    case 1: VGC::RateUs_3_StarCountDay_1(VGC::RateUs_3_StarCountDay_1() + 1); break;
    case 2: VGC::RateUs_3_StarCountDay_2(VGC::RateUs_3_StarCountDay_2() + 1); break;
    case 3: VGC::RateUs_3_StarCountDay_3(VGC::RateUs_3_StarCountDay_3() + 1); break;
    default: break;
  }
}

// The results screen of a won level, when the content has it.
void OpenResults() {
  if (engine::SceneManager::Exists("InterimScreen"))
    engine::SceneManager::LoadScene("InterimScreen");
}

// A multi-car level hands the player its next car once a spot is served.
void NextTrailCar(int car) {
  if (auto* cars = engine::FindObjectOfType<TimeTrail>()) cars->carchanging(car);
}

int CarBonus() {
  if (!CarDynamicData::carDynamicData) return 0;
  return CarDynamicData::carDynamicData->FindCar(VGC::CurrentCar())._CarBonus;
}

}  // namespace

bool GameManager::IsServed(int index) const {
  if (index < 0 || index >= static_cast<int>(allParkings.size())) return false;
  // An empty entry counts as served, so a gap in the list blocks neither the order of the spots
  // nor the win.
  return !allParkings[index] || !allParkings[index]->enabled();
}

engine::Transform* GameManager::CarTransform() const {
  if (myCar) return &myCar->transform();
  if (myCarRigidbody) return &myCarRigidbody->transform();
  return nullptr;
}

// The index is not checked here; Parked has already rejected numbers outside the list.
void GameManager::MarkServed(int index) {
  if (allParkings[index]) allParkings[index]->enabled(false);
}

// The compass is switched off and on again whenever its goal changes.
void GameManager::RefreshCompass() {
  if (!tempCompass) return;
  tempCompass->enabled(false);
  tempCompass->enabled(true);
}

void GameManager::ActivateSpot(int n) {
  MainParker* next = allParkings[n].get();
  // With an empty entry the arrow, currentParkingspot and mainParker all stay on the previous
  // spot.
  if (!next) return;
  if (arrow) arrow->position(next->transform().position() + engine::Vec3(0.0f, 5.0f, 0.0f));
  next->gameObject().SetActive(true);
  currentParkingspot = &next->gameObject();
  mainParker = next;
}

void GameManager::Parked(int parkingNumber, const std::string& message, bool isCheckpoint) {
  // Recorded before the checks below, so it also holds the number of a report that is then
  // ignored.
  currentParkingNumber = parkingNumber;
  if (currentGameState != AllGameStates::INGAME) return;
  const int count = static_cast<int>(allParkings.size());
  if (parkingNumber < 0 || parkingNumber >= count) {
    engine::Log::Warning("GameManager: spot {} reported, the level has {}", parkingNumber, count);
    return;
  }
  const int n = parkingNumber + 1;
  const bool last = n >= count;
  // Only the direct predecessor is looked at, and spot 0 has none. A report for spot 2 while spot
  // 1 is still open marks nothing as served.
  const bool inOrder = parkingNumber == 0 || IsServed(parkingNumber - 1);

  if (!isCheckpoint) {
    const float speed =
        myCarRigidbody ? engine::Vector3::Magnitude(myCarRigidbody->velocity()) : 0.0f;
    // A spot needs a car that has all but stopped, whereas a checkpoint counts at any speed. A
    // report made while rolling at 0.5 serves nothing, so the spot has to be reported again after
    // the stop. Without a body the speed is taken as 0.
    if (speed < kParkedSpeed && inOrder) {
      MarkServed(parkingNumber);
      if (UIManager::ui) {
        UIManager::ui->ShowGoodText();
        if (!message.empty()) {
          UIManager::ui->ShowNotificationPanel(message, true, CharacterFaceType::Happy);
        }
      }
      // The old spot is hidden only when an unserved one takes over. The last spot has no
      // successor and is hidden by the win code further down.
      if (!last && !IsServed(n)) {
        ActivateSpot(n);
        RefreshCompass();
        if (multiParkingLevel) NextTrailCar(currentParkingNumber + 1);
        MainParker* next = allParkings[n].get();
        temp_ref_obj = next ? next->refrence_for_compass.get() : nullptr;
        if (next && next->showReversePointer) {
          _displayPointer(temp_ref_obj ? &temp_ref_obj->transform() : &next->transform());
        }
        if (allParkings[parkingNumber]) allParkings[parkingNumber]->gameObject().SetActive(false);
      }
      ServeCharacters(parkingNumber);
      // After the last spot `n` equals the count, and the range check in CheckParkingSpotType
      // makes this call do nothing.
      CheckParkingSpotType(n);
    }
  } else {
    RefreshCompass();
    if (inOrder) {
      MarkServed(parkingNumber);
      if (multiParkingLevel) NextTrailCar(currentParkingNumber + 1);
      if (UIManager::ui && !message.empty()) {
        UIManager::ui->ShowNotificationPanel(message, true, CharacterFaceType::Happy);
      }
      if (!last && !IsServed(n)) {
        ActivateSpot(n);
        if (allParkings[parkingNumber]) allParkings[parkingNumber]->gameObject().SetActive(false);
      }
      CheckParkingSpotType(n);
    }
  }

  // The win depends on the whole list, not on the last number: with three spots, a served spot 2
  // is not enough while spot 1 is open. The range check above guarantees at least one spot, so
  // `count - 1` is a valid index afterwards.
  for (int i = 0; i < count; ++i) {
    if (!IsServed(i)) return;
  }
  // Lives can stand at 0 here because TakeLife does not end the level while isReviveOn is set.
  // They are refilled before the stars are counted: a maxDamage of 3 then earns three stars.
  if (currentDamage == 0.0f) currentDamage = static_cast<float>(maxDamage);
  if (UIManager::ui) UIManager::ui->HideGoodText();
  GameData::levelWon = true;
  // Only the state is set here; the rewards follow when Update next runs and finds GAMEWIN.
  currentGameState = AllGameStates::GAMEWIN;
  if (allParkings[count - 1]) allParkings[count - 1]->gameObject().SetActive(false);
  if (myCar) myCar->active = false;
  levelEnd = true;
}

// The passengers of the spot just served: they get in at a pick-up spot, and get out at a
// drop-off spot on the side away from the car's nose.
void GameManager::ServeCharacters(int parkingNumber) {
  auto* chars = allParkings[parkingNumber]
                    ? allParkings[parkingNumber]->GetComponent<PSCharacterAnimationSettings>()
                    : nullptr;
  // Also assigned when the spot has no character settings, so the settings of the spot before do
  // not linger.
  if (CharacterManager::instance) CharacterManager::instance->currentSettingsFromParking = chars;
  if (!chars) return;
  VehicleCharacterSettings* seats = VehicleCharacterSettings::instance.get();
  if (chars->parkType == ParkingType::ENTER) {
    if (seats) seats->StartCharacterParkingEntryAnim();
  } else if (chars->parkType == ParkingType::EXIT) {
    // The passengers' anchors carry the car's forward; a car without them has its own.
    const engine::Transform* car = seats ? &seats->transform() : CarTransform();
    engine::Transform& spot = chars->transform();
    // A positive product means the spot's right side points along the car's forward. The spot is
    // then turned half round and its side swapped, and the two must change together. With both
    // vectors at (0, 0, 1) the product is 1, the right side becomes (0, 0, -1) and LEFT becomes
    // RIGHT. This comes before the exit animation starts.
    if (car && engine::Vector3::Dot(spot.right(), car->forward()) > 0.0f) {
      spot.Rotate(engine::Vector3::up, 180.0f, engine::Space::World);
      chars->Entry_Exit_side =
          chars->Entry_Exit_side == VehicleSide::LEFT ? VehicleSide::RIGHT : VehicleSide::LEFT;
    }
    if (seats) seats->StartCharacterExitAnim();
  }
}

void GameManager::CheckParkingSpotType(int parkingNo) {
  if (parkingNo < 0 || parkingNo >= static_cast<int>(allParkings.size())) return;
  if (!allParkings[parkingNo]) return;
  auto* chars = allParkings[parkingNo]->GetComponent<PSCharacterAnimationSettings>();
  if (!chars) return;
  const VehicleCharacterSettings* seats = VehicleCharacterSettings::instance.get();
  InGameCharacterSettings* group = seats ? seats->_characterManager.get() : nullptr;
  if (!group) return;
  if (chars->parkType == ParkingType::EXIT) {
    StartCoroutine(group->VehicleEnter(0.2f));
  } else if (chars->parkType == ParkingType::ENTER) {
    group->EntryPositionFromParking(chars->EntryExitPos());
  }
}

void GameManager::CalculateStarOnDamage() {
  // The inner maximum keeps the bounds valid for a negative maxDamage. Lives above the maximum are
  // cut: 5 lives with a maximum of 3 count as 3.
  const float lives = std::clamp(currentDamage, 0.0f, static_cast<float>(std::max(maxDamage, 0)));
  // A part of a life counts as a whole one, so 1.5 lives give two stars. At 0 no branch below
  // matches and currentStarCount keeps its value.
  const int h = static_cast<int>(std::ceil(lives));
  if (h > 2) {
    VGC::currentStarCount = 3;
    CountThreeStarDay();
  } else if (h == 2) {
    VGC::currentStarCount = 2;
  } else if (h == 1) {
    VGC::currentStarCount = 1;
  }
  UIManager::updateMedalEvent.Invoke();
}

bool GameManager::TakeLife(ReasonGameLose reason, bool all) {
  if (!IsPlaying()) return false;
  currentDamage = all ? 0.0f : currentDamage - 1.0f;
  VGC::reasonForLosing = reason;
  CalculateStarOnDamage();
  if (UIManager::ui) UIManager::ui->UpdateDamage();
  // With isReviveOn set, the level stays in INGAME even at 0 lives. Otherwise going from 1 life to
  // 0 sets GAMELOSE, and Update carries out the loss.
  if (currentDamage <= 0.0f && !GameConstants::isReviveOn) {
    currentGameState = AllGameStates::GAMELOSE;
  }
  return true;
}

bool GameManager::LoseLevel(ReasonGameLose reason) {
  if (!IsPlaying()) return false;
  VGC::reasonForLosing = reason;
  currentGameState = AllGameStates::GAMELOSE;
  return true;
}

// Must run once per win. The change to OTHER near the end ensures that, since Update would
// otherwise call this again on the next frame and pay the rewards twice.
void GameManager::WinBookkeeping() {
  if (UIManager::ui && UIManager::ui->map) UIManager::ui->map->SetActive(false);
  // Taken before UpdateCoinBalance below; afterwards it would already contain this level's coins.
  ScoreManager::oldCoinsBalance = ScoreManager::CoinBalance();
  VGC::didWinLevel = true;

  // Refreshes currentStarCount from the lives left; fuel, XP, coins and the saved best all use the
  // copy taken on the next line.
  CalculateStarOnDamage();
  const int stars = VGC::currentStarCount;

  const int fuel = stars == 3   ? VGC::FuelRewardGold()
                   : stars == 2 ? VGC::FuelRewardSilver()
                   : stars == 1 ? VGC::FuelRewardBronze()
                                : 2;
  std::string car = VGC::CurrentCar();
  if (car.empty()) car = VGC::defaultBus;
  CarDynamicData::SetCarFuel(car, fuel, 1);
  CarDynamicData::IsFuelOver(false);

  levelOverTime = std::chrono::system_clock::now();

  // Grows evenly with the stars: a multiplier of 10 and two stars give 20.
  VGC::XPEarned = VGC::XPMultiplier * static_cast<float>(stars);
  VGC::totalStarCount(ClampedSum({VGC::totalStarCount(), stars}));
  xp::StoreCount();
  Profile::WinCount(ClampedSum({Profile::WinCount(), 1}));

  const GameMode mode = VGC::gameMode();
  const int best = engine::Prefs::GetInt(BestStarsKey(mode, thisLevelNumber), 0);
  // Free drive pays no coins and keeps no best result, but its stars, XP, fuel and win count are
  // banked all the same, and UnlockLevel is still called.
  if (mode != GameMode::FREE_DRIVE) {
    VGC::lastUnlockedLevel(std::to_string(nextLevelNumber));
    LevelTableCoins(mode, thisLevelNumber, stars, VGC::levelBonusCoins, VGC::rewardCoins);
    VGC::carBonusCoins = CarBonus();
    const int coins = ClampedSum({VGC::carBonusCoins, VGC::levelBonusCoins, VGC::rewardCoins});
    ScoreManager::UpdateCoinBalance(coins);
    VGC::CoinsEarned(ClampedSum({VGC::CoinsEarned(), coins}));
    // A weaker run never lowers the saved result: two stars after three leave the 3 in place. A
    // first win compares with the default of 0.
    if (stars >= best) {
      engine::Prefs::SetInt(BestStarsKey(mode, thisLevelNumber), stars);
      engine::Prefs::Save();
    }
  }

  if (UIManager::ui) UIManager::ui->bGameWon = true;
  ScoreManager::UnlockLevel(mode, nextLevelNumber);
  engine::Prefs::Save();
  if (UIManager::ui) {
    UIManager::ui->HideNotificationPanel();
    UIManager::ui->HideOnScreenUI();
    UIManager::ui->ShowLevelEnd();
  }
  if (myCar) myCar->UpdateDistance();

  currentGameState = AllGameStates::OTHER;
  VGC::didWinLevel = true;
  // The results open in one of three ways: the companion's "GetOut" animation comes first, then
  // passengers leaving at the last spot, and the timer serves only when neither applies. Starting
  // the timer beside one of the others would open the screen twice.
  if (haskelManager && haskelManager->haskelCharacter) {
    haskelManager->haskelCharacter->SetBool("GetOut", true);
  } else if (!PassengersLeaveAtTheEnd()) {
    // Nobody gets out to open the results: the level opens them itself, once the player has
    // seen the level's end.
    Invoke("OpenResults", kResultsDelay, OpenResults);
  }
}

bool GameManager::PassengersLeaveAtTheEnd() const {
  const VehicleCharacterSettings* seats = VehicleCharacterSettings::instance.get();
  // The empty check must stand first, because back() on an empty vector is undefined.
  if (allParkings.empty() || !allParkings.back() || !seats || !seats->_characterManager) {
    return false;
  }
  const auto* spot = allParkings.back()->GetComponent<PSCharacterAnimationSettings>();
  // A last spot where passengers board, or one without character settings, gives false, and
  // WinBookkeeping then opens the results by timer.
  return spot && spot->parkType == ParkingType::EXIT;
}

void GameManager::Winthegame() {
  if (UIManager::ui) UIManager::ui->HideGoodText();
  GameData::levelWon = true;
  currentGameState = AllGameStates::GAMEWIN;
  VGC::didWinLevel = true;
  VGC::currentStarCount = 3;
  CountThreeStarDay();
  VGC::XPEarned = VGC::XPMultiplier * 3.0f;
  const GameMode mode = VGC::gameMode();
  LevelTableCoins(mode, thisLevelNumber, 3, VGC::levelBonusCoins, VGC::rewardCoins);
  ScoreManager::UpdateCoinBalance(ClampedSum({CarBonus(), VGC::levelBonusCoins, VGC::rewardCoins}));
  // Written without comparing with the stored value, since three stars is the highest result.
  engine::Prefs::SetInt(BestStarsKey(mode, thisLevelNumber), 3);
  ScoreManager::UnlockLevel(mode, nextLevelNumber);
  engine::Prefs::Save();
  levelEnd = true;
  OpenResults();
}

}  // namespace game
