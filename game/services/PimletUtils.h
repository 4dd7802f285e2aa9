#pragma once

#include <string>

#include "engine/platform/AndroidBridge.h"

namespace game {

// Developer hooks into the app's Android-side utility class; nothing in the game calls them.
class PimletUtils {
 public:
  // Logs and returns the app's key hash from the Android side.
  static std::string PrintHashKey();
  // The handle to the Android-side class, taken at first use.
  static const engine::AndroidUtilityClass& Utility();
};

}  // namespace game
