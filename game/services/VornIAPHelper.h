#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "game/state/CarDynamicData.h"

namespace game {

// Loads the car catalogue once the boot scene starts (without unlocking the starter car) and
// owns the unlimited-fuel event. The catalogue below this layer raises that event, so it lives
// on `CarDynamicData`; `unlimitedFuelUpdateEvent` here names the same event. The first instance
// survives scene loads; a later one removes its own object.
class VornIAPHelper : public engine::Behaviour {
 public:
  inline static engine::Ref<VornIAPHelper> instance;
  inline static engine::Event<>& unlimitedFuelUpdateEvent =
      CarDynamicData::unlimitedFuelUpdateEvent;

  void Awake() override;
  // Each enable starts the event afresh, with no listeners.
  void OnEnable() override;
  void Start() override;

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
