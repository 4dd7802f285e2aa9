#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"

namespace game {

// The world-time service's reply; only `currentDateTime` is read.
struct WorldClock {
  std::string currentDateTime;
  std::string utcOffset;
  std::string dayOfTheWeek;
  std::string timeZoneName;
  int64_t currentFileTime = 0;
  std::string ordinalDate;
  std::string serviceResponse;
};

// The free gift's clock, kept for the whole run: the current time (the device clock, corrected
// by a world-time service when "useWorldClockApi" says so), the time of the last gift and
// whether the next one is due. The device clock is trusted: a clock set back by at least the
// interval makes the gift due too, since the gap is measured both ways.
class RewardSystem : public engine::Behaviour {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Span = std::chrono::system_clock::duration;
  // (error, errorMessage)
  using OnInitialize = engine::Event<bool, std::string>;

  inline static engine::Ref<RewardSystem> instance;
  inline static OnInitialize onInitialize;
  // Where the world time comes from; a build for another service changes only this.
  inline static const std::string worldClockHost = "http://worldtime.vorn-games.example";

  std::string worldClockUrl = worldClockHost + "/api/json/est/now";
  std::string worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";
  // A world-time reply slower than this counts as a failed fetch.
  float worldClockTimeout = 4.0f;
  WorldClock worldClock;
  std::string errorMessage;
  bool isErrorConnect = false;
  TimePoint now{};
  int maxRetries = 3;
  int connectrionRetries = 0;
  bool isInitialized = false;
  TimePoint lastRewardTime{};
  Span GlobalTimeOffset{};
  bool isActualTimeSet = false;
  float hours = 0.0f;

  bool isRewardAvailable() const { return _rewardAvailable; }
  void isRewardAvailable(bool value) { _rewardAvailable = value; }

  // "RewardInterval" less the time since the last gift; negative once it is due.
  Span GetRemainingTime() const;
  void CheckifRewardsAvailable();
  // A box was opened: the gift's clock starts again from now.
  void ResetTimer();
  void UpdateNowTime();
  engine::Routine InitializeDate();
  engine::Routine InitializeTimer();

  // The round-trip text of a time ("2027-01-04T10:00:00.0000000+00:00") and its reading; the
  // reading takes the forms that writing produces ("Z", an offset, or none) and nothing else.
  static std::string FormatRoundTrip(TimePoint t);
  static std::optional<TimePoint> ParseRoundTrip(const std::string& text);
  // A reply time in worldClockFMT ("2027-01-04T05:00-05:00"), read exactly.
  static std::optional<TimePoint> ParseWorldClockTime(const std::string& text);
  // The reply's fields by name; none when it is not a JSON object of them.
  static std::optional<WorldClock> ReadWorldClock(const std::string& body);
  // "hh:mm:ss" of a span's hours, minutes and seconds components.
  static std::string FormatCountdown(Span span);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationFocus(bool focus) override;

  static void ResetStatics() {
    instance.reset();
    onInitialize.Clear();
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  bool _rewardAvailable = false;
  int initializeToken_ = -1;
  engine::RoutineHandle dateFetch_;
  std::string reportedBadTime_;

  // Runs InitializeDate unless a fetch is already under way.
  void RefreshDate();
  // "LastRewardTime" read; none when missing, empty or not a time (said in the log).
  std::optional<TimePoint> StoredRewardTime();
  void OnClockInitialized(bool error, const std::string& message);
};

}  // namespace game
