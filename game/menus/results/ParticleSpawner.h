#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace game {

// Makes one of its effects when it starts, the next one each time ("pindex"), so successive
// results screens cycle through them.
class ParticleSpawner : public engine::Behaviour {
 public:
  std::vector<engine::Template> _particleSystems;
  engine::Ref<engine::GameObject> spawnedParticle;

  void Start() override;
};

}  // namespace game
