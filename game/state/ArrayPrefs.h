#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The settings-store extension that keeps a whole array under one key, as one text value.
// The stored form is part of the save data and must stay readable across versions:
//   float[] / int[]  Base64 of: type byte (0 Float, 1 Int32), then 4 bytes per element,
//                    little-endian (IEEE-754 single / two's complement);
//   bool[]           Base64 of: type byte 2, the count as 4 bytes, then the elements as bits,
//                    element i at bit i % 8 (from the least significant) of byte 5 + i / 8;
//   string[]         Base64 of: type byte 3, then one byte per element holding its length in
//                    UTF-16 code units; then "|"; then the elements back to back.
// Reads never fail: a missing key, or a value that fails a check (logged as an error), reads
// as an empty array. Nothing here saves the store.
class ArrayPrefs {
 public:
  static bool SetIntArray(const std::string& key, const std::vector<int32_t>& values);
  static bool SetFloatArray(const std::string& key, const std::vector<float>& values);
  static bool SetBoolArray(const std::string& key, const std::vector<bool>& values);
  // Stores nothing and returns false when an element is 256 UTF-16 units or longer or is not
  // valid UTF-8.
  static bool SetStringArray(const std::string& key, const std::vector<std::string>& values);
  // As above; a missing element is refused as well.
  static bool SetStringArray(const std::string& key,
                             const std::vector<std::optional<std::string>>& values);

  static std::vector<int32_t> GetIntArray(const std::string& key);
  static std::vector<float> GetFloatArray(const std::string& key);
  static std::vector<bool> GetBoolArray(const std::string& key);
  static std::vector<std::string> GetStringArray(const std::string& key);

  // When the key exists, the stored array whatever its length (empty when it fails a check);
  // otherwise `defaultSize` copies of `defaultValue`.
  static std::vector<int32_t> GetIntArray(const std::string& key, int32_t defaultValue,
                                          int defaultSize);
  static std::vector<float> GetFloatArray(const std::string& key, float defaultValue,
                                          int defaultSize);
  static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(const std::string& key,
                                                 const std::string& defaultValue, int defaultSize);

  // Booleans as the integers 1 and 0; true only for a stored 1.
  static bool SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key);
  static bool GetBool(const std::string& key, bool defaultValue);
};

}  // namespace game
