#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// The long-lived pattern: the first instance keeps its object across scene loads and takes the
// static slot; a later instance destroys its own object and leaves the slot as it was. Returns
// true when `self` took the slot. Call it from Awake.
template <typename T>
bool KeepFirstInstance(T* self, Ref<T>& slot) {
  if (slot && slot.get() != self) {
    Destroy(&self->gameObject());
    return false;
  }
  DontDestroyOnLoad(&self->gameObject());
  slot = self;
  return true;
}

}  // namespace engine
