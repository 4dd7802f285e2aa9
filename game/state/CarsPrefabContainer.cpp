#include "game/state/CarsPrefabContainer.h"

#include "engine/core/GameObject.h"

namespace game {
namespace {

template <typename T>
void KeepFirst(T* self, engine::Ref<T>& slot) {
  if (!slot) {
    engine::DontDestroyOnLoad(&self->gameObject());
    slot = self;
  } else {
    engine::Destroy(&self->gameObject());
  }
}

}  // namespace

void CarsPrefabContainer::Awake() { KeepFirst(this, instance); }
void CarsPrefabContainerBundle::Awake() { KeepFirst(this, instance); }

}  // namespace game
