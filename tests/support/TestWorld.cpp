#include "tests/support/TestWorld.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/scene/Resources.h"

namespace testing_support {

void ResetStatics() {
  engine::Random::InitState(12345u);
  // Each subsystem with statics adds its reset here.
}

TestWorld::TestWorld() {
  if (const char* src = std::getenv("TOLLMERE_SOURCE_DIR")) {
    engine::Resources::SetTextFolder(std::string(src) + "/content/resources");
  }
  ResetStatics();
  engine::Prefs::Use(&store_);
  world_ = std::make_unique<engine::World>();
}

TestWorld::~TestWorld() {
  world_.reset();
  engine::Prefs::Use(nullptr);
}

}  // namespace testing_support
