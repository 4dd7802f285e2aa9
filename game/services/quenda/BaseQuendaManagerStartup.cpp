// The kit's start: the launch count, the choice of endpoint, the remote-settings request and its
// two reply forms, the geo-IP lookup, the forced update, and the app-platform SDK's own remote
// config.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "game/services/StoreLink.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/services/quenda/KitConfig.h"
#include "game/services/quenda/LogUtils.h"
#include "game/services/quenda/QuendaRemoteConfigPaser.h"
#include "game/services/quenda/StorePref.h"

namespace game::Quenda {
namespace {

constexpr int kAndroid = 11;
constexpr int kIPhone = 8;
// A request whose limit is switched off still ends: a stalled server must not stall start-up.
constexpr float kLongestRequestSeconds = 60.0f;
// No settings reply comes near this; a larger one is refused before it is read.
constexpr size_t kMaxReplyBytes = 1024 * 1024;

// The cast to unsigned char matters: std::tolower is undefined for the negative values that a
// plain char may hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Changes the request in place and returns it, so callers can chain further settings or ignore the
// result.
engine::WebRequest& NoCache(engine::WebRequest& request) {
  return request.SetHeader("Cache-Control", "max-age=0, no-cache, no-store")
      .SetHeader("Pragma", "no-cache");
}

// Returns the text quoted and escaped, ready to be placed in a JSON body. Invalid UTF-8 is
// replaced; with the library's default handler dump would throw.
std::string JsonString(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Runs a callback once at most, whatever calls it again.
DataEventHandler Once(DataEventHandler callback) {
  // The flag is shared because copying a std::function copies its captures: every copy must see
  // that one of them has already run. It is set before the call, so a callback that leads back
  // here does not run twice.
  auto called = std::make_shared<bool>(false);
  return [callback = std::move(callback), called](bool success) {
    if (*called) return;
    *called = true;
    if (callback) callback(success);
  };
}

// Builds the settings key that holds this app's forced update: on Android the package
// "com.example.game" gives "Android_PACKAGE_UPDATE_com_example_game". Every other platform number
// gets the "IOS_" prefix.
std::string ForceUpdateKey() {
  const KitConfig& config = KitConfig::Get();
  std::string package = config.packageId;
  std::replace(package.begin(), package.end(), '.', '_');
  return std::string(config.platform == kAndroid ? "Android_" : "IOS_") + "PACKAGE_UPDATE_" +
         package;
}

// The kit's own keys: its settings (the launch count aside, which goes on counting) and what the
// geo-IP lookup stored. The player's progress lives in the same store and is left alone.
void ClearKitCache() {
  for (const std::string& key : StorePref::KitKeys()) {
    // The launch count decides when the second endpoint is due, so losing it would restart that
    // cycle.
    if (key != StorePref::kPlayed) engine::Prefs::DeleteKey(key);
  }
  for (const std::string& key : replies::GeoIpFields()) engine::Prefs::DeleteKey(key);
  // Without this, a forced update from the old settings would go on opening the store after the
  // clearing.
  engine::Prefs::DeleteKey(ForceUpdateKey());
}

}  // namespace

// A negative time leaves the old limit in place. 0 is accepted and makes Loading use
// kLongestRequestSeconds instead.
void BaseQuendaManager::SetTimeOut(int time) {
  if (time < 0) {
    engine::Log::Warning("time must be greater than zero.");
    return;
  }
  timeOut = time;
}

void BaseQuendaManager::InitSDKKit(const std::string& url, DataEventHandler callback) {
  // Mediation starts from the callback, not after the InitSDK call, because the settings request
  // may still be running when InitSDK returns. By then a good reply has been stored, and a failed
  // one does not keep ads from starting. Once keeps a repeated report from starting mediation
  // twice.
  Instance().InitSDK(url, Once([callback](bool) {
                       Instance().InitMaxAdsManager();
                       if (callback) callback(true);
                     }));
}

// Counts the launch, picks the endpoint, clears the cache if asked, then starts the geo-IP lookup
// and the settings request. The order matters: the endpoint is chosen from the stored settings
// before the clearing can delete them. `callback` waits for the settings request only, not for the
// geo-IP lookup.
void BaseQuendaManager::InitSDK(const std::string& givenUrl, DataEventHandler callback) {
  callback = Once(std::move(callback));
  std::string url = givenUrl;
  LogUtils::Log(std::string("===================== AdsSDK is ") +
                (url.empty() ? "creating" : "loading") + "... ======================= ");
  StorePref::Played(StorePref::Played() + 1);

  // Read after the increment, so this launch is included. The 64-bit type lets the smallest int
  // period be negated without overflow.
  const int64_t launch = StorePref::Played();
  const int64_t period = CheckUpdate::TotalToUpdate();
  const std::string updateUrl = CheckUpdate::UrlUpdate();
  // With a period of 10, launches 10, 20 and 30 use the second endpoint. A period of 0 switches it
  // off and also avoids a division by zero; a negative one counts by its size. A URL given by the
  // caller is not lost but travels along, encoded, as the "url" parameter.
  if (period != 0 && launch % (period < 0 ? -period : period) == 0 && !updateUrl.empty()) {
    url = url.empty() ? updateUrl : updateUrl + "?url=" + Base64Encode(url);
  }

  if (Lower(StorePref::TrimmedText(StorePref::kClearCache, "false")) == "true") {
    // A failed clearing is only logged; start-up goes on with whatever is still stored.
    try {
      ClearKitCache();
      LogUtils::Log("Cleaned cache.");
    } catch (const std::exception& e) {
      LogUtils::LogError(std::string("Clear cache error: ") + e.what());
    }
  }

  // Started after the clearing, which deletes the geo-IP fields and would otherwise remove a fresh
  // result.
  StartCoroutine(IPJsonFetch());

  // The built-in endpoint is the last choice, after the caller's URL and the second endpoint. If
  // this leaves nothing either, the start counts as successful and `callback` runs before InitSDK
  // returns.
  if (url.empty() && !StorePref::IsIgnoreDefaultConfig()) url = KitConfig::Get().builtInConfigUrl;
  if (url.empty()) {
    CheckForceUpdate();
    callback(true);
    return;
  }
  StartCoroutine(Loading(url, [callback](bool success) {
    // Runs after the reply is stored, so a forced update that has just arrived takes effect in
    // this launch. After a failed request the value stored earlier still applies.
    CheckForceUpdate();
    callback(success);
  }));
}

std::string BaseQuendaManager::Base64Encode(const std::string& plainText) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((plainText.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for texts shorter than two bytes.
  for (; i + 2 < plainText.size(); i += 3) {
    const uint32_t n = (static_cast<uint8_t>(plainText[i]) << 16) |
                       (static_cast<uint8_t>(plainText[i + 1]) << 8) |
                       static_cast<uint8_t>(plainText[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  // The padding "=" is left out, so the tail is two or three characters.
  if (const size_t rest = plainText.size() - i; rest > 0) {
    // The missing bytes count as zero. "Ma" (0x4D, 0x61) gives 0x4D6100, whose top groups 19, 22
    // and 4 are "TWE"; "M" alone gives 19 and 16, "TQ".
    uint32_t n = static_cast<uint8_t>(plainText[i]) << 16;
    if (rest == 2) n |= static_cast<uint8_t>(plainText[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    if (rest == 2) out += kAlphabet[(n >> 6) & 63];
  }
  return out;
}

// Both arguments are taken by value because the routine goes on after its caller has returned,
// when references could dangle. Every way out reports through `callback`, and nothing is stored
// unless the whole reply parses.
engine::Routine BaseQuendaManager::Loading(std::string url, DataEventHandler callback) {
  callback = Once(std::move(callback));
  if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    LogUtils::Log("[BaseQuendaManager] === Ignore loadcfg === getNetworkReachability.NotReachable");
    callback(false);
    co_return;
  }
  const std::string& restHost = KitConfig::Get().remoteConfigHost;
  const bool rest = !restHost.empty() && url.find(restHost) != std::string::npos;
  constexpr std::string_view kAppId = "&appId=";
  const size_t appIdAt = url.find(kAppId);
  std::optional<engine::WebRequest> made;
  if (rest && appIdAt != std::string::npos) {
    // Everything after the marker is taken as the app id, so it must be the last parameter. A URL
    // ending in "&appId=abc" is posted to without that ending, with "abc" in the body.
    const std::string appId = url.substr(appIdAt + kAppId.size());
    const std::string body =
        "{\"appId\": " + JsonString(appId) + ", \"appInstanceId\": \"required_but_unused_value\"}";
    made = engine::WebRequest::PostRaw(url.substr(0, appIdAt), body, "application/json");
  } else {
    const std::string query =
        "p=" + std::to_string(StorePref::Played()) + "&i=" + KitConfig::Get().packageId +
        "&t=" + std::to_string(QuendaConst::Platform()) + "&v=" + QuendaUtils::Version() +
        "&r=" + std::to_string(engine::Random::Range(0, 100));
    // The parameters join an existing query with "&" or open one with "?". A URL of the REST host
    // without an app id also comes this way, but its reply is still read as JSON entries.
    made = engine::WebRequest::Get(url + (url.find('?') != std::string::npos ? "&" : "?") + query);
  }
  engine::WebRequest request = *made;
  NoCache(request)
      .timeout(timeOut > 0 ? static_cast<float>(timeOut) : kLongestRequestSeconds)
      .maxBodyBytes(kMaxReplyBytes);
  const engine::WebResult result = co_await request;
  if (!result.ok()) {
    // A status of 0 is left out of the message, so the HTTP part appears only when there is a code
    // to show.
    const std::string error =
        std::string(engine::ToString(result.error)) +
        (result.status != 0 ? " (HTTP " + std::to_string(result.status) + ")" : "");
    LogUtils::Log(
        "============================= [BaseQuendaManager] get configuration file "
        "failed: " +
        error + " =============================");
    callback(false);
    co_return;
  }
  LogUtils::Log(
      "============================= [BaseQuendaManager] fetch configuration done "
      "=============================");
  RemoteBatch batch;
  std::string error;
  // The host alone decides the reply form, not whether the request was a POST or a GET.
  const bool parsed = rest ? replies::ParseEntries(result.body, batch, error)
                           : replies::ParseKeyValueLines(result.body, batch, error);
  if (!parsed) {
    engine::Log::Warning("Remote settings reply not stored: {}", error);
    callback(false);
    co_return;
  }
  QuendaRemoteConfigPaser::Save(batch);
  callback(true);
}

// Works on its own beside the settings request: it has no callback, and a failure is logged and
// leaves the stored fields as they were.
engine::Routine BaseQuendaManager::IPJsonFetch() {
  const std::string url = StorePref::Text(StorePref::kIpApiUrl, KitConfig::Get().ipApiUrl);
  if (url.empty()) co_return;
  engine::WebRequest request = engine::WebRequest::Get(url);
  NoCache(request).maxBodyBytes(kMaxReplyBytes);
  const engine::WebResult result = co_await request;
  if (!result.ok()) {
    LogUtils::Log("[BaseQuendaManager] IPJsonFetch get configuration file failed: " +
                  std::string(engine::ToString(result.error)));
    co_return;
  }
  LogUtils::Log("[BaseQuendaManager] IPJsonFetch fetch configuration done.");
  RemoteBatch batch;
  std::vector<std::string> dropped;
  std::string error;
  if (!replies::ParseGeoIp(result.body, StorePref::Text(StorePref::kIpLabel, "ip"), batch, dropped,
                           error)) {
    engine::Log::Warning("Geo-IP reply not stored: {}", error);
    co_return;
  }
  // Unknown keys do not spoil the reply; the accepted fields are still saved below. The name is
  // cut to 64 characters because it comes from the server and could flood the log.
  for (const std::string& key : dropped) {
    engine::Log::Warning("Geo-IP reply key \"{}\" is no geo-IP field; not stored",
                         key.substr(0, 64));
  }
  QuendaRemoteConfigPaser::Save(batch);
}

// Stores a reply in the key-and-value line form, and PaserFirebaseRemoteConfig does the same for
// JSON entries. A reply that fails to parse changes no stored setting.
void BaseQuendaManager::Paserdata(const std::string& content) {
  RemoteBatch batch;
  std::string error;
  if (!replies::ParseKeyValueLines(content, batch, error)) {
    engine::Log::Warning("Remote settings reply not stored: {}", error);
    return;
  }
  QuendaRemoteConfigPaser::Save(batch);
}

void BaseQuendaManager::PaserFirebaseRemoteConfig(const std::string& content) {
  RemoteBatch batch;
  std::string error;
  if (!replies::ParseEntries(content, batch, error)) {
    engine::Log::Warning("Remote settings reply not stored: {}", error);
    return;
  }
  QuendaRemoteConfigPaser::Save(batch);
}

void BaseQuendaManager::CheckForceUpdate() {
  const KitConfig& config = KitConfig::Get();
  const std::string value = StorePref::TrimmedText(ForceUpdateKey());
  LogUtils::Log(config.packageId + " | " + (value.empty() ? "True" : "False"));
  // No value, or "false" in any letter case, means no forced update.
  if (value.empty() || Lower(value) == "false") return;
  // A full link opens as it stands on every platform, and on Android any other value is handed
  // over unchanged too. On iPhone a bare number such as "123456" is completed to a store link; a
  // value with other characters is only logged.
  if (value.rfind("http", 0) == 0 || config.platform == kAndroid) {
    OpenStoreLink(value);
    return;
  }
  if (config.platform == kIPhone) {
    if (std::all_of(value.begin(), value.end(),
                    [](unsigned char c) { return std::isdigit(c) != 0; })) {
      OpenStoreLink("https://apps.apple.com/app/id" + value);
    } else {
      engine::Log::Warning("Forced update: \"{}\" is no app id; nothing opened",
                           value.substr(0, 64));
    }
  }
}

void QuendaManager::InitSDK(DataEventHandler callback) { InitSDKKit("", std::move(callback)); }
void QuendaManager::InitSDK(const std::string& url, DataEventHandler callback) {
  InitSDKKit(url, std::move(callback));
}
void QuendaManager::InitSDK() { InitSDKKit("", nullptr); }

int CheckUpdate::TotalToUpdate() { return StorePref::IntText(StorePref::kTotalToDefaultAds, 10); }
std::string CheckUpdate::UrlUpdate() {
  return StorePref::TrimmedText(StorePref::kDefaultAdsUrl, KitConfig::Get().defaultAdsUrl);
}

// Fetches the values, activates them and saves them in the same store as the kit's other settings.
// `callback` gets true only after a successful fetch.
void FirebaseRemoteConfig::FetchDataAsync(std::function<void(bool)> callback) {
  DataEventHandler done = Once(std::move(callback));
  LogUtils::Log("FirebaseRemoteConfig Fetching data...");
  const bool started = engine::AppPlatformSdk::Current().FetchRemoteConfig(0.0, [done] {
    engine::AppPlatformSdk& sdk = engine::AppPlatformSdk::Current();
    switch (sdk.LastFetchStatus()) {
      case engine::RemoteConfigFetchStatus::Success: {
        sdk.ActivateFetched();
        LogUtils::Log("FirebaseRemoteConfig data loaded and ready (last fetch time " +
                      sdk.LastFetchTime() + ").");
        // An exception while saving is logged and goes no further, so done(true) below is still
        // reached.
        try {
          RemoteBatch batch = sdk.FetchedValues();
          LogUtils::Log("FirebaseRemoteConfig all keys: " + std::to_string(batch.size()));
          QuendaRemoteConfigPaser::Save(batch);
        } catch (const std::exception& e) {
          LogUtils::LogError(std::string("FirebaseRemoteConfig Error: ") + e.what());
        }
        LogUtils::Log("FirebaseRemoteConfig Fetch Done");
        done(true);
        return;
      }
      case engine::RemoteConfigFetchStatus::Failure:
        LogUtils::Log("FirebaseRemoteConfig failed for reason : " + sdk.LastFetchFailureReason());
        break;
      case engine::RemoteConfigFetchStatus::Pending:
        LogUtils::Log("FirebaseRemoteConfig Latest Fetch call still pending.");
        break;
      default: LogUtils::Log("FirebaseRemoteConfig Fetch failed for unknown reason"); break;
    }
    done(false);
  });
  // When the fetch does not start, the result is reported from here; Once makes sure that this and
  // the handler above cannot both reach the caller.
  if (!started) done(false);
}

}  // namespace game::Quenda
