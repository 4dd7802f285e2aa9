/*
 * Registers all the saved-state assets in one call, chapters first.
 */
#include "content/state/StateAssets.h"

namespace content {

void RegisterStateAssets() {
  RegisterChapterConfigs();
  RegisterCarData();
}

}  // namespace content
