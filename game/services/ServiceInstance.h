#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The instance a service's static front reaches: the one in `slot`, else one already in the
// loaded scenes, else a new long-lived object named `name` that carries it.
template <typename T>
T& FindOrCreateService(engine::Ref<T>& slot, const char* name) {
  if (!slot) {
    if (T* found = engine::FindObjectOfType<T>()) {
      slot = found;
    } else {
      engine::GameObject* object = engine::GameObject::Create(name);
      engine::DontDestroyOnLoad(object);
      slot = object->AddComponent<T>();
    }
  }
  return *slot;
}

}  // namespace game
