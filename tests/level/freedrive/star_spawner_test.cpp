// Coin stars in free drive: when they appear near the car, how many at a time, how long an
// uncollected one lasts, how one sinks to the ground before it shows.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/freedrive/StarObj.h"
#include "game/level/freedrive/StarSpawner.h"
#include "tests/level/freedrive/FreeDriveTestScene.h"

namespace freedrive_test {
namespace {

class StarSpawnerTest : public FreeDriveTest {};

// Game time since the drive started: the fixture's load runs three frames.
float Since(float start) { return engine::Time::time() - start; }

void StepTo(testing_support::TestWorld& tw, float start, float t) {
  while (Since(start) < t) tw.Step(1);
}

TEST_F(StarSpawnerTest, AStarEveryFiveSecondsAndNeverMoreThanThree) {
  // Out of reach of the car, so that none is collected; long-lived, so none expires.
  points = {{0, 2.5f, 15}, {0, 2.5f, 25}, {0, 2.5f, 35}, {0, 2.5f, -25}};
  Setting("FreeDrive_Destruct_Time", 120);
  const float start = engine::Time::time();
  ASSERT_NO_FATAL_FAILURE(LoadDrive());
  ASSERT_EQ(spawner->stars.size(), points.size()) << "the spawn points in reach of the car";
  struct Case {
    float at;
    size_t stars;
  };
  const Case cases[] = {{4.8f, 0},  {5.2f, 1},  {9.8f, 1}, {10.2f, 2},
                        {15.2f, 3}, {20.2f, 3}, {30.2f, 3}};
  for (const Case& c : cases) {
    StepTo(tw, start, c.at);
    EXPECT_EQ(Stars().size(), c.stars) << "at " << c.at << " s";
  }
  for (const auto& slot : spawner->spawnedStars) EXPECT_TRUE(slot);
}

TEST_F(StarSpawnerTest, AnUncollectedStarGoesAfterFifteenSecondsAndItsSlotIsUsedAgain) {
  // Every 4 s: the first star (at 4 s) goes at 19 s, with the slots full since 12 s.
  Setting("FreeDrive_Coin_Spawn", 4);
  points = {{0, 2.5f, 15}, {0, 2.5f, 25}};
  const float start = engine::Time::time();
  ASSERT_NO_FATAL_FAILURE(LoadDrive());
  StepTo(tw, start, 4.2f);
  const engine::Ref<engine::GameObject> first = spawner->spawnedStars[0];
  ASSERT_TRUE(first);
  StepTo(tw, start, 18.8f);
  EXPECT_TRUE(first) << "still there just before its time";
  EXPECT_EQ(Stars().size(), 3u);
  StepTo(tw, start, 19.2f);
  EXPECT_FALSE(first) << "gone 15 s after it appeared";
  EXPECT_EQ(Stars().size(), 2u);
  EXPECT_FALSE(spawner->spawnedStars[0]);
  StepTo(tw, start, 20.2f);
  EXPECT_TRUE(spawner->spawnedStars[0]) << "the next spawn takes the freed slot";
  EXPECT_EQ(Stars().size(), 3u);
}

TEST_F(StarSpawnerTest, NoSpawnPointInReachSpawnsNothing) {
  points = {{0, 2.5f, 120}};  // beyond the spawner's volume
  const float start = engine::Time::time();
  ASSERT_NO_FATAL_FAILURE(LoadDrive());
  EXPECT_TRUE(spawner->stars.empty());
  EXPECT_EQ(spawner->GetRandomPositionForStar(), engine::Vec3(0.0f));
  StepTo(tw, start, 11.0f);
  EXPECT_TRUE(Stars().empty());
}

TEST_F(StarSpawnerTest, TheSpawnPointsFollowTheCar) {
  points = {{0, 2.5f, 15}, {0, 2.5f, 160}};
  ASSERT_NO_FATAL_FAILURE(LoadDrive());
  ASSERT_EQ(spawner->stars.size(), 1u);
  EXPECT_EQ(spawner->GetRandomPositionForStar(), points[0]);
  PlaceCar({0, 0, 150}, 0.0f);
  tw.Step(3);
  ASSERT_EQ(spawner->stars.size(), 1u) << "the near point left, the far one came in";
  EXPECT_EQ(spawner->GetRandomPositionForStar(), points[1]);
}

TEST_F(StarSpawnerTest, AStarShowsOnlyOnceItHasSunkToTheGround) {
  struct Case {
    const char* what;
    engine::Vec3 point;
    bool shows;
  };
  // The ground ends 20 m from the origin.
  const Case cases[] = {
      {"over the ground", {0, 2.5f, 15}, true},
      {"over a gap", {0, 2.5f, 30}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    points = {c.point};
    ASSERT_NO_FATAL_FAILURE(LoadDrive());
    spawner->SpawnRandomStar();
    tw.Step(1);
    ASSERT_TRUE(spawner->spawnedStars[0]);
    auto* star = spawner->spawnedStars[0]->GetComponent<game::StarObj>();
    EXPECT_FALSE(star->myStar->activeSelf()) << "hidden as it appears";
    tw.StepSeconds(10.0f);
    const float y = star->transform().position().y;
    EXPECT_EQ(star->myStar->activeSelf(), c.shows);
    if (c.shows) {
      EXPECT_GT(y, 0.0f);
      EXPECT_LE(y, star->starSpawnHeightFromGround + 0.05f) << "within reach of the ground";
    } else {
      EXPECT_LT(y, c.point.y - 9.0f) << "still falling";
    }
  }
}

}  // namespace
}  // namespace freedrive_test
