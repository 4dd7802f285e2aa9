#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kStep = 0.02f;

struct RigidbodyTest : testing::Test {
  testing_support::TestWorld tw;
  void Steps(int n) { tw.Step(n, kStep); }  // one fixed step a frame
};

TEST_F(RigidbodyTest, DroppedBoxComesToRestOnTheGroundAndSleeps) {
  Ground();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 3.0f, 0.0f}, 2.0f);
  Steps(50);
  EXPECT_FALSE(rb->IsSleeping());
  Steps(250);
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.01f);
  EXPECT_LT(rb->speed(), 0.01f);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_NEAR(rb->transform().position().x, 0.0f, 1e-3f);
}

struct DragCase {
  float drag, angularDrag;
  Vec3 velocity, spin;
};

class DragTest : public RigidbodyTest, public testing::WithParamInterface<DragCase> {};

// Each step scales the speed by 1 / (1 + drag x dt): never up, never reversed, whatever the drag.
TEST_P(DragTest, SlowsByTheDragFactorAndNeverGainsEnergy) {
  const DragCase& c = GetParam();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 10.0f, 0.0f}, 1500.0f);
  rb->useGravity(false);
  rb->maxAngularVelocity(100.0f);
  rb->drag(c.drag);
  rb->angularDrag(c.angularDrag);
  rb->velocity(c.velocity);
  rb->angularVelocity(c.spin);
  const float linearFactor = 1.0f / (1.0f + c.drag * kStep);
  const float angularFactor = 1.0f / (1.0f + c.angularDrag * kStep);
  float v = glm::length(c.velocity), w = glm::length(c.spin);
  for (int i = 0; i < 8; ++i) {
    Steps(1);
    v *= linearFactor;
    w *= angularFactor;
    EXPECT_NEAR(rb->speed(), v, 1e-3f + v * 1e-3f) << "step " << i;
    EXPECT_NEAR(glm::length(rb->angularVelocity()), w, 1e-3f + w * 1e-3f) << "step " << i;
    EXPECT_GE(glm::dot(rb->velocity(), c.velocity), 0.0f) << "reversed at step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest,
                         testing::Values(DragCase{0.5f, 0.0f, {0, 0, 14}, {0, 0, 0}},
                                         DragCase{5.0f, 0.05f, {14, 0, 0}, {0, 3, 0}},
                                         DragCase{250.0f, 200.0f, {0, 0, 14}, {0, 20, 0}},
                                         DragCase{1e6f, 1e6f, {3, 0, 14}, {5, 0, 0}}));

TEST_F(RigidbodyTest, Drag250StopsACarAtSpeedWithinAFewStepsOnTheGround) {
  Ground();
  Rigidbody* rb = DynamicBox("Car", {0.0f, 0.5f, 0.0f}, 1500.0f, {1.8f, 1.0f, 4.4f});
  Steps(5);
  rb->velocity({0.0f, 0.0f, 14.0f});
  rb->drag(250.0f);
  rb->angularDrag(200.0f);
  float last = rb->speed();
  for (int i = 0; i < 5; ++i) {
    Steps(1);
    EXPECT_LE(rb->speed(), last + 1e-4f);
    last = rb->speed();
  }
  EXPECT_LT(rb->speed(), 0.01f);
  EXPECT_LT(rb->transform().position().z, 0.1f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsMovePositionReadsZeroVelocityAndPushes) {
  Ground();
  Rigidbody* mover = DynamicBox("Mover", {0.0f, 0.5f, 0.0f}, 100.0f);
  mover->isKinematic(true);
  Rigidbody* crate = DynamicBox("Crate", {2.0f, 0.5f, 0.0f}, 1.0f);
  Steps(10);
  for (int i = 1; i <= 50; ++i) {
    mover->MovePosition({0.05f * static_cast<float>(i), 0.5f, 0.0f});
    Steps(1);
    EXPECT_EQ(mover->velocity(), Vec3(0.0f));
  }
  EXPECT_NEAR(mover->transform().position().x, 2.5f, 1e-4f);
  EXPECT_GT(crate->transform().position().x, 2.9f) << "the crate was pushed along";
  // Its transform set by code moves it too.
  mover->transform().position({-5.0f, 0.5f, 0.0f});
  Steps(1);
  EXPECT_NEAR(mover->position().x, -5.0f, 1e-5f);
}

TEST_F(RigidbodyTest, TurningKinematicHoldsTheBodyAndTurningBackReleasesIt) {
  Rigidbody* rb = DynamicBox("Car", {0.0f, 5.0f, 0.0f}, 1500.0f);
  rb->velocity({0.0f, 0.0f, 10.0f});
  Steps(5);
  rb->isKinematic(true);
  EXPECT_EQ(rb->velocity(), Vec3(0.0f));
  const Vec3 held = rb->transform().position();
  Steps(20);
  EXPECT_EQ(rb->transform().position(), held);
  rb->isKinematic(false);
  EXPECT_EQ(rb->velocity(), Vec3(0.0f)) << "released from rest";
  Steps(20);
  EXPECT_LT(rb->transform().position().y, held.y - 0.5f) << "it falls again";
  EXPECT_NEAR(rb->transform().position().z, held.z, 1e-4f);
}

TEST_F(RigidbodyTest, TransformSetByCodeMovesTheBodyAtTheNextStep) {
  Ground();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 0.5f, 0.0f});
  Steps(200);
  ASSERT_TRUE(rb->IsSleeping());
  rb->transform().position({5.0f, 3.0f, 1.0f});
  rb->transform().rotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
  Steps(1);
  EXPECT_NEAR(rb->position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 3.0f, 0.01f);
  EXPECT_FALSE(rb->IsSleeping());
  Steps(150);
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.01f) << "it fell from its new place";
  EXPECT_NEAR(rb->transform().position().x, 5.0f, 0.01f);
  EXPECT_NEAR(rb->transform().eulerAngles().y, 30.0f, 0.1f);
}

struct FreezeCase {
  int constraints;
  Vec3 push, torque;
  bool xMoves, spins;
};

class FreezeTest : public RigidbodyTest, public testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesNeitherMoveNorTurn) {
  const FreezeCase& c = GetParam();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 10.0f, 0.0f});
  rb->constraints(c.constraints);
  for (int i = 0; i < 10; ++i) {
    rb->AddForce(c.push);
    rb->AddTorque(c.torque);
    Steps(1);
  }
  EXPECT_EQ(rb->transform().position().x != 0.0f, c.xMoves);
  EXPECT_LT(rb->transform().position().y, 10.0f) << "gravity still acts";
  EXPECT_EQ(Quaternion::Angle(rb->transform().rotation(), Quaternion::identity) > 0.01f, c.spins);
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, FreezeTest,
    testing::Values(
        FreezeCase{RigidbodyConstraints::None, {5, 0, 0}, {0, 1, 0}, true, true},
        FreezeCase{RigidbodyConstraints::FreezePositionX, {5, 0, 0}, {0, 1, 0}, false, true},
        FreezeCase{RigidbodyConstraints::FreezeRotation, {5, 0, 0}, {1, 1, 1}, true, false},
        FreezeCase{RigidbodyConstraints::FreezeRotationY, {0, 0, 0}, {0, 1, 0}, false, false}));

TEST_F(RigidbodyTest, CentreOfMassMovesAtAnyStepWithoutMovingTheObject) {
  Rigidbody* rb = DynamicBox("Box", {0.0f, 5.0f, 0.0f}, 10.0f);
  rb->useGravity(false);
  for (int i = 0; i < 20; ++i) {
    rb->centerOfMass({0.0f, -0.8f, i % 2 ? 0.3f : -0.3f});
    Steps(1);
    EXPECT_NEAR(glm::length(rb->transform().position() - Vec3(0, 5, 0)), 0.0f, 1e-5f);
  }
  EXPECT_NEAR(rb->worldCenterOfMass().y, 4.2f, 1e-5f);
  // A push through the centre of mass moves without turning; one beside it turns.
  rb->AddForceAtPosition({0.0f, 0.0f, 10.0f}, rb->worldCenterOfMass(), ForceMode::Impulse);
  Steps(5);
  EXPECT_LT(glm::length(rb->angularVelocity()), 1e-5f);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
  rb->AddForceAtPosition({0.0f, 0.0f, 10.0f}, rb->worldCenterOfMass() + Vec3(1, 0, 0),
                         ForceMode::Impulse);
  Steps(1);
  EXPECT_GT(glm::length(rb->angularVelocity()), 0.1f);
}

TEST_F(RigidbodyTest, ChildCollidersBelongToTheNearestBodyAbove) {
  Ground();
  auto* root = GameObject::Create("Root");
  root->transform().position({0.0f, 3.0f, 0.0f});
  BoxCollider* low = Box("Low", {0.0f, 2.0f, 0.0f}, Vector3::one, &root->transform());
  EXPECT_EQ(low->attachedRigidbody(), nullptr) << "static until a body is added above";
  auto* rb = root->AddComponent<Rigidbody>();
  EXPECT_EQ(low->attachedRigidbody(), rb);
  auto* inner = GameObject::Create("Inner", &low->transform());
  auto* innerBody = inner->AddComponent<Rigidbody>();
  auto* innerBox = inner->AddComponent<BoxCollider>();
  EXPECT_EQ(innerBox->attachedRigidbody(), innerBody);
  Destroy(inner);
  Steps(200);
  // The body rests on its child collider, a metre below its own origin.
  EXPECT_NEAR(root->transform().position().y, 1.5f, 0.01f);
  Destroy(rb);
  Steps(1);
  EXPECT_EQ(low->attachedRigidbody(), nullptr) << "static again without its body";
}

}  // namespace
