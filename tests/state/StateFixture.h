#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Store.h"

namespace game::testing {

// A fresh run: an empty in-memory store behind the settings facade, every static of the run at
// its start value, and every log line captured.
class StateTest : public ::testing::Test {
 protected:
  StateTest() {
    engine::Prefs::Use(&store);
    engine::ResetRunState();
  }
  ~StateTest() override {
    engine::Prefs::Use(nullptr);
    engine::ResetRunState();
  }

  engine::MemoryStore store;
  engine::LogCapture log;
};

}  // namespace game::testing
