/*
 * Compares the method name exactly, case included; the activity is never read, so its fixed name
 * has no effect on the answer.
 */
#include "engine/platform/AndroidBridge.h"

#include "engine/core/Log.h"

namespace engine {

AndroidActivity AndroidActivity::Current() { return {"MainActivity"}; }

std::string AndroidUtilityClass::CallStatic(std::string_view method, const AndroidActivity&) const {
  if (method == "printHashKey") return kLocalHashKey;
  if (method == "test") return {};
  Log::Warning("AndroidUtilityClass: no static method '{}'", method);
  return {};
}

}  // namespace engine
