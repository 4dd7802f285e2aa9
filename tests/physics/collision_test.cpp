/*
 * Steps small scenes and checks which collision callbacks arrive, on which objects and with what
 * data. Recorder components write each callback to a text log, used to count events, and keep the
 * Collision itself, used to check colliders, bodies, normals and points. A Recorder has to be
 * attached before the steps it should observe. Several tests stop at the first contact, so that
 * the first stored Collision describes the impact and the bodies are still close to where they
 * met.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

// The test that expects 20 Stay entries from Steps(20) relies on a frame of this length running
// exactly one physics step.
constexpr float kStep = 0.02f;

struct CollisionTest : testing::Test {
  testing_support::TestWorld tw;
  void Steps(int n) { tw.Step(n, kStep); }
};

TEST_F(CollisionTest, TwoMovingBoxesReportTheirClosingVelocityTheOtherAndTheContacts) {
  Rigidbody* a = DynamicBox("A", {-3.0f, 0.0f, 0.0f});
  Rigidbody* b = DynamicBox("B", {3.0f, 0.0f, 0.0f}, 3.0f);
  auto* aLog = a->gameObject().AddComponent<Recorder>();
  auto* bLog = b->gameObject().AddComponent<Recorder>();
  // Without gravity both boxes stay on the x axis, so they meet face to face and the closing
  // velocity has no other component.
  for (Rigidbody* rb : {a, b}) rb->useGravity(false);
  a->velocity({4.0f, 0.0f, 0.0f});
  b->velocity({-6.0f, 0.0f, 0.0f});
  // The centres are 6 apart and the unit boxes leave a gap of 5. Closing at 4 + 6 = 10 units per
  // second takes about 0.5 s, or 25 steps, so 60 is only an upper bound.
  for (int i = 0; i < 60 && aLog->collisions.empty(); ++i) Steps(1);
  ASSERT_EQ(aLog->Count("CollisionEnter:B"), 1);
  ASSERT_EQ(bLog->Count("CollisionEnter:A"), 1);
  const Collision& seenByA = aLog->collisions.front();
  const Collision& seenByB = bLog->collisions.front();
  // The other side's velocity relative to the receiver, as it was before the impact.
  EXPECT_NEAR(seenByA.relativeVelocity.x, -10.0f, 0.05f);
  // For B the other side is A: 4 - (-6) = 10. A sees the same speed with the opposite sign.
  EXPECT_NEAR(seenByB.relativeVelocity.x, 10.0f, 0.05f);
  EXPECT_NEAR(glm::length(seenByA.relativeVelocity), 10.0f, 0.05f);
  EXPECT_EQ(seenByA.collider.get(), b->GetComponent<BoxCollider>());
  EXPECT_EQ(seenByA.rigidbody.get(), b);
  ASSERT_FALSE(seenByA.contacts.empty());
  for (const ContactPoint& p : seenByA.contacts) {
    EXPECT_LT(p.normal.x, -0.99f) << "from B towards A";
    // Both boxes are the same size, so the faces touch halfway between the two centres.
    EXPECT_NEAR(p.point.x, (a->position().x + b->position().x) / 2.0f, 0.1f);
    EXPECT_EQ(p.thisCollider.get(), a->GetComponent<BoxCollider>());
  }
  EXPECT_GT(seenByB.contacts.front().normal.x, 0.99f);
  // Pulled apart, they report the exit once.
  a->velocity({-5.0f, 0.0f, 0.0f});
  b->velocity({5.0f, 0.0f, 0.0f});
  // Moving apart at 10 units per second adds 0.2 per step, so five steps open a gap of about 1.
  Steps(5);
  EXPECT_EQ(aLog->Count("CollisionExit:B"), 1);
  EXPECT_EQ(bLog->Count("CollisionExit:A"), 1);
}

TEST_F(CollisionTest, RestingBoxStaysInContactEveryStepEvenAsleepUntilLifted) {
  GameObject* ground = Ground();
  // The ground has no Rigidbody of its own, yet its object must receive the callbacks of the box
  // that rests on it.
  auto* groundLog = ground->AddComponent<Recorder>();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 1.0f, 0.0f});
  // Four seconds: the box falls half a unit, settles and then has to fall asleep, which the next
  // line requires.
  Steps(200);
  ASSERT_TRUE(rb->IsSleeping());
  EXPECT_EQ(groundLog->Count("CollisionEnter:Box"), 1);
  EXPECT_EQ(groundLog->Count("CollisionExit:Box"), 0);
  // Clears only the text, so the following counts cover the next 20 steps alone. The stored
  // collisions remain.
  groundLog->log.clear();
  Steps(20);
  EXPECT_EQ(groundLog->Count("CollisionStay:Box"), 20);
  // Moves the sleeping box through its transform. The contact has to end although no velocity or
  // force separated the two.
  rb->transform().position({0.0f, 5.0f, 0.0f});
  Steps(2);
  EXPECT_EQ(groundLog->Count("CollisionExit:Box"), 1);
  EXPECT_EQ(groundLog->collisions.back().rigidbody.get(), rb);
}

TEST_F(CollisionTest, BodyObjectHearsTheContactsOfItsChildColliders) {
  Ground();
  auto* root = GameObject::Create("Root");
  root->transform().position({0.0f, 2.0f, 0.0f});
  auto* rb = root->AddComponent<Rigidbody>();
  auto* rootLog = root->AddComponent<Recorder>();
  // The position is in world space, so the foot hangs 1 below the root. The root has no collider
  // of its own and can only hear of the ground through this child.
  BoxCollider* foot = Box("Foot", {0.0f, 1.0f, 0.0f}, Vector3::one, &root->transform());
  auto* footLog = foot->gameObject().AddComponent<Recorder>();
  Steps(100);
  EXPECT_EQ(rootLog->Count("CollisionEnter:Ground"), 1);
  EXPECT_EQ(footLog->Count("CollisionEnter:Ground"), 1);
  ASSERT_FALSE(rootLog->collisions.empty());
  EXPECT_EQ(rootLog->collisions.front().rigidbody.get(), nullptr) << "the ground is static";
  EXPECT_GT(rootLog->collisions.front().contacts.front().normal.y, 0.99f);
  EXPECT_EQ(foot->attachedRigidbody(), rb);
}

// A floating body with a box in front and one behind drives into a wall: only the front box
// touches, and each side names the right collider of the pair.
TEST_F(CollisionTest, BodyWithTwoCollidersNamesTheOneThatTouched) {
  GameObject* wall = &Box("Wall", {0.0f, 0.0f, 5.0f}, {6.0f, 6.0f, 1.0f})->gameObject();
  auto* wallLog = wall->AddComponent<Recorder>();
  auto* root = GameObject::Create("Car");
  auto* rb = root->AddComponent<Rigidbody>();
  rb->useGravity(false);
  BoxCollider* front = Box("Front", {0.0f, 0.0f, 1.0f}, Vector3::one, &root->transform());
  BoxCollider* back = Box("Back", {0.0f, 0.0f, -1.0f}, Vector3::one, &root->transform());
  auto* carLog = root->AddComponent<Recorder>();
  auto* backLog = back->gameObject().AddComponent<Recorder>();
  rb->velocity({0.0f, 0.0f, 3.0f});
  // The front box reaches z = 1.5 and the wall's near face is at 5 - 0.5 = 4.5. That gap of 3 at
  // speed 3 takes about 1 s, or 50 steps.
  for (int i = 0; i < 100 && carLog->collisions.empty(); ++i) Steps(1);
  ASSERT_EQ(carLog->Count("CollisionEnter:Wall"), 1);
  // The logged name is that of the object holding the collider, Front, although the body belongs
  // to Car.
  ASSERT_EQ(wallLog->Count("CollisionEnter:Front"), 1);
  const Collision& seenByCar = carLog->collisions.front();
  ASSERT_FALSE(seenByCar.contacts.empty());
  for (const ContactPoint& p : seenByCar.contacts) {
    EXPECT_EQ(p.thisCollider.get(), front);
    EXPECT_EQ(p.otherCollider->gameObject().name(), "Wall");
    EXPECT_NEAR(p.point.z, 4.5f, 0.05f);
  }
  const Collision& seenByWall = wallLog->collisions.front();
  EXPECT_EQ(seenByWall.collider.get(), front);
  EXPECT_EQ(seenByWall.rigidbody.get(), rb);
  for (const ContactPoint& p : seenByWall.contacts) EXPECT_EQ(p.otherCollider.get(), front);
  EXPECT_TRUE(backLog->log.empty()) << "the back box never touched";
  EXPECT_EQ(wallLog->Count("CollisionEnter:Back"), 0);
}

TEST_F(CollisionTest, KinematicBodyRaisesNoCollisionWithStatics) {
  GameObject* ground = Ground();
  auto* groundLog = ground->AddComponent<Recorder>();
  // The centre at 0.4 puts the underside at -0.1, so the box overlaps the ground from the start.
  // The empty log is therefore due to the kinematic body and not to a missing contact.
  Rigidbody* rb = DynamicBox("Lift", {0.0f, 0.4f, 0.0f});
  rb->isKinematic(true);
  Steps(20);
  EXPECT_TRUE(groundLog->log.empty());
}

TEST_F(CollisionTest, ExceptionInACallbackIsLoggedAndTheOthersStillRun) {
  struct Throws : MonoBehaviour {
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
  };
  GameObject* ground = Ground();
  ground->AddComponent<Throws>();
  // Sits on the same object as the throwing component, so its entry shows that the exception did
  // not cut off the remaining callbacks.
  auto* after = ground->AddComponent<Recorder>();
  DynamicBox("Box", {0.0f, 1.0f, 0.0f});
  // Has to exist before the steps, since the error is logged during one of them.
  LogCapture cap;
  Steps(60);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "OnCollisionEnter of 'Ground' failed: boom"));
  EXPECT_EQ(after->Count("CollisionEnter:Box"), 1);
}

}  // namespace
