#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace game {

// Coins and counts come from content tables and the settings file, either of which may hold any
// 32-bit value; they are added in 64 bits and the total clamped to the integer range.
inline int ClampedSum(std::initializer_list<int64_t> parts) {
  int64_t sum = 0;
  for (int64_t part : parts) sum += part;
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return static_cast<int>(sum < lo ? lo : sum > hi ? hi : sum);
}

}  // namespace game
