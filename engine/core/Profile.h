#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Running totals of one timed part of the frame.
struct ProfileStat {
  uint64_t count = 0;
  std::chrono::nanoseconds total{0};
  std::chrono::nanoseconds max{0};

  void Add(std::chrono::nanoseconds d) {
    ++count;
    total += d;
    if (d > max) max = d;
  }
};

// Times its own lifetime into a stat: two steady-clock reads, cheap enough to stay on.
class ProfileScope {
 public:
  explicit ProfileScope(ProfileStat& stat)
      : stat_(stat), start_(std::chrono::steady_clock::now()) {}
  ~ProfileScope() { stat_.Add(std::chrono::steady_clock::now() - start_); }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  ProfileStat& stat_;
  std::chrono::steady_clock::time_point start_;
};

struct ProfileRow {
  std::string name;
  ProfileStat stat;
};

// One line per row under a header: name, count, total in milliseconds, mean and max in
// microseconds.
std::string FormatProfileTable(const std::vector<ProfileRow>& rows);

}  // namespace engine
