/*
 * Sets up a level and keeps the handles to its car, parking spots and damage. Awake publishes the
 * instance, the hooks and the level numbers; Start then spawns the car, loads the free-drive
 * scenes or prepares the spots, and resets the counters. The car comes either from a template at
 * once or from a bundle whose loader calls back through carForLevel, and both ways meet in
 * SpawnFromTemplate. Code that uses `temp` or `myCar` must therefore cope with them being empty
 * after Start.
 */
#include "game/level/GameManager.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Store.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/AudioManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "game/level/guidance/Compass.h"
#include "game/level/guidance/TimeTrail.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/services/GAHelper.h"
#include "game/services/VornAdHelper.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ChapterConfig.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelPackManager.h"
#include "game/state/StateHooks.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// The result points into SortedDynamicCars, so it must not be kept across a change to that list.
// Null means that the car data is absent or the name is unknown.
const _DynamicCarProperties* FindEntry(const std::string& carName) {
  if (!CarDynamicData::carDynamicData) return nullptr;
  for (const auto& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
    if (car._CarName == carName) return &car;
  }
  return nullptr;
}

// Loads the scene additively when content has it; a level without it goes on without.
void LoadIfPresent(const char* name) {
  if (engine::SceneManager::Exists(name)) {
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
  } else {
    engine::Log::Warning("GameManager: scene '{}' is not in the content; skipped", name);
  }
}

}  // namespace

void GameManager::ResetStatics() {
  gameManager.reset();
  levelEnd = false;
  levelTime = 0;
  levelStartTime = {};
  levelOverTime = {};
  timeString.clear();
}

void GameManager::Awake() {
  gameManager = this;
  // The hooks read the static reference when they are called instead of capturing `this`, so they
  // answer false or do nothing once it is empty.
  StateHooks::Get().levelControllerExists = [] { return static_cast<bool>(gameManager); };
  StateHooks::Get().levelAudioOn = [] {
    if (gameManager && gameManager->audioSource) gameManager->audioSource->enabled(true);
  };
  levelTime = 0;

  audioSource = GetComponent<engine::AudioSource>();
  // With fewer than two shared clips there is nothing to choose from, and the source keeps its own
  // clip.
  if (AudioManager::aud && AudioManager::aud->BGAudio.size() > 1 && audioSource) {
    const auto& clips = AudioManager::aud->BGAudio;
    audioSource->clip(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
    // Zero makes the music fully 2D, so its loudness does not depend on where the listener is.
    audioSource->spatialBlend(0.0f);
  }

  isFreeMode = VGC::gameMode() == GameMode::FREE_DRIVE;
  if (ArrowCam) arrowNew = engine::Instantiate(ArrowCam);
  VGC::NoOFAdsWatchedPerLevel = 0;
  if (GameConstants::constants)
    GameConstants::constants->currentScene = GameConstants::Scenes::LEVEL_SELECT;

  if (!tempCompass) tempCompass = engine::FindObjectOfType<Compass>(/*includeInactive=*/true);

  VGC::currentLevelNumber = thisLevelNumber;
  VGC::nextLevelNumber = nextLevelNumber;
  VGC::levelBonusCoins = 0;
}

void GameManager::Start() {
  VornAdHelper::ToggleBanner(VGC::IsInGameBannerOn() == 1);
  // The time scale is global and outlasts a scene load, so a level entered from a pause would
  // otherwise stand still.
  engine::Time::timeScale(1.0f);
  levelStartTime = std::chrono::system_clock::now();
  GAHelper::LogRichEvent("startlevel_" + VornCrossGame::CurrentChapterLevelGA(),
                         {"source", "level_select"});
  // The callback has to be in place before SpawnCar, which may request a bundle. It holds a Ref
  // and tests it, so a bundle that arrives after the controller is gone spawns nothing.
  if (LevelPackManager* packs = LevelPackManager::Instance()) {
    packs->Initialize();
    engine::Ref<GameManager> self(this);
    packs->carForLevel = [self](const engine::Template& car) {
      if (self) self->InstantiateAssetBundleCar(car);
    };
  }
  // Must come before SpawnCar: without the container, the car starts at the controller's own pose.
  carsContainer = engine::FindObjectOfType<AllCarsContainer>();

  SpawnCar();
  AttachRain();

  if (auto* traffic = engine::GameObject::Find("TrafficCarsContainer")) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName("traffic");
    if (!scene) scene = engine::SceneManager::CreateScene("traffic");
    // The object is detached first because a move between scenes works on root objects.
    if (traffic->transform().parent()) traffic->transform().SetParent(nullptr);
    engine::SceneManager::MoveGameObjectToScene(traffic, scene);
  }

  // This follows SpawnCar because the spawn may set maxDamage from the car's _Health. A bundle car
  // that arrives later repeats the assignment in InstantiateAssetBundleCar.
  currentDamage = static_cast<float>(maxDamage);
  levelEnd = false;
  VGC::didWinLevel = false;

  if (isFreeMode) {
    LoadIfPresent("Tunnel");
    LoadIfPresent("StarSpawn");
    LoadIfPresent("HUD");
    if (CarCameras::instance) CarCameras::instance->StartFreeCam();
    LoadIfPresent("ITS_FreeDrive");
    VGC::FreeDriveCoinsCollected = 0;
    VGC::isFreeDriveRestart = false;
  } else {
    InitSpots();
  }

  engine::Prefs::SetInt("playcount", engine::Prefs::GetInt("playcount") + 1);
  currentCarNumber = engine::Prefs::GetInt("Car", 0);

  if (engine::SceneManager::IsLoaded("Pause")) {
    engine::SceneManager::UnloadSceneAsync("Pause");
    engine::Time::timeScale(1.0f);
  }

  // Cancelling first leaves at most one start pending.
  CancelInvoke("StartAudio");
  Invoke("StartAudio", 2.0f, [this] { StartAudio(); });

  // Has to come after the assignment from maxDamage above, which would overwrite it.
  if (isAccuracyTest) currentDamage = 1;

  GameConstants::citydamage = 0;
  GameConstants::signaldemage = 0;
  GameConstants::gameplayCount++;

  if (auto* m = engine::GameObject::Find("Map")) {
    // The handle is stored before the object is hidden, so it can be shown again without a search
    // by name.
    map = m;
    m->SetActive(false);
  }

  VGC::GamePlayCounter(VGC::GamePlayCounter() + 1);
  VGC::currentStarCount = 3;
  timeString.clear();
  // Written just once; a value already stored under this key is left alone.
  if (!engine::Prefs::HasKey("ftue_start_level_1")) ArrayPrefs::SetBool("ftue_start_level_1", true);
}

// The rain follows the car, so it can only be attached once the car exists: after the spawn
// at the start, or when the bundle loader brings the car later.
void GameManager::AttachRain() {
  if (!isRaining || !temp) return;
  if (auto* rain = engine::GameObject::Find("Rain"))
    rain->transform().SetParent(&temp->transform());
}

void GameManager::StartAudio() {
  CancelInvoke("StartAudio");
  if (audioSource) audioSource->enabled(true);
}

// --- Spawning ---

void GameManager::SpawnCar() {
  if (multiParkingLevel) return;
  // The name is settled in stages, and the default bus stands in for an empty choice, a bundle
  // that cannot be loaded from disk or a car without a template. These fallbacks change the local
  // name and leave CurrentCar as it was.
  std::string carName = VGC::CurrentCar();
  if (carName.empty()) carName = VGC::defaultBus;

  const _DynamicCarProperties* entry = FindEntry(carName);
  if (entry && entry->_IsAssetBundle) {
    const std::string file = LevelPackManager::PersistentPath(carName);
    LevelPackManager* packs = LevelPackManager::Instance();
    // With an error code, a failed file check yields false instead of throwing, and the spawn goes
    // on with the default bus.
    std::error_code ec;
    if (packs && std::filesystem::exists(file, ec)) {
      persistentPath = file;
      VGC::isCacheingFromGarage = false;
      // The loader calls InstantiateAssetBundleCar once it has the template.
      packs->LoadBundle(carName);
      return;
    }
    carName = VGC::defaultBus;
    entry = FindEntry(carName);
  }

  const GameMode mode = VGC::gameMode();
  // On level 1 of a mode other than Chapter1, a car assigned to another chapter may be swapped for
  // the chapter's own. A mode of value 2 expects _ChapterAssigned to be 3.
  if (entry && thisLevelNumber == 1 && mode != GameMode::Chapter1 && !VGC::IsGameModePlayed()) {
    if (entry->_ChapterAssigned != static_cast<int>(mode) + 1) {
      // Set before the config is read, so a missing config or a locked car is not tried again
      // while the flag stands.
      VGC::IsGameModePlayed(true);
      if (auto config = ChapterConfig::Load(mode)) {
        const std::string& chapterCar = config->DefaultVehicleName();
        if (!chapterCar.empty() && CarDynamicData::IsCarUnlocked(chapterCar)) {
          carName = chapterCar;
          // The swap is stored as well, so later readers of CurrentCar see the car that is
          // spawned.
          VGC::CurrentCar(carName);
          entry = FindEntry(carName);
        }
      }
    }
  }

  // A name without an entry skips the load and falls to the default bus without a warning; a
  // listed car without a template logs one.
  engine::Template t = entry ? engine::Resources::LoadTemplate(carName) : engine::Template();
  if (!t) {
    if (entry) engine::Log::Warning("GameManager: no template for car '{}'", carName);
    carName = VGC::defaultBus;
    t = engine::Resources::LoadTemplate(carName);
  }
  if (!t) {
    engine::Log::Error("GameManager: the default bus '{}' has no template; no car spawned",
                       carName);
    return;
  }
  SpawnFromTemplate(t, carName);
  InstantiateCharacter();
}

// Places the car and points `temp`, `myCar`, `curCar` and `myCarRigidbody` at it. The last three
// are null if the car lacks the component. Callers set currentDamage afterwards, since maxDamage
// may change here.
void GameManager::SpawnFromTemplate(const engine::Template& t, const std::string& carName) {
  engine::Transform* parent = nullptr;
  engine::Vec3 pos = transform().position();
  engine::Quat rot = transform().rotation();
  if (carsContainer && !carsContainer->allCars.empty() && carsContainer->allCars[0]) {
    const engine::Transform& slot = carsContainer->allCars[0]->transform();
    pos = slot.position();
    rot = slot.rotation();
    parent = &carsContainer->transform();
  } else {
    engine::Log::Warning("GameManager: no spawn slot; the car starts at the controller");
  }
  engine::GameObject* car = engine::Instantiate(t, pos, rot, parent);
  if (!car) return;
  // The car is put a little above its slot: a slot at height 2 gives 2.55.
  car->transform().position(pos + engine::Vec3(0.0f, 0.55f, 0.0f));
  car->SetActive(true);
  temp = car;
  myCar = car->GetComponent<VehicleControl>();
  curCar = car->GetComponent<Cars>();
  myCarRigidbody = car->GetComponent<engine::Rigidbody>();
  // A car without an entry keeps the template's speed and the controller's present maxDamage.
  if (const _DynamicCarProperties* entry = FindEntry(carName)) {
    maxDamage = entry->_Health;
    if (myCar) myCar->maxSpeed = entry->_Speed;
  }
}

// Does for a late car what Start and SpawnCar do for one spawned at once: rain, passengers and
// damage. The damage display is refreshed last, so that it shows the new car's value.
void GameManager::InstantiateAssetBundleCar(const engine::Template& carGO) {
  if (!carGO) {
    engine::Log::Error("GameManager: asset-bundle car without a template");
    return;
  }
  // The callback brings just the template, so the name is worked out again for the lookup of
  // health and speed.
  std::string carName = VGC::CurrentCar();
  if (carName.empty()) carName = VGC::defaultBus;
  SpawnFromTemplate(carGO, carName);
  AttachRain();
  InstantiateCharacter();
  currentDamage = static_cast<float>(maxDamage);
  if (UIManager::ui) UIManager::ui->UpdateDamage();
}

// Outside free drive the level's passengers ride in the car from the start.
void GameManager::InstantiateCharacter() {
  if (isFreeMode) return;
  // Runs after the spawn, because the seats it needs belong to the car.
  if (VehicleCharacterSettings* seats = VehicleCharacterSettings::instance.get()) {
    seats->InstantiateCharacterInGame();
  } else {
    engine::Log::Warning("GameManager: the car has no passenger anchors; no passengers ride");
  }
}

void GameManager::ChangeCarCheat() {
  if (!CarDynamicData::carDynamicData) return;
  const auto& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
  if (cars.empty()) return;
  // Wraps at the end: with 3 cars, index 2 is followed by 0.
  carIndex = carIndex + 1 >= static_cast<int>(cars.size()) ? 0 : carIndex + 1;
  VGC::CurrentCar(cars[carIndex]._CarName);
  if (temp) engine::Destroy(temp.get());
  // Cleared before the spawn because a bundle car may arrive later, and until then `temp` must not
  // refer to the destroyed one.
  temp.reset();
  SpawnCar();
  if (CarCameras::instance) CarCameras::instance->RefreshVehicle();
}

// Redirects the control and rigidbody handles alone; `temp` and `curCar` stay with the car that
// was spawned.
void GameManager::chagecarfortimetrial(engine::GameObject* car) {
  if (!car) return;
  myCar = car->GetComponent<VehicleControl>();
  myCarRigidbody = car->GetComponent<engine::Rigidbody>();
}

void GameManager::SwitchCar(int num) {
  auto* trail = engine::FindObjectOfType<TimeTrail>();
  // Without a TimeTrail the count is 0, so any number fails the range check and ends in the
  // warning, with the present car kept.
  const int count = trail ? static_cast<int>(trail->cars.size()) : 0;
  engine::GameObject* car = num >= 0 && num < count ? trail->cars[num].get() : nullptr;
  if (!car) {
    engine::Log::Warning("GameManager: no multi-car level car {} to switch to", num);
    return;
  }
  if (carsContainer) car->transform().SetParent(&carsContainer->transform());
  car->SetActive(true);
  // Set after the change of parent, since a local scale is measured against the parent.
  car->transform().localScale(engine::Vec3(1.0f));
  myCar = car->GetComponent<VehicleControl>();
  myCarRigidbody = car->GetComponent<engine::Rigidbody>();
}

void GameManager::_displayPointer(engine::Transform* target) {
  engine::GameObject* receiver = nullptr;
  // Manual selection sends the message to the slot at carCounter; otherwise tempObject receives
  // it. An index outside the slots leaves the receiver null and ends in the warning.
  if (manualSelect) {
    if (carsContainer && carCounter >= 0 &&
        carCounter < static_cast<int>(carsContainer->allCars.size())) {
      receiver = carsContainer->allCars[carCounter].get();
    }
  } else {
    receiver = tempObject.get();
  }
  if (!receiver) {
    engine::Log::Warning("GameManager: nowhere to show the pointer (no tempObject or car slot)");
    return;
  }
  receiver->SendMessage("EnablePointer", target);
}

bool GameManager::GetLoadedSceneByName(const std::string& name) {
  return engine::SceneManager::GetSceneByName(name) != nullptr;
}

// --- Spots ---

void GameManager::InitSpots() {
  // Spots are numbered by list position, so an empty entry leaves a gap: with entry 2 empty, the
  // next spot is still 3. Just the first spot starts active.
  for (size_t i = 0; i < allParkings.size(); ++i) {
    if (!allParkings[i]) {
      engine::Log::Warning("GameManager: parking entry {} is empty", i);
      continue;
    }
    allParkings[i]->gameObject().SetActive(i == 0);
    allParkings[i]->myParkingNumber = static_cast<int>(i);
  }
  // Without a first spot, the arrow, currentParkingspot and mainParker keep their earlier values.
  if (allParkings.empty() || !allParkings[0]) return;
  if (arrow) {
    arrow->position(allParkings[0]->transform().position() + engine::Vec3(0.0f, 5.0f, 0.0f));
  }
  currentParkingspot = &allParkings[0]->gameObject();
  mainParker = allParkings[0];
}

// --- Analytics buckets and calls nothing makes ---

std::string GameManager::GetCollectedStarsRange(int n) {
  // The limits rise, so testing the upper one is enough: 12 fails at 9 and passes at 15, giving
  // "10 - 15". The order of the lines matters, and negative counts fall in with 0.
  if (n <= 0) return "0";
  if (n <= 3) return "1 - 3";
  if (n <= 6) return "4 - 6";
  if (n <= 9) return "7 - 9";
  if (n <= 15) return "10 - 15";
  if (n <= 20) return "16 - 20";
  if (n <= 25) return "21 - 25";
  if (n <= 30) return "26 - 30";
  if (n <= 35) return "31 - 35";
  if (n <= 40) return "36 - 40";
  return "40+";
}

std::string GameManager::GetDuration() {
  const float t = engine::Time::timeSinceLevelLoad();
  static const char* kBuckets[] = {"0 - 30",    "31 - 60",   "61 - 90",   "91 - 120",  "121 - 150",
                                   "151 - 180", "181 - 210", "211 - 240", "241 - 270", "270 - 300"};
  // Takes the first bucket whose upper edge is not exceeded: 75 seconds fails 30 and 60 and passes
  // 90, giving "61 - 90". An exact edge stays in the lower bucket, so 30.0 is "0 - 30" and 30.5 is
  // "31 - 60".
  for (int i = 0; i < 10; ++i) {
    if (t <= 30.0f * static_cast<float>(i + 1)) return kBuckets[i];
  }
  return "300+";
}

void GameManager::Next() { LoadIfPresent("Loading"); }
void GameManager::gamecomplete() { LoadIfPresent("Loading"); }

}  // namespace game
