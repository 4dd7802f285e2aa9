#pragma once

#include <string>
#include <vector>

namespace game {

// The game's analytics front. Its calls stay where the screens make them, but every one returns
// at once and its arguments go nowhere: the events that reach a service are the ad kit's own.
class GAHelper {
 public:
  static void StartSession() {}
  static void LogEvent(const std::string& /*eventCategory*/, const std::string& /*eventAction*/,
                       const std::string& /*eventLabel*/, long /*eventValue*/) {}
  static void LogEvent(const std::string& /*eventCategory*/, const std::string& /*eventAction*/) {}
  static void LogScreen(const std::string& /*screenTitle*/) {}
  static void LogTiming(const std::string& /*timingCategory*/, long /*timing*/,
                        const std::string& /*name*/, const std::string& /*label*/) {}
  // `properties` are name/value pairs.
  static void LogRichEvent(const std::string& /*eventName*/,
                           const std::vector<std::string>& /*properties*/) {}
};

}  // namespace game
