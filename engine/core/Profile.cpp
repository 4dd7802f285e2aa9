/*
 * Formats timing totals as a fixed-width text table, converting nanoseconds to milliseconds or
 * microseconds.
 */
#include "engine/core/Profile.h"

#include <fmt/format.h>

namespace engine {

std::string FormatProfileTable(const std::vector<ProfileRow>& rows) {
  using Ms = std::chrono::duration<double, std::milli>;
  using Us = std::chrono::duration<double, std::micro>;
  std::string out = fmt::format("{:<34} {:>8} {:>11} {:>10} {:>10}\n", "phase", "count", "total ms",
                                "mean us", "max us");
  for (const ProfileRow& r : rows) {
    // A row without samples shows a mean of 0 instead of dividing by zero; 3000 ns over 2 samples
    // gives 1.50.
    const double mean = r.stat.count ? Us(r.stat.total).count() / r.stat.count : 0.0;
    out += fmt::format("{:<34} {:>8} {:>11.3f} {:>10.2f} {:>10.2f}\n", r.name, r.stat.count,
                       Ms(r.stat.total).count(), mean, Us(r.stat.max).count());
  }
  return out;
}

}  // namespace engine
