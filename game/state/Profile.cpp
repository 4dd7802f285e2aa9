/*
 * Player statistics are read from and written to the settings store on every call, with no copy
 * held in memory. The win ratio and the time total are built on the same accessors. The component
 * itself only keeps one instance and adds the session's time at quit.
 */
#include "game/state/Profile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/LongLived.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/state/ClampedSum.h"

namespace game {

namespace {

int Get(const char* key, int def = 0) { return engine::Prefs::GetInt(key, def); }

void Set(const char* key, int value) {
  engine::Prefs::SetInt(key, value);
  engine::Prefs::Save();
}

}  // namespace

std::string Profile::UserName() { return engine::Prefs::GetString("UserName", "Player"); }
void Profile::UserName(const std::string& value) {
  engine::Prefs::SetString("UserName", value);
  engine::Prefs::Save();
}

int Profile::DistanceTravelled() { return Get("distance"); }
void Profile::DistanceTravelled(int value) { Set("distance", value); }
int Profile::WinCount() { return Get("win"); }
void Profile::WinCount(int value) { Set("win", value); }
int Profile::LoseCount() { return Get("lose"); }
void Profile::LoseCount(int value) { Set("lose", value); }
int Profile::TimeSpent() { return Get("TimeSpent"); }
void Profile::TimeSpent(int value) { Set("TimeSpent", value); }
// Reads 1, not 0, until a count is first written.
int Profile::CarsOwned() { return Get("CarsOwned", 1); }
void Profile::CarsOwned(int value) { Set("CarsOwned", value); }
int Profile::SignalsBroken() { return Get("SignalsBroken"); }
void Profile::SignalsBroken(int value) { Set("SignalsBroken", value); }
int Profile::Crashes() { return Get("Crashes"); }
void Profile::Crashes(int value) { Set("Crashes", value); }
int Profile::RevivesUsed() { return Get("RevivesUsed"); }
void Profile::RevivesUsed(int value) { Set("RevivesUsed", value); }

int Profile::GetWinRatio() {
  const long long wins = WinCount();
  // Summed in 64 bits, so two large int counters cannot overflow here, nor can the multiplication
  // by 100 below.
  const long long total = wins + LoseCount();
  if (total <= 0 || wins <= 0) return 0;
  // Multiplied first, so 2 wins of 3 read 66, not 0.
  return static_cast<int>(wins * 100 / total);
}

int Profile::UpdateTimeSpent(float seconds) {
  // NaN and infinity add nothing, and 59.9 adds 59. The clamp below keeps the cast to int64_t
  // defined for huge floats.
  const double whole = std::isfinite(seconds) ? std::trunc(static_cast<double>(seconds)) : 0.0;
  TimeSpent(ClampedSum({TimeSpent(), static_cast<int64_t>(std::clamp(whole, -1e12, 1e12))}));
  return TimeSpent();
}

// Adds the whole time since start, not the time since the last call: calls at 100 s and 150 s
// would add 250.
void Profile::UpdateTime() { UpdateTimeSpent(engine::Time::realtimeSinceStartup()); }

void Profile::Awake() { engine::KeepFirstInstance(this, profile); }

void Profile::OnApplicationQuit() {
  // Only the kept instance adds the time, so a duplicate cannot count the session twice.
  if (profile.get() == this) UpdateTime();
}

}  // namespace game
