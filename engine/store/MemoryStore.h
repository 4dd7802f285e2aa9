#pragma once

#include <map>
#include <variant>

#include "engine/store/Store.h"

namespace engine {

// A store that lives in memory only; it counts saves so tests can assert on them, and tests
// raise its notices themselves.
class MemoryStore : public Store {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  bool HasKey(const std::string& key) const override;
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key,
                        const std::string& defaultValue = {}) const override;
  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Save() override { ++saveCount_; }

  using Store::Notify;
  int SaveCount() const { return saveCount_; }
  void ResetSaveCount() { saveCount_ = 0; }
  const std::map<std::string, Value>& Values() const { return values_; }

 private:
  std::map<std::string, Value> values_;
  int saveCount_ = 0;
};

}  // namespace engine
