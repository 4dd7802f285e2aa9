// The wheels puff tyre smoke while the car slides on its hand brake or rolls on a dusty
// surface, in the surface's brake colour, and none while it rolls or brakes straight on the
// street.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "tests/level/vehicle/DriveFixture.h"

namespace vehicle_test {
namespace {

constexpr float kThrottle = 0.06f;
constexpr float kBrakePedal = -0.03f;  // the HUD's brake: accel := -0.06
const engine::Color kDirt{0.55f, 0.42f, 0.3f, 0.5f};

// The car's one surface: the street, as the templates give it, with these changes.
void Street(game::VehicleControl& car, bool grounded, engine::Color color) {
  game::HitGround street;
  street.grounded = grounded;
  street.brakeColor = color;
  car.carSetting.hitGround = {street};
}

// The car's "WheelParticle" objects, found as the game would find them.
std::vector<engine::ParticleSystem*> WheelDust(game::VehicleControl& car) {
  std::vector<engine::ParticleSystem*> out;
  for (engine::Transform* child : car.transform().children()) {
    if (child->gameObject().name() != "WheelParticle") continue;
    out.push_back(child->gameObject().GetComponent<engine::ParticleSystem>());
  }
  return out;
}

// Indices of the wheels (front right, front left, rear right, rear left) with smoke out.
std::vector<int> Smoking(const game::VehicleControl& car) {
  std::vector<int> out;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* go = car.Particle[i].get();
    auto* fx = go ? go->GetComponent<engine::ParticleSystem>() : nullptr;
    if (fx && fx->particleCount() > 0) out.push_back(i);
  }
  return out;
}

struct DustCase {
  const char* name;
  // Runs with the car at its cruising speed on the throttle.
  std::function<void(game::VehicleControl&)> act;
  std::vector<int> smoking;
};

class WheelDustTest : public DriveTest, public ::testing::WithParamInterface<DustCase> {};

TEST_P(WheelDustTest, SmokesOnTheWheelsTheDrivingModelSays) {
  SetUpCar();
  // Every wheel touched the ground on settling: each has its effect, emitting nothing yet.
  const auto dust = WheelDust(*car);
  ASSERT_EQ(dust.size(), 4u);
  for (engine::ParticleSystem* fx : dust) {
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->particleCount(), 0);
  }
  car->CarAccelForward(kThrottle);
  Drive(6.0f);
  ASSERT_GT(car->speed, 30.0f);

  GetParam().act(*car);
  Drive(0.5f);
  EXPECT_EQ(Smoking(*car), GetParam().smoking);
  for (int i : GetParam().smoking) {
    const auto* fx = car->Particle[i]->GetComponent<engine::ParticleSystem>();
    EXPECT_LE(fx->particleCount(), fx->main.maxParticles);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Driving, WheelDustTest,
    ::testing::Values(DustCase{"RollingOnTheStreet", [](game::VehicleControl&) {}, {}},
                      DustCase{"FootBrakeInAStraightLine",
                               [](game::VehicleControl& car) {
                                 car.CarAccelForward(0.0f);
                                 car.CarAccelBack(kBrakePedal);
                               },
                               {}},
                      // On the throttle the front wheels still pull; the locked rear ones slide.
                      DustCase{"HandBrakeOnTheThrottle",
                               [](game::VehicleControl& car) { car.CarHandBrake(true); },
                               {2, 3}},
                      DustCase{"HandBrakeAndFootBrake",
                               [](game::VehicleControl& car) {
                                 car.CarAccelForward(0.0f);
                                 car.CarAccelBack(kBrakePedal);
                                 car.CarHandBrake(true);
                               },
                               {0, 1, 2, 3}},
                      DustCase{"RollingOnADustySurface",
                               [](game::VehicleControl& car) { Street(car, true, kDirt); },
                               {0, 1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriveTest, HandBrakeSmokeTrailsBehindInTheSurfaceColourAndClears) {
  SetUpCar();
  Street(*car, false, kDirt);
  car->CarAccelForward(kThrottle);
  Drive(6.0f);
  car->CarHandBrake(true);
  Drive(0.5f);

  const auto* fx = car->Particle[2]->GetComponent<engine::ParticleSystem>();
  ASSERT_GT(fx->particleCount(), 0);
  const float wheelZ = car->Particle[2]->transform().position().z;
  float oldest = wheelZ;
  for (const engine::Particle& p : fx->particles()) {
    EXPECT_EQ(p.startColor, kDirt);
    oldest = std::min(oldest, p.position.z);
  }
  // Left where they were puffed, not carried along: the car has run on metres since.
  EXPECT_LT(oldest, wheelZ - 2.0f);

  // Let go: the puffs already out live out their short life and no more come.
  car->CarHandBrake(false);
  car->CarAccelForward(kThrottle);
  Drive(1.5f);
  EXPECT_EQ(Smoking(*car), std::vector<int>{});
}

}  // namespace
}  // namespace vehicle_test
