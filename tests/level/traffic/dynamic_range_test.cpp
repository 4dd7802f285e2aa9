/*
 * Taps one key per case on an object that carries a TrafficSpawner and a DynamicRange, then reads
 * the reach the spawner ends up with. A first step lets the range find its spawner, and a second
 * one lets it see the tap. The developer switch is shared static state, so both tests set it
 * themselves before they step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/DeveloperInputs.h"
#include "game/level/traffic/DynamicRange.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

struct RangeCase {
  const char* name;
  bool developer;
  engine::KeyCode key;
  float expected;  // the spawner's reach after the key, from 130
};

class DynamicRangeTest : public ::testing::TestWithParam<RangeCase> {
 protected:
  testing_support::TestWorld tw;
};

TEST_P(DynamicRangeTest, TheKeysSetTheSpawnersReachOnlyWithDeveloperInputs) {
  const RangeCase& c = GetParam();
  DeveloperInputs::enabled = c.developer;
  engine::GameObject* go = engine::GameObject::Create("TrafficCarsContainer");
  auto* spawner = go->AddComponent<engine::TrafficSpawner>();
  auto* range = go->AddComponent<DynamicRange>();
  // The reach is set to 130 only after this step, so 130 is what the spawner holds when the key is
  // read.
  tw.Step(1);
  EXPECT_EQ(range->tst.get(), spawner);
  spawner->maxDistance(130.0f);
  engine::Input::Script().TapKey(c.key);
  tw.Step(1);
  EXPECT_FLOAT_EQ(spawner->maxDistance(), c.expected);
}

// W and S each appear with the switch on and off, so those pairs differ only in the switch. A with
// the switch on shows that another key leaves the 130 alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, DynamicRangeTest,
    ::testing::Values(RangeCase{"DeveloperW", true, engine::KeyCode::W, DynamicRange::kFar},
                      RangeCase{"DeveloperS", true, engine::KeyCode::S, DynamicRange::kNear},
                      RangeCase{"DeveloperOtherKey", true, engine::KeyCode::A, 130.0f},
                      RangeCase{"GameW", false, engine::KeyCode::W, 130.0f},
                      RangeCase{"GameS", false, engine::KeyCode::S, 130.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// On an object without a spawner the keys do nothing.
TEST(DynamicRangeAloneTest, WithoutASpawnerTheKeysAreIgnored) {
  testing_support::TestWorld tw;
  DeveloperInputs::enabled = true;
  auto* range = engine::GameObject::Create("NoTraffic")->AddComponent<DynamicRange>();
  tw.Step(1);
  engine::Input::Script().TapKey(engine::KeyCode::W);
  tw.Step(1);
  EXPECT_FALSE(range->tst);
}

}  // namespace
}  // namespace game
