/*
 * Routes settings access to the store last given to Use(), or to an in-memory fallback.
 */
#include "engine/store/MemoryStore.h"

namespace engine {
namespace {
Store* current = nullptr;

Store& Fallback() {
  static MemoryStore fallback;
  return fallback;
}
}  // namespace

Store& Prefs::Get() { return current ? *current : Fallback(); }

// The store is not owned and must outlive its use here; null brings back the fallback.
void Prefs::Use(Store* store) { current = store; }

}  // namespace engine
