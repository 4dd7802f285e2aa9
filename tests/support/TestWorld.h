#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/store/MemoryStore.h"

namespace testing_support {

// A fresh engine for one test: a new world, an in-memory store, a fixed random seed and every
// static the program holds back at its start value (the game's too, in the game's test areas).
// The clock is fake: time passes only in Step.
class TestWorld {
 public:
  TestWorld();
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  engine::World& world() { return *world_; }
  engine::MemoryStore& store() { return store_; }
  void Step(int frames = 1, float dt = 1.0f / 30.0f) { world_->Step(frames, dt); }
  void StepSeconds(float seconds, float dt = 1.0f / 30.0f) { world_->StepSeconds(seconds, dt); }

 private:
  engine::MemoryStore store_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
