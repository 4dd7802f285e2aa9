/*
 * Checks the level's time read-outs and the camera's hand-over from one car to the next. Timer is
 * tried through its static Format alone and then as a component writing the shared timeString
 * frame by frame. Caltime leaves its par value in the log, so the LogCapture is opened before the
 * frame that runs it. Tag takes the camera's Target when a glide begins and gives it to the
 * vehicle at the end.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/guidance/Tag.h"
#include "game/level/guidance/Timer.h"
#include "tests/support/TestWorld.h"

namespace guidance_test {
namespace {

struct FormatCase {
  int min, sec, frac;
  const char* text;
};

class TimerFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimerFormatTest, MinutesSecondsAndHundredthsInTwoDigitsEach) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(game::Timer::Format(c.min, c.sec, c.frac), c.text);
}

// Two digits are a minimum: 3 becomes 03, while 125 minutes keeps three digits.
INSTANTIATE_TEST_SUITE_P(Texts, TimerFormatTest,
                         ::testing::Values(FormatCase{0, 0, 0, "00:00:00"},
                                           FormatCase{1, 5, 42, "01:05:42"},
                                           FormatCase{12, 59, 99, "12:59:99"},
                                           FormatCase{125, 3, 7, "125:03:07"}));

// The stopwatch counts from its own start, and starts the shared text afresh.
TEST(TimerTest, CountsFromItsStart) {
  testing_support::TestWorld tw;
  // Time passes before the timer exists, so reading the world's clock instead of its own start
  // would show 2 s, not zero.
  tw.StepSeconds(2.0f, 0.02f);
  game::Timer::timeString = "left over";
  auto* timer = engine::GameObject::Create("Timer")->AddComponent<game::Timer>();
  tw.Step(1, 0.02f);
  EXPECT_EQ(game::Timer::timeString, "00:00:00");
  // 65.42 s is 1 min, 5 s and 42 hundredths. Frame steps and rounding may shift the hundredths by
  // one, so the text is compared only up to its second colon.
  tw.StepSeconds(65.42f, 0.02f);
  EXPECT_EQ(timer->min, 1);
  EXPECT_EQ(timer->sec, 5);
  EXPECT_NEAR(timer->frac, 42, 1);
  EXPECT_EQ(game::Timer::timeString.substr(0, 6), "01:05:");
}

// The par value from the best time, the run's time and the lives: (1 - sqrt(best / max)) /
// ((3 - lives) x 0.35 + 1), in the log after "ideal time:".
struct IdealCase {
  int max, best, damage;
  float ideal;
  int remaining;
};

class CaltimeTest : public ::testing::TestWithParam<IdealCase> {};

TEST_P(CaltimeTest, LogsTheParValueAndTheTimeLeft) {
  const IdealCase& c = GetParam();
  testing_support::TestWorld tw;
  engine::LogCapture log;
  auto* cal = engine::GameObject::Create("Caltime")->AddComponent<game::Caltime>();
  cal->maxTimeInSeconds = c.max;
  cal->besttime = c.best;
  cal->currentDamage = c.damage;
  tw.Step(1);
  EXPECT_EQ(cal->timeRemaining, c.remaining);
  std::string said;
  for (const auto& e : log.Entries()) {
    if (e.text.rfind("ideal time:", 0) == 0) said = e.text.substr(11);
  }
  ASSERT_FALSE(said.empty());
  EXPECT_NEAR(std::strtof(said.c_str(), nullptr), c.ideal, 1e-6f);
}

// Second row: sqrt(25 / 100) = 0.5 and (3 - 1) x 0.35 + 1 = 1.7, giving 0.5 / 1.7, with 100 - 25 =
// 75 s left.
INSTANTIATE_TEST_SUITE_P(Runs, CaltimeTest,
                         ::testing::Values(IdealCase{120, 30, 3, 0.5f, 90},
                                           IdealCase{100, 25, 1, 0.5f / 1.7f, 75},
                                           IdealCase{90, 0, 0, 1.0f / 2.05f, 90},
                                           IdealCase{60, 60, 2, 0.0f, 0}));

TEST(CaltimeBadInput, WithoutARunLengthItSaysSoAndLogsNoParValue) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  auto* cal = engine::GameObject::Create("Caltime")->AddComponent<game::Caltime>();
  // maxTimeInSeconds stays unset, so there is nothing to divide by; the time left is still worked
  // out, as 0 - 20.
  cal->besttime = 20;
  tw.Step(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no ideal time"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "ideal time:"));
  EXPECT_EQ(cal->timeRemaining, -20);
}

// The camera follows the tag while it glides over to the next car, then the car.
TEST(TagTest, TheCameraFollowsTheGlideThenTheCar) {
  testing_support::TestWorld tw;
  auto* cams = engine::GameObject::Create("Main Camera")->AddComponent<game::CarCameras>();
  engine::GameObject* next = engine::GameObject::Create("NextCar");
  next->transform().SetPositionAndRotation(engine::Vec3(20.0f, 0.0f, 35.0f),
                                           engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  auto* tag = engine::GameObject::Create("Tag")->AddComponent<game::Tag>();
  tag->cam = cams;
  tw.Step(1);
  tag->LerpToVehicle(&next->transform());
  EXPECT_EQ(cams->Target.get(), &tag->transform());
  tw.StepSeconds(1.0f);
  EXPECT_EQ(cams->Target.get(), &tag->transform());
  EXPECT_GT(tag->transform().position().z, 1.0f);
  tw.StepSeconds(10.0f);
  EXPECT_EQ(cams->Target.get(), &next->transform());
  // Compares distances from the origin. These differ by no more than the gap between the two
  // points, so a tag within kArrived of the car passes.
  EXPECT_NEAR(glm::length(tag->transform().position()), glm::length(next->transform().position()),
              game::Tag::kArrived);
}

}  // namespace
}  // namespace guidance_test
