#pragma once

#include <cstdint>
#include <string>

namespace game {

// The thin layer over the settings store that most plain keys go through. It adds booleans,
// stored as the integers 1 and 0, and reads text without a default of its own. It never saves:
// the caller decides when to.
class PrefsWrapper {
 public:
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  // A missing key reads as the empty text whatever default the caller names; the default is
  // accepted only so that callers read like the other layers.
  static std::string GetString(const std::string& key, const std::string& ignoredDefault = {});
  // True only for a stored 1; a missing key is false.
  static bool GetBool(const std::string& key);

  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void SetBool(const std::string& key, bool value);
};

}  // namespace game
