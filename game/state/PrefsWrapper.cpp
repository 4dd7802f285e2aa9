#include "game/state/PrefsWrapper.h"

#include "engine/store/Store.h"

namespace game {

using engine::Prefs;

// Forwards to the settings store, adding a 1-or-0 integer form for booleans and dropping the
// default for text.
int32_t PrefsWrapper::GetInt(const std::string& key, int32_t defaultValue) {
  return Prefs::GetInt(key, defaultValue);
}

float PrefsWrapper::GetFloat(const std::string& key, float defaultValue) {
  return Prefs::GetFloat(key, defaultValue);
}

std::string PrefsWrapper::GetString(const std::string& key, const std::string& /*ignoredDefault*/) {
  return Prefs::GetString(key);
}

// Compares with 1 instead of testing for non-zero, so a stored 2 or -1 reads as false.
bool PrefsWrapper::GetBool(const std::string& key) { return Prefs::GetInt(key, 0) == 1; }

void PrefsWrapper::SetInt(const std::string& key, int32_t value) { Prefs::SetInt(key, value); }

void PrefsWrapper::SetFloat(const std::string& key, float value) { Prefs::SetFloat(key, value); }

void PrefsWrapper::SetString(const std::string& key, const std::string& value) {
  Prefs::SetString(key, value);
}

// Shares the integer key space: after SetBool(key, true), GetInt(key) gives 1, and SetInt on the
// same key overwrites the flag.
void PrefsWrapper::SetBool(const std::string& key, bool value) {
  Prefs::SetInt(key, value ? 1 : 0);
}

}  // namespace game
