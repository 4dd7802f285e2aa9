// The car catalogue: the garage's loader mirroring it into the settings store, and the authoring
// copy reading it and writing it back.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/store/MemoryStore.h"
#include "game/state/CarData.h"
#include "game/state/CarDynamicData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;
  engine::ResetRunState();  // each input starts a run of its own
  engine::MemoryStore store;
  engine::Prefs::Use(&store);
  engine::World world;  // the garage's events live in the world
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    game::CarDynamicData garage;
    garage.json_carDynamic_Data_string = text;
    garage.PopulateValues(false);
  }
  game::CarData authoring;
  authoring.txtCD = text;
  if (authoring.LoadValues() && authoring.UpdateValues()) authoring.LoadValues();
  engine::Prefs::Use(nullptr);
  return 0;
}
