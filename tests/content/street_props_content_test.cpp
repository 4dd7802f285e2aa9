// The zebra crossing the level rows put on their routes: its walker and what starts it.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "content/levels/StreetProps.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/traffic/CrossingPedestrian.h"
#include "tests/support/TestWorld.h"

namespace content_test {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kRoadX = 230.0f, kZebraZ = 40.0f, kHalf = 5.0f, kTriggerBack = 12.0f;

class ZebraCrossingTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  GameObject* walker = nullptr;
  GameObject* car = nullptr;

  void SetUp() override {
    content::levels::ZebraCrossing("Zebra", kRoadX, kZebraZ, kHalf, kTriggerBack, 1);
    walker = GameObject::Find("Walker");
    ASSERT_NE(walker, nullptr);
    // A stand-in for the player's car: a solid tagged as the car, moved by hand.
    car = content::kit::Box("PlayerCar", {kRoadX - 20.0f, 1.0f, kZebraZ - 40.0f},
                            {1.8f, 1.5f, 4.2f}, {1, 1, 1}, nullptr, "Car");
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->isKinematic(true);
    body->useGravity(false);
    tw.Step(2);
  }

  void PlaceCar(float x, float z) {
    car->transform().position({x, 1.0f, z});
    tw.Step(2);
  }

  bool Walking() const { return walker->GetComponent<engine::Animator>()->GetBool("walking"); }
};

TEST_F(ZebraCrossingTest, TheWalkerWaitsForANorthboundCarThenCrossesAndStaysOnTheFarSide) {
  const Vec3 kerb = walker->transform().position();
  EXPECT_LT(kerb.x, kRoadX - kHalf) << "it waits off the road";

  // A car in the southbound lane, and one still far down the northbound lane, start nothing.
  PlaceCar(kRoadX - 3.0f, kZebraZ + kTriggerBack);
  PlaceCar(kRoadX + 3.0f, kZebraZ - kTriggerBack - 10.0f);
  tw.StepSeconds(3.0f);
  EXPECT_FALSE(Walking());
  EXPECT_LT(std::abs(walker->transform().position().x - kerb.x), 0.01f);

  PlaceCar(kRoadX + 3.0f, kZebraZ - kTriggerBack);
  tw.StepSeconds(2.0f);
  EXPECT_TRUE(Walking());
  EXPECT_GT(walker->transform().position().x, kerb.x + 1.0f) << "it sets off east";

  PlaceCar(kRoadX + 20.0f, kZebraZ - 40.0f);
  tw.StepSeconds(20.0f);
  const Vec3 stop = walker->transform().position();
  EXPECT_GT(stop.x, kRoadX + kHalf) << "over the road";
  EXPECT_LT(stop.x, kRoadX + kHalf + 3.0f) << "stopped at the far kerb";
  EXPECT_NEAR(stop.z, kZebraZ, 0.3f) << "along the stripes";
  EXPECT_FALSE(Walking());
  tw.StepSeconds(5.0f);
  EXPECT_LT(std::abs(walker->transform().position().x - stop.x), 0.01f) << "for good";
}

}  // namespace
}  // namespace content_test
