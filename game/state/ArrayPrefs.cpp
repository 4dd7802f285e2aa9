/*
 * Packs arrays into one text value per key and unpacks them again. Numbers and booleans become a
 * byte buffer that is stored as Base64, while strings keep their text readable after a Base64
 * header of lengths. The array readers check that the key exists, then the size and type byte,
 * before they touch an element, so a value that fails ends in a log line and an empty array. The
 * readers with a default hand over to the plain ones when the key exists.
 */
#include "game/state/ArrayPrefs.h"

#include <bit>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/state/Base64.h"
#include "game/state/Utf16.h"

namespace game {

using engine::Prefs;

namespace {
constexpr uint8_t kTypeFloat = 0;
constexpr uint8_t kTypeInt32 = 1;
constexpr uint8_t kTypeBool = 2;
constexpr uint8_t kTypeString = 3;
// A length is stored in one byte, so 255 is the largest that fits.
constexpr size_t kMaxStringUnits = 255;

void LogError(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, text); }

void LogCorrupt(const std::string& key) { LogError("Corrupt preference file for " + key); }

// Lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void PutUint32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 24));
}

// The caller must have checked that at + 3 is inside the buffer. Each byte is widened before its
// shift, so a top byte of 0x80 or more does not pass through a signed int.
uint32_t GetUint32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

void StoreBytes(const std::string& key, const std::vector<uint8_t>& bytes) {
  Prefs::SetString(key, Base64Encode(bytes));
}

// The decoded bytes of the key's text, or none (after logging) when it is not Base64.
std::optional<std::vector<uint8_t>> DecodedValue(const std::string& key) {
  auto bytes = Base64Decode(Prefs::GetString(key));
  if (!bytes) LogCorrupt(key);
  return bytes;
}

// T must be 4 bytes wide, or bit_cast does not compile. The bits are kept as they are, so a float
// is not rounded; three elements take 1 + 3 * 4 = 13 bytes.
template <typename T>
bool WriteNumbers(const std::string& key, const std::vector<T>& values, uint8_t type) {
  std::vector<uint8_t> bytes;
  bytes.reserve(values.size() * 4 + 1);
  bytes.push_back(type);
  for (T v : values) PutUint32(bytes, std::bit_cast<uint32_t>(v));
  StoreBytes(key, bytes);
  return true;
}

template <typename T>
std::vector<T> ReadNumbers(const std::string& key, uint8_t type, std::string_view typeName) {
  if (!Prefs::HasKey(key)) return {};
  const auto bytes = DecodedValue(key);
  if (!bytes) return {};
  // The type byte and whole 4-byte elements; an empty value fails here too.
  if (bytes->empty() || (bytes->size() - 1) % 4 != 0) {
    LogCorrupt(key);
    return {};
  }
  // Tested after the size check, which guarantees that byte 0 exists. Int and float arrays share
  // one layout, so this byte alone tells them apart.
  if ((*bytes)[0] != type) {
    LogError(key + " is not a " + std::string(typeName) + " array");
    return {};
  }
  std::vector<T> values;
  values.reserve((bytes->size() - 1) / 4);
  for (size_t at = 1; at < bytes->size(); at += 4) {
    values.push_back(std::bit_cast<T>(GetUint32(*bytes, at)));
  }
  return values;
}

// Takes the reader as a pointer with a key-only signature, which selects that overload of the
// getter. A zero or negative defaultSize gives an empty array.
template <typename T>
std::vector<T> OrDefault(const std::string& key, std::vector<T> (*read)(const std::string&),
                         const T& defaultValue, int defaultSize) {
  if (Prefs::HasKey(key)) return read(key);
  return std::vector<T>(defaultSize > 0 ? static_cast<size_t>(defaultSize) : 0, defaultValue);
}

// Elements are pointers so that a missing one can be told apart; none may be null to store.
bool WriteStrings(const std::string& key, const std::vector<const std::string*>& values) {
  std::vector<uint8_t> header;
  header.reserve(values.size() + 1);
  header.push_back(kTypeString);
  for (const std::string* value : values) {
    if (!value) {
      LogError("Can't save null entries in the string array when setting " + key);
      return false;
    }
    // Elements are stored back to back, so a broken character could merge with its neighbour.
    if (!IsValidUtf8(*value)) {
      LogError("Strings must be valid UTF-8 when setting " + key);
      return false;
    }
    const size_t units = Utf16Length(*value);
    if (units > kMaxStringUnits) {
      LogError("Strings cannot be longer than 255 characters when setting " + key);
      return false;
    }
    header.push_back(static_cast<uint8_t>(units));
  }
  // For "ab" and "c" the header is 3, 2, 1, encoded as "AwIB", and the stored text is "AwIB|abc".
  // An empty array becomes "Aw==|".
  std::string text = Base64Encode(header);
  text += '|';
  for (const std::string* value : values) text += *value;
  // Reached only after every element has passed, so a refused array leaves the key's earlier value
  // as it was.
  Prefs::SetString(key, text);
  return true;
}
}  // namespace

bool ArrayPrefs::SetIntArray(const std::string& key, const std::vector<int32_t>& values) {
  return WriteNumbers(key, values, kTypeInt32);
}

bool ArrayPrefs::SetFloatArray(const std::string& key, const std::vector<float>& values) {
  return WriteNumbers(key, values, kTypeFloat);
}

bool ArrayPrefs::SetBoolArray(const std::string& key, const std::vector<bool>& values) {
  // Five bytes for type and count, then the bits rounded up to whole bytes: 10 elements need (10 +
  // 7) / 8 = 2, so 7 in all. The zero fill means only true elements have to be written.
  std::vector<uint8_t> bytes(5 + (values.size() + 7) / 8, 0);
  bytes[0] = kTypeBool;
  const auto count = static_cast<uint32_t>(values.size());
  for (int k = 0; k < 4; ++k) bytes[1 + k] = static_cast<uint8_t>(count >> (8 * k));
  for (size_t i = 0; i < values.size(); ++i) {
    // Element 9 goes to byte 5 + 1 = 6, bit 1.
    if (values[i]) bytes[5 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  }
  StoreBytes(key, bytes);
  return true;
}

bool ArrayPrefs::SetStringArray(const std::string& key, const std::vector<std::string>& values) {
  std::vector<const std::string*> elements;
  elements.reserve(values.size());
  for (const auto& v : values) elements.push_back(&v);
  return WriteStrings(key, elements);
}

bool ArrayPrefs::SetStringArray(const std::string& key,
                                const std::vector<std::optional<std::string>>& values) {
  std::vector<const std::string*> elements;
  elements.reserve(values.size());
  // An absent element becomes a null pointer, which WriteStrings refuses.
  for (const auto& v : values) elements.push_back(v ? &*v : nullptr);
  return WriteStrings(key, elements);
}

std::vector<int32_t> ArrayPrefs::GetIntArray(const std::string& key) {
  return ReadNumbers<int32_t>(key, kTypeInt32, "Int32");
}

std::vector<float> ArrayPrefs::GetFloatArray(const std::string& key) {
  return ReadNumbers<float>(key, kTypeFloat, "Float");
}

std::vector<bool> ArrayPrefs::GetBoolArray(const std::string& key) {
  if (!Prefs::HasKey(key)) return {};
  const auto bytes = DecodedValue(key);
  if (!bytes) return {};
  if (bytes->size() < 5) {
    LogCorrupt(key);
    return {};
  }
  if ((*bytes)[0] != kTypeBool) {
    LogError(key + " is not a boolean array");
    return {};
  }
  // A count beyond the stored bits (or negative) would conjure elements out of nothing.
  const auto count = static_cast<int32_t>(GetUint32(*bytes, 1));
  // The negative test comes first because the cast would turn -1 into a huge size. With 7 stored
  // bytes a count up to 16 passes; the count is needed because unused bits in the last byte look
  // like false elements.
  if (count < 0 || static_cast<size_t>(count) > (bytes->size() - 5) * 8) {
    LogCorrupt(key);
    return {};
  }
  std::vector<bool> values(static_cast<size_t>(count));
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1u;
  }
  return values;
}

std::vector<std::string> ArrayPrefs::GetStringArray(const std::string& key) {
  if (!Prefs::HasKey(key)) return {};
  const std::string text = Prefs::GetString(key);
  // The shortest header ("Aw==") is four characters.
  const size_t bar = text.find('|');
  // The first bar is the separator even when elements contain bars, because Base64 has none.
  if (bar == std::string::npos || bar < 4) {
    LogCorrupt(key);
    return {};
  }
  const auto header = Base64Decode(std::string_view(text).substr(0, bar));
  // An empty header is refused here, before byte 0 is read and before size() - 1 below could wrap
  // around.
  if (!header || header->empty()) {
    LogCorrupt(key);
    return {};
  }
  if ((*header)[0] != kTypeString) {
    LogError(key + " is not a string array");
    return {};
  }
  std::vector<std::string> values;
  values.reserve(header->size() - 1);
  size_t at = bar + 1;
  for (size_t i = 1; i < header->size(); ++i) {
    // Each element starts where the previous one ended, so one length that does not fit makes the
    // rest unreadable and the whole array is dropped.
    const auto end = AdvanceUtf16(text, at, (*header)[i]);
    if (!end) {
      LogCorrupt(key);
      return {};
    }
    values.push_back(text.substr(at, *end - at));
    at = *end;
  }
  return values;
}

std::vector<int32_t> ArrayPrefs::GetIntArray(const std::string& key, int32_t defaultValue,
                                             int defaultSize) {
  return OrDefault<int32_t>(key, &ArrayPrefs::GetIntArray, defaultValue, defaultSize);
}

std::vector<float> ArrayPrefs::GetFloatArray(const std::string& key, float defaultValue,
                                             int defaultSize) {
  return OrDefault<float>(key, &ArrayPrefs::GetFloatArray, defaultValue, defaultSize);
}

std::vector<bool> ArrayPrefs::GetBoolArray(const std::string& key, bool defaultValue,
                                           int defaultSize) {
  return OrDefault<bool>(key, &ArrayPrefs::GetBoolArray, defaultValue, defaultSize);
}

std::vector<std::string> ArrayPrefs::GetStringArray(const std::string& key,
                                                    const std::string& defaultValue,
                                                    int defaultSize) {
  return OrDefault<std::string>(key, &ArrayPrefs::GetStringArray, defaultValue, defaultSize);
}

bool ArrayPrefs::SetBool(const std::string& key, bool value) {
  Prefs::SetInt(key, value ? 1 : 0);
  return true;
}

bool ArrayPrefs::GetBool(const std::string& key) { return Prefs::GetInt(key, 0) == 1; }

bool ArrayPrefs::GetBool(const std::string& key, bool defaultValue) {
  // The default goes through the same 1 or 0, so a missing key gives it back unchanged, while a
  // stored 2 reads as false whatever the default.
  return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace game
