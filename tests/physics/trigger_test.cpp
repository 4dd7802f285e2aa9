/*
 * Checks which enter, stay and exit messages trigger volumes send, to whom and in which step.
 * Recorder components placed on the objects log messages as text such as "Enter:Box", and the
 * tests compare those logs after stepping the world. Where the step of a message matters, the log
 * is cleared before stepping, so what it holds afterwards belongs to the steps just run. The later
 * tests change the scene while pairs overlap, by hiding, destroying, resizing, moving or sleeping,
 * and check that the messages stay consistent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing::ElementsAre;

namespace {

constexpr float kStep = 0.02f;

struct TriggerTest : testing::Test {
  testing_support::TestWorld tw;
  void Steps(int n) { tw.Step(n, kStep); }
};

// A floating body with two box colliders on child objects, front and back.
struct TwoBoxCar {
  GameObject* root;
  Rigidbody* body;
  BoxCollider* front;
  BoxCollider* back;
  // The parent is placed first because the boxes are given in world positions, which is why `at`
  // is added to their offsets even though they are children. For at.z = -6 they sit at -5 and -7.
  explicit TwoBoxCar(const Vec3& at) {
    root = GameObject::Create("Car");
    root->transform().position(at);
    body = root->AddComponent<Rigidbody>();
    body->useGravity(false);
    front = Box("Front", {at.x, at.y, at.z + 1.0f}, {1.0f, 1.0f, 1.0f}, &root->transform());
    back = Box("Back", {at.x, at.y, at.z - 1.0f}, {1.0f, 1.0f, 1.0f}, &root->transform());
  }
};

// Per step, what a trigger heard. Checks that `who` entered once, stayed on every step of the
// overlap and exited once.
void ExpectEnterStayEveryStepExit(const std::vector<std::vector<std::string>>& perStep,
                                  const std::string& who) {
  // Step -1 means not seen yet. The counters sit beside the step numbers so that a second enter or
  // exit is noticed rather than just overwriting the first.
  int enterStep = -1, exitStep = -1, stays = 0, enters = 0, exits = 0;
  for (int i = 0; i < static_cast<int>(perStep.size()); ++i) {
    for (const auto& e : perStep[i]) {
      // The comma joins both updates into one statement, so the condition covers the counter as
      // well.
      if (e == "Enter:" + who) enterStep = i, ++enters;
      if (e == "Exit:" + who) exitStep = i, ++exits;
      if (e == "Stay:" + who) {
        ++stays;
        // Strictly greater: the step that reports the enter must not report a stay as well.
        EXPECT_GT(i, enterStep) << who;
        EXPECT_EQ(exitStep, -1) << who << ": stay after exit";
      }
    }
  }
  EXPECT_EQ(enters, 1) << who;
  EXPECT_EQ(exits, 1) << who;
  // Stops here when there was no enter or no later exit, since the difference below would then be
  // built from -1.
  ASSERT_GE(enterStep, 0) << who;
  ASSERT_GT(exitStep, enterStep) << who;
  // The steps of the enter and the exit carry no stay. Entering at step 10 and leaving at step 14
  // leaves 11, 12 and 13, and 14 - 10 - 1 = 3.
  EXPECT_EQ(stays, exitStep - enterStep - 1) << who << ": a stay on every step of the overlap";
}

TEST_F(TriggerTest, CarWithTwoCollidersThroughATriggerEntersStaysEveryStepAndExitsTwice) {
  BoxCollider* zone = Trigger("Zone", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 2.0f});
  auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
  TwoBoxCar car({0.0f, 0.0f, -6.0f});
  auto* carLog = car.root->AddComponent<Recorder>();
  auto* frontLog = car.front->gameObject().AddComponent<Recorder>();
  // This is 0.1 m a step. The zone spans z from -1 to 1, so the front box overlaps it for travel
  // from 3.5 to 6.5 m and the back box from 5.5 to 8.5 m. Both are inside for a while, which is
  // why they are told apart by name, and 150 steps carry the car 15 m, well past the end.
  car.body->velocity({0.0f, 0.0f, 5.0f});

  // Per step, which colliders the zone sees, so that a stay can be checked against it.
  std::vector<std::vector<std::string>> perStep;
  for (int i = 0; i < 150; ++i) {
    zoneLog->log.clear();
    Steps(1);
    perStep.push_back(zoneLog->log);
  }

  // Both colliders' boxes cross the zone: enter, a stay on every step in between, exit.
  ExpectEnterStayEveryStepExit(perStep, "Front");
  ExpectEnterStayEveryStepExit(perStep, "Back");
  // The body's object hears both pairs, each collider's object its own, each with the zone.
  EXPECT_EQ(carLog->Count("Enter:Zone"), 2);
  EXPECT_EQ(carLog->Count("Exit:Zone"), 2);
  EXPECT_EQ(frontLog->Count("Enter:Zone"), 1);
  EXPECT_EQ(frontLog->Count("Exit:Zone"), 1);
}

// The test car on its wheels, with a low bumper at each end, driven over a flat zone lying on
// the road. The bumpers dip into the zone; the wheel rays pass through it to the road, so the
// car rolls over it without a bump.
TEST_F(TriggerTest, CarOnItsWheelsThroughAZoneOnTheRoadEntersTwiceAndRollsOverItFlat) {
  Ground();
  // Top at 0.45 m: below where the wheel rays start (0.5 m), above the bumpers' bottom (0.4 m).
  BoxCollider* zone = Trigger("Zone", {0.0f, 0.225f, 10.0f}, {6.0f, 0.45f, 3.0f});
  auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
  TestCar car({0.0f, 0.75f, -10.0f});
  for (const auto& [name, z] : {std::pair{"Front", 2.35f}, std::pair{"Rear", -2.35f}}) {
    // The bumpers get no body of their own, so they count as part of the car's body and the
    // recorder on the root hears them.
    auto* bumper = GameObject::Create(name, &car.root->transform());
    bumper->transform().localPosition({0.0f, -0.2f, z});
    bumper->AddComponent<BoxCollider>()->size({1.6f, 0.2f, 0.3f});
  }
  auto* carLog = car.root->AddComponent<Recorder>();
  Steps(100);  // settle on the springs
  // The reference for the flatness check, so it must be taken after the springs have settled and
  // before the motor starts.
  const float restY = car.position().y;
  car.Motor(400.0f);

  std::vector<std::vector<std::string>> perStep;
  float lowest = restY, highest = restY;
  // The zone ends at z = 11.5 and the rear bumper trails the car by 2.5 m, so at 25 both exits are
  // behind it. The cap of 500 steps, 10 s, ends the loop if the car gets stuck, and the assertion
  // after it reports that.
  while (car.position().z < 25.0f && perStep.size() < 500) {
    zoneLog->log.clear();
    Steps(1);
    perStep.push_back(zoneLog->log);
    lowest = std::min(lowest, car.position().y);
    highest = std::max(highest, car.position().y);
    for (WheelCollider* w : car.wheels) {
      WheelHit hit;
      // The hit is read on the next line, so a wheel without ground contact has to end the test
      // here.
      ASSERT_TRUE(w->GetGroundHit(hit)) << w->gameObject().name() << " at step " << perStep.size();
      EXPECT_EQ(hit.collider->gameObject().name(), "Ground") << "a wheel ray found the zone";
    }
  }
  ASSERT_GE(car.position().z, 25.0f) << "the car drove through";
  ExpectEnterStayEveryStepExit(perStep, "Front");
  ExpectEnterStayEveryStepExit(perStep, "Rear");
  EXPECT_EQ(carLog->Count("Enter:Zone"), 2);
  EXPECT_EQ(carLog->Count("Exit:Zone"), 2);
  // Squat under the motor is millimetres; riding up onto the zone would be 5 cm or more.
  EXPECT_LT(highest - restY, 0.01f);
  EXPECT_LT(restY - lowest, 0.01f);
}

// Hides its own object when something enters.
struct HideOnEnter : Recorder {
  void OnTriggerEnter(Collider& c) override {
    // Recorded before hiding, so the message that caused the hiding is in the log and the tests
    // can count it.
    Recorder::OnTriggerEnter(c);
    gameObject().SetActive(false);
  }
};

TEST_F(TriggerTest, TriggerThatHidesItselfInItsEnterReceivesNothingMoreThatStep) {
  BoxCollider* zone = Trigger("Zone", {0.0f, 0.0f, 0.0f}, {6.0f, 2.0f, 2.0f});
  auto* zoneLog = zone->gameObject().AddComponent<HideOnEnter>();
  // Added after the hiding component on the same object, so its turn comes once the object is
  // already inactive.
  auto* second = zone->gameObject().AddComponent<Recorder>();
  Rigidbody* a = DynamicBox("A", {-2.0f, 0.0f, -2.0f});
  Rigidbody* b = DynamicBox("B", {2.0f, 0.0f, -2.0f});
  auto* aLog = a->gameObject().AddComponent<Recorder>();
  auto* bLog = b->gameObject().AddComponent<Recorder>();
  for (Rigidbody* rb : {a, b}) {
    rb->useGravity(false);
    // Moves both boxes from outside the zone to z = 0 before a step runs, so the two enters fall
    // in the same step and the second is still to be delivered when the zone hides.
    rb->transform().position(rb->transform().position() + Vec3(0, 0, 2));  // both inside at once
  }
  Steps(1);
  EXPECT_EQ(zoneLog->log.size(), 1u);
  EXPECT_TRUE(second->log.empty()) << "the hiding callback came first on that object";
  EXPECT_EQ(aLog->log.size() + bLog->log.size(), 0u) << "the pairs went with the hidden zone";
  // More steps show that the dropped messages were not merely put off until later.
  Steps(5);
  EXPECT_EQ(zoneLog->log.size(), 1u);
  EXPECT_TRUE(aLog->log.empty());
  EXPECT_TRUE(bLog->log.empty());
}

TEST_F(TriggerTest, HidingReportsNoExitAndReshowingInsideReportsEnterAgain) {
  BoxCollider* zone = Trigger("Zone", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
  auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 0.0f, 0.0f});
  rb->useGravity(false);
  Steps(3);
  // Three steps with the box inside from the start: the first gives the enter and the other two a
  // stay each.
  EXPECT_THAT(zoneLog->log, ElementsAre("Enter:Box", "Stay:Box", "Stay:Box"));
  zoneLog->log.clear();
  rb->gameObject().SetActive(false);
  Steps(3);
  EXPECT_TRUE(zoneLog->log.empty()) << "no exit for a hidden object";
  rb->gameObject().SetActive(true);
  Steps(2);
  // The old overlap was forgotten while the box was hidden, so it begins again with an enter and
  // does not resume with a stay.
  EXPECT_THAT(zoneLog->log, ElementsAre("Enter:Box", "Stay:Box"));
  zoneLog->log.clear();
  Destroy(&rb->gameObject());
  Steps(3);
  EXPECT_TRUE(zoneLog->log.empty()) << "no exit for a destroyed object";
}

TEST_F(TriggerTest, ResizingATriggerKeepsItsOverlapsWithoutANewEnter) {
  BoxCollider* zone = Trigger("Zone", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
  auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
  Rigidbody* rb = DynamicBox("Box", {1.0f, 0.0f, 0.0f});
  rb->useGravity(false);
  Steps(2);
  // The zone now reaches x = 1.5 and the box starts at 0.5, so they still overlap. If resizing
  // dropped the pair, a second enter would appear in the log.
  zone->size({3.0f, 3.0f, 3.0f});
  Steps(2);
  EXPECT_THAT(zoneLog->log, ElementsAre("Enter:Box", "Stay:Box", "Stay:Box", "Stay:Box"));
  // The zone reaches only 0.25 now, short of the box's near side at 0.5.
  zone->size({0.5f, 0.5f, 0.5f});  // now clear of the box
  Steps(1);
  EXPECT_EQ(zoneLog->log.back(), "Exit:Box");
}

TEST_F(TriggerTest, DestroyedDuringDispatchGetsNoMoreCallbacks) {
  struct DestroyOther : Recorder {
    void OnTriggerEnter(Collider& c) override {
      Recorder::OnTriggerEnter(c);
      // Called while messages are still being delivered, with the box's own message for the same
      // pair not yet sent.
      Destroy(&c.gameObject());
    }
  };
  BoxCollider* zone = Trigger("Zone", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
  zone->gameObject().AddComponent<DestroyOther>();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 0.0f, 0.0f});
  rb->useGravity(false);
  // Counts outside the box, which is gone when the frame ends.
  struct CountInto : MonoBehaviour {
    // Points to a counter owned by the test, because the component dies with the box and could not
    // be read afterwards.
    int* count = nullptr;
    void OnTriggerEnter(Collider&) override { ++*count; }
    void OnTriggerStay(Collider&) override { ++*count; }
    void OnTriggerExit(Collider&) override { ++*count; }
  };
  // Must outlive the component that writes to it, so it is a local of the test body.
  int boxCallbacks = 0;
  rb->gameObject().AddComponent<CountInto>()->count = &boxCallbacks;
  tw.Step(1, 0.1f);  // five fixed steps in one frame: the destroy is pending for four of them
  // Zero covers both the box's side of the first enter and the stays of the later steps in the
  // frame.
  EXPECT_EQ(boxCallbacks, 0);
  EXPECT_EQ(GameObject::Find("Box"), nullptr);
  // The world must also have dropped its record of the overlap along with the destroyed box.
  EXPECT_EQ(PhysicsWorld::Current().pairCount(), 0);
}

// One way of moving a body: whether it is kinematic, and whether it is moved by MovePosition or by
// setting its transform.
struct MoverCase {
  const char* name;
  bool kinematic;
  bool byMovePosition;
};
void PrintTo(const MoverCase& c, std::ostream* os) { *os << c.name; }

class MoverTest : public TriggerTest, public testing::WithParamInterface<MoverCase> {};

TEST_P(MoverTest, BodyMovedIntoAStaticTriggerTriggers) {
  const MoverCase& c = GetParam();
  BoxCollider* zone = Trigger("Zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
  Rigidbody* rb = DynamicBox("Mover", {0.0f, 0.0f, -5.0f});
  rb->useGravity(false);
  rb->isKinematic(c.kinematic);
  Steps(2);
  for (int i = 1; i <= 10; ++i) {
    // The mover goes from z = -4.5 to 0 in half-metre moves. Its half width is 0.5 and the zone
    // begins at -1, so they touch at -1.5 and overlap from -1 on, which leaves steps at the end
    // for a stay.
    const Vec3 to(0.0f, 0.0f, -5.0f + 0.5f * static_cast<float>(i));
    if (c.byMovePosition) {
      rb->MovePosition(to);
    } else {
      rb->transform().position(to);
    }
    Steps(1);
  }
  // Exactly one: setting a new position in each step must not be taken as leaving and entering
  // again.
  EXPECT_EQ(zoneLog->Count("Enter:Mover"), 1);
  EXPECT_GT(zoneLog->Count("Stay:Mover"), 0);
}

INSTANTIATE_TEST_SUITE_P(Movers, MoverTest,
                         testing::Values(MoverCase{"KinematicMovePosition", true, true},
                                         MoverCase{"KinematicTransform", true, false},
                                         MoverCase{"DynamicTransform", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, TwoStaticCollidersNeverTrigger) {
  // Zone, wall and second zone overlap from the start and none has a body, so silence here comes
  // from the rule about statics and not from a lack of contact.
  BoxCollider* zone = Trigger("Zone", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
  auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
  BoxCollider* wall = Box("Wall", {0.0f, 0.0f, 0.0f});
  auto* wallLog = wall->gameObject().AddComponent<Recorder>();
  BoxCollider* other = Trigger("OtherZone", {1.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  Steps(20);
  wall->transform().position({0.5f, 0.0f, 0.0f});  // moved statics stay static
  other->transform().position({0.0f, 0.5f, 0.0f});
  // Runs on after the move, in case moving a collider makes the world treat it as a body.
  Steps(20);
  EXPECT_TRUE(zoneLog->log.empty());
  EXPECT_TRUE(wallLog->log.empty());
}

TEST_F(TriggerTest, SleepingBodyInsideATriggerStaysEveryStep) {
  Ground();
  BoxCollider* zone = Trigger("Zone", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f});
  auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 0.5f, 0.0f});
  Steps(200);
  // Without sleep the stays below would prove nothing, so the test ends here if the box is still
  // awake.
  ASSERT_TRUE(rb->IsSleeping());
  zoneLog->log.clear();
  Steps(10);
  EXPECT_EQ(zoneLog->Count("Stay:Box"), 10);
  // Together with the ten stays this rules out any other message, such as an exit and a new enter
  // when the body falls asleep.
  EXPECT_EQ(zoneLog->log.size(), 10u);
}

TEST_F(TriggerTest, TriggerOnABodyMeetsStaticSolidsAndReachesDisabledBehaviours) {
  BoxCollider* wall = Box("Wall", {0.0f, 0.0f, 3.0f}, {4.0f, 4.0f, 1.0f});
  auto* wallLog = wall->gameObject().AddComponent<Recorder>();
  Rigidbody* rb = DynamicBox("Sensor", {0.0f, 0.0f, 0.0f});
  rb->useGravity(false);
  // Done before the first step, so the box passes through the wall instead of being stopped by it.
  rb->GetComponent<BoxCollider>()->isTrigger(true);
  auto* sensorLog = rb->gameObject().AddComponent<Recorder>();
  sensorLog->enabled(false);  // trigger messages still reach it
  rb->velocity({0.0f, 0.0f, 5.0f});
  // At 0.1 m a step the sensor meets the wall at z = 2, after about 20 steps, and is clear of it
  // at z = 4, after about 40. Sixty steps cover the whole crossing.
  Steps(60);
  EXPECT_EQ(sensorLog->Count("Enter:Wall"), 1);
  EXPECT_EQ(sensorLog->Count("Exit:Wall"), 1);
  EXPECT_EQ(wallLog->Count("Enter:Sensor"), 1);
  EXPECT_EQ(wallLog->collisions.size(), 0u) << "a trigger raises no collision";
}

}  // namespace
