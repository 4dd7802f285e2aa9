#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class ParticleSystem;

// Steps every particle system on an active object once a frame, after LateUpdate, in scaled
// time.
class ParticleModule : public WorldModule {
 public:
  void OnLateFrame() override;
  void Add(ParticleSystem* s);
  // Every system that was ever enabled, in order; a destroyed one reads as none.
  const std::vector<Ref<ParticleSystem>>& systems() const { return systems_; }

 private:
  std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
