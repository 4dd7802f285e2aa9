#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

// How the device can reach the network right now.
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// The display in physical terms: its size in pixels and its density along each axis.
struct DisplayMetrics {
  int widthPixels = 1920;
  int heightPixels = 1080;
  float xdpi = 420.0f;
  float ydpi = 420.0f;
};

// Facts about the device the game runs on. Every fact can be set, so that tests (and the
// start-up code, from its configuration) decide what the game sees. Main thread only.
class Device {
 public:
  // Physical memory in MB; starts as the machine's own.
  static int SystemMemoryMB();
  static void SetSystemMemoryMB(int megabytes);

  // Starts as reachable over the local network.
  static NetworkReachability Reachability();
  static void SetReachability(NetworkReachability reachability);

  // The application's version text ("major.minor"); starts as "1.0".
  static const std::string& ApplicationVersion();
  static void SetApplicationVersion(const std::string& version);

  // Starts as a phone of 1920 x 1080 pixels at 420 dots per inch.
  static const DisplayMetrics& Display();
  static void SetDisplay(const DisplayMetrics& metrics);

  // The device's wall clock. It starts as the system clock; a test sets a clock of its own, and
  // the player may set the device's clock to any time, so nothing read from it is trusted
  // further than the game's rules say.
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static std::chrono::system_clock::time_point Now();
  // Now() as UTC ISO 8601 text to the second: "2027-01-04T21:05:09Z".
  static std::string NowUtcText();
  static void SetClock(Clock clock);

  // One vibration of the device; the count lets tests see it happen.
  static void Vibrate();
  static int VibrationCount();

  // Back to the starting facts above, with no vibrations counted.
  static void Reset();
};

}  // namespace engine
