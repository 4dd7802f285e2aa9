/*
 * Builds a car rig in code, with an old body and wheels and a separate new model, and checks how
 * PlayerCarIntegration joins the two. The rig is registered as a template and instantiated, and
 * its state is then read in stages: the references straight after Instantiate, the leftovers after
 * one step, and the component itself after a little over a second. Object names matter throughout,
 * because the expectations identify parts by them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/PlayerCarIntegration.h"
#include "game/level/vehicle/VehicleControl.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

GameObject* Child(GameObject* parent, const char* name) {
  return GameObject::Create(name, &parent->transform());
}

// A rig with an old body and wheels, and a new model beside it.
GameObject* BuildRig() {
  auto* rig = GameObject::Create("graft_car_001");
  rig->AddComponent<Rigidbody>();
  auto* oldBody = Child(rig, "Body");
  // Headlights exists only on the old body, so the test can tell that it was carried over to the
  // new one. Reverse_Lights exists on both, so the test can tell which of the two ended up in use.
  Child(oldBody, "Reverse_Lights");
  Child(oldBody, "Headlights");
  Child(oldBody, "Shadow");
  Child(rig, "Wheels");

  auto* model = GameObject::Create("NewModel");
  auto* body = Child(model, "Body");
  Child(body, "Reverse_Lights");
  Child(body, "Tail_Lights");
  auto* blinkers = Child(body, "Blinkers");
  // Two left blinkers against one right: with equal numbers, sides mixed up by the sorting would
  // go unnoticed.
  for (const char* n : {"front_left", "rear_left", "front_right"}) Child(blinkers, n);
  auto* wheels = Child(model, "Wheels");
  for (const char* n : {"FrontRight", "FrontLeft", "BackRight", "BackLeft"}) Child(wheels, n);

  rig->AddComponent<game::VehicleControl>();
  rig->AddComponent<game::Cars>();
  rig->AddComponent<game::PlayerCarIntegration>()->newCar = model;
  return rig;
}

TEST(PlayerCarIntegrationTest, GraftsTheNewModelOntoTheRig) {
  testing_support::TestWorld tw;
  Resources::RegisterTemplate("Test/GraftRig", [] { return BuildRig(); });
  LogCapture quiet;
  GameObject* rig = Instantiate(Resources::LoadTemplate("Test/GraftRig"));
  ASSERT_NE(rig, nullptr);
  auto* vc = rig->GetComponent<game::VehicleControl>();
  auto* graft = rig->GetComponent<game::PlayerCarIntegration>();
  // These handles are taken before the step because they test false once their object is
  // destroyed, which a raw pointer can't show.
  Ref<GameObject> model = graft->newCar;
  Ref<GameObject> oldBody(&graft->oldBody->gameObject());

  EXPECT_EQ(vc->leftBlinker.size(), 2u);
  EXPECT_EQ(vc->rightBlinker.size(), 1u);
  EXPECT_EQ(vc->carWheels.wheels.frontRight.get(), graft->newWheels->Find("FrontRight"));
  ASSERT_TRUE(vc->carWheels.wheels.backLeft);
  EXPECT_EQ(vc->carWheels.wheels.backLeft->gameObject().name(), "BackLeft");
  EXPECT_EQ(vc->reverseLights.at(0).get(), graft->newReverseLights.get());
  EXPECT_EQ(vc->brakeLightsObj.at(0)->name(), "Tail_Lights");
  EXPECT_EQ(graft->newBody->parent(), &rig->transform());
  EXPECT_EQ(graft->headlights->parent(), graft->newBody.get());
  EXPECT_FALSE(rig->GetComponent<game::Cars>()->enabled());
  // BuildRig sets no carName, so this value must have been taken from the rig object's own name.
  EXPECT_EQ(rig->GetComponent<game::Cars>()->carName, "graft_car_001");

  tw.Step();
  EXPECT_FALSE(model) << "the emptied model goes at once";
  EXPECT_FALSE(oldBody);
  Ref<game::PlayerCarIntegration> graftRef(graft);
  // Slightly more than the one second delay, so that frame rounding can't leave the component
  // alive.
  tw.StepSeconds(1.1f);
  EXPECT_FALSE(graftRef) << "the component removes itself after a second";
}

}  // namespace
