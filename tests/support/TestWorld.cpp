#include "tests/support/TestWorld.h"

#include <cstdlib>

#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"

namespace testing_support {

TestWorld::TestWorld() {
  if (const char* src = std::getenv("TOLLMERE_SOURCE_DIR")) {
    engine::Resources::SetTextFolder(std::string(src) + "/content/resources");
  }
  engine::ResetRunState();
  engine::Prefs::Use(&store_);
  world_ = std::make_unique<engine::World>();
}

TestWorld::~TestWorld() {
  world_.reset();
  engine::Prefs::Use(nullptr);
}

}  // namespace testing_support
