/*
 * Checks how trigger detectors hold and release a waypoint-driven AI car. Holding has two halves,
 * a disabled driving component and a body frozen in position, and the tests check both. The
 * detectors hold the car when they start, so a test that needs it running steps the world once and
 * then releases it by hand. The scenario tests let physics produce the contacts by moving
 * vehicles, while the parameterised test calls the trigger handlers directly with a collider
 * placed out of reach.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/WaypointCar.h"
#include "game/level/traffic/AIBehaviour.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::AIBehaviour;

namespace {

// Compared with the body's constraints beside the car's enabled flag. The two usually agree, but a
// player in front leaves the car disabled with its body free.
constexpr int kHeld = RigidbodyConstraints::FreezePosition;
constexpr int kFree = RigidbodyConstraints::None;

// A waypoint AI car as the templates build it (root body / "Model" / "body"), with a front
// detector ahead of its nose and a side detector by its right flank, on a straight route north.
struct AIBehaviourTest : testing::Test {
  testing_support::TestWorld tw;
  WaypointCar* car = nullptr;
  Rigidbody* body = nullptr;
  AIBehaviour* front = nullptr;
  AIBehaviour* side = nullptr;

  void SetUp() override {
    GameObject* route = GameObject::Create("Route");
    // Both waypoints lie at the car's own height and x, so the drive is a straight line along z.
    for (float z : {40.0f, 80.0f}) {
      GameObject::Create("W", &route->transform())->transform().position(Vec3(0, 1, z));
    }
    GameObject* root = GameObject::Create("AICar");
    root->transform().position(Vec3(0, 1, 0));
    body = root->AddComponent<Rigidbody>();
    body->mass(1000.0f);
    body->useGravity(false);
    car = root->AddComponent<WaypointCar>();
    car->waypointContainer = route->AddComponent<WaypointContainer>();
    GameObject* model = GameObject::Create("Model", &root->transform());
    // The collider sits two levels below the rigidbody, the depth at which the contact cases
    // accept a part as belonging to a vehicle.
    GameObject* shell = GameObject::Create("body", &model->transform());
    shell->tag("Obstacles");
    shell->AddComponent<BoxCollider>()->size(Vec3(1.8f, 1.4f, 4.2f));
    // Centred 5 ahead with a length of 4, it covers z 3 to 7 from the car's origin. The shell ends
    // at 2.1, so the car never touches its own detector.
    front = Detector(root, "FrontDetector", Vec3(0, 0, 5), Vec3(2, 1.4f, 4), true);
    // Covers x 2 to 8 and z -1.5 to 1.5, while the shell's flank is at 0.9.
    side = Detector(root, "SideDetector", Vec3(5, 0, 0), Vec3(6, 1.4f, 3), false);
  }
  // Detectors are children of the root and so travel with the car. The front flag is set before
  // the first world step, in which the detector starts.
  AIBehaviour* Detector(GameObject* root, const std::string& name, const Vec3& at, const Vec3& size,
                        bool isFront) {
    GameObject* go = GameObject::Create(name, &root->transform());
    go->transform().localPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    box->isTrigger(true);
    auto* b = go->AddComponent<AIBehaviour>();
    b->isFrontDetector = isFront;
    return b;
  }
  // Another vehicle: a kinematic body with its collider two levels down.
  GameObject* Vehicle(const std::string& name, const std::string& partName, const std::string& tag,
                      const Vec3& at) {
    GameObject* root = GameObject::Create(name);
    root->transform().position(at);
    // Kinematic, so the tests can place it through its transform and a collision does not push it
    // away.
    root->AddComponent<Rigidbody>()->isKinematic(true);
    GameObject* model = GameObject::Create("Model", &root->transform());
    GameObject* part = GameObject::Create(partName, &model->transform());
    part->tag(tag);
    part->AddComponent<BoxCollider>()->size(Vec3(1.8f, 1.4f, 4.2f));
    return root;
  }
  // Fixed steps of 0.02 s, so a vehicle moved by hand between calls advances a known distance per
  // step.
  void Seconds(float s) { tw.StepSeconds(s, 0.02f); }
  float Z() const { return car->transform().position().z; }
};

TEST_F(AIBehaviourTest, WaitsHeldUntilThePlayerPassesTheSideThenDrivesItsRouteAndStaysHeld) {
  // A non-zero input to start with, so that the zero expected below can only come from the hold.
  car->motorInput = 0.7f;
  Seconds(2.0f);
  EXPECT_FALSE(car->enabled());
  EXPECT_EQ(body->constraints(), kHeld);
  EXPECT_FLOAT_EQ(car->motorInput, 0.0f);
  EXPECT_NEAR(Z(), 0.0f, 1e-3f);

  // The player drives north past the car's flank.
  GameObject* player = Vehicle("Player", "Collider", "Car", Vec3(5, 1, -20));
  // The player moves 0.3 per step from z -20. Its front is 2.1 ahead of its origin and reaches the
  // detector's edge at -1.5 after about 55 steps, so the limit of 100 only stops a run in which no
  // contact happens.
  for (int i = 0; i < 100 && !car->enabled(); ++i) {
    player->transform().position(player->transform().position() + Vec3(0, 0, 0.3f));
    Seconds(0.02f);
  }
  ASSERT_TRUE(car->enabled());
  EXPECT_EQ(body->constraints(), kFree);
  // Taken well out of both detectors, so that the rest of the drive depends on the route alone.
  player->transform().position(Vec3(-30, 1, 0));
  Seconds(15.0f);
  EXPECT_EQ(car->waypointsPassed(), 2);
  EXPECT_FALSE(car->enabled());
  EXPECT_EQ(body->constraints(), kHeld);
  // The last waypoint at 80 counts as passed somewhat before the car is on it, hence the looser
  // bound of 75. The second reading shows that the held car does not creep.
  const float end = Z();
  EXPECT_GT(end, 75.0f);
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(Z(), end);
}

TEST_F(AIBehaviourTest, SomethingInFrontHoldsTheCarUntilItHasGone) {
  // The van's rear face is at 20 - 2.1 = 17.9. The detector reaches 7 ahead of the car, so contact
  // begins with the car near z 10.9.
  GameObject* blocker = Vehicle("Van", "body", "Obstacles", Vec3(0, 1, 20));
  tw.Step();  // held at the start
  // No player passes in this test, so both halves of the starting hold are undone by hand.
  body->constraints(kFree);
  car->enabled(true);
  Seconds(6.0f);
  EXPECT_FALSE(car->enabled());
  EXPECT_EQ(body->constraints(), kHeld);
  const float waited = Z();
  // At z 14 the car's nose would be at 16.1, still short of the van; the lower bound shows that it
  // really drove before stopping.
  EXPECT_LT(waited, 14.0f);
  EXPECT_GT(waited, 5.0f);
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(Z(), waited);

  // Moving the van sideways ends the overlap, and leaving the front detector is what lets the car
  // go on.
  blocker->transform().position(Vec3(40, 1, 20));
  Seconds(0.1f);
  EXPECT_TRUE(car->enabled());
  EXPECT_EQ(body->constraints(), kFree);
  Seconds(3.0f);
  EXPECT_GT(Z(), waited + 5.0f);
}

// What a collider entering, staying in or leaving a detector does, from a held or a running car.
enum class Phase { Enter, Stay, Exit };
// One contact and the state it must leave behind. The object name and the tag are separate fields
// because a part can be recognised by either one.
struct ContactCase {
  const char* name;
  Phase phase;
  bool onFront;
  bool running;         // the car drives, released, before the contact
  // Counts the steps from the collider up to the rigidbody: 1 is a direct child, 2 has one object
  // in between.
  int levelsBelowBody;  // 0: no body above at all
  const char* objectName;
  const char* tag;
  bool wantEnabled;
  int wantConstraints;
};
// Lets the test framework print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const ContactCase& c) { return os << c.name; }

struct AIBehaviourContactTest : AIBehaviourTest, testing::WithParamInterface<ContactCase> {};

TEST_P(AIBehaviourContactTest, Rule) {
  const ContactCase& c = GetParam();
  tw.Step();  // the detectors start: held
  // Without this release a running case would begin held, and a hold could not be told from no
  // reaction.
  if (c.running) {
    body->constraints(kFree);
    car->enabled(true);
  }
  // The collider, placed far from the detectors so that only the call below reaches them.
  GameObject* top = GameObject::Create("Top");
  top->transform().position(Vec3(200, 0, 0));
  if (c.levelsBelowBody > 0) top->AddComponent<Rigidbody>()->isKinematic(true);
  Transform* parent = &top->transform();
  // Adds one object fewer than the level count, as the collider's own object is the last level.
  // For 2 it makes one "Part"; for 0 and 1 it makes none.
  for (int i = 1; i < c.levelsBelowBody; ++i) {
    parent = &GameObject::Create("Part", parent)->transform();
  }
  GameObject* go = GameObject::Create(c.objectName, parent);
  go->tag(c.tag);
  auto* collider = go->AddComponent<BoxCollider>();
  tw.Step();
  // The handlers are called directly, so each case tests a single callback without an enter or
  // stay from physics mixed in.
  AIBehaviour* detector = c.onFront ? front : side;
  switch (c.phase) {
    case Phase::Enter: detector->OnTriggerEnter(*collider); break;
    case Phase::Stay: detector->OnTriggerStay(*collider); break;
    case Phase::Exit: detector->OnTriggerExit(*collider); break;
  }
  EXPECT_EQ(car->enabled(), c.wantEnabled);
  EXPECT_EQ(body->constraints(), c.wantConstraints);
}

// At the side, entering starts the car only for a part two levels below a body that is tagged
// "Car" or named "body". In front, such a part stops it, but a player's part leaves the body
// unfrozen. A stop zone needs no body and counts only in front. Staying matters only in front,
// where a part with an ordinary name and tag is enough. Leaving the front releases the car for a
// part with a body or for a stop zone; leaving the side does nothing.
INSTANTIATE_TEST_SUITE_P(
    Detectors, AIBehaviourContactTest,
    testing::Values(ContactCase{"PlayerAtTheSideStarts", Phase::Enter, false, false, 2, "Collider",
                                "Car", true, kFree},
                    ContactCase{"BodyAtTheSideStarts", Phase::Enter, false, false, 2, "body",
                                "Untagged", true, kFree},
                    ContactCase{"PlayerPartOneBelowItsBodyIgnored", Phase::Enter, false, false, 1,
                                "Collider", "Car", false, kHeld},
                    ContactCase{"PlayerPartWithoutABodyIgnored", Phase::Enter, false, false, 0,
                                "Collider", "Car", false, kHeld},
                    ContactCase{"UntaggedPartAtTheSideIgnored", Phase::Enter, false, false, 2,
                                "Collider", "Untagged", false, kHeld},
                    ContactCase{"PlayerInFrontReleasesButStops", Phase::Enter, true, true, 2,
                                "Collider", "Car", false, kFree},
                    ContactCase{"BodyInFrontHolds", Phase::Enter, true, true, 2, "body", "Untagged",
                                false, kHeld},
                    ContactCase{"StopZoneInFrontHolds", Phase::Enter, true, true, 0, "Zone",
                                "AI_Stop", false, kHeld},
                    ContactCase{"StopZoneAtTheSideIgnored", Phase::Enter, false, true, 0, "Zone",
                                "AI_Stop", true, kFree},
                    ContactCase{"AnythingWithABodyStayingInFrontHolds", Phase::Stay, true, true, 2,
                                "Crate", "Untagged", false, kHeld},
                    ContactCase{"StayingAtTheSideIgnored", Phase::Stay, false, true, 2, "Crate",
                                "Untagged", true, kFree},
                    ContactCase{"BodyLeavingTheFrontReleases", Phase::Exit, true, false, 2, "Crate",
                                "Untagged", true, kFree},
                    ContactCase{"StopZoneLeavingTheFrontReleases", Phase::Exit, true, false, 0,
                                "Zone", "AI_Stop", true, kFree},
                    ContactCase{"PlainColliderLeavingTheFrontIgnored", Phase::Exit, true, false, 0,
                                "Post", "Untagged", false, kHeld},
                    ContactCase{"LeavingTheSideIgnored", Phase::Exit, false, false, 2, "Collider",
                                "Car", false, kHeld}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIBehaviourTest, ADetectorWithoutACarAboveItWarnsAndIgnoresContacts) {
  LogCapture log;
  GameObject* loose = GameObject::Create("LooseDetector");
  auto* box = loose->AddComponent<BoxCollider>();
  box->isTrigger(true);
  auto* detector = loose->AddComponent<AIBehaviour>();
  GameObject* player = Vehicle("Player", "Collider", "Car", Vec3(100, 1, 0));
  // The detector starts in this step, finds no car among its parents and has to cope without one
  // from then on.
  tw.Step();
  auto* part = player->transform().Find("Model/Collider")->GetComponent<BoxCollider>();
  // Tag and depth match a part that would start a car, so the handler cannot dismiss it for being
  // the wrong kind of collider.
  detector->OnTriggerEnter(*part);
  detector->OnTriggerExit(*part);
  tw.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AIBehaviour on 'LooseDetector'"));
}

}  // namespace
