/*
 * Checks how an Animator float moves when set with a damp time, and that name and hash reach the
 * same parameter. Each test gets a fresh world and an animator whose "Speed" starts at 0. The
 * world is not stepped, so the values read back come from SetFloat alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct DampCase {
  float dampTime;
  float deltaTime;
  int calls;
  float expected;  // from 0 towards 1
};

class DampedFloatTest : public testing::TestWithParam<DampCase> {
 protected:
  testing_support::TestWorld tw;
  Animator* a = nullptr;
  void SetUp() override {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Speed");
    c->AddLayer("Base Layer").AddState("Locomotion");
    a = GameObject::Create("Pedestrian")->AddComponent<Animator>(c);
  }
};

// v += (target - v) * (1 - exp(-dt / damp)) per call.
TEST_P(DampedFloatTest, ADampedFloatApproachesItsTargetByTheDampingFormula) {
  const DampCase& tc = GetParam();
  for (int i = 0; i < tc.calls; ++i) a->SetFloat("Speed", 1.0f, tc.dampTime, tc.deltaTime);
  EXPECT_NEAR(a->GetFloat("Speed"), tc.expected, 1e-5f);
}

// Only the sum of dt / damp counts, not how it is split: three calls of 1/30 at 0.1 add up to 1,
// and thirty at 0.25 to 4. The held case moves about 1e-6, inside the tolerance.
INSTANTIATE_TEST_SUITE_P(
    Cases, DampedFloatTest,
    testing::Values(DampCase{0.1f, 0.1f, 1, 1.0f - std::exp(-1.0f)},  // one time constant
                    DampCase{0.1f, 1.0f / 30, 3, 1.0f - std::exp(-1.0f)},
                    DampCase{0.25f, 1.0f / 30, 30, 1.0f - std::exp(-4.0f)},
                    DampCase{0.0f, 1.0f / 30, 1, 1.0f},         // no damping: set at once
                    DampCase{1000000.0f, 1.0f / 30, 30, 0.0f},  // held
                    DampCase{0.1f, 0.0f, 5, 0.0f}));            // no time, no change

TEST_F(DampedFloatTest, ParametersAreReachedByTheirHashToo) {
  const int id = Animator::StringToHash("Speed");
  a->SetFloat(id, 0.5f);
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.5f);
  // The gap is 1.5 - 0.5 = 1, so one time constant lands on about 1.132.
  a->SetFloat(id, 1.5f, 0.1f, 0.1f);
  EXPECT_NEAR(a->GetFloat(id), 0.5f + (1.0f - std::exp(-1.0f)), 1e-5f);
}

}  // namespace
