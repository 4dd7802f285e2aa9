#pragma once

#include <string>
#include <vector>

namespace game::Quenda {

// The ad kit's built-in values: the mediation SDK key and ad units, the test device, the
// remote-settings endpoints and the geo-IP service, and the app's identity as the services see
// it. They come from the game's configuration files (content/config/), never from code; until
// those are read every field is empty, which the kit treats as "not set".
struct KitConfig {
  // Mediation SDK.
  std::string maxSdkKey;
  std::string maxBannerId;
  std::string maxInterId;
  std::string maxRewardId;
  std::string maxOpenId;
  std::string maxIdfa;  // advertising id of the test device
  // Second analytics SDK key.
  std::string metrickaId;
  // Remote settings: the built-in endpoint and the second one, and the geo-IP lookup.
  std::string builtInConfigUrl;
  // The host of the remote-config REST service: a settings URL naming it is fetched in the JSON
  // form and answers with JSON entries.
  std::string remoteConfigHost;
  std::string defaultAdsUrl;
  std::string ipApiUrl;
  // The measurement-protocol collector.
  std::string gaCollectUrl;
  // The connectivity check's two test addresses.
  std::vector<std::string> websitesToPing;
  // Identity: the package id, the engine's platform number, the version code and text.
  std::string packageId;
  int platform = 0;
  int versionCode = 0;
  std::string versionText;

  static const KitConfig& Get();
  static void Set(KitConfig config);
};

}  // namespace game::Quenda
