/*
 * Steps the registered particle systems once a frame, after dropping references that have become
 * empty.
 */
#include "engine/fx/ParticleModule.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

void ParticleModule::Add(ParticleSystem* s) { systems_.emplace_back(s); }

void ParticleModule::OnLateFrame() {
  std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
  const float dt = World::Current().deltaTime();
  // Iterates over a copy, so a system added during a step cannot invalidate the loop.
  const std::vector<Ref<ParticleSystem>> systems = systems_;
  for (const auto& r : systems) {
    ParticleSystem* s = r.get();
    if (s && s->gameObject().activeInHierarchy() && !s->destroyPending()) s->Simulate(dt);
  }
}

}  // namespace engine
