#pragma once

#include <string>
#include <string_view>

namespace engine {

// The Android activity the app runs in, as the bridge hands it to Android-side code.
struct AndroidActivity {
  std::string name;
  static AndroidActivity Current();
};

// The app's own Android-side utility class, its static methods called by name with the
// activity. On this machine there is no Android side: "printHashKey" answers a fixed text,
// "test" does nothing, and any other name is logged and answers empty.
class AndroidUtilityClass {
 public:
  static constexpr const char* kLocalHashKey = "local-build-no-key-hash";

  // The text the method returns (empty for one that returns nothing).
  std::string CallStatic(std::string_view method, const AndroidActivity& activity) const;
};

}  // namespace engine
