#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Something about the store that the player must be told on screen, not only in the log.
enum class StoreNotice {
  None,
  Reset,           // the file was damaged: it was moved aside and the game started on defaults
  CannotSave,      // the file or its folder cannot be written (read-only, disk full)
  NewerFile,       // written by a newer version of the game: read, never written
  SecondInstance,  // another copy of the game holds the data folder: read, never written
};

// The key-value settings store: one key space, three value kinds. A read of a key that holds
// another kind (or nothing) returns the caller's default. Writes are visible at once; Save()
// makes every change since the last save durable in one step.
class Store {
 public:
  virtual ~Store() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key,
                                const std::string& defaultValue = {}) const = 0;
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;

  // The oldest notice not yet taken, or None. Each kind is given out at most once per store,
  // so whoever shows it tells the player once.
  StoreNotice TakeNotice() {
    if (notices_.empty()) return StoreNotice::None;
    StoreNotice next = notices_.front();
    notices_.erase(notices_.begin());
    return next;
  }

 protected:
  void Notify(StoreNotice notice) {
    const unsigned bit = 1u << static_cast<unsigned>(notice);
    if (notice == StoreNotice::None || (told_ & bit) != 0) return;
    told_ |= bit;
    notices_.push_back(notice);
  }

 private:
  std::vector<StoreNotice> notices_;
  unsigned told_ = 0;
};

// The store the game talks to. Tests and the app install theirs; reads before that see an
// empty in-memory store, so nothing crashes on a missing store.
class Prefs {
 public:
  static Store& Get();
  static void Use(Store* store);  // nullptr restores the empty fallback

  static bool HasKey(const std::string& key) { return Get().HasKey(key); }
  static int32_t GetInt(const std::string& key, int32_t d = 0) { return Get().GetInt(key, d); }
  static float GetFloat(const std::string& key, float d = 0.0f) { return Get().GetFloat(key, d); }
  static std::string GetString(const std::string& key, const std::string& d = {}) {
    return Get().GetString(key, d);
  }
  static void SetInt(const std::string& key, int32_t v) { Get().SetInt(key, v); }
  static void SetFloat(const std::string& key, float v) { Get().SetFloat(key, v); }
  static void SetString(const std::string& key, const std::string& v) { Get().SetString(key, v); }
  static void DeleteKey(const std::string& key) { Get().DeleteKey(key); }
  static void DeleteAll() { Get().DeleteAll(); }
  static void Save() { Get().Save(); }
};

}  // namespace engine
