// A chapter level table as the loader reads it into the settings store; the reward sums of every
// level are read afterwards.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/store/MemoryStore.h"
#include "game/state/LoadDynamicData.h"
#include "game/state/VornGameConstants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;
  engine::ResetRunState();
  engine::MemoryStore store;
  engine::Prefs::Use(&store);
  game::LoadDynamicData loader;
  loader.chapterDataStrings[0].assign(reinterpret_cast<const char*>(data), size);
  loader.PopulateValues();
  loader.LoadChapterData();
  for (int level = 0; level <= 11; ++level) {
    (void)game::VornGameConstants::GetPotentialLevelReward(level);
  }
  engine::Prefs::Use(nullptr);
  return 0;
}
