/*
 * Keeps the device facts in one process-wide record that the static getters read and the setters
 * overwrite, without locking. The record is built on first use, which is when the machine's memory
 * is measured. Reset assigns a freshly built record over it.
 */
#include "engine/platform/Device.h"

#include <unistd.h>

#include <ctime>
#include <utility>

#include <fmt/chrono.h>

#include "engine/core/RunState.h"

namespace engine {
namespace {
int MachineMemoryMB() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 for a value it cannot determine; the memory then reads as 0 MB.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, since a 32-bit long could overflow: 1048576 pages of 4096 bytes
  // give 4096 MB.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

struct Facts {
  int systemMemoryMB = MachineMemoryMB();
  NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
  std::string applicationVersion = "1.0";
  DisplayMetrics display;
  int vibrations = 0;
  Device::Clock clock;
};

Facts& Current() {
  static Facts facts;
  return facts;
}
}  // namespace

int Device::SystemMemoryMB() { return Current().systemMemoryMB; }
void Device::SetSystemMemoryMB(int megabytes) { Current().systemMemoryMB = megabytes; }

NetworkReachability Device::Reachability() { return Current().reachability; }
void Device::SetReachability(NetworkReachability reachability) {
  Current().reachability = reachability;
}

const std::string& Device::ApplicationVersion() { return Current().applicationVersion; }
void Device::SetApplicationVersion(const std::string& version) {
  Current().applicationVersion = version;
}

const DisplayMetrics& Device::Display() { return Current().display; }
void Device::SetDisplay(const DisplayMetrics& metrics) { Current().display = metrics; }

std::chrono::system_clock::time_point Device::Now() {
  const Clock& clock = Current().clock;
  // An unset clock is an empty function, which would throw if called, so the system clock answers
  // instead.
  return clock ? clock() : std::chrono::system_clock::now();
}
std::string Device::NowUtcText() {
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}",
                     fmt::gmtime(std::chrono::system_clock::to_time_t(Now())));
}
void Device::SetClock(Clock clock) { Current().clock = std::move(clock); }

void Device::Vibrate() { ++Current().vibrations; }
int Device::VibrationCount() { return Current().vibrations; }

// References handed out by ApplicationVersion and Display stay valid, but show the starting values
// from here on.
void Device::Reset() { Current() = Facts{}; }

const RunStateReset deviceReset{RunScope::Run, &Device::Reset};

}  // namespace engine
