/*
 * Keeps the gift clock and decides from it whether the next gift is due. InitializeDate sets `now`
 * and GlobalTimeOffset from the device or from a web service, and UpdateNowTime then moves `now`
 * on each second from the device clock plus that offset. CheckifRewardsAvailable and
 * GetRemainingTime compare `now` with the time stored under "LastRewardTime", which ResetTimer
 * writes. At start-up InitializeTimer waits for the date before it checks the gift and raises
 * onInitialize, so on success listeners find the result ready.
 */
#include "game/menus/rewards/RewardSystem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using namespace std::chrono;
using VGC = VornGameConstants;
using TimePoint = RewardSystem::TimePoint;

// RewardInterface::ResetRewardTimerReward writes the same key as a literal, so the two must change
// together.
constexpr const char* kLastRewardKey = "LastRewardTime";
constexpr const char* kUseWorldClockKey = "useWorldClockApi";

// 100 ns, the round-trip text's finest step.
using Ticks = duration<int64_t, std::ratio<1, 10000000>>;

// Reads `count` digits at `pos` of `s`; none when any is not a digit.
std::optional<int> Digits(const std::string& s, size_t pos, size_t count) {
  // Text that is too short gives none, so callers can ask for any position without checking the
  // length first; the longest field read here, 7 digits, fits an int.
  if (pos + count > s.size()) return std::nullopt;
  int v = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

std::string Trimmed(const std::string& s) {
  constexpr const char* kBlanks = " \t\r\n\v\f";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) + 1 - first);
}

bool CharAt(const std::string& s, size_t pos, char c) { return pos < s.size() && s[pos] == c; }

// "yyyy-MM-ddTHH:mm" at the start of `s`, as a time of a clock of no zone.
std::optional<sys_seconds> DateAndMinutes(const std::string& s) {
  const auto y = Digits(s, 0, 4), mo = Digits(s, 5, 2), d = Digits(s, 8, 2), h = Digits(s, 11, 2),
             mi = Digits(s, 14, 2);
  if (!y || !mo || !d || !h || !mi || !CharAt(s, 4, '-') || !CharAt(s, 7, '-') ||
      !CharAt(s, 10, 'T') || !CharAt(s, 13, ':')) {
    return std::nullopt;
  }
  // The calendar types accept numbers that form no real date, and only ok() turns down one such as
  // 30 February.
  const year_month_day ymd{year(*y), month(static_cast<unsigned>(*mo)),
                           day(static_cast<unsigned>(*d))};
  if (!ymd.ok() || *h > 23 || *mi > 59) return std::nullopt;
  return sys_days(ymd) + hours(*h) + minutes(*mi);
}

// "+hh:mm" or "-hh:mm" at `pos`, as the zone's distance ahead of UTC.
std::optional<minutes> Offset(const std::string& s, size_t pos) {
  // The offset must end the text, so anything after it is refused; the length test also comes
  // first to keep s[pos] within bounds.
  if (s.size() != pos + 6 || (s[pos] != '+' && s[pos] != '-') || !CharAt(s, pos + 3, ':')) {
    return std::nullopt;
  }
  const auto h = Digits(s, pos + 1, 2), m = Digits(s, pos + 4, 2);
  if (!h || !m || *h > 14 || *m > 59) return std::nullopt;
  const minutes off = hours(*h) + minutes(*m);
  // "-05:00" gives -300 minutes; callers subtract it, so 05:00 local becomes 10:00 UTC.
  return s[pos] == '-' ? -off : off;
}

}  // namespace

std::string RewardSystem::FormatRoundTrip(TimePoint t) {
  // Rounds down, not towards zero, so the part left within the day is never negative, even before
  // 1970.
  const auto ticks = floor<Ticks>(t);
  const auto day = floor<days>(ticks);
  const year_month_day ymd{day};
  const hh_mm_ss<Ticks> hms{ticks - day};
  // Each field is padded because ParseRoundTrip reads by position: half a second is 5000000 ticks
  // and becomes ".5000000".
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}+00:00", int(ymd.year()),
                     unsigned(ymd.month()), unsigned(ymd.day()), hms.hours().count(),
                     hms.minutes().count(), hms.seconds().count(), hms.subseconds().count());
}

std::optional<TimePoint> RewardSystem::ParseRoundTrip(const std::string& text) {
  // yyyy-MM-ddTHH:mm:ss.fffffff then "", "Z" or an offset.
  const auto start = DateAndMinutes(text);
  const auto sec = Digits(text, 17, 2);
  const auto fraction = Digits(text, 20, 7);
  if (!start || !sec || *sec > 59 || !CharAt(text, 16, ':') || !CharAt(text, 19, '.') ||
      !fraction) {
    return std::nullopt;
  }
  minutes ahead{0};
  // The text is 27 characters with no suffix, which reads as UTC, 28 with "Z" and 33 with an
  // offset.
  const bool utc = text.size() == 28 && text[27] == 'Z';
  if (text.size() > 27 && !utc) {
    const auto off = Offset(text, 27);
    if (!off) return std::nullopt;
    ahead = *off;
  }
  const auto local = *start + seconds(*sec) + Ticks(*fraction);
  return time_point_cast<system_clock::duration>(local - ahead);
}

std::optional<TimePoint> RewardSystem::ParseWorldClockTime(const std::string& text) {
  const auto start = DateAndMinutes(text);
  const auto off = Offset(text, 16);
  if (!start || !off) return std::nullopt;
  return time_point_cast<system_clock::duration>(*start - *off);
}

std::optional<WorldClock> RewardSystem::ReadWorldClock(const std::string& body) {
  // With exceptions off, bad JSON comes back as a discarded value. A missing field or one of
  // another type keeps its default, so "{}" passes here and fails later in ParseWorldClockTime.
  const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  WorldClock c;
  auto text = [&j](const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
  };
  text("currentDateTime", c.currentDateTime);
  text("utcOffset", c.utcOffset);
  text("dayOfTheWeek", c.dayOfTheWeek);
  text("timeZoneName", c.timeZoneName);
  text("ordinalDate", c.ordinalDate);
  text("serviceResponse", c.serviceResponse);
  if (auto it = j.find("currentFileTime"); it != j.end() && it->is_number_integer()) {
    c.currentFileTime = it->get<int64_t>();
  }
  return c;
}

std::string RewardSystem::FormatCountdown(Span span) {
  // Components, as a clock shows them: the hours wrap at a day.
  const auto total = duration_cast<seconds>(span).count();
  const auto part = [](int64_t v) {
    return fmt::format("{}{:02}", v < 0 ? "-" : "", std::llabs(v));
  };
  // 3725 seconds give "01:02:05"; below zero each part carries its own sign, so -65 seconds give
  // "00:-01:-05".
  return fmt::format("{}:{}:{}", part(total / 3600 % 24), part(total / 60 % 60), part(total % 60));
}

void RewardSystem::Awake() { engine::KeepFirstInstance(this, instance); }

void RewardSystem::OnEnable() {
  initializeToken_ = onInitialize.Subscribe(
      this, [this](bool error, std::string message) { OnClockInitialized(error, message); });
}

void RewardSystem::OnDisable() {
  // onInitialize is static and outlives this component, so its handler has to be taken off here.
  onInitialize.Unsubscribe(initializeToken_);
  initializeToken_ = -1;
}

void RewardSystem::Start() {
  StartCoroutine(InitializeTimer());
  InvokeRepeating("UpdateNowTime", 1.0f, 1.0f, [this] { UpdateNowTime(); });
}

void RewardSystem::OnApplicationFocus(bool focus) {
  if (!focus) {
    // Makes the return to the foreground fetch the date again instead of going on with the old
    // offset.
    isActualTimeSet = false;
    return;
  }
  UpdateNowTime();
}

void RewardSystem::RefreshDate() {
  // Two fetches at once would both write `now`, the offset and the retry count.
  if (dateFetch_.IsRunning()) return;
  dateFetch_ = StartCoroutine(InitializeDate());
}

engine::Routine RewardSystem::InitializeDate() {
  if (Trimmed(engine::Prefs::GetString(kUseWorldClockKey, "false")) != "true") {
    GlobalTimeOffset = {};
    now = engine::Device::Now();
    isInitialized = true;
    co_return;
  }
  for (;;) {
    engine::WebRequest request = engine::WebRequest::Get(worldClockUrl);
    request.timeout(worldClockTimeout);
    const engine::WebResult result = co_await request;
    std::string failure;
    if (!result.ok()) {
      failure =
          result.errorText.empty() ? std::string(engine::ToString(result.error)) : result.errorText;
    } else if (auto clock = ReadWorldClock(result.body)) {
      worldClock = *clock;
      if (auto world = ParseWorldClockTime(clock->currentDateTime)) {
        const TimePoint device = engine::Device::Now();
        // The service gives whole minutes, so the device supplies the seconds: world 10:00 and
        // device 10:03:42 make `now` 10:00:42 and the offset -3 minutes.
        now = *world + (floor<seconds>(device) - floor<minutes>(device));
        GlobalTimeOffset = now - device;
        isInitialized = true;
        co_return;
      }
      failure = fmt::format("currentDateTime \"{}\" is not in the form {}", clock->currentDateTime,
                            worldClockFMT);
    } else {
      failure = "the reply is not a JSON object";
    }
    engine::Log::Warning("RewardSystem: no world time from {}: {}", worldClockUrl, failure);
    // Counting from 0 with maxRetries at 3, the fourth failed request ends the attempts.
    if (connectrionRetries >= maxRetries) {
      isErrorConnect = true;
      errorMessage = failure;
      // The device clock stands in, so gifts still fall due.
      GlobalTimeOffset = {};
      now = engine::Device::Now();
      isInitialized = true;
      co_return;
    }
    ++connectrionRetries;
    engine::Log::Warning("Error Loading World Clock. Retrying connection {}", connectrionRetries);
  }
}

engine::Routine RewardSystem::InitializeTimer() {
  RefreshDate();
  co_await dateFetch_;
  if (isErrorConnect) {
    onInitialize.Invoke(true, errorMessage);
    co_return;
  }
  now = floor<minutes>(now);
  CheckifRewardsAvailable();
  onInitialize.Invoke(false, "");
}

void RewardSystem::OnClockInitialized(bool error, const std::string&) {
  // InitializeTimer runs CheckifRewardsAvailable just before the event, which sets `hours`; after
  // an error it skips that check, so the flag is left alone.
  if (!error && hours >= VGC::RewardInterval()) isRewardAvailable(true);
}

std::optional<TimePoint> RewardSystem::StoredRewardTime() {
  const std::string stored = engine::Prefs::GetString(kLastRewardKey, "");
  if (stored.empty()) return std::nullopt;
  auto t = ParseRoundTrip(stored);
  if (!t && stored != reportedBadTime_) {
    // Said once per value: the gift button asks twice a second.
    reportedBadTime_ = stored;
    engine::Log::Warning("RewardSystem: \"{}\" holds \"{}\", not a time; the gift counts as due",
                         kLastRewardKey, stored);
  }
  return t;
}

void RewardSystem::CheckifRewardsAvailable() {
  const auto last = StoredRewardTime();
  if (!last) {
    isRewardAvailable(true);
    return;
  }
  lastRewardTime = *last;
  // A gap of 45 minutes gives 0.75, which is due when the interval is 0.5 hours.
  hours = static_cast<float>(std::abs(duration<double, std::ratio<3600>>(now - *last).count()));
  if (hours >= VGC::RewardInterval()) {
    isRewardAvailable(true);
  } else {
    _rewardAvailable = false;
  }
}

RewardSystem::Span RewardSystem::GetRemainingTime() const {
  // Whole milliseconds, so 0.117 hours is 7 minutes 1.2 seconds and not a hair less.
  const Span interval = milliseconds(std::llround(double(VGC::RewardInterval()) * 3600000.0));
  const std::string stored = engine::Prefs::GetString(kLastRewardKey, "");
  const auto last = ParseRoundTrip(stored);
  // No readable time gives the full interval, whereas CheckifRewardsAvailable counts it as due, so
  // take dueness from there.
  if (!last) return interval;
  return interval - (now - *last);
}

void RewardSystem::ResetTimer() {
  // Does not wait for a world-time reply, so with that service in use the stamp below is the time
  // last known.
  RefreshDate();
  engine::Prefs::SetString(kLastRewardKey, FormatRoundTrip(now));
  engine::Prefs::Save();
  lastRewardTime = now;
  _rewardAvailable = false;
}

void RewardSystem::UpdateNowTime() {
  // The first call, and the first after focus was lost, starts a fetch; later ones only add the
  // offset to the device clock.
  if (isActualTimeSet) {
    now = engine::Device::Now() + GlobalTimeOffset;
    return;
  }
  RefreshDate();
  isActualTimeSet = true;
}

}  // namespace game
