/*
 * Runs the garage screen: it steps through the cars of one category, puts the chosen one on the
 * turntable, sells cars for coins and decides what follows DRIVE or Back. A category change copies
 * the catalogue's list into LocalGarageOrder, and a stored index into that copy picks the car for
 * spawning, purchase and DRIVE. Cars from resources are built at once, while asset-bundle cars
 * arrive through a hook that Awake installs. Listeners learn of the shown car through
 * _vehicleChanged. The GarageFrom flags say where the player came from, and both exits branch on
 * them.
 */
#include "game/garage/BaseGarage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/store/Store.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/garage/CategoryButton.h"
#include "game/garage/MouseOrbitImproved.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/CustomPlayerController.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/ContentScroll2.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/services/VornAdHelper.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ChapterConfig.h"
#include "game/state/EnumHelper.h"
#include "game/state/LevelPackManager.h"
#include "game/state/Profile.h"
#include "game/state/ScoreManager.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

CarDynamicData* Catalogue() { return CarDynamicData::carDynamicData.get(); }

// The pointer leads into the catalogue's own list, so it must not be kept across a change to that
// list. A missing catalogue and an unknown name both give null.
const _DynamicCarProperties* FindSorted(const std::string& name) {
  const CarDynamicData* catalogue = Catalogue();
  if (!catalogue) return nullptr;
  for (const auto& car : catalogue->SortedDynamicCars) {
    if (car._CarName == name) return &car;
  }
  return nullptr;
}

// The catalogue's category of that name; unparsable text counts as the first.
int CategoryIndex(const std::string& name) {
  return static_cast<int>(EnumHelper::ToEnum(name, VehicleCategory::Vehicle_Cat_1));
}

void UnloadBundle(const std::string& carName) {
  if (LevelPackManager* packs = LevelPackManager::Instance()) packs->UnloadAB_bundle(carName);
}

}  // namespace

void BaseGarage::ResetStatics() {
  _inst.reset();
  curVehicleType = VehicleTypes::CAR;
  curVehicleColorTypes = VehicleColorTypes::ALL_COLOR;
  garageSource.clear();
}

void BaseGarage::Awake() {
  if (!_inst) _inst = this;
  engine::Time::timeScale(1.0f);
  VGC::stopAutoDownload = false;

  // The hooks below are held outside this object, so they capture a Ref and test it before
  // touching the garage.
  engine::Ref<BaseGarage> self(this);
  StateHooks::Get().garageVehicleSelected = [self](const std::string& carName) {
    if (!self) return;
    const CarDynamicData* catalogue = Catalogue();
    self->_vehicleSelected.Invoke(catalogue ? catalogue->FindCar(carName)
                                            : _DynamicCarProperties{});
  };
  BackKeyScreens::garage.owner = this;
  BackKeyScreens::garage.fuelRefillPanel = fuelRefillPanel;
  BackKeyScreens::garage.carLockedPopUp = CarLockedPopUp;
  BackKeyScreens::garage.notEnoughCoinsSlider = NotEnoughCoinsSlider;
  BackKeyScreens::garage.ToggleFuelPanel = [self] {
    if (self) self->ToggleFuelPanel();
  };
  BackKeyScreens::garage.LaterCar = [self] {
    if (self) self->LaterCar();
  };
  BackKeyScreens::garage.LaterColorSlider = [self] {
    if (self) self->LaterColorSlider();
  };
  if (LevelPackManager* packs = LevelPackManager::Instance()) {
    // Receives the car that ShowAssetBundleCar asked for, and clears the isCacheingFromGarage flag
    // set there once an instance is on show.
    packs->carForGarage = [self](const engine::Template& car) {
      if (!self || !car) return;
      engine::GameObject* go = engine::Instantiate(car);
      if (go) {
        self->CurrentVisibleCar(go);
        VGC::isCacheingFromGarage = false;
      }
    };
  }
  VGC::SetCurrentVehicleCategoryString(VGC::CurrentCar());
}

void BaseGarage::Start() {
  if (BaseGarageUIManager* ui = BaseGarageUIManager::instance.get()) {
    const _DynamicCarProperties* current = FindSorted(VGC::CurrentCar());
    ui->UpdateFuel(current ? *current : _DynamicCarProperties{});
  }
  Invoke("ToggleDelayedBtnState", 0.1f, [this] { ToggleDelayedBtnState(); });
  if (VGC::isGarageGreeting) {
    VGC::isGarageGreeting = false;
    Show(GarageGreetingsPopup, true);
  }
  if (engine::Camera* cam = engine::Camera::main()) {
    if (auto* orbit = cam->gameObject().GetComponent<MouseOrbitImproved>()) _mouseRotator = orbit;
  }
  if (VGC::CarUnlockBlip()) VGC::CarUnlockBlip(false);
  const CarDynamicData* catalogue = Catalogue();
  const VehicleCategory category = catalogue ? catalogue->GetCurrentCarCategory(VGC::CurrentCar())
                                             : VehicleCategory::Vehicle_Cat_1;
  // This puts the first car on the turntable: with zero delay SetCarCategory fills the list and
  // spawns at once. It does nothing if previousCategory already holds this name.
  SetCarCategory(ToString(category), 0.0f);
  if (fuelRefillCoins) fuelRefillCoins->text(std::to_string(VGC::FuelRefillCoins()));
  VornAdHelper::ToggleBanner(false);
}

void BaseGarage::Update() {
  ActivatePrevNextButtons();
  SetCamera3();
}

void BaseGarage::OnDestroy() {
  // Leaving the garage ends its visit: an origin that could send a later visit back into a
  // level (a level select, a level end, the pause overlay, the new-car pop-up) goes with it.
  // The hub's and the store's marks stay as DRIVE and Back leave them.
  VGC::GarageFromLevelSelect = false;
  VGC::GarageFromLevelEnd = false;
  VGC::GarageFromPause = false;
  VGC::GarageFromCarUnlock = false;
  // Hooks are removed by the garage that holds the slot; one that never took it leaves them in
  // place.
  if (_inst.get() == this) {
    StateHooks::Get().garageVehicleSelected = nullptr;
    if (LevelPackManager* packs = LevelPackManager::Instance()) packs->carForGarage = nullptr;
  }
}

// --- Browsing ---

const _DynamicCarProperties* BaseGarage::CarAtIndex() const {
  // The index is stored outside the garage and can be -1 or one past the end after a step, so the
  // range is tested here. The result points into LocalGarageOrder and is invalid once that list is
  // replaced.
  const int index = VGC::Last_Current_Index();
  if (index < 0 || index >= static_cast<int>(LocalGarageOrder.size())) return nullptr;
  return &LocalGarageOrder[index];
}

// Serves both the resource and the asset-bundle route. The event carries the record at the stored
// index, not one read from the object, so the index must be right before this call.
void BaseGarage::CurrentVisibleCar(engine::GameObject* car) {
  _currentVisibleCar = car;
  _currentCarScript = car ? car->GetComponent<Cars>() : nullptr;
  if (const _DynamicCarProperties* shown = CarAtIndex()) _vehicleChanged.Invoke(*shown);
}

void BaseGarage::UpdateLocalGarage() {
  const CarDynamicData* catalogue = Catalogue();
  if (!catalogue) {
    LocalGarageOrder.clear();
    return;
  }
  // This is a copy, so later changes to the catalogue's records show up here only after another
  // call.
  LocalGarageOrder =
      catalogue->SortedCategoryCars[CategoryIndex(VGC::CurrentCarCategory())]._SortedCarsList;
}

// Wraps at both ends: with four categories, next after index 3 gives 0 and previous before 0 gives
// 3.
std::string BaseGarage::GetCategory(bool isNext) const {
  const int last = CarDynamicData::NoOfCategories - 1;
  int value = CategoryIndex(VGC::CurrentCarCategory()) + (isNext ? 1 : -1);
  if (value > last) value = 0;
  if (value < 0) value = last;
  return ToString(static_cast<VehicleCategory>(value));
}

// Asking for the same category again changes nothing. Otherwise the index returns to 0 before
// GenerateCar reads it. A positive delay swaps the list now but spawns later, without the unlock
// marking and details refresh that InitialiseCars adds.
void BaseGarage::SetCarCategory(const std::string& category, float delay) {
  if (category == previousCategory) return;
  previousCategory = category;
  VGC::CurrentCarCategory(category);
  if (_currentCarScript) DestroyCurrentCar(_currentCarScript->carName);
  VGC::Last_Current_Index(0);
  if (delay <= 0.0f) {
    InitialiseCars();
    GenerateCar();
  } else {
    UpdateLocalGarage();
    Invoke("GenerateCar", delay, [this] { GenerateCar(); });
  }
  ContentScroll2::contentScrollEvent.Invoke();
}

void BaseGarage::DestroyCurrentCar(const std::string& carName) {
  if (!_currentVisibleCar) return;
  engine::Destroy(_currentVisibleCar);
  _currentVisibleCar.reset();
  _currentCarScript.reset();
  UnloadBundle(carName);
}

// An argument of false leaves those arrows as they are; nothing is hidden here.
void BaseGarage::ShowArrows(bool carArrows, bool categoryArrows) {
  if (carArrows) {
    Show(NextButton, true);
    Show(PreviousButton, true);
  }
  if (categoryArrows) {
    Show(CategoryUpBtn, true);
    Show(CategoryDownBtn, true);
  }
}

void BaseGarage::GenerateCar() {
  if (LocalGarageOrder.empty()) {
    // Nothing of the last category's car may stay on the panel.
    if (BaseGarageUIManager* ui = BaseGarageUIManager::instance.get()) ui->ClearVehicleDetails();
    return;
  }
  // When the shown category matches GetCarCategoryForGarage, the index jumps to the current car;
  // one in third place gives index 2. Otherwise the index stays where it was, which is 0 after
  // SetCarCategory.
  if (VGC::CurrentCarCategory() == VGC::GetCarCategoryForGarage()) {
    const std::string current = VGC::CurrentCar();
    auto it = std::find_if(LocalGarageOrder.begin(), LocalGarageOrder.end(),
                           [&](const _DynamicCarProperties& c) { return c._CarName == current; });
    // An unknown current car keeps the first car.
    if (it != LocalGarageOrder.end()) {
      VGC::Last_Current_Index(static_cast<int>(it - LocalGarageOrder.begin()));
    }
  }
  SpawnAtIndex(true);
}

// Expects the stored index and LocalGarageOrder to be set already. An asset-bundle car only has
// its load requested here and is delivered through the carForGarage hook; other cars are built
// before this returns.
void BaseGarage::SpawnAtIndex(bool showCategoryArrows) {
  const _DynamicCarProperties* car = CarAtIndex();
  if (!car) {
    engine::Log::Warning("BaseGarage: no car at index {} of {}", VGC::Last_Current_Index(),
                         LocalGarageOrder.size());
    if (BaseGarageUIManager* ui = BaseGarageUIManager::instance.get()) ui->ClearVehicleDetails();
    return;
  }
  if (car->_IsAssetBundle) {
    ShowAssetBundleCar(*car);
    SetCameraAngleAndColor();
    return;
  }
  const std::string name = car->_CarName;
  engine::Template t = engine::Resources::LoadTemplate(name);
  engine::GameObject* go = nullptr;
  if (t) {
    const engine::Vec3 pos = carSpawnPoint ? carSpawnPoint->position() : transform().position();
    const engine::Quat rot = carSpawnPoint ? carSpawnPoint->rotation() : transform().rotation();
    go = engine::Instantiate(t, pos, rot, nullptr);
  }
  if (!go) {
    engine::Log::Error("CurrentVisibleCar is null : {}", name);
    if (BaseGarageUIManager* ui = BaseGarageUIManager::instance.get()) ui->ClearVehicleDetails();
  } else {
    // A showroom car: it neither drives nor falls; it stands on the turntable.
    if (auto* body = go->GetComponent<engine::Rigidbody>()) body->isKinematic(true);
    if (auto* vc = go->GetComponent<VehicleControl>()) vc->enabled(false);
    if (auto* pc = go->GetComponent<CustomPlayerController>()) pc->enabled(false);
    CurrentVisibleCar(go);
    if (_mouseRotator && _mouseRotator->garageBaseObject) {
      engine::Transform* base = _mouseRotator->garageBaseObject.get();
      // Parented first, because the zero height set below is measured in the base's space; x and z
      // stay as SetParent left them.
      go->transform().SetParent(base, true);
      engine::Vec3 p = go->transform().localPosition();
      p.y = 0.0f;
      go->transform().localPosition(p);
    }
  }
  // Shown even when the spawn failed, so the player can step on to another car.
  ShowArrows(true, showCategoryArrows);
  SetCameraAngleAndColor();
}

void BaseGarage::ShowAssetBundleCar(const _DynamicCarProperties& car) {
  VGC::isCacheingFromGarage = true;
  if (LevelPackManager* packs = LevelPackManager::Instance()) packs->LoadBundle(car._CarName);
  // The turntable stays empty, but the panel shows the car at the index, not the last one.
  _vehicleChanged.Invoke(car);
}

// Copies the car's type and colour option from the catalogue into two statics; no camera is moved
// here. An unknown car leaves the earlier values.
void BaseGarage::SetCameraAngleAndColor() {
  const _DynamicCarProperties* car = CarAtIndex();
  if (!car) return;
  const _DynamicCarProperties* record = FindSorted(car->_CarName);
  if (!record) return;
  curVehicleType = record->_CarType;
  curVehicleColorTypes = record->_ColorOption;
}

void BaseGarage::ToggleDelayedBtnState() { CategoryButton::buttonToggleStateEvent.Invoke(); }

// Moves the stored index without a range check, then removes the car that was on show. From index
// 4 of five cars a step of 1 stores and returns 5, so the caller must test the result before using
// it.
int BaseGarage::StepIndex(int step) {
  ContentScroll2::contentScrollEvent.Invoke();
  const int remembered = VGC::Last_Current_Index();
  const int index = remembered + step;
  VGC::Last_Current_Index(index);
  const std::string name = remembered >= 0 && remembered < static_cast<int>(LocalGarageOrder.size())
                               ? LocalGarageOrder[remembered]._CarName
                               : std::string();
  DestroyCurrentCar(name);
  return index;
}

// The index must lie within LocalGarageOrder and equal the stored one, which SpawnAtIndex reads.
// The spawn point's height is set first so that a resource car starts there; with a
// garageBaseObject its local height then becomes 0.
void BaseGarage::SpawnStepped(int index, float height) {
  if (carSpawnPoint) {
    engine::Vec3 p = carSpawnPoint->position();
    p.y = height;
    carSpawnPoint->position(p);
  }
  if (LocalGarageOrder[index]._IsAssetBundle) {
    Show(NextButton, false);
    Show(PreviousButton, false);
    Show(CategoryUpBtn, false);
    Show(CategoryDownBtn, false);
  }
  SpawnAtIndex(false);
}

void BaseGarage::_Next() {
  const int index = StepIndex(1);
  // Past the last car the next category opens, and the index restarts at 0 or at the current car.
  if (index >= static_cast<int>(LocalGarageOrder.size())) {
    SetCarCategory(GetCategory(true), 0.0f);
    CategoryButton::buttonToggleStateEvent.Invoke();
    // GenerateCar shows the category arrows again for a resource car, so they are hidden after it.
    Show(CategoryUpBtn, false);
    Show(CategoryDownBtn, false);
    return;
  }
  SpawnStepped(index, 1.5f);
}

void BaseGarage::_Previous() {
  const int index = StepIndex(-1);
  // Stepping back from index 0 gives -1 and opens the previous category. The upper test catches a
  // stored index beyond the list: 6 with three cars steps to 5.
  if (index < 0 || index >= static_cast<int>(LocalGarageOrder.size())) {
    SetCarCategory(GetCategory(false), 0.0f);
    CategoryButton::buttonToggleStateEvent.Invoke();
    return;
  }
  SpawnStepped(index, 2.5f);
}

// SpawnStepped hides these two buttons for an asset-bundle car. Update calls this each frame, and
// it brings them back while the index is on such a car; the category arrows are left alone.
void BaseGarage::ActivatePrevNextButtons() {
  const _DynamicCarProperties* car = CarAtIndex();
  if (!car || !car->_IsAssetBundle) return;
  if (!Shown(NextButton)) Show(NextButton, true);
  if (!Shown(PreviousButton)) Show(PreviousButton, true);
}

// Unlocks are added here and not taken away. LocalGarageOrder is a further copy and stays unmarked
// until UpdateLocalGarage runs.
void BaseGarage::SetUnlockCars() {
  CarDynamicData* catalogue = Catalogue();
  if (!catalogue) return;
  auto mark = [](std::vector<_DynamicCarProperties>& list) {
    for (auto& car : list) {
      if (CarDynamicData::IsCarUnlocked(car._CarName)) {
        car._IsCarUnlocked = true;
        car._UnlockByCoin = false;
      }
    }
  };
  // The lists hold copies of the records, so each one is marked.
  mark(catalogue->DynamicCars);
  mark(catalogue->SortedDynamicCars);
  for (auto& category : catalogue->SortedCategoryCars) mark(category._SortedCarsList);
}

void BaseGarage::InitialiseCars() {
  // Marking comes before the copy, or LocalGarageOrder would hold the old lock state.
  SetUnlockCars();
  UpdateLocalGarage();
  if (LocalGarageOrder.empty()) return;
  // The car is looked up when the timer fires, since the index or list may have changed in the
  // meantime.
  Invoke("RefreshDetails", 0.25f, [this] {
    if (const _DynamicCarProperties* car = CarAtIndex()) _vehicleChanged.Invoke(*car);
  });
}

void BaseGarage::ReLoadLocalGarage() {
  Invoke("ReLoadLocalGarage", 0.1f, [this] { InitialiseCars(); });
}

// --- Unlock, DRIVE and Back ---

void BaseGarage::CoinPurchaseButton() {
  const _DynamicCarProperties* shown = CarAtIndex();
  if (!shown) return;
  // Copied because the pointer leads into LocalGarageOrder, which InitialiseCars replaces at the
  // end.
  const _DynamicCarProperties car = *shown;
  // A second tap before the refresh finds the car unlocked already.
  if (!car._UnlockByCoin || CarDynamicData::IsCarUnlocked(car._CarName)) return;
  // A balance equal to the price is enough: 500 coins buy a 500 coin car, while 499 bring up the
  // pop-up and change nothing.
  if (ScoreManager::CoinBalance() < car._CoinValue) {
    Show(CarLockedPopUp, true);
    return;
  }
  ScoreManager::UpdateCoinBalance(-car._CoinValue);
  Profile::CarsOwned(Profile::CarsOwned() + 1);
  VGC::IsCoinsBought(car._CoinValue);
  CarDynamicData::UnlockCar(car._CarName);
  // Saved once, after the payment, the owned count and the unlock, so that one save covers them
  // all.
  engine::Prefs::Save();
  InitialiseCars();
}

void BaseGarage::Load(const std::string& scene) {
  if (!engine::SceneManager::Exists(scene)) {
    engine::Log::Warning("BaseGarage: no \"{}\" scene to open", scene);
    return;
  }
  engine::SceneManager::LoadScene(scene);
}

void BaseGarage::LoadHub(const _DynamicCarProperties& car) {
  // The hub's page is a GameMode value: chapter number minus one.
  const int page = std::max(car._ChapterAssigned - 1, 0);
  // Chapter 3 gives page 2, and a chapter of 0 or less is held at page 0. The page also replaces
  // the current game mode.
  ChapterSelect::currentChapterToShow = page;
  VGC::gameMode(static_cast<GameMode>(page));
  VGC::clickedLevelSelectBtn = true;
  Load("ChapterLevelSelect");
}

// Makes the shown car current, then follows the first origin flag found set: level end, level
// select, pause, and otherwise the hub. The flag is cleared as its branch starts, so it steers one
// press. Free drive is tested before fits, which stays false in that mode.
void BaseGarage::SelectCar() {
  const _DynamicCarProperties* shown = CarAtIndex();
  if (!shown) {
    engine::Log::Warning("BaseGarage: DRIVE with no car at the index");
    return;
  }
  const _DynamicCarProperties car = *shown;
  VGC::CurrentCar(car._CarName);
  if (LevelPackManager* packs = LevelPackManager::Instance()) {
    packs->CancelDownload();
    packs->UnloadAB_bundle("");
  }
  VGC::stopAutoDownload = false;
  downloadingCarNo = 0;
  const GameMode mode = VGC::gameMode();
  const bool freeDrive = mode == GameMode::FREE_DRIVE;
  // Also stays false when the chapter config cannot be loaded, which sends the player to the hub
  // rather than into a level.
  bool fits = false;
  if (!freeDrive) {
    if (auto config = ChapterConfig::Load(mode)) {
      fits = config->isVehicleCategory(static_cast<int>(car._CarCategory));
    }
  }
  LevelDataManager* levels = LevelDataManager::instance.get();
  auto loadLevel = [&](int n) {
    if (levels) {
      levels->LoadNextLevel(n);
    } else {
      engine::Log::Warning("BaseGarage: no LevelDataManager to load level {}", n);
    }
  };
  auto restartFreeDrive = [&] {
    if (levels) {
      levels->RestartFreeDrive();
    } else {
      engine::Log::Warning("BaseGarage: no LevelDataManager to restart free drive");
    }
  };

  if (VGC::GarageFromLevelEnd) {
    VGC::GarageFromLevelEnd = false;
    if (freeDrive) return restartFreeDrive();
    if (!fits) return LoadHub(car);
    if (VGC::currentLevelNumber >= VGC::MaxLevelsInChapter()) return LoadHub(car);
    // Offline, next levels up to Grace_plays stay open: with a value of 3, next level 4 shows the
    // panel and next level 3 goes on.
    if (!VGC::IsInternetAvailable() && VGC::nextLevelNumber > VGC::Grace_plays()) {
      Show(noInternelLevelPanel, true);
      return;
    }
    const int n = ScoreManager::IsLevelUnlocked(mode, VGC::nextLevelNumber)
                      ? VGC::nextLevelNumber
                      : VGC::currentLevelNumber;
    return loadLevel(n);
  }
  if (VGC::GarageFromLevelSelect) {
    VGC::GarageFromLevelSelect = false;
    if (freeDrive) return restartFreeDrive();
    if (!fits) return LoadHub(car);
    if (!ScoreManager::IsLevelUnlocked(mode, VGC::nextLevelNumber)) {
      loadLevel(VGC::currentLevelNumber);
    }
    return;
  }
  if (VGC::GarageFromPause) {
    VGC::GarageFromPause = false;
    if (freeDrive) return restartFreeDrive();
    if (!fits) return LoadHub(car);
    return loadLevel(VGC::currentLevelNumber);
  }
  LoadHub(car);
}

void BaseGarage::BackToChapterSelectButton() {
  // Stays set until a garage's Awake or a DRIVE press clears it.
  VGC::stopAutoDownload = true;
  downloadingCarNo = 0;
  const _DynamicCarProperties* shown = CarAtIndex();
  UnloadBundle(shown ? shown->_CarName : std::string());
  const bool freeDrive = VGC::gameMode() == GameMode::FREE_DRIVE;
  // Level origins are tested first, so a hub or store mark set at the same time survives this
  // press.
  if (VGC::GarageFromLevelSelect || VGC::GarageFromLevelEnd) {
    VGC::GarageFromLevelSelect = false;
    VGC::GarageFromLevelEnd = false;
    // In free drive this press only clears the origin; the next one leaves.
    if (freeDrive) return;
  } else if (VGC::GarageFromChapterSelect || VGC::GarageFromStore) {
    VGC::GarageFromChapterSelect = false;
  } else if (VGC::GarageFromPause) {
    VGC::GarageFromPause = false;
  } else {
    // With no origin the hub becomes it, and opens on its home page.
    VGC::GarageFromChapterSelect = true;
    Load("ChapterLevelSelect");
    return;
  }
  VGC::clickedLevelSelectBtn = true;
  Load("ChapterLevelSelect");
}

void BaseGarage::LaterCar() { Show(CarLockedPopUp, false); }

void BaseGarage::CarPopUpStore() {
  Show(CarLockedPopUp, false);
  OpenStore();
}

void BaseGarage::OpenStore() {
  VGC::_storepreference = StorePreference::COINS;
  if (!engine::SceneManager::Exists("Store")) {
    engine::Log::Warning("BaseGarage: no \"Store\" scene to open");
    return;
  }
  // Additive loading keeps the garage scene loaded beneath the store.
  engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive);
}

void BaseGarage::LaterColorSlider() { Show(NotEnoughCoinsSlider, false); }

void BaseGarage::ColorSliderStore() {
  Show(NotEnoughCoinsSlider, false);
  OpenStore();
}

void BaseGarage::LowMemoryPopupOk() { Show(LowMemoryPopup, false); }

void BaseGarage::NoInternetPopup(bool show) { Show(noInternetPopup, show); }

// --- Asset-bundle download panel ---

void BaseGarage::CancelDownload() { Show(DownloadingCancelConfirmPanel, true); }

void BaseGarage::CancelDownloadNo() { Show(DownloadingCancelConfirmPanel, false); }

// The cancelled cars are marked while the index still points at the first of them; _Previous then
// moves it.
void BaseGarage::CancelDownloadYes() {
  ShowArrows(true, true);
  Show(DownloadingPanel, false);
  Show(DownloadingCancelConfirmPanel, false);
  if (LevelPackManager* packs = LevelPackManager::Instance()) {
    packs->CancelDownload();
    const int index = VGC::Last_Current_Index();
    for (int i = 0; i < VGC::AssetBundleDownloadCarCount(); ++i) {
      const int k = index + i;
      // The batch can run past the list: index 2 with a count of 3 in a list of four marks 2 and 3
      // and skips 4.
      if (k < 0 || k >= static_cast<int>(LocalGarageOrder.size())) continue;
      packs->SetStatusofCancelledCars(LocalGarageOrder[k]._CarName);
    }
  }
  tempCarCounter = 0;
  _Previous();
}

// ShowArrows comes before _Previous, which may hide the arrows again if it lands on an
// asset-bundle car.
void BaseGarage::ShowNoInternetPopup() {
  ShowArrows(true, true);
  _Previous();
  Show(noInternetPopup, true);
}

void BaseGarage::ShowRedownloadCarPopup() {
  ShowArrows(true, true);
  _Previous();
  Show(CarRedownloadPopup, true);
}

void BaseGarage::TakeBackToThePreviousCar() {
  ShowArrows(true, true);
  _Previous();
}

// --- Helpers ---

bool BaseGarage::CheckForDriveEmAll() const {
  const CarDynamicData* catalogue = Catalogue();
  if (!catalogue) return false;
  // Each car's lock is asked for directly, so SetUnlockCars need not have run. A catalogue with no
  // cars gives true, while a missing one gave false above.
  return std::all_of(
      catalogue->DynamicCars.begin(), catalogue->DynamicCars.end(),
      [](const _DynamicCarProperties& c) { return CarDynamicData::IsCarUnlocked(c._CarName); });
}

// Divides by 1024 up to TB: 1536 bytes become 1.50 and then "1.5 KB". Values below 1024, negative
// ones included, stay in bytes.
std::string BaseGarage::FormatBytes(long bytes) {
  static const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes);
  int unit = 0;
  while (unit < 4 && value >= 1024.0) {
    value /= 1024.0;
    ++unit;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string number = text;
  // Up to two decimals, without trailing zeros.
  while (!number.empty() && number.back() == '0') number.pop_back();
  // The two printed decimals guarantee a point that stops the trimming, so 100.00 ends as 100 and
  // 0.00 as 0.
  if (!number.empty() && number.back() == '.') number.pop_back();
  return number + " " + kUnits[unit];
}

// Rounds up so that a part bar counts as a whole one: with a speedbarvalue of 20, speed 45 gives
// 2.25 and so 3 bars. speedbarvalue must not be zero.
int BaseGarage::GetSpeedBars(int speed) const {
  return static_cast<int>(std::ceil(static_cast<float>(speed) / speedbarvalue));
}

}  // namespace game
