// Lights, indicators and contacts between cars.
#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/level/vehicle/DriveFixture.h"

namespace vehicle_test {
namespace {

using engine::Vec3;

// A null reference fails the check for both values of `shown`, and so does a group that is partly
// shown, so a false result for true does not mean that the group is hidden. An empty vector passes
// either way.
bool AllShown(const std::vector<engine::Ref<engine::GameObject>>& objs, bool shown) {
  return std::all_of(objs.begin(), objs.end(),
                     [shown](const auto& o) { return o && o->activeSelf() == shown; });
}

TEST_F(DriveTest, IndicatorsStartHiddenAndOneSideHidesTheOther) {
  SetUpCar();
  EXPECT_TRUE(AllShown(car->rightBlinker, false));
  EXPECT_TRUE(AllShown(car->leftBlinker, false));

  car->StartLeftBlinker(true);
  EXPECT_TRUE(car->isLeftBlinkerOn);
  EXPECT_TRUE(AllShown(car->leftBlinker, true));
  car->StartRightBlinker(true);
  EXPECT_TRUE(AllShown(car->rightBlinker, true));
  EXPECT_TRUE(AllShown(car->leftBlinker, false));
  car->StartRightBlinker(false);
  EXPECT_FALSE(car->isRightBlinkerOn);
  EXPECT_TRUE(AllShown(car->rightBlinker, false));
}

TEST_F(DriveTest, ALeftArrayShorterThanTheRightOneIsNotOverrun) {
  SetUpCar();
  // With a single left object remaining, starting the right side must hide the left ones by their
  // own count and not index them by the length of the right array.
  car->leftBlinker.resize(1);
  car->StartLeftBlinker(true);
  car->StartRightBlinker(true);
  EXPECT_TRUE(AllShown(car->rightBlinker, true));
}

TEST_F(DriveTest, BrakeLightsFollowTheBrakePedalByDay) {
  SetUpCar();
  EXPECT_FALSE(car->isnightScene);
  EXPECT_TRUE(AllShown(car->headLights, false));
  EXPECT_TRUE(AllShown(car->brakeLightsObj, false));
  // The pedal only shows on the lights after a step, so each change is followed by one.
  // HeadlightsOn below is checked straight after the call.
  car->CarAccelBack(-0.03f);
  tw.Step(1, 0.02f);
  EXPECT_TRUE(AllShown(car->brakeLightsObj, true));
  car->CarAccelBack(0.0f);
  tw.Step(1, 0.02f);
  EXPECT_TRUE(AllShown(car->brakeLightsObj, false));

  car->HeadlightsOn(true);
  EXPECT_TRUE(AllShown(car->headLights, true));
  car->HeadlightsOn(false);
  EXPECT_TRUE(AllShown(car->headLights, false));
}

TEST_F(DriveTest, ANightSceneLightsTheCarAndTintsTheBrakeLights) {
  // The scene must be loaded before SetUpCar, because the car is expected to know about the night
  // as soon as it is set up. The loader builds nothing, so only the scene's presence can make the
  // difference.
  engine::SceneManager::Register("citynight", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("citynight", engine::LoadSceneMode::Additive);
  tw.Step(1);
  SetUpCar();
  EXPECT_TRUE(car->isnightScene);
  EXPECT_TRUE(AllShown(car->headLights, true));
  EXPECT_TRUE(AllShown(car->brakeLightsObj, true));
  ASSERT_EQ(car->brakeLightRenderers.size(), 2u);
  // Reads the colour afresh on each call, so the same expression serves before and after braking.
  // By night the brake lights are shown even with the pedal free, so braking shows in the tint,
  // which goes from 0.19 to 0.47.
  auto tint = [&] { return car->brakeLightRenderers[0]->material()->GetColor("_TintColor"); };
  EXPECT_FLOAT_EQ(tint().r, 0.19f);
  car->CarAccelBack(-0.03f);
  tw.Step(1, 0.02f);
  EXPECT_FLOAT_EQ(tint().r, 0.47f);
  EXPECT_FLOAT_EQ(tint().a, 0.47f);
}

TEST_F(DriveTest, WithoutALevelTheCarStandsInItsShowroomPose) {
  SetUpCar(game::VornGameConstants::defaultBus, /*withLevel=*/false);
  EXPECT_EQ(car->steer, 1.0f);
  EXPECT_TRUE(AllShown(car->brakeLightsObj, true));
  EXPECT_TRUE(AllShown(car->rightBlinker, true));
  EXPECT_TRUE(AllShown(car->leftBlinker, true));
  EXPECT_TRUE(AllShown(car->reverseLights, false));
}

TEST_F(DriveTest, ABumpLoosensTheOtherCarsTyres) {
  SetUpCar();
  engine::GameObject* other =
      engine::Instantiate(engine::Resources::LoadTemplate(game::VornGameConstants::defaultBus),
                          {0.0f, 0.55f, -13.0f}, engine::Quaternion::identity);
  auto* otherCar = other->GetComponent<game::VehicleControl>();
  auto* otherBody = other->GetComponent<engine::Rigidbody>();
  tw.Step(15, 0.02f);
  // Set by hand just before the push, so that the false expected at the end can only come from the
  // run itself.
  gm->ignoredRule = true;
  otherBody->velocity(Vec3(0.0f, 0.0f, 4.0f));
  // The slip is sampled after every step because it may have dropped again by the end. The run
  // lasts 150 * 0.02 = 3 s, in which a car at 4 units per second covers at most 12 units unless
  // something speeds it up.
  float peak = 0.0f;
  for (int i = 0; i < 150; ++i) {
    tw.Step(1, 0.02f);
    peak = std::max(peak, car->slip2);
  }
  EXPECT_GT(peak, 1.0f);
  EXPECT_LE(peak, 10.0f);
  EXPECT_FALSE(gm->ignoredRule);
  EXPECT_GT(ForwardSpeed() + otherCar->speed, -1.0f);
}

}  // namespace
}  // namespace vehicle_test
