/*
 * Turns two times, the first launch kept as text in the settings store and the present, into a day
 * number. Start fills both and Update moves only the present on, so returnDays has no meaning
 * before Start has run. The stored time is written by EncodeDate and read by DecodeDate, which
 * must stay a matching pair.
 */
#include "game/state/DateMaster.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"

namespace game {

namespace {

constexpr const char* kDateKey = "DateString";
// 0001-01-01 to 1970-01-01 in 100 ns ticks.
constexpr int64_t kEpochTicks = 621355968000000000LL;
constexpr uint64_t kLocalKind = 0x8000000000000000ULL;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

}  // namespace

std::string DateMaster::EncodeDate(std::chrono::system_clock::time_point t) {
  const int64_t ticks =
      std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kEpochTicks;
  const uint64_t binary = (static_cast<uint64_t>(ticks) & kTicksMask) | kLocalKind;
  // The flag is the sign bit, so the text is a negative number: 1970-01-01 UTC gives
  // -8602016068854775808.
  return std::to_string(static_cast<int64_t>(binary));
}

std::optional<std::chrono::system_clock::time_point> DateMaster::DecodeDate(const std::string& s) {
  int64_t binary = 0;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, binary);
  // The whole text must be one number: empty text or "12x" gives no date.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  const int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(binary) & kTicksMask);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(Ticks(ticks - kEpochTicks)));
}

void DateMaster::Awake() { engine::KeepFirstInstance(this, instance); }

void DateMaster::Start() {
  const auto now = engine::Device::Now();
  if (!engine::Prefs::HasKey(kDateKey)) {
    engine::Prefs::SetString(kDateKey, EncodeDate(now));
    engine::Prefs::Save();
  }
  currentDate = now;
  // Read back even when just written, so a first launch and a later one go through the same
  // decoding.
  const std::string stored = engine::Prefs::GetString(kDateKey, "");
  if (auto first = DecodeDate(stored)) {
    oldDate = *first;
  } else {
    // Counting from today keeps the day rules working; the unreadable value is replaced.
    engine::Log::Warning("DateMaster: \"{}\" holds \"{}\", not a date; counting from today",
                         kDateKey, stored);
    engine::Prefs::SetString(kDateKey, EncodeDate(now));
    engine::Prefs::Save();
    oldDate = now;
  }
}

void DateMaster::Update() { currentDate = engine::Device::Now(); }

double DateMaster::returnDays() const {
  const double days =
      std::chrono::duration<double, std::ratio<86400>>(currentDate - oldDate).count();
  // The cast cuts toward zero: 1.5 days gives 2, and a clock set back half a day still gives 1.
  return static_cast<double>(static_cast<int64_t>(days)) + 1.0;
}

}  // namespace game
