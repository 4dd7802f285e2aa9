/*
 * Swaps in clean global state before building the world, then drops the world before detaching its
 * store.
 */
#include "tests/support/TestWorld.h"

#include "engine/core/RunState.h"

namespace testing_support {

TestWorld::TestWorld() {
  engine::ResetRunState();
  engine::Prefs::Use(&store_);
  world_ = std::make_unique<engine::World>();
}

TestWorld::~TestWorld() {
  world_.reset();
  engine::Prefs::Use(nullptr);
}

}  // namespace testing_support
