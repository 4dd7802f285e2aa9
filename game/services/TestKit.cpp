/*
 * Calls two static methods through the handle PimletUtils holds, passing both the same activity,
 * and logs the text the second returns.
 */
#include "game/services/TestKit.h"

#include "game/services/PimletUtils.h"
#include "game/services/quenda/LogUtils.h"

namespace game {

void TestKit::TestSomething() {
  const engine::AndroidActivity activity = engine::AndroidActivity::Current();
  PimletUtils::Utility().CallStatic("test", activity);
  Quenda::LogUtils::Log("infor: " + PimletUtils::Utility().CallStatic("printHashKey", activity));
}

}  // namespace game
