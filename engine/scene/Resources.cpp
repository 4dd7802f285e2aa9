/*
 * Keeps templates and assets in two process-wide maps keyed by path, reads text files from a
 * settable folder, and turns templates into live objects. Content must register a path before it
 * can be loaded. LoadTemplate() hands out a Template sharing the registered builder, and both
 * Instantiate() overloads pass it to Build(), which runs that builder inside a World batch.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// shared_ptr<void> forgets the type, so it is kept alongside and compared before Load<T>() casts
// back.
struct AssetEntry {
  std::type_index type;
  std::shared_ptr<void> asset;
};

std::map<std::string, std::shared_ptr<const Template::Builder>, std::less<>>& Templates() {
  // A function-local static is created on first use, so registration works even during static
  // initialization. std::less<> lets find() take a string_view without building a string.
  static std::map<std::string, std::shared_ptr<const Template::Builder>, std::less<>> m;
  return m;
}

std::map<std::string, AssetEntry, std::less<>>& Assets() {
  static std::map<std::string, AssetEntry, std::less<>> m;
  return m;
}

std::string& Folder() {
  static std::string folder;
  return folder;
}
}  // namespace

void Resources::RegisterTemplate(std::string path, Template::Builder builder) {
  // Registering a path again replaces the builder; Templates already handed out keep the old one
  // through their shared pointer.
  Templates()[std::move(path)] = std::make_shared<const Template::Builder>(std::move(builder));
}

Template Resources::LoadTemplate(std::string_view path) {
  auto it = Templates().find(path);
  if (it == Templates().end()) return {};
  return Template(it->first, it->second);
}

void Resources::RegisterAssetErased(std::string path, std::type_index type,
                                    std::shared_ptr<void> asset) {
  Assets().insert_or_assign(std::move(path), AssetEntry{type, std::move(asset)});
}

std::shared_ptr<void> Resources::LoadAssetErased(std::string_view path, std::type_index type) {
  auto it = Assets().find(path);
  // The match is exact: an asset registered under a base type is not found under its derived type,
  // nor the other way round.
  if (it == Assets().end() || it->second.type != type) return nullptr;
  return it->second.asset;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(Folder()) / fs::path(path);
  for (const char* ext : {".json", ".txt", ""}) {
    fs::path p = base;
    // Appends instead of replacing an extension: "level.1" tries "level.1.json", then
    // "level.1.txt", then "level.1". The first file that opens wins.
    p += ext;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) continue;
    std::ifstream in(p, std::ios::binary);
    if (!in) continue;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  return std::nullopt;
}

void Resources::SetTextFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& Resources::TextFolder() { return Folder(); }

namespace {
GameObject* Build(const Template& t, Transform* parent, const Vec3* position,
                  const Quat* rotation) {
  if (!t) {
    Log::Error("The object you want to instantiate is null.");
    return nullptr;
  }
  World& w = World::Current();
  w.BeginBatch();
  GameObject* root = nullptr;
  // Exceptions stop here so that EndBatch() below still closes the batch; root then stays null and
  // the caller gets null.
  try {
    root = (*t.builder())();
  } catch (const std::exception& e) {
    Log::Error("Building template '{}' failed: {}", t.path(), e.what());
  } catch (...) {
    Log::Error("Building template '{}' failed", t.path());
  }
  if (root) {
    if (parent) root->transform().SetParent(parent, false);
    // Comes after SetParent() so the given placement is applied last. Both Instantiate() overloads
    // pass position and rotation together or not at all, so testing position covers both.
    if (position) root->transform().SetPositionAndRotation(*position, *rotation);
  }
  w.EndBatch();
  return root;
}
}  // namespace

GameObject* Instantiate(const Template& t, Transform* parent) {
  return Build(t, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
  return Build(t, parent, &position, &rotation);
}

}  // namespace engine
