#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Store.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"

namespace game::testing {

// A fresh run: an empty in-memory store behind the settings facade, hand-over fields and hooks
// reset, default device facts, and every log line captured.
class StateTest : public ::testing::Test {
 protected:
  StateTest() {
    engine::Prefs::Use(&store);
    VornGameConstants::ResetStatics();
    StateHooks::Reset();
    engine::Device::Reset();
  }
  ~StateTest() override {
    engine::Prefs::Use(nullptr);
    StateHooks::Reset();
    engine::Device::Reset();
  }

  engine::MemoryStore store;
  engine::LogCapture log;
};

}  // namespace game::testing
