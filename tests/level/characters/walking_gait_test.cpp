#include <cmath>

#include <gtest/gtest.h>

#include "content/characters/Figure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/characters/WalkingGait.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;

class WalkingGaitTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::GameObject* figure = nullptr;
  game::WalkingGait* gait = nullptr;

  void SetUp() override {
    figure = content::characters::Figure("Walker", content::characters::Look(0));
    gait = figure->GetComponent<game::WalkingGait>();
    ASSERT_NE(gait, nullptr);
    tw.Step(1, kDt);
  }

  float LegPitch(const char* leg) const {
    float x = figure->transform().Find(leg)->localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
  }

  // Walks north at `speed` metres a second for `frames` frames; returns the widest swing seen.
  float Walk(float speed, int frames) {
    float widest = 0.0f;
    for (int i = 0; i < frames; ++i) {
      figure->transform().position(figure->transform().position() +
                                   engine::Vec3(0.0f, 0.0f, speed * kDt));
      tw.Step(1, kDt);
      widest = std::max(widest, std::abs(gait->Swing()));
    }
    return widest;
  }
};

// Walking swings the legs in opposite directions, no further than the gait allows; standing
// still brings them back to rest.
TEST_F(WalkingGaitTest, LegsSwingOppositeWaysWhileWalkingAndSettleWhenStanding) {
  const float widest = Walk(1.4f, 20);
  EXPECT_GT(widest, gait->swingDegrees * 0.9f) << "half a stride swings a leg fully";
  EXPECT_LE(widest, gait->swingDegrees + 1e-3f);
  EXPECT_NEAR(LegPitch("LeftLeg"), -LegPitch("RightLeg"), 1e-3f);

  tw.Step(30, kDt);
  EXPECT_EQ(gait->Swing(), 0.0f);
  EXPECT_NEAR(LegPitch("LeftLeg"), 0.0f, 1e-3f);
}

// A figure put down somewhere else (a spot, a seat in the car) did not walk there.
TEST_F(WalkingGaitTest, AJumpIsNotAStep) {
  figure->transform().position(engine::Vec3(12.0f, 0.0f, 30.0f));
  tw.Step(1, kDt);
  EXPECT_EQ(gait->Swing(), 0.0f);
}

}  // namespace
