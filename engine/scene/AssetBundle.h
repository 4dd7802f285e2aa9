#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"

namespace engine {

// An asset pack: templates and assets in a file of their own, loaded at run time. This build
// ships all content among its resources, so there are no pack files: a load gives none (with a
// warning), the list of loaded packs stays empty, and unloading or clearing the download cache
// only keeps the books. The types exist so that the game's pack bookkeeping runs as written.
class AssetBundle {
 public:
  explicit AssetBundle(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // None: packs hold nothing in this build.
  Template LoadTemplate(std::string_view path) const;
  // Takes the pack off the loaded list; with `unloadAllLoadedObjects` its objects would go too.
  void Unload(bool unloadAllLoadedObjects);

  // None (logged): there are no pack files.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

 private:
  std::string name_;
};

// A pack load in progress, as handed from the loader to whoever takes the result.
struct AssetBundleCreateRequest {
  std::string path;
  std::shared_ptr<AssetBundle> assetBundle;
  bool isDone = true;
};

// The dependency lists of a build's packs.
class AssetBundleManifest {
 public:
  std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
};

// The download cache of packs. Clearing it always succeeds; the count lets tests see it.
class Caching {
 public:
  static bool ClearCache();
  static int clearCount();
  static void ResetStatics();
};

}  // namespace engine
