#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/RunState.h"
#include "engine/scene/AssetBundle.h"

namespace game {

struct AssetBundleRef {
  std::shared_ptr<engine::AssetBundle> assetBundle;
  int version = 0;
  std::string url;
};

// The packs loaded during the run, by url + version (decimal). Since no pack loads in this
// build, a failed load is not recorded, so a later request tries again.
class AssetBundleRefManager {
 public:
  inline static std::map<std::string, AssetBundleRef> dictAssetBundleRefs;

  static bool hasAssetBundle(const std::string& url, int version);
  // The stored pack, or downloadAssetBundle when none is stored.
  static std::shared_ptr<engine::AssetBundle> getAssetBundle(const std::string& url, int version);
  // Loads the pack from the file at url and records it; none when it does not load.
  static std::shared_ptr<engine::AssetBundle> downloadAssetBundle(const std::string& url,
                                                                  int version);
  // Unloads and forgets the stored pack; nothing when none is stored.
  static void Unload(const std::string& url, int version, bool allObjects);
  static void UnloadAll();
  static void ResetStatics() { dictAssetBundleRefs.clear(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  static std::string Key(const std::string& url, int version) {
    return url + std::to_string(version);
  }
};

}  // namespace game
