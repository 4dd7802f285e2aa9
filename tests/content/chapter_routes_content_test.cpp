// The later chapters' routes against the city map: where their cars drive and how they back in.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/levels/LevelTable.h"
#include "content/scenes/CityMap.h"
#include "engine/math/Math.h"

namespace {

using content::levels::LevelRow;
using content::levels::Stage;
using engine::Vec3;
namespace cm = content::city_map;

bool FirstCity(game::CityScenes city) {
  return city == game::CityScenes::City1_Day || city == game::CityScenes::City1_Night;
}

// The corridor of the row's city that holds `p`, or null.
const char* CorridorOf(const LevelRow& row, const Vec3& p) {
  if (FirstCity(row.city)) {
    for (const auto& c : cm::kCity1Corridors) {
      if (c.Contains(p)) return c.name;
    }
  } else {
    for (const auto& c : cm::kCity2Corridors) {
      if (c.Contains(p)) return c.name;
    }
  }
  return nullptr;
}

std::string Where(const Vec3& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
}

// A unit vector along a heading (degrees, 0 north, 90 east).
Vec3 Forward(float heading) {
  const float r = heading * 3.14159265f / 180.0f;
  return {std::sin(r), 0.0f, std::cos(r)};
}

class ChapterRoutesTest : public ::testing::TestWithParam<std::string> {
 protected:
  const std::vector<LevelRow>& Rows() const { return content::levels::Chapter(GetParam()); }
};

// The city keeps only its corridors free of traffic and walkers: the spawn, every corner and
// resting point of the route and every car of a multi-car level lie on one.
TEST_P(ChapterRoutesTest, EveryPointOfARouteLiesOnACorridor) {
  ASSERT_EQ(Rows().size(), 10u);
  for (const LevelRow& row : Rows()) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    std::vector<Vec3> points = {row.spawn};
    for (const Stage& stage : row.route) {
      points.insert(points.end(), stage.via.begin(), stage.via.end());
      points.push_back(stage.at);
    }
    for (const auto& car : row.cars) points.push_back(car.pos);
    for (const Vec3& p : points) {
      EXPECT_NE(CorridorOf(row, p), nullptr) << Where(p) << " is off the corridors";
    }
  }
}

// A yellow bay is backed into straight along the lane: the stage before it ended beyond it,
// ahead along the same heading and on the same line, and the car keeps facing that way.
TEST_P(ChapterRoutesTest, ABackedInBayLiesStraightBehindTheStageBeforeIt) {
  for (const LevelRow& row : Rows()) {
    for (size_t i = 0; i < row.route.size(); ++i) {
      const Stage& stage = row.route[i];
      if (!stage.reverse) continue;
      SCOPED_TRACE("level " + std::to_string(row.level) + ", stage " + std::to_string(i));
      ASSERT_GT(i, 0u) << "a route cannot open by backing up";
      const Stage& before = row.route[i - 1];
      EXPECT_FLOAT_EQ(before.heading, stage.heading);
      EXPECT_TRUE(stage.via.empty());
      const Vec3 d = before.at - stage.at;
      const Vec3 f = Forward(stage.heading);
      EXPECT_GT(d.x * f.x + d.z * f.z, 10.0f) << "the car backs too short a way";
      EXPECT_NEAR(d.x * f.z - d.z * f.x, 0.0f, 0.01f) << "the bay is off the lane";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterRoutesTest, ::testing::Values("Chapter7", "Chapter8"));

}  // namespace
