// The lane judges of the Chapter 1 levels met by the real bus on the real city, driven headless
// through the pedals and the HUD's arrow steering.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "content/scenes/City.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/level/hud/UIManager.h"
#include "game/state/ScoreManager.h"
#include "tests/level/PlayFixture.h"
#include "tests/support/game/LevelDriver.h"

namespace level_test {

using testing_support::Driver;
namespace {

using engine::Vec3;
using game::AllGameStates;
using game::GameManager;

// Steers the car along a path of points on the ground at a steady speed: the arrow buttons
// towards a point some metres ahead on the path, the accelerator and the brake for the speed.
class PathDriver {
 public:
  PathDriver(testing_support::TestWorld& tw, GameManager& gm) : tw_(tw), driver_(tw, gm) {}

  // One frame along the path; true, with the pedals and the arrows let go, once the car's
  // centre is within a metre of the path's last point.
  bool Step(const std::vector<Vec3>& path, float speed) {
    if (glm::length(Flat(path.back() - driver_.position())) < 1.0f) {
      driver_.Release();
      return true;
    }
    Frame(path, speed);
    return false;
  }

  Driver& driver() { return driver_; }

 private:
  static constexpr float kLookAhead = 6.0f;
  static Vec3 Flat(Vec3 v) { return Vec3(v.x, 0.0f, v.z); }

  // The point `kLookAhead` metres along the path beyond the point nearest the car.
  Vec3 Target(const std::vector<Vec3>& path, const Vec3& p) const {
    size_t best = 0;
    float bestT = 0.0f, bestD = 1e9f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const Vec3 ab = Flat(path[i + 1] - path[i]);
      const float len2 = glm::dot(ab, ab);
      const float t = len2 > 0 ? std::clamp(glm::dot(Flat(p - path[i]), ab) / len2, 0.0f, 1.0f) : 0;
      const float d = glm::length(Flat(path[i] + ab * t - p));
      if (d < bestD) {
        bestD = d;
        best = i;
        bestT = t;
      }
    }
    float left = kLookAhead;
    Vec3 at = path[best] + Flat(path[best + 1] - path[best]) * bestT;
    for (size_t i = best; i + 1 < path.size(); ++i) {
      const Vec3 to = Flat(path[i + 1]) + Vec3(0.0f, at.y, 0.0f);
      const float seg = glm::length(Flat(to - at));
      if (seg >= left) return at + Flat(to - at) * (left / seg);
      left -= seg;
      at = to;
    }
    return path.back();
  }

  void Frame(const std::vector<Vec3>& path, float speed) {
    game::VehicleControl& car = driver_.car();
    const Vec3 p = driver_.position();
    const Vec3 fwd = car.transform().forward();
    const Vec3 t = Target(path, p);
    const float yaw = std::atan2(fwd.x, fwd.z);
    float error = std::atan2(t.x - p.x, t.z - p.z) - yaw;
    while (error > glm::pi<float>()) error -= 2.0f * glm::pi<float>();
    while (error < -glm::pi<float>()) error += 2.0f * glm::pi<float>();
    driver_.Steer(std::clamp(2.5f * error, -1.0f, 1.0f));

    const float v = driver_.along();
    if (v < speed - 0.2f) {
      car.CarAccelBack(0.0f);
      car.CarAccelForward(0.04f);
    } else if (v > speed + 0.8f) {
      car.CarAccelForward(0.0f);
      car.CarAccelBack(-0.5f);
    } else {
      car.CarAccelForward(0.0f);
      car.CarAccelBack(0.0f);
    }
    tw_.Step(1, Driver::kDt);
  }

  testing_support::TestWorld& tw_;
  Driver driver_;
};

class LanesPlayTest : public PlayFixture {
 protected:
  void Play(const std::string& scene) {
    LoadLevel(scene);
    PassIntroAndTouch();
  }
};

// Level 2: the market street east of the avenue is one-way towards it. The bus, whose tightest
// circle is about 14.5 m across its centre's path, swings to the middle of the avenue and turns
// right into the street clear of the kerb's end, then drives on along it.
TEST_F(LanesPlayTest, TurningIntoTheOneWayStreetTheWrongWayCostsTenCoinsOnce) {
  Play("Chapter1_Level_2");
  const int coinsBefore = game::ScoreManager::CoinBalance();
  const float lives = gm->currentDamage;
  PathDriver bus(tw, *gm);

  const float z = content::kMarketStreetZ;
  constexpr float kRadius = 15.0f;
  std::vector<Vec3> path = {{3, 0, -120}, {3, 0, -70}, {0, 0, -55}, {0, 0, z - kRadius}};
  for (int i = 1; i <= 12; ++i) {
    const float a = glm::radians(90.0f * static_cast<float>(i) / 12.0f);
    path.push_back(Vec3(kRadius * (1.0f - std::cos(a)), 0.0f, z - kRadius + kRadius * std::sin(a)));
  }
  path.push_back(Vec3(45, 0, z));

  int coinsAtEntry = 0;
  std::string reasonAtEntry;
  bool sawPopUp = false;
  float enteredAt = -1.0f;
  // One frame at a time, watching for the coin pop-up.
  const int frames = static_cast<int>(70.0f / Driver::kDt);
  bool arrived = false;
  for (int i = 0; i < frames && !arrived; ++i) {
    // A lost level would leave for the end scene, taking the bus with it.
    ASSERT_EQ(gm->currentGameState, AllGameStates::INGAME)
        << "at (" << bus.driver().position().x << ", " << bus.driver().position().z << ")";
    arrived = bus.Step(path, 4.0f);
    if (!sawPopUp && ui->rewardPenaltyObj && ui->rewardPenaltyObj->activeSelf()) {
      sawPopUp = true;
      coinsAtEntry = game::ScoreManager::CoinBalance() - coinsBefore;
      reasonAtEntry = ui->rewardText ? ui->rewardText->text() : "";
      enteredAt = bus.driver().position().x;
    }
  }
  const Vec3 p = bus.driver().position();
  std::printf("[figures] one-way entry at x %.2f; bus at (%.2f, %.2f) after %.1f s\n", enteredAt,
              p.x, p.z, engine::Time::timeSinceLevelLoad());
  ASSERT_TRUE(arrived);
  ASSERT_TRUE(sawPopUp);
  EXPECT_EQ(coinsAtEntry, -10);
  EXPECT_EQ(reasonAtEntry, "Entry restricted on this road!");
  EXPECT_EQ(game::ScoreManager::CoinBalance() - coinsBefore, -10);
  EXPECT_EQ(gm->totalCreditsDeducted, 10);
  EXPECT_FLOAT_EQ(gm->currentDamage, lives);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
}

}  // namespace
}  // namespace level_test
