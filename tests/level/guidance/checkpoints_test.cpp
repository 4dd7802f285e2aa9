#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/level/guidance/Checkpointer.h"
#include "tests/level/guidance/GuidanceTestScene.h"

namespace guidance_test {
namespace {

// A run of three checkpoints 20 m apart going north, named by their place in the run, and the
// arrow that points through them.
class CheckpointTest : public GuidanceTest {
 protected:
  game::Checkpointer* run = nullptr;
  engine::GameObject* arrow = nullptr;

  static engine::Vec3 Point(int n) { return {0.0f, 1.0f, 20.0f * static_cast<float>(n)}; }

  void Build(bool withArrow = true, const std::vector<std::string>& names = {"1", "2", "3"}) {
    MakeCar();
    if (withArrow) {
      arrow = engine::GameObject::Create(game::Checkpointer::kArrowName);
      arrow->transform().position(engine::Vec3(5.0f, 3.0f, -10.0f));
    }
    engine::GameObject* root = engine::GameObject::Create("Run");
    run = root->AddComponent<game::Checkpointer>();
    for (size_t i = 0; i < names.size(); ++i) {
      TriggerAt(names[i], Point(static_cast<int>(i) + 1), &root->transform())
          ->AddComponent<game::CheckpointCollision>();
    }
    tw.Step(1);
  }

  // Drives the car through checkpoint n (its place in the run) and out again.
  void Pass(int n) {
    MoveCar(Point(n));
    MoveCar(kAway);
  }
};

TEST_F(CheckpointTest, TheRunIsItsOwnTransformThenTheCheckpointsInOrder) {
  Build();
  ASSERT_EQ(run->cp.size(), 4u);
  EXPECT_EQ(run->cp[0].get(), &run->transform());
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(run->cp[n]->gameObject().name(), std::to_string(n));
  EXPECT_EQ(run->arrow.get(), arrow);
  EXPECT_EQ(run->lookAtIndex, 0);
}

struct OrderCase {
  const char* name;
  std::vector<int> passed;
  int lookAtIndex;
  bool arrowShown;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class CheckpointOrderTest : public CheckpointTest,
                            public ::testing::WithParamInterface<OrderCase> {};

// Each checkpoint points the arrow at the one after it, whatever was passed before; the last
// one hides the arrow, and an earlier one passed again brings it back.
TEST_P(CheckpointOrderTest, TheLastCheckpointPassedSetsTheTarget) {
  Build();
  for (int n : GetParam().passed) Pass(n);
  EXPECT_EQ(run->lookAtIndex, GetParam().lookAtIndex);
  EXPECT_EQ(arrow->activeSelf(), GetParam().arrowShown);
  if (GetParam().arrowShown) {
    EXPECT_EQ(run->cpPosition, run->cp[GetParam().lookAtIndex]->position());
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, CheckpointOrderTest,
                         ::testing::Values(OrderCase{"First", {1}, 2, true},
                                           OrderCase{"InTurn", {1, 2}, 3, true},
                                           OrderCase{"Last", {1, 2, 3}, 4, false},
                                           OrderCase{"TwoAfterThree", {1, 3, 2}, 3, true},
                                           OrderCase{"BackAfterTheLast", {1, 2, 3, 1}, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The arrow turns toward its target in steps every 0.05 s, the first 0.05 s after the start.
TEST_F(CheckpointTest, TheArrowTurnsTowardItsTarget) {
  Build();
  Pass(1);
  const engine::Quat before = arrow->transform().rotation();
  tw.StepSeconds(3.0f);
  const engine::Vec3 to = glm::normalize(Point(2) - arrow->transform().position());
  EXPECT_GT(glm::dot(arrow->transform().forward(), to), 0.999f);
  EXPECT_NE(arrow->transform().rotation(), before);

  // One step is a part of the way, by the frame time x 5.
  arrow->transform().rotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  run->PointAt();
  const float turned =
      glm::degrees(std::acos(glm::dot(arrow->transform().forward(), engine::Vector3::forward)));
  const float full = glm::degrees(std::acos(glm::dot(to, engine::Vector3::forward)));
  EXPECT_NEAR(turned, full * 5.0f / 30.0f, 0.5f);
}

TEST_F(CheckpointTest, WithoutAnArrowTheRunSaysSoOnceAndCarriesOn) {
  engine::LogCapture log;
  Build(/*withArrow=*/false);
  for (int n : {1, 2, 3, 1}) Pass(n);
  tw.StepSeconds(1.0f);
  int said = 0;
  for (const auto& e : log.Entries()) said += e.text == "No Checkpoint Arrow found." ? 1 : 0;
  EXPECT_EQ(said, 1);
  EXPECT_EQ(run->lookAtIndex, 2);
}

TEST_F(CheckpointTest, ACheckpointNotNamedByItsNumberSaysSoAndReportsNothing) {
  engine::LogCapture log;
  Build(true, {"1", "Second"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Second' is not named by its number"));
  Pass(2);
  EXPECT_EQ(run->lookAtIndex, 0);
  Pass(1);
  EXPECT_EQ(run->lookAtIndex, 2);
}

}  // namespace
}  // namespace guidance_test
