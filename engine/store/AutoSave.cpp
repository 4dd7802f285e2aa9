/*
 * Subscribes store saves to two world events; the handlers capture the store by reference, so it
 * must outlive them.
 */
#include "engine/store/AutoSave.h"

namespace engine {

void SaveOnPauseAndQuit(World& world, Store& store) {
  world.onApplicationPause().Subscribe([&store](bool paused) {
    if (paused) store.Save();
  });
  world.onQuit().Subscribe([&store] { store.Save(); });
}

}  // namespace engine
