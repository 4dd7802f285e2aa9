/*
 * Reaches the Android utility class through one shared handle and logs the key hash it returns.
 */
#include "game/services/PimletUtils.h"

#include "game/services/quenda/LogUtils.h"

namespace game {

// Built on the first call, not at program load; later calls, TestKit's included, share this
// handle.
const engine::AndroidUtilityClass& PimletUtils::Utility() {
  static const engine::AndroidUtilityClass utility;
  return utility;
}

std::string PimletUtils::PrintHashKey() {
  std::string key = Utility().CallStatic("printHashKey", engine::AndroidActivity::Current());
  Quenda::LogUtils::Log("printHashKey: " + key);
  return key;
}

}  // namespace game
