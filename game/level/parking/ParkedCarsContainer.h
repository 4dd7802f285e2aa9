#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"

namespace game {

// Templates of the parked cars that decorate parking places. The first instance survives scene
// loads and becomes `instance`; a later one destroys its own object.
class ParkedCarsContainer : public engine::Behaviour {
 public:
  inline static engine::Ref<ParkedCarsContainer> instance;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level,
                                                          [] { instance.reset(); }};
  std::vector<engine::Template> allCars;

  void Awake() override;
};

}  // namespace game
