#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"
#include "engine/scene/AssetBundle.h"

namespace game {

// Bookkeeping of the catalogue cars marked as asset-bundle cars: their pack names in garage
// order, one load slot and one pack slot per name, and a status key per pack (pack name +
// "_status"). This build has no pack files, so loads do nothing and unloading and clearing only
// touch these books; the garage and the level controller still call in. One instance lives for
// the run (the first survives scene loads and becomes `instance`; a later one destroys its own
// object). When it starts it files the default bus and car as the last valid ones.
class LevelPackManager : public engine::Behaviour {
 public:
  inline static engine::Ref<LevelPackManager> instance;
  // Never set in this build.
  inline static std::shared_ptr<engine::AssetBundleManifest> m_AssetBundleManifest;

  static constexpr int IS_LOADED_IN_MEMORY = 3;
  static constexpr int ALREADY_DONE = 3;
  static constexpr int FAIL_CDN = 1;
  static constexpr int FAIL_OTHER = 2;
  static constexpr int SUCCESS = 0;

  std::vector<std::string> packNames;
  std::vector<std::shared_ptr<engine::AssetBundleCreateRequest>> AB_levelPacks;
  std::vector<std::shared_ptr<engine::AssetBundle>> AB_bundle;

  // Where a loaded car goes: the garage and the level controller set these while they live.
  std::function<void(const engine::Template& car)> carForGarage;
  std::function<void(const engine::Template& car)> carForLevel;

  // The stored instance, else the first one in the loaded scenes; null when there is none.
  static LevelPackManager* Instance();

  void Awake() override;
  void Start() override;

  // Rebuilds packNames from the catalogue's garage-ordered cars and empties the slots.
  void Initialize();
  // Status of pack `packIndex`; 0 (logged) for an index outside packNames.
  int GetPackStatus(int packIndex);
  // Writes and saves; nothing (logged) for an index outside packNames.
  void SetPackStatus(int packIndex, int status);
  void DeletePackStatus(int packIndex);
  // Clears the download cache and every pack's status key.
  void ClearCache();
  bool isBundleLoaded(const std::string& name);
  void LoadBundle(const std::string& carName);
  void DownloadLoadBundleFromCacheInv(const std::string& carName);
  void CancelDownload();
  void SetStatusofCancelledCars(const std::string& carName);
  void UnloadAB_bundle(const std::string& carName);
  void UnloadAllAB_bundle();
  engine::Routine LoadDependencyForGarage(
      std::shared_ptr<engine::AssetBundleCreateRequest> request);
  engine::Routine LoadDependencyForInGame(
      std::shared_ptr<engine::AssetBundleCreateRequest> request);
  // Hands the request's car to the garage (while a garage download runs) or to the level.
  void temp(int packIndex, const std::shared_ptr<engine::AssetBundleCreateRequest>& request);
  // "Not Now" and "Reset" take the player to the chapter hub; any other text does nothing.
  void TakeUserToTheIntro(const std::string& text);

  static std::string PersistentPath(const std::string& name);
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  bool ValidIndex(int packIndex, const char* what) const;
  void HandOver(const std::string& carName,
                const std::shared_ptr<engine::AssetBundleCreateRequest>& request, bool toGarage);
};

}  // namespace game
