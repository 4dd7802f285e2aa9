/*
 * Triggers the car catalogue's load and resets the fuel event.
 */
#include "game/services/VornIAPHelper.h"

#include "engine/core/Log.h"
#include "engine/core/LongLived.h"

namespace game {

void VornIAPHelper::Awake() { engine::KeepFirstInstance(this, instance); }

// Listeners added before an enable are lost, including those added through CarDynamicData, so
// subscribe afterwards.
void VornIAPHelper::OnEnable() { unlimitedFuelUpdateEvent.Clear(); }

void VornIAPHelper::Start() {
  if (!CarDynamicData::carDynamicData) {
    engine::Log::Warning("VornIAPHelper: no car catalogue to load");
    return;
  }
  CarDynamicData::carDynamicData->LoadGarageData(false);
}

}  // namespace game
