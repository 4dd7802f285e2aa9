#include "tests/support/TestWorld.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/scene/Resources.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"

namespace testing_support {

void ResetStatics() {
  engine::Random::InitState(12345u);
  engine::Device::Reset();
  game::StateHooks::Reset();
  game::VornGameConstants::ResetStatics();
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
