/*
 * Turns remote replies into ordered batches of key and value texts, and writes such batches into
 * the stored preferences. The parsers accept a JSON object with entries, plain key=value lines or
 * a geo-IP reply; on failure they return false with an error text and an empty batch. Save then
 * takes a batch in order: a key with a condition prefix tests a stored setting and, on a pass,
 * writes the assignments held in its value, while other keys are stored directly. Each write takes
 * effect at once, so an earlier entry can decide a later condition.
 */
#include "game/services/quenda/QuendaRemoteConfigPaser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

#include "engine/store/Store.h"
#include "game/services/quenda/LogUtils.h"
#include "game/services/quenda/StorePref.h"
#include "game/state/JsonText.h"

namespace game::Quenda {
namespace {

using engine::Prefs;

// Empty pieces are kept and the result has at least one part: "a;;b" gives "a", "" and "b", and an
// empty text gives one empty part. Callers rely on this when they read parts[0] without a check.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

bool StartsWith(const std::string& text, std::string_view prefix) {
  // A text shorter than the prefix compares as unequal, so no length check is needed.
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Throws for a key that is too short, such as "GT_level" without its number; Save catches this and
// skips just that entry. The reference points into the vector and lasts only as long as it does.
const std::string& Part(const std::vector<std::string>& parts, size_t index) {
  if (index >= parts.size()) {
    throw std::runtime_error("the key has no part " + std::to_string(index));
  }
  return parts[index];
}

// Surrounding spaces are allowed, but any other text throws instead of counting as 0, which might
// wrongly pass a condition.
int ParseIntOrThrow(const std::string& text) {
  const std::optional<int> value = StorePref::ParseInt(StorePref::Trim(text));
  if (!value) throw std::runtime_error("not an integer: " + StorePref::Trim(text));
  return *value;
}

// Only logs: a condition that fails leaves the preferences as they were.
void Ignore(const std::string& setting, const std::string& cached, const std::string& key,
            const std::string& value) {
  LogUtils::Log("SarnetRemoteConfig ignore - Cached: [ " + setting + "=" +
                QuendaRemoteConfigPaser::LoggedValue(setting, cached) + "] |key " + key +
                " |val: " + QuendaRemoteConfigPaser::LoggedAssignments(value));
}

// One conditional entry; returns false when `key` has none of the prefixes.
bool SaveConditional(const std::string& key, const std::string& value) {
  enum class Test { Seq, Gt, Le, Eq, Bw };
  Test test;
  if (StartsWith(key, "SEQ_")) {
    test = Test::Seq;
  } else if (StartsWith(key, "GT_")) {
    test = Test::Gt;
  } else if (StartsWith(key, "LE_")) {
    test = Test::Le;
  } else if (StartsWith(key, "EQ_")) {
    test = Test::Eq;
  } else if (StartsWith(key, "BW_")) {
    test = Test::Bw;
  } else {
    return false;
  }
  // The key reads as test, setting and operand, so "GT_level_5" splits into "GT", "level" and "5".
  // The setting's name must contain no underscore, or the parts after it shift.
  const std::vector<std::string> parts = Split(key, '_');
  const std::string& setting = Part(parts, 1);
  if (test == Test::Seq) {
    const std::string cached = StorePref::Trim(Prefs::GetString(setting, ""));
    // Compares trimmed texts with case kept. A setting that was never stored reads as empty.
    if (cached == StorePref::Trim(Part(parts, 2))) {
      QuendaRemoteConfigPaser::SaveData(value);
    } else {
      Ignore(setting, cached, key, value);
    }
    // True means the key was recognised, whether or not its condition passed; otherwise Save would
    // store the condition itself as a setting.
    return true;
  }
  // A setting never stored counts as 0, while one holding text that is not a number throws and the
  // entry is skipped.
  const int cached = ParseIntOrThrow(Prefs::GetString(setting, "0"));
  bool pass = false;
  if (test == Test::Bw) {
    const int lo = ParseIntOrThrow(Part(parts, 2));
    const int hi = ParseIntOrThrow(Part(parts, 3));
    // Both bounds are excluded: "BW_level_3_10" passes for 4 to 9.
    pass = lo < cached && cached < hi;
  } else {
    const int n = ParseIntOrThrow(Part(parts, 2));
    // "GT_level_5" passes from 6 upwards, and "EQ_level_5" for 5 alone.
    pass = test == Test::Gt ? cached > n : test == Test::Le ? cached < n : cached == n;
  }
  if (pass) {
    QuendaRemoteConfigPaser::SaveData(value);
  } else {
    Ignore(setting, std::to_string(cached), key, value);
  }
  return true;
}

// A JSON value's text: a string as it is, anything else written out.
std::string ValueText(const nlohmann::ordered_json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Written compactly on one line, so true becomes "true" and 3 becomes "3". The replace handler
  // puts a substitute character in place of invalid UTF-8, where the default would throw.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Parses a JSON object, refusing repeated keys, which would leave one of two values unseen.
bool ParseObject(const std::string& content, nlohmann::ordered_json& out, std::string& error) {
  if (!replies::IsUtf8(content)) {
    error = "the reply is not UTF-8";
    return false;
  }
  out = ParseJsonText<nlohmann::ordered_json>(content, error, RepeatedKeys::Refuse);
  // Leaves before the object test, which would otherwise overwrite the parser's error with a less
  // exact one.
  if (out.is_discarded()) return false;
  if (!out.is_object()) {
    error = "the reply is not a JSON object";
    return false;
  }
  return true;
}

}  // namespace

void QuendaRemoteConfigPaser::Save(const RemoteBatch& remoteConfigData) {
  try {
    LogUtils::Log("SarnetRemoteConfig all keys: " + std::to_string(remoteConfigData.size()));
    for (const auto& [key, value] : remoteConfigData) {
      // The inner try confines a malformed key or number to its own entry, and the rest of the
      // batch is still saved.
      try {
        // With "level" = "7" earlier in the batch, "GT_level_5" already sees 7 here and passes.
        if (SaveConditional(key, value)) continue;
        LogUtils::Log("SarnetRemoteConfig saved |key " + key + " |val: " + LoggedValue(key, value));
        Prefs::SetString(key, value);
      } catch (const std::exception& e) {
        LogUtils::LogError("SarnetRemoteConfig error key " + key +
                           " |val: " + LoggedAssignments(value) + " | " + e.what());
      }
    }
  } catch (const std::exception& e) {
    LogUtils::LogError(std::string("SarnetRemoteConfig Error: ") + e.what());
  }
}

void QuendaRemoteConfigPaser::SaveData(const std::string& val) {
  if (val.find(';') == std::string::npos) {
    SaveDataWithEQ(val);
    return;
  }
  // "a=1;b=2" makes two writes. A trailing ';' yields an empty piece, which SaveDataWithEQ logs
  // and skips.
  for (const std::string& piece : Split(val, ';')) SaveDataWithEQ(piece);
}

void QuendaRemoteConfigPaser::SaveDataWithEQ(const std::string& val) {
  if (val.find('=') == std::string::npos) {
    LogUtils::Log("SarnetRemoteConfig save trick error format missing = char: " + val);
    return;
  }
  const std::vector<std::string> parts = Split(val, '=');
  // The '=' found above guarantees at least two parts. "a=" stores an empty text under "a".
  Prefs::SetString(parts[0], parts[1]);
  LogUtils::Log("SarnetRemoteConfig saved trick |key " + parts[0] +
                " |val: " + LoggedValue(parts[0], parts[1]));
}

bool QuendaRemoteConfigPaser::IsSecretKey(const std::string& key) {
  // Exact names, matched with case. The set is built on the first call and reused afterwards.
  static const std::set<std::string> secrets = {StorePref::kMaxSdkKey,
                                                StorePref::kMaxBannerId,
                                                StorePref::kMaxInterId,
                                                StorePref::kMaxRewardId,
                                                StorePref::kMaxOpenId,
                                                StorePref::kMaxIdfa,
                                                StorePref::kMetrickaId,
                                                StorePref::kDefaultAdsUrl,
                                                StorePref::kIpApiUrl,
                                                "query",
                                                "ip",
                                                "ZIP"};
  if (secrets.count(key) != 0) return true;
  // Keys, ids and addresses under any other name (the per-network ids, a device id).
  const std::string upper = [&] {
    std::string text = key;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
  }();
  // The search is on upper-case text, so "unity_id" is caught by "_ID". It also catches harmless
  // names such as "monkey", at no cost beyond a shortened log value.
  for (std::string_view mark : {"KEY", "_ID", "IDFA", "URL", "TOKEN", "SECRET", "APPSIGN"}) {
    if (upper.find(mark) != std::string::npos) return true;
  }
  // Catches names such as "deviceId" that end in ID without an underscore. The length test leaves
  // out the bare key "id".
  return upper.size() > 2 && upper.compare(upper.size() - 2, 2, "ID") == 0;
}

// The key alone decides; the value is not inspected.
std::string QuendaRemoteConfigPaser::LoggedValue(const std::string& key, const std::string& value) {
  return IsSecretKey(key) ? LogUtils::Masked(value) : value;
}

// Splits at ';' as SaveData does, so each assignment is judged by its own key: in
// "level=3;appKey=abcdefgh" the 3 stays readable and the other value is masked.
std::string QuendaRemoteConfigPaser::LoggedAssignments(const std::string& assignments) {
  std::string out;
  bool first = true;
  for (const std::string& piece : Split(assignments, ';')) {
    if (!first) out += ';';
    first = false;
    const size_t eq = piece.find('=');
    if (eq == std::string::npos) {
      out += piece;
      continue;
    }
    const std::string key = piece.substr(0, eq);
    // All that follows the first '=' is treated as the value, so a further '=' inside it is
    // covered by the same decision.
    out += key + "=" + LoggedValue(key, piece.substr(eq + 1));
  }
  return out;
}

namespace replies {

// Reads the number of continuation bytes from the lead byte, then rebuilds the code point six bits
// at a time. Bytes C3 A9 give 3 from the lead, then (3 << 6) | 0x29 = 0xE9, which is valid for two
// bytes. An empty text passes.
bool IsUtf8(const std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char c = *p;
    int extra = 0;
    uint32_t code = 0;
    if (c < 0x80) {
      ++p;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // end - p includes the lead byte, so a sequence needs at least extra + 1 bytes. This check
    // keeps the loop below from reading past the end of a cut-off text.
    if (end - p <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // kLeast holds the smallest code point that needs each length. Bytes C0 80 decode to 0, below
    // the 0x80 required of two bytes, and are refused.
    if (code < kLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
      return false;
    }
    p += extra + 1;
  }
  return true;
}

bool ParseEntries(const std::string& content, RemoteBatch& batch, std::string& error) {
  batch.clear();
  nlohmann::ordered_json root;
  if (!ParseObject(content, root, error)) return false;
  const auto entries = root.find("entries");
  // An object without "entries" is a valid reply with nothing to save, so the batch is empty and
  // the result is true.
  if (entries == root.end()) return true;
  if (!entries->is_object()) {
    error = "\"entries\" is not an object";
    return false;
  }
  // The ordered JSON type keeps the reply's own order, on which conditions in Save may depend.
  for (const auto& [key, value] : entries->items()) batch.emplace_back(key, ValueText(value));
  return true;
}

bool ParseKeyValueLines(const std::string& content, RemoteBatch& batch, std::string& error) {
  batch.clear();
  if (!IsUtf8(content)) {
    error = "the reply is not UTF-8";
    return false;
  }
  std::set<std::string> seen;
  size_t start = 0;
  // The loop ends because the last line sets end to the text's size and start one past it. An
  // empty text makes one pass over an empty line and succeeds.
  while (start <= content.size()) {
    size_t end = content.find_first_of("\r\n", start);
    if (end == std::string::npos) end = content.size();
    const std::string line = content.substr(start, end - start);
    // "\r\n" is one line break.
    start =
        end +
        ((end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n') ? 2 : 1);
    // Blank lines and lines without '=' are passed over without an error.
    if (line.find('=') == std::string::npos) continue;
    const std::vector<std::string> parts = Split(line, '=');
    std::string key = StorePref::Trim(parts[0]);
    // Keys are compared after trimming, so "a=1" and " a =2" clash. The whole reply is refused, so
    // neither value quietly wins over the other.
    if (!seen.insert(key).second) {
      batch.clear();
      error = "the reply repeats the key " + key;
      return false;
    }
    batch.emplace_back(std::move(key), StorePref::Trim(parts[1]));
  }
  return true;
}

// The list of keys that ParseGeoIp lets through, matched with case: "zip" is a field of the reply,
// while "ZIP" is the entry built from the address.
const std::vector<std::string>& GeoIpFields() {
  static const std::vector<std::string> fields = {
      "status", "country",  "countryCode", "region", "regionName", "city",  "zip", "lat",
      "lon",    "timezone", "isp",         "org",    "as",         "query", "ip",  "ZIP"};
  return fields;
}

bool ParseGeoIp(const std::string& content, const std::string& ipLabel, RemoteBatch& batch,
                std::vector<std::string>& dropped, std::string& error) {
  batch.clear();
  dropped.clear();
  nlohmann::ordered_json root;
  if (!ParseObject(content, root, error)) return false;
  const std::vector<std::string>& fields = GeoIpFields();
  bool zipAdded = false;
  for (const auto& [key, value] : root.items()) {
    // The reply's own "ZIP" would stand beside the one made from the address.
    if (key == "ZIP" || std::find(fields.begin(), fields.end(), key) == fields.end()) {
      // Keys outside the list do not fail the reply; their names are returned so that the caller
      // can tell what was left out.
      dropped.push_back(key);
      continue;
    }
    const std::string text = ValueText(value);
    batch.emplace_back(key, text);
    const std::string lower = Lower(key);
    // ipLabel is compared with a lower-case key, so it must be passed in lower case to match. It
    // can only name a listed field, since others were dropped above.
    if (lower == ipLabel || lower == "query" || lower == "ip") {
      // A reply with both "query" and "ip" would produce two "ZIP" entries, so it is refused and
      // both output lists are emptied.
      if (zipAdded) {
        batch.clear();
        dropped.clear();
        error = "two keys of the reply hold the address";
        return false;
      }
      zipAdded = true;
      std::string zip = text;
      // Removes the dots only, so an address of the form a.b.c.d is stored as abcd, next to the
      // unchanged entry added above.
      zip.erase(std::remove(zip.begin(), zip.end(), '.'), zip.end());
      batch.emplace_back("ZIP", std::move(zip));
    }
  }
  return true;
}

}  // namespace replies

}  // namespace game::Quenda
