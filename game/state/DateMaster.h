#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// Knows the day the game was first launched ("DateString") and counts the days since, for the
// rate-us and offer rules. The first keeper survives scene loads; a later one removes itself.
class DateMaster : public engine::Behaviour {
 public:
  inline static engine::Ref<DateMaster> instance;

  std::chrono::system_clock::time_point currentDate;
  std::chrono::system_clock::time_point oldDate;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Whole days since the first launch, plus 1: 1 during the first 24 hours, 2 during the next.
  double returnDays() const;

  // "DateString" holds a time as the 64-bit binary form of a local date-time (100 ns ticks
  // since 0001-01-01 UTC, with the local-kind flag), written in decimal.
  static std::string EncodeDate(std::chrono::system_clock::time_point t);
  static std::optional<std::chrono::system_clock::time_point> DecodeDate(const std::string& s);

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
