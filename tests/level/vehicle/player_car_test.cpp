// The player car's collision rules (CustomPlayerController) and its body (Cars).
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/CustomPlayerController.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "tests/level/vehicle/DriveFixture.h"

namespace vehicle_test {
namespace {

using game::AllGameStates;
using game::ReasonGameLose;
using game::VornGameConstants;

// Gives each test a car with three lives and access to its collision rules. Most tests call the
// collision handler directly through Hit, which leaves out the physics; the slow zone and the wall
// test drive the car for real.
class PlayerCarTest : public DriveTest {
 protected:
  game::CustomPlayerController* rules = nullptr;
  void SetUp() override {
    SetUpCar();
    rules = car->GetComponent<game::CustomPlayerController>();
    gm->maxDamage = 3;
    // currentDamage counts down: it holds the lives left, so 3 is an unhurt car and 0 a lost
    // level.
    gm->currentDamage = 3.0f;
  }
  engine::GameObject* Wall(const std::string& tag) {
    engine::GameObject* go = engine::GameObject::Create("Wall");
    go->tag(tag);
    go->AddComponent<engine::BoxCollider>();
    // Set well away from the car's path, so that the crashes counted are those made through Hit
    // and not contacts found by the physics.
    go->transform().position({50.0f, 1.0f, 50.0f});
    return go;
  }
  // Fills in just the collider and leaves the rest of the collision at its defaults, so the
  // outcome rests on what was hit and not on contact points or impact speed.
  void Hit(engine::GameObject* other) {
    engine::Collision c;
    c.collider = other->GetComponent<engine::Collider>();
    rules->OnCollisionEnter(c);
  }
};

struct CrashCase {
  float gap;  // seconds between two crashes
  float livesLost;
};

class CrashCooldownTest : public PlayerCarTest, public ::testing::WithParamInterface<CrashCase> {};

// A second crash soon after the first is free. With gaps of 0.5 s and 0.8 s one life goes and 2
// remain; with 1.2 s both crashes count and 1 remains. The cooldown therefore ends somewhere
// between 0.8 s and 1.2 s.
TEST_P(CrashCooldownTest, TwoCrashes) {
  engine::GameObject* wall = Wall("Untagged");
  Hit(wall);
  Drive(GetParam().gap);
  Hit(wall);
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f - GetParam().livesLost);
  // The reason is recorded at a crash even while lives remain.
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::Damage);
}

INSTANTIATE_TEST_SUITE_P(Gaps, CrashCooldownTest,
                         ::testing::Values(CrashCase{0.5f, 1}, CrashCase{0.8f, 1},
                                           CrashCase{1.2f, 2}));

TEST_F(PlayerCarTest, TheStreetCostsNothingAndLeavesIgnoredRule) {
  // Set beforehand, because a crash that counts clears this flag; finding it still set shows that
  // the street did not go through the crash path.
  gm->ignoredRule = true;
  Hit(Wall("Street"));
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
  EXPECT_TRUE(gm->ignoredRule);
}

TEST_F(PlayerCarTest, ACrashClearsIgnoredRuleAndTheLastLifeLosesTheLevel) {
  gm->currentDamage = 1.0f;
  gm->ignoredRule = true;
  // citydamage is a global total that other tests may have raised, so only the change is checked.
  const int before = game::GameConstants::citydamage;
  Hit(Wall("Untagged"));
  EXPECT_FALSE(gm->ignoredRule);
  EXPECT_FLOAT_EQ(gm->currentDamage, 0.0f);
  EXPECT_EQ(gm->currentGameState, AllGameStates::GAMELOSE);
  EXPECT_EQ(gm->notificationTime, 7);
  EXPECT_EQ(game::GameConstants::citydamage, before + 1);
}

TEST_F(PlayerCarTest, ReviveOnKeepsTheLevelGoing) {
  // The flag is global and is put back on the last line. The check between uses EXPECT, which
  // carries on after a failure, so the reset is reached either way.
  game::GameConstants::isReviveOn = true;
  gm->currentDamage = 1.0f;
  Hit(Wall("Untagged"));
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  game::GameConstants::isReviveOn = false;
}

struct NotPlayingCase {
  AllGameStates state;
  bool levelEnd;
};

class NotPlayingTest : public PlayerCarTest,
                       public ::testing::WithParamInterface<NotPlayingCase> {};

// A won or ended level never turns into a loss.
TEST_P(NotPlayingTest, CrashCostsNothing) {
  gm->currentGameState = GetParam().state;
  // levelEnd is static and outlives the fixture, so it is cleared again at the end of the test.
  game::GameManager::levelEnd = GetParam().levelEnd;
  gm->currentDamage = 1.0f;
  Hit(Wall("Untagged"));
  EXPECT_FLOAT_EQ(gm->currentDamage, 1.0f);
  EXPECT_EQ(gm->currentGameState, GetParam().state);
  game::GameManager::levelEnd = false;
}

// Either condition is enough to block the loss: GAMEWIN does so with levelEnd unset, and levelEnd
// does so while the state is still INGAME.
INSTANTIATE_TEST_SUITE_P(States, NotPlayingTest,
                         ::testing::Values(NotPlayingCase{AllGameStates::GAMEWIN, false},
                                           NotPlayingCase{AllGameStates::OTHER, true},
                                           NotPlayingCase{AllGameStates::INGAME, true}));

TEST_F(PlayerCarTest, APedestrianLosesTheLevelEvenInFreeDriveAndInvincible) {
  VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
  game::CarDynamicData::IsInvincible(true);
  engine::GameObject* walker = Wall("Pedestrian");
  Hit(walker);
  // One pedestrian takes all three lives at once, where a wall takes one, and invincibility
  // doesn't prevent it.
  EXPECT_FLOAT_EQ(gm->currentDamage, 0.0f);
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::PedestrianHit);
  EXPECT_FALSE(walker->activeSelf());
}

TEST_F(PlayerCarTest, InvincibleCrashesCostNothing) {
  game::CarDynamicData::IsInvincible(true);
  Hit(Wall("Untagged"));
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
}

// The zone is 10 m deep and centred on z = 30, so it reaches from 25 to 35. The loop drives until
// the car is past 40, with a limit of 300 steps (10 s) in case it never gets there.
TEST_F(PlayerCarTest, SlowZoneCutsThePedalForcesWhileInside) {
  engine::GameObject* zone = engine::GameObject::Create("Slow");
  zone->tag("slow");
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->size({10.0f, 4.0f, 10.0f});
  box->isTrigger(true);
  zone->transform().position({0.0f, 1.0f, 30.0f});
  car->CarAccelForward(0.06f);
  float inside = 1.0f;
  for (int i = 0; i < 300 && car->transform().position().z < 40.0f; ++i) {
    Drive(1.0f / 30.0f);
    // Sampled within 2 m of the centre, where the car is well inside. The variable starts at 1, so
    // a car that never reached the zone fails the check for 0.45.
    if (std::abs(car->transform().position().z - 30.0f) < 2.0f) inside = car->speedMultiplier;
  }
  EXPECT_FLOAT_EQ(inside, 0.45f);
  Drive(1.0f);
  EXPECT_FLOAT_EQ(car->speedMultiplier, 1.0f);
}

// Unlike the tests that use Hit, this one gets its crash from the physics. The wall is 1 m thick
// around z = 25, so its near face is at 24.5.
TEST_F(PlayerCarTest, DrivingIntoAWallCostsOneLife) {
  content::kit::Box("Wall", {0.0f, 1.5f, 25.0f}, {20.0f, 3.0f, 1.0f}, engine::Color::Grey());
  car->CarAccelForward(0.06f);
  // Stops at the first life lost, or after 10 s. The exact comparison holds because the value
  // starts at exactly 3 and stays there until a crash.
  for (int i = 0; i < 300 && gm->currentDamage == 3.0f; ++i) Drive(1.0f / 30.0f);
  ASSERT_FLOAT_EQ(gm->currentDamage, 2.0f);
  // Off the throttle and on the brake: the bounce and the settling cost nothing more.
  car->CarAccelForward(0.0f);
  car->CarAccelBack(-0.03f);
  Drive(0.5f);
  car->CarAccelBack(0.0f);
  Drive(3.0f);
  EXPECT_FLOAT_EQ(gm->currentDamage, 2.0f);
  // The car's centre is still on the near side, so it did not pass through the wall.
  EXPECT_LT(car->transform().position().z, 25.0f);
}

// --- Cars ---

class CarsTest : public PlayerCarTest {
 protected:
  game::Cars* cars() { return car->GetComponent<game::Cars>(); }
};

// Paint 4, the last of the five, is the custom one: it goes on the body, but currentColor stays at
// 2. Paint 7 is outside the list, so it logs a warning and leaves the body as it was.
TEST_F(CarsTest, PaletteColoursAreRememberedTheCustomColourIsNot) {
  game::Cars* c = cars();
  c->SwitchColor(2);
  // The fallback of -1 is no valid paint, so a value that was never stored can't pass.
  EXPECT_EQ(engine::Prefs::GetInt(c->carName + "Color Number", -1), 2);
  EXPECT_EQ(c->body->sharedMaterials()[0], c->myMaterials[2]);
  c->SwitchColor(4);
  EXPECT_EQ(c->currentColor(), 2);
  EXPECT_EQ(c->body->sharedMaterials()[0], c->myMaterials[4]);
  engine::LogCapture cap;
  c->SwitchColor(7);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "no paint 7"));
  EXPECT_EQ(c->body->sharedMaterials()[0], c->myMaterials[4]);
}

TEST_F(CarsTest, TheCarStartsInItsStoredColourAndUnlocked) {
  const std::string name = game::VornGameConstants::defaultBus;
  // Stored before the car is created, because the car takes up its colour when it starts.
  engine::Prefs::SetInt(name + "Color Number", 3);
  engine::GameObject* second = engine::Instantiate(
      engine::Resources::LoadTemplate(name), {10.0f, 0.55f, 0.0f}, engine::Quaternion::identity);
  tw.Step(1);
  auto* c = second->GetComponent<game::Cars>();
  // The shared instance moves to the car started last, so it no longer points at the fixture's
  // car.
  EXPECT_EQ(game::Cars::instance.get(), c);
  EXPECT_EQ(c->body->sharedMaterials()[0], c->myMaterials[3]);
  EXPECT_EQ(engine::Prefs::GetInt(name + "unlocked", 0), 1);
  EXPECT_FALSE(c->interior->activeSelf());
}

struct ViewCase {
  game::CameraPosition view;
  bool removeAnchor;
  const char* parent;  // expected parent of the camera; empty: where it was
  bool partsShown;
};

class ViewTest : public CarsTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewTest, ChangeCameraMovesTheMainCamera) {
  engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
  camGo->tag("MainCamera");
  camGo->AddComponent<engine::Camera>();
  game::Cars* c = cars();
  c->MainCam = camGo->GetComponent<engine::Camera>();
  if (GetParam().removeAnchor) c->interiorPoint = nullptr;
  // The view has to be stored before the event is raised: OnCamPosSet passes no argument, so
  // listeners must look it up.
  game::GameConstants::camPosition(static_cast<int>(GetParam().view));
  c->OnCamPosSet.Invoke();
  engine::Transform* parent = camGo->transform().parent();
  // The camera starts without a parent, so no parent means it was not attached. That is expected
  // for third person, and for the interior view when its anchor is missing; in that case the body
  // also stays visible instead of being hidden around a camera that never moved in.
  if (GetParam().parent[0] == '\0') {
    EXPECT_EQ(parent, nullptr);
  } else {
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject().name(), GetParam().parent);
    EXPECT_NEAR(engine::Vector3::Distance(camGo->transform().position(), parent->position()), 0.0f,
                1e-4f);
  }
  EXPECT_EQ(c->body->enabled(), GetParam().partsShown);
}

INSTANTIATE_TEST_SUITE_P(
    Views, ViewTest,
    ::testing::Values(ViewCase{game::CameraPosition::Interior, false, "InteriorPoint", false},
                      ViewCase{game::CameraPosition::Interior, true, "", true},
                      ViewCase{game::CameraPosition::Bonet, false, "BonetPoint", false},
                      ViewCase{game::CameraPosition::Rooftop, false, "RooftopView", true},
                      ViewCase{game::CameraPosition::ThirdPerson, false, "", true}));

}  // namespace
}  // namespace vehicle_test
