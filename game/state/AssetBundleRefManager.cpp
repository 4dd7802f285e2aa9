/*
 * Keeps one loaded pack per url and version, so repeated requests share it until it is unloaded.
 */
#include "game/state/AssetBundleRefManager.h"

namespace game {

bool AssetBundleRefManager::hasAssetBundle(const std::string& url, int version) {
  return dictAssetBundleRefs.contains(Key(url, version));
}

std::shared_ptr<engine::AssetBundle> AssetBundleRefManager::getAssetBundle(const std::string& url,
                                                                           int version) {
  auto it = dictAssetBundleRefs.find(Key(url, version));
  if (it != dictAssetBundleRefs.end()) return it->second.assetBundle;
  return downloadAssetBundle(url, version);
}

std::shared_ptr<engine::AssetBundle> AssetBundleRefManager::downloadAssetBundle(
    const std::string& url, int version) {
  // Loads even when the pack is already stored, and the new one then takes over the record.
  auto bundle = engine::AssetBundle::LoadFromFile(url);
  if (bundle) dictAssetBundleRefs[Key(url, version)] = AssetBundleRef{bundle, version, url};
  return bundle;
}

void AssetBundleRefManager::Unload(const std::string& url, int version, bool allObjects) {
  auto it = dictAssetBundleRefs.find(Key(url, version));
  if (it == dictAssetBundleRefs.end()) return;
  // The pack is unloaded explicitly, since callers may still share the pointer and erasing the
  // record alone would not release it.
  if (it->second.assetBundle) it->second.assetBundle->Unload(allObjects);
  it->second.assetBundle.reset();
  dictAssetBundleRefs.erase(it);
}

void AssetBundleRefManager::UnloadAll() {
  for (auto& [key, ref] : dictAssetBundleRefs) {
    // Passes true for every pack, unlike Unload, where the caller chooses.
    if (ref.assetBundle) ref.assetBundle->Unload(true);
  }
  dictAssetBundleRefs.clear();
}

}  // namespace game
