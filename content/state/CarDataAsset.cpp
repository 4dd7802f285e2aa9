#include <memory>

#include "content/state/StateAssets.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/state/CarData.h"
#include "game/state/VornGameConstants.h"

namespace content {

void RegisterCarData() {
  auto data = std::make_shared<game::CarData>();
  // The authoring copy is made from the shipped catalogue, so the default paint order of every
  // car template is the catalogue's own.
  data->txtCD = engine::Resources::LoadText(game::VornGameConstants::OfflineGarageJsonFileName())
                    .value_or("");
  if (!data->LoadValues()) engine::Log::Error("CarData: the shipped catalogue did not load");
  data->firstDamageText = {
      "Careful! That one left a mark.",
      "Watch the mirrors, driver!",
      "Easy! The passengers felt that.",
      "Mind the bodywork!",
  };
  data->lastDamageText = {
      "One more hit and the run is over!",
      "Last chance, drive gently!",
  };
  data->speedLimitWarnings = {"Slow down, you are over the limit!"};
  data->outOfFuelWarnings = {"The tank is empty. Refuel in the garage."};
  engine::Resources::RegisterAsset<game::CarData>(game::CarData::kAssetPath, data);
}

}  // namespace content
