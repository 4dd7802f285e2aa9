#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"

namespace game {

// Content holders of car template lists, one instance of each for the run (the first survives
// scene loads, a later one destroys its own object). No code reads the lists.
class CarsPrefabContainer : public engine::Behaviour {
 public:
  inline static engine::Ref<CarsPrefabContainer> instance;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { instance.reset(); }};
  std::vector<engine::Template> allCars;

  void Awake() override;
};

class CarsPrefabContainerBundle : public engine::Behaviour {
 public:
  inline static engine::Ref<CarsPrefabContainerBundle> instance;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { instance.reset(); }};
  bool lockedBuild = false;
  bool deleteData = false;
  std::vector<engine::Template> allCars;

  void Awake() override;
};

}  // namespace game
