/*
 * Keeps settings in a map from key to variant, so a key holds one value of one type at a time.
 * Getters find the key, then ask the variant for their own type, and give the default when either
 * step fails. Setters replace value and type together.
 */
#include "engine/store/MemoryStore.h"

namespace engine {

bool MemoryStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int32_t MemoryStore::GetInt(const std::string& key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : defaultValue;
}

float MemoryStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Types are not converted: after SetInt("a", 1), GetFloat("a", 2.0f) gives 2.0f although
  // HasKey("a") is true.
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

void MemoryStore::SetInt(const std::string& key, int32_t value) { values_[key] = value; }
void MemoryStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void MemoryStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
}
void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }
void MemoryStore::DeleteAll() { values_.clear(); }

}  // namespace engine
