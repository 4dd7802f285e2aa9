/*
 * Keeps three parallel lists (pack names, load requests, loaded bundles) and passes the car from a
 * finished request to the screen waiting for it. Until Initialize has filled the lists, each pack
 * index is refused. Both dependency routines and temp end in HandOver, which loads the car's
 * template and calls the garage's or the level's receiver. Pack status is kept in the settings
 * store, not in the object.
 */
#include "game/state/LevelPackManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/store/Store.h"
#include "game/state/AssetBundleRefManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/VornGameConstants.h"

namespace game {
namespace {

using engine::Log;

void Flow(const char* operation) { VornGameConstants::Log(std::string("FLOWS: ") + operation); }

}  // namespace

LevelPackManager* LevelPackManager::Instance() {
  if (instance) return instance.get();
  // The result is not stored, so each call made while `instance` is empty searches again.
  return engine::FindObjectOfType<LevelPackManager>();
}

void LevelPackManager::Awake() { engine::KeepFirstInstance(this, instance); }

void LevelPackManager::Start() {
  VornGameConstants::CurrentValidBus(VornGameConstants::defaultBus);
  VornGameConstants::CurrentValidCar(VornGameConstants::defaultCar);
}

void LevelPackManager::Initialize() {
  Flow("Initialize");
  // Cleared first so that a second call rebuilds the list instead of appending to it; without a
  // catalogue it stays empty.
  packNames.clear();
  if (CarDynamicData::carDynamicData) {
    for (const auto& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
      if (car._IsAssetBundle) packNames.push_back(car._CarName);
    }
  } else {
    Log::Warning("LevelPackManager: no car catalogue, so no packs");
  }
  // Assigning replaces old contents as well as the size, so slot i of both lists again belongs to
  // packNames[i].
  AB_levelPacks.assign(packNames.size(), nullptr);
  AB_bundle.assign(packNames.size(), nullptr);
}

bool LevelPackManager::ValidIndex(int packIndex, const char* what) const {
  // With three packs, indices 0 to 2 pass; -1 and 3 are logged with the caller's name and refused.
  if (packIndex >= 0 && packIndex < static_cast<int>(packNames.size())) return true;
  Log::Error("LevelPackManager.{}: pack {} is not one of the {} packs", what, packIndex,
             packNames.size());
  return false;
}

int LevelPackManager::GetPackStatus(int packIndex) {
  Flow("GetPackStatus");
  if (!ValidIndex(packIndex, "GetPackStatus")) return 0;
  // A pack without a stored status also reads 0, so the caller cannot tell it from a refused
  // index.
  return engine::Prefs::GetInt(packNames[packIndex] + "_status", 0);
}

void LevelPackManager::SetPackStatus(int packIndex, int status) {
  Flow("SetPackStatus");
  if (!ValidIndex(packIndex, "SetPackStatus")) return;
  // The key uses the pack's name, not its index, so a status stays with its car when the garage
  // order changes.
  engine::Prefs::SetInt(packNames[packIndex] + "_status", status);
  engine::Prefs::Save();
}

void LevelPackManager::DeletePackStatus(int packIndex) {
  Flow("DeletePackStatus");
  if (!ValidIndex(packIndex, "DeletePackStatus")) return;
  engine::Prefs::DeleteKey(packNames[packIndex] + "_status");
}

void LevelPackManager::ClearCache() {
  Flow("ClearCache");
  engine::Caching::ClearCache();
  // Covers just the names now in packNames, so Initialize must have run for the status keys to go.
  for (int i = 0; i < static_cast<int>(packNames.size()); ++i) DeletePackStatus(i);
}

bool LevelPackManager::isBundleLoaded(const std::string& name) {
  Flow("isBundleLoaded");
  const auto loaded = engine::AssetBundle::GetAllLoadedAssetBundles();
  VornGameConstants::Log("Loaded packs " + std::to_string(loaded.size()));
  bool found = false;
  for (const auto& bundle : loaded) {
    VornGameConstants::Log(bundle->name());
    // The loop goes on after a match so that the name of each loaded pack still reaches the log.
    if (bundle->name() == name) found = true;
  }
  return found;
}

void LevelPackManager::LoadBundle(const std::string&) { Flow("LoadBundle"); }

void LevelPackManager::DownloadLoadBundleFromCacheInv(const std::string&) {
  Flow("DownloadLoadBundleFromCacheInv");
}

void LevelPackManager::CancelDownload() {
  Flow("CancelDownload");
  engine::Caching::ClearCache();
  // A dependency routine started on this component is stopped at its frame wait and does not reach
  // HandOver.
  StopAllCoroutines();
}

void LevelPackManager::SetStatusofCancelledCars(const std::string&) {
  Flow("SetStatusofCancelledCars");
  engine::Caching::ClearCache();
}

// Releases the named car's pack and its known dependencies through AssetBundleRefManager, then
// unloads each bundle held in AB_bundle, whichever car was named. An empty name skips only the
// first part.
void LevelPackManager::UnloadAB_bundle(const std::string& carName) {
  Flow("UnloadAB_bundle");
  engine::Caching::ClearCache();
  if (!carName.empty()) {
    const std::string url = PersistentPath(carName);
    Log::Info("ABRef Car Removed {}", url);
    if (AssetBundleRefManager::hasAssetBundle(url, 1)) {
      // Without a manifest the pack has no known dependencies: only the pack itself goes.
      if (m_AssetBundleManifest) {
        for (const auto& dep : m_AssetBundleManifest->GetAllDependencies(carName)) {
          AssetBundleRefManager::Unload(PersistentPath(dep), 1, true);
        }
      }
      AssetBundleRefManager::Unload(url, 1, true);
    }
  }
  for (size_t i = 0; i < AB_bundle.size(); ++i) {
    if (!AB_bundle[i]) continue;
    AB_bundle[i]->Unload(true);
    // The emptied slot makes a repeated call skip it. The load request goes too, because it also
    // refers to the bundle.
    AB_bundle[i].reset();
    if (i < AB_levelPacks.size()) AB_levelPacks[i].reset();
  }
}

void LevelPackManager::UnloadAllAB_bundle() {
  Flow("UnloadAllAB_bundle");
  for (auto& bundle : AB_bundle) {
    Log::Info("AB_bundle Unload");
    if (bundle) bundle->Unload(true);
  }
}

// The request is taken by value so that the routine itself keeps it alive across its frame waits.
engine::Routine LevelPackManager::LoadDependencyForGarage(
    std::shared_ptr<engine::AssetBundleCreateRequest> request) {
  Flow("LoadDependencyForGarage");
  // Without a bundle the name is empty, the dependencies are skipped and HandOver logs the
  // failure.
  const std::string name = request && request->assetBundle ? request->assetBundle->name() : "";
  if (m_AssetBundleManifest && !name.empty()) {
    for (const auto& dep : m_AssetBundleManifest->GetAllDependencies(name)) {
      AssetBundleRefManager::getAssetBundle(PersistentPath(dep), 1);
      // One wait follows each dependency, so three dependencies put the hand-over three frames
      // later.
      co_await engine::NextFrame();
    }
  }
  HandOver(name, request, true);
}

// Follows the same path as the garage routine, but opens dependencies directly instead of through
// AssetBundleRefManager and hands the car to the level.
engine::Routine LevelPackManager::LoadDependencyForInGame(
    std::shared_ptr<engine::AssetBundleCreateRequest> request) {
  Flow("LoadDependencyForInGame");
  const std::string name = request && request->assetBundle ? request->assetBundle->name() : "";
  if (m_AssetBundleManifest && !name.empty()) {
    for (const auto& dep : m_AssetBundleManifest->GetAllDependencies(name)) {
      const std::string path = PersistentPath(dep);
      engine::AssetBundle::LoadFromFile(path);
      Log::Info("Path Combine {}", path);
      co_await engine::NextFrame();
    }
  }
  HandOver(name, request, false);
}

void LevelPackManager::temp(int packIndex,
                            const std::shared_ptr<engine::AssetBundleCreateRequest>& request) {
  Flow("temp");
  if (!ValidIndex(packIndex, "temp")) return;
  // The name comes from packNames rather than from the bundle, and the garage flag is read at the
  // moment of the call.
  HandOver(packNames[packIndex], request, VornGameConstants::isCacheingFromGarage);
}

void LevelPackManager::HandOver(const std::string& carName,
                                const std::shared_ptr<engine::AssetBundleCreateRequest>& request,
                                bool toGarage) {
  if (!request || !request->assetBundle) {
    Log::Warning("LevelPackManager: no pack holds the car {}", carName);
    return;
  }
  // The template is looked up by the name passed in, so the car inside a pack must carry the
  // pack's name.
  engine::Template car = request->assetBundle->LoadTemplate(carName);
  if (!car) {
    Log::Warning("LevelPackManager: the pack of {} has no car in it", carName);
    return;
  }
  const auto& receiver = toGarage ? carForGarage : carForLevel;
  // A receiver is unset while its screen is not alive; the car is then dropped without a log line.
  if (receiver) receiver(car);
}

void LevelPackManager::TakeUserToTheIntro(const std::string& text) {
  Flow("TakeUserToTheIntro");
  if (text == "Not Now" || text == "Reset")
    engine::SceneManager::LoadSceneAsync("Chapter_sel_itouch");
}

std::string LevelPackManager::PersistentPath(const std::string& name) {
  return (engine::DataFolder() / name).string();
}

void LevelPackManager::ResetStatics() {
  // From here Instance() falls back to searching the loaded scenes until another instance
  // registers.
  instance.reset();
  m_AssetBundleManifest.reset();
}

}  // namespace game
