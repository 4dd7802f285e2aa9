// A tunnel's mouths force the rooftop view while the car is inside and give back the kept view
// when it leaves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/camera/TunnelCameraPosChanger.h"
#include "game/state/GameConstants.h"
#include "tests/support/TestWorld.h"

namespace camera_test {
namespace {

using game::GameConstants;
using game::TunnelCameraPosChanger;

// A tunnel running north from z = 0 to z = 40. Each mouth has its outer volume reaching out of
// the tunnel and its inner one reaching in, overlapping by 4 m: south mouth outer z -6..0,
// inner -2..4; north mouth inner 36..42, outer 40..46. A 1 m box tagged "Car" (or not) moves
// along x = 0 through them.
class TunnelTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::Rigidbody* car = nullptr;

  void Build(const char* tag = "Car") {
    auto mouth = [](const char* name, float z, bool outer) {
      content::kit::Trigger(name, {0.0f, 1.0f, z}, {8.0f, 4.0f, 6.0f})
          ->AddComponent<TunnelCameraPosChanger>()
          ->isEnter = outer;
    };
    mouth("SouthOuter", -3.0f, true);
    mouth("SouthInner", 1.0f, false);
    mouth("NorthInner", 39.0f, false);
    mouth("NorthOuter", 43.0f, true);
    engine::GameObject* go = engine::GameObject::Create("Car");
    go->tag(tag);
    go->transform().position({0.0f, 1.0f, -20.0f});
    go->AddComponent<engine::BoxCollider>()->size({1.0f, 1.0f, 1.0f});
    car = go->AddComponent<engine::Rigidbody>();
    car->isKinematic(true);
    tw.Step(2);
  }
  // Drives the car to z in half-metre steps, one physics step each.
  void DriveTo(float z) {
    float at = car->transform().position().z;
    const float step = z > at ? 0.5f : -0.5f;
    while ((z - at) * step > 0.0f) {
      at += step;
      car->transform().position({0.0f, 1.0f, at});
      tw.Step(1, 0.02f);
    }
  }
};

struct TunnelCase {
  const char* name;
  int view, temp;
  std::vector<float> route;  // z of each stop in turn
  int wantView, wantTemp;
  bool wantInside;
};

class TunnelViews : public TunnelTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(TunnelViews, TheMouthsSwitchTheViewByTheWayTheCarGoes) {
  const TunnelCase& c = GetParam();
  Build();
  GameConstants::camPosition(c.view);
  GameConstants::tempCamPosition(c.temp);
  for (float z : c.route) DriveTo(z);
  EXPECT_EQ(GameConstants::camPosition(), c.wantView);
  EXPECT_EQ(GameConstants::tempCamPosition(), c.wantTemp);
  EXPECT_EQ(TunnelCameraPosChanger::isInsideTunnel, c.wantInside);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, TunnelViews,
    ::testing::Values(
        // Outer, then inner: on the roof, the view kept.
        TunnelCase{"DrivingIn", 2, 0, {20}, 1, 2, true},
        TunnelCase{"DrivingThrough", 2, 0, {60}, 2, 2, false},
        // Into the outer volume only and back out of it: its switch undone.
        TunnelCase{"BackingOutOfTheOuter", 3, 0, {-4, -20}, 3, 3, false},
        TunnelCase{"InAndBackOut", 0, 3, {20, -20}, 0, 0, false},
        // Already on the roof: nothing is forced, and leaving takes the kept view.
        TunnelCase{"AlreadyOnTheRoof", 1, 3, {20}, 1, 3, false},
        TunnelCase{"AlreadyOnTheRoofThrough", 1, 3, {60}, 3, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TunnelTest, OnlyACarCountsAndEachMouthClearsTheSharedFlagsWhenItStarts) {
  TunnelCameraPosChanger::isInsideTunnel = true;
  TunnelCameraPosChanger::enterTriggered = true;
  Build("Untagged");
  EXPECT_FALSE(TunnelCameraPosChanger::isInsideTunnel);
  EXPECT_FALSE(TunnelCameraPosChanger::enterTriggered);
  GameConstants::camPosition(2);
  DriveTo(20);
  EXPECT_EQ(GameConstants::camPosition(), 2);
  EXPECT_FALSE(TunnelCameraPosChanger::isInsideTunnel);
}

}  // namespace
}  // namespace camera_test
