#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// The spawn slots of a level. Slot 0 is the spawn pose of the player's car; every other slot is
// stacked on it at its own small height, so cars of different sizes rest on the same spot.
class AllCarsContainer : public engine::Behaviour {
 public:
  inline static engine::Ref<AllCarsContainer> instance;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level,
                                                          [] { instance.reset(); }};

  std::vector<engine::Ref<engine::GameObject>> allCars;
  std::vector<float> positionOffsets;

  void Awake() override;
};

}  // namespace game
