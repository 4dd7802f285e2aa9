/*
 * Answers pack queries with empty results; the only state is a counter of cache clears, which
 * ResetStatics() sets back to zero.
 */
#include "engine/scene/AssetBundle.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {
int clears = 0;
}  // namespace

Template AssetBundle::LoadTemplate(std::string_view) const { return {}; }

void AssetBundle::Unload(bool) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  Log::Warning("AssetBundle: no pack at {} (this build has no asset packs)", path);
  return nullptr;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return {}; }

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view) const {
  return {};
}

bool Caching::ClearCache() {
  ++clears;
  return true;
}

int Caching::clearCount() { return clears; }

void Caching::ResetStatics() { clears = 0; }

// Being at namespace scope, this object is constructed during static initialization, so the reset
// is handed over without an explicit call.
const RunStateReset cachingReset{RunScope::Run, &Caching::ResetStatics};

}  // namespace engine
