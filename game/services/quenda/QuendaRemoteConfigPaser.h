#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game::Quenda {

// A batch of remote settings in the order they arrived.
using RemoteBatch = std::vector<std::pair<std::string, std::string>>;

// Stores batches of remote settings. Plain keys are stored as they are; keys with the prefixes
// "SEQ_", "GT_", "LE_", "EQ_" and "BW_" name a stored setting and a test, and their value (a
// list of assignments "a=1;b=2") is stored only when the stored setting passes the test.
class QuendaRemoteConfigPaser {
 public:
  static void Save(const RemoteBatch& remoteConfigData);
  // Assignments separated by ";".
  static void SaveData(const std::string& val);
  // One assignment "key=value"; text after a second "=" is dropped.
  static void SaveDataWithEQ(const std::string& val);

  // Whether a setting's value is an id or a key that log lines show masked.
  static bool IsSecretKey(const std::string& key);
  // The value as a log line may show it: masked for a secret key; in a list of assignments
  // every secret assignment masked.
  static std::string LoggedValue(const std::string& key, const std::string& value);
  static std::string LoggedAssignments(const std::string& assignments);
};

// The replies of the remote-settings endpoints and of the geo-IP service, turned into batches.
// Each returns false, with `error` set and `batch` empty, for a reply that must not be stored:
// JSON that does not parse, nests too deeply or repeats a key, text that is not UTF-8, or
// key=value lines that repeat a key.
namespace replies {

// {"entries": {"key": value, ...}}; no "entries" gives an empty batch.
bool ParseEntries(const std::string& content, RemoteBatch& batch, std::string& error);
// Lines "key=value"; lines without "=" are skipped, key and value trimmed.
bool ParseKeyValueLines(const std::string& content, RemoteBatch& batch, std::string& error);
// A geo-IP reply: only the fields such a service answers with, plus "ZIP" (the address without
// its dots) for the key named `ipLabel`, "query" or "ip". `dropped` lists the other keys.
bool ParseGeoIp(const std::string& content, const std::string& ipLabel, RemoteBatch& batch,
                std::vector<std::string>& dropped, std::string& error);
// The geo-IP fields stored, "ZIP" included.
const std::vector<std::string>& GeoIpFields();
bool IsUtf8(const std::string& text);

}  // namespace replies

}  // namespace game::Quenda
