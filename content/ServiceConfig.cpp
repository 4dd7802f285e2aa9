/*
 * Finds the configuration folder, parses services.json and installs the result as the process's
 * KitConfig. LoadShippedServiceConfig gets the folder from FindConfigFolder and hands the file to
 * LoadServiceConfig, which fills a local KitConfig through Field and passes it to KitConfig::Set
 * once, at the end. The failure exits that return false also call Set, with a default config, so
 * settings from an earlier load do not linger.
 */
#include "content/ServiceConfig.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

#include "content/ContentFolder.h"
#include "engine/core/Log.h"
#include "game/services/quenda/KitConfig.h"

namespace content {
namespace {

using nlohmann::json;

// Reads one field into `out`; a missing one is quietly empty, one of another kind is logged.
template <typename T>
bool Field(const json& parent, const char* object, const char* name, T& out) {
  // A null `object` means the field sits at the top level: "metricsKey" is looked up in the root
  // itself, while "mediation" with "sdkKey" descends one level first.
  const json* node = &parent;
  if (object) {
    const auto it = parent.find(object);
    if (it == parent.end() || !it->is_object()) {
      engine::Log::Warning("services.json: \"{}\" is missing or not an object", object);
      return false;
    }
    node = &*it;
  }
  const auto it = node->find(name);
  if (it == node->end()) {
    engine::Log::Warning("services.json: \"{}\" is missing", name);
    return false;
  }
  try {
    // get throws on a kind it cannot convert, before the assignment, so `out` keeps the value it
    // had.
    out = it->get<T>();
  } catch (const json::exception&) {
    engine::Log::Warning("services.json: \"{}\" has the wrong kind of value", name);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> FindConfigFolder(std::string* error) {
  const auto resources = FindResourceFolder(error);
  if (!resources) return std::nullopt;
  std::error_code ec;
  // The resource folder may be a link (the build tree's); its neighbour is looked up beside the
  // folder the link names as well as beside the link.
  for (const std::filesystem::path& base :
       {resources->parent_path(), std::filesystem::canonical(*resources, ec).parent_path()}) {
    // If share/tollmere/resources links to content/resources, share/tollmere/config is tried first
    // and content/config second.
    const std::filesystem::path folder = base / "config";
    if (std::filesystem::is_directory(folder, ec)) return folder;
  }
  if (error) *error = "no config folder beside " + resources->string();
  return std::nullopt;
}

bool LoadServiceConfig(const std::filesystem::path& file) {
  game::Quenda::KitConfig config;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Warning("No service settings at {}; ads and remote settings stay off",
                         file.string());
    game::Quenda::KitConfig::Set(config);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, a syntax error yields a discarded value, which is not an object,
  // so the one check below catches broken text as well as a top-level array or number.
  const json root = json::parse(text.str(), nullptr, false);
  if (!root.is_object()) {
    engine::Log::Warning("{} is no JSON object; ads and remote settings stay off", file.string());
    game::Quenda::KitConfig::Set(config);
    return false;
  }
  bool ok = true;
  // `&=` does not short-circuit as `&&` would: every field is tried even after a failure. Without
  // a "mediation" object, six warnings are logged and the remaining fields still load.
  ok &= Field(root, "mediation", "sdkKey", config.maxSdkKey);
  ok &= Field(root, "mediation", "bannerId", config.maxBannerId);
  ok &= Field(root, "mediation", "interId", config.maxInterId);
  ok &= Field(root, "mediation", "rewardId", config.maxRewardId);
  ok &= Field(root, "mediation", "openId", config.maxOpenId);
  ok &= Field(root, "mediation", "testDeviceIdfa", config.maxIdfa);
  ok &= Field(root, nullptr, "metricsKey", config.metrickaId);
  ok &= Field(root, "remoteConfig", "host", config.remoteConfigHost);
  ok &= Field(root, "remoteConfig", "builtInUrl", config.builtInConfigUrl);
  ok &= Field(root, "remoteConfig", "secondUrl", config.defaultAdsUrl);
  ok &= Field(root, nullptr, "geoIpUrl", config.ipApiUrl);
  ok &= Field(root, nullptr, "measurementCollectUrl", config.gaCollectUrl);
  ok &= Field(root, nullptr, "connectivityTestUrls", config.websitesToPing);
  ok &= Field(root, "identity", "packageId", config.packageId);
  ok &= Field(root, "identity", "platform", config.platform);
  ok &= Field(root, "identity", "versionCode", config.versionCode);
  ok &= Field(root, "identity", "versionText", config.versionText);
  // A partly filled config is installed too; false then means incomplete, not rejected.
  game::Quenda::KitConfig::Set(std::move(config));
  return ok;
}

bool LoadShippedServiceConfig() {
  std::string error;
  const auto folder = FindConfigFolder(&error);
  if (!folder) {
    engine::Log::Warning("No service settings: {}", error);
    game::Quenda::KitConfig::Set({});
    return false;
  }
  return LoadServiceConfig(*folder / "services.json");
}

}  // namespace content
