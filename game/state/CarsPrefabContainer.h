#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace game {

// Content holders of car template lists, one instance of each for the run (the first survives
// scene loads, a later one destroys its own object). No code reads the lists.
class CarsPrefabContainer : public engine::Behaviour {
 public:
  inline static engine::Ref<CarsPrefabContainer> instance;
  std::vector<engine::Template> allCars;

  void Awake() override;
};

class CarsPrefabContainerBundle : public engine::Behaviour {
 public:
  inline static engine::Ref<CarsPrefabContainerBundle> instance;
  bool lockedBuild = false;
  bool deleteData = false;
  std::vector<engine::Template> allCars;

  void Awake() override;
};

}  // namespace game
