/*
 * Checks how rigid bodies and their colliders behave in a world advanced by fixed steps of 0.02 s.
 * A test builds a small scene from the shared helpers, changes a body through its setters, forces
 * or transform, steps the world, then reads back the body and its transform. Tables of cases drive
 * the drag, constraint, bad-value and capsule tests through fixtures that all derive from one
 * base, whose world must exist before any object is created. Changes made between steps are judged
 * mostly after the next step, so the order of setter, step and check matters throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

// Also used to work out the expected drag factors, so the simulation and the expectation change
// together. Step counts below turn into time through it: 50 steps are one second.
constexpr float kStep = 0.02f;

struct RigidbodyTest : testing::Test {
  testing_support::TestWorld tw;
  // The frame time equals the fixed step, so n frames run n physics steps and a check can be tied
  // to an exact step.
  void Steps(int n) { tw.Step(n, kStep); }  // one fixed step a frame
};

TEST_F(RigidbodyTest, DroppedBoxComesToRestOnTheGroundAndSleeps) {
  Ground();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 3.0f, 0.0f}, 2.0f);
  // The centre falls 2.5 m, which takes about 0.7 s under ordinary gravity. After one second the
  // box has only just landed, so it must still be awake.
  Steps(50);
  EXPECT_FALSE(rb->IsSleeping());
  Steps(250);
  // The box is one unit high and the ground's surface is at height 0, so a resting centre sits at
  // 0.5.
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.01f);
  EXPECT_LT(rb->speed(), 0.01f);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_NEAR(rb->transform().position().x, 0.0f, 1e-3f);
}

// One row of the drag table: the two drag settings and the motion the body starts with.
struct DragCase {
  const char* name;
  float drag, angularDrag;
  Vec3 velocity, spin;  // spin under the 7 rad/s every body is held to
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// RigidbodyTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make it ambiguous.
class DragTest : public RigidbodyTest, public testing::WithParamInterface<DragCase> {};

// Each step scales the speed by 1 / (1 + drag x dt): never up, never reversed, whatever the drag.
TEST_P(DragTest, SlowsByTheDragFactorAndNeverGainsEnergy) {
  const DragCase& c = GetParam();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 10.0f, 0.0f}, 1500.0f);
  // With no gravity and no ground under it, drag is the only thing left that can change the speed.
  rb->useGravity(false);
  rb->drag(c.drag);
  rb->angularDrag(c.angularDrag);
  rb->velocity(c.velocity);
  rb->angularVelocity(c.spin);
  // For drag 5 the factor is 1 / (1 + 5 x 0.02) = 0.909, taking 14 m/s to 12.73 in one step. For
  // drag 250 it is 1/6, taking 14 to 2.33. The divisor is at least 1, so the factor stays between
  // 0 and 1 even for a drag of a million.
  const float linearFactor = 1.0f / (1.0f + c.drag * kStep);
  const float angularFactor = 1.0f / (1.0f + c.angularDrag * kStep);
  float v = glm::length(c.velocity), w = glm::length(c.spin);
  for (int i = 0; i < 8; ++i) {
    Steps(1);
    v *= linearFactor;
    w *= angularFactor;
    // The tolerance has a fixed part and a relative part: the relative part allows for rounding at
    // high speed, and the fixed part keeps the check meaningful once the speed is almost zero.
    EXPECT_NEAR(rb->speed(), v, 1e-3f + v * 1e-3f) << "step " << i;
    EXPECT_NEAR(glm::length(rb->angularVelocity()), w, 1e-3f + w * 1e-3f) << "step " << i;
    // Speed has no sign, so a body thrown backwards could pass the check above. The dot product
    // with the starting velocity turns negative if that happens.
    EXPECT_GE(glm::dot(rb->velocity(), c.velocity), 0.0f) << "reversed at step " << i;
  }
}

// The lambda supplies the suffix of the test name, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragTest,
    testing::Values(DragCase{"Light", 0.5f, 0.0f, {0, 0, 14}, {0, 0, 0}},
                    DragCase{"Moderate", 5.0f, 0.05f, {14, 0, 0}, {0, 3, 0}},
                    DragCase{"StoppedCar", 250.0f, 200.0f, {0, 0, 14}, {0, 6.5f, 0}},
                    DragCase{"Huge", 1e6f, 1e6f, {3, 0, 14}, {5, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, Drag250StopsACarAtSpeedWithinAFewStepsOnTheGround) {
  Ground();
  // The box is 1 m high, so a centre at 0.5 starts it already touching the ground, and the few
  // steps after this only let the contact settle.
  Rigidbody* rb = DynamicBox("Car", {0.0f, 0.5f, 0.0f}, 1500.0f, {1.8f, 1.0f, 4.4f});
  Steps(5);
  rb->velocity({0.0f, 0.0f, 14.0f});
  rb->drag(250.0f);
  rb->angularDrag(200.0f);
  float last = rb->speed();
  for (int i = 0; i < 5; ++i) {
    Steps(1);
    // Compared with the step before, not with the start, so a rise in the middle of the stop is
    // caught too. The slack covers contact noise.
    EXPECT_LE(rb->speed(), last + 1e-4f);
    last = rb->speed();
  }
  // Drag alone divides the speed by 6 in a step: 14 / 6^5 is about 0.002 m/s after five steps.
  EXPECT_LT(rb->speed(), 0.01f);
  // The distances form a shrinking series, 0.28 m x (1/6 + 1/36 + ...), which adds up to about
  // 0.056 m. Ground friction can only shorten that.
  EXPECT_LT(rb->transform().position().z, 0.1f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsMovePositionReadsZeroVelocityAndPushes) {
  Ground();
  Rigidbody* mover = DynamicBox("Mover", {0.0f, 0.5f, 0.0f}, 100.0f);
  mover->isKinematic(true);
  Rigidbody* crate = DynamicBox("Crate", {2.0f, 0.5f, 0.0f}, 1.0f);
  Steps(10);
  for (int i = 1; i <= 50; ++i) {
    // The target moves 0.05 m a step, which is 2.5 m/s, and the last one is x = 2.5. The velocity
    // still has to read zero while the body travels.
    mover->MovePosition({0.05f * static_cast<float>(i), 0.5f, 0.0f});
    Steps(1);
    EXPECT_EQ(mover->velocity(), Vec3(0.0f));
  }
  EXPECT_NEAR(mover->transform().position().x, 2.5f, 1e-4f);
  // Both boxes are one unit wide, so they touch once the mover reaches x = 1.0, at i = 20. From
  // there the crate can only get past 2.9 from its start at 2.0 by being pushed.
  EXPECT_GT(crate->transform().position().x, 2.9f) << "the crate was pushed along";
  // Its transform set by code moves it too.
  mover->transform().position({-5.0f, 0.5f, 0.0f});
  Steps(1);
  // Reads the body's own position, because the transform would show -5 even if the body had not
  // followed it.
  EXPECT_NEAR(mover->position().x, -5.0f, 1e-5f);
}

TEST_F(RigidbodyTest, TurningKinematicHoldsTheBodyAndTurningBackReleasesIt) {
  Rigidbody* rb = DynamicBox("Car", {0.0f, 5.0f, 0.0f}, 1500.0f);
  rb->velocity({0.0f, 0.0f, 10.0f});
  Steps(5);
  rb->isKinematic(true);
  // Checked before any step: the switch itself must clear the velocity.
  EXPECT_EQ(rb->velocity(), Vec3(0.0f));
  const Vec3 held = rb->transform().position();
  Steps(20);
  // Exact equality is intended, since a held body must not drift at all, not even by rounding.
  EXPECT_EQ(rb->transform().position(), held);
  rb->isKinematic(false);
  EXPECT_EQ(rb->velocity(), Vec3(0.0f)) << "released from rest";
  Steps(20);
  // Twenty steps are 0.4 s, enough to fall about 0.8 m from rest.
  EXPECT_LT(rb->transform().position().y, held.y - 0.5f) << "it falls again";
  // Had the old 10 m/s come back on release, the body would be 4 m further along Z by now.
  EXPECT_NEAR(rb->transform().position().z, held.z, 1e-4f);
}

TEST_F(RigidbodyTest, TransformSetByCodeMovesTheBodyAtTheNextStep) {
  Ground();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 0.5f, 0.0f});
  Steps(200);
  // The test is about waking a sleeping body, so it stops here if the body never fell asleep.
  ASSERT_TRUE(rb->IsSleeping());
  rb->transform().position({5.0f, 3.0f, 1.0f});
  rb->transform().rotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
  Steps(1);
  EXPECT_NEAR(rb->position().x, 5.0f, 1e-4f);
  // The looser tolerance on y leaves room for the fall during this one step, about 0.004 m.
  EXPECT_NEAR(rb->position().y, 3.0f, 0.01f);
  EXPECT_FALSE(rb->IsSleeping());
  Steps(150);
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.01f) << "it fell from its new place";
  EXPECT_NEAR(rb->transform().position().x, 5.0f, 0.01f);
  EXPECT_NEAR(rb->transform().eulerAngles().y, 30.0f, 0.1f);
}

struct FreezeCase {
  const char* name;
  // A bit mask of RigidbodyConstraints values.
  int constraints;
  Vec3 push, offset;  // pushed at `offset` from the centre, so it also turns
  bool xMoves, spins;
};
void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.name; }

class FreezeTest : public RigidbodyTest, public testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesNeitherMoveNorTurn) {
  const FreezeCase& c = GetParam();
  Rigidbody* rb = DynamicBox("Box", {0.0f, 10.0f, 0.0f});
  rb->constraints(c.constraints);
  for (int i = 0; i < 10; ++i) {
    // The point is worked out again for each push, so the lever arm stays at `offset` in world
    // axes while the body moves and turns.
    rb->AddForceAtPosition(c.push, rb->worldCenterOfMass() + c.offset);
    Steps(1);
  }
  // Compared exactly with zero: a frozen axis must not creep at all, and an unfrozen one needs
  // only to have moved.
  EXPECT_EQ(rb->transform().position().x != 0.0f, c.xMoves);
  EXPECT_LT(rb->transform().position().y, 10.0f) << "gravity still acts";
  EXPECT_EQ(Quaternion::Angle(rb->transform().rotation(), Quaternion::identity) > 0.01f, c.spins);
}

// The turning effect is offset x push. "None" gives (0, 5, 0), so it turns about Y. "PositionX"
// gives (0, -5, 0), all of it from the Z part of the push, so it still turns with X frozen.
// "Rotation" gives (0, 5, -5), which is frozen on both axes. "RotationY" gives (0, -5, 0), so
// freezing Y alone stops the whole turn, and with no push along X it does not move there either.
INSTANTIATE_TEST_SUITE_P(
    Constraints, FreezeTest,
    testing::Values(
        FreezeCase{"None", RigidbodyConstraints::None, {5, 0, 0}, {0, 0, 1}, true, true},
        // The library turns a body only by the part of a push along its free axes.
        FreezeCase{
            "PositionX", RigidbodyConstraints::FreezePositionX, {5, 0, 5}, {1, 0, 0}, false, true},
        FreezeCase{
            "Rotation", RigidbodyConstraints::FreezeRotation, {5, 0, 0}, {0, 1, 1}, true, false},
        // Pushed along Z beside the centre: turns about Y only.
        FreezeCase{"RotationY",
                   RigidbodyConstraints::FreezeRotationY,
                   {0, 0, 5},
                   {1, 0, 0},
                   false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, CentreOfMassMovesAtAnyStepWithoutMovingTheObject) {
  Rigidbody* rb = DynamicBox("Box", {0.0f, 5.0f, 0.0f}, 10.0f);
  rb->useGravity(false);
  for (int i = 0; i < 20; ++i) {
    // Swings the centre of mass by 0.6 m along Z from step to step. If the body were placed by its
    // centre of mass without correcting for the shift, the object would jump with it.
    rb->centerOfMass({0.0f, -0.8f, i % 2 ? 0.3f : -0.3f});
    Steps(1);
    EXPECT_NEAR(glm::length(rb->transform().position() - Vec3(0, 5, 0)), 0.0f, 1e-5f);
  }
  EXPECT_NEAR(rb->worldCenterOfMass().y, 4.2f, 1e-5f);
  // A push through the centre of mass moves without turning; one beside it turns. 500 N on
  // 10 kg for one step of 0.02 s gives 1 m/s.
  rb->AddForceAtPosition({0.0f, 0.0f, 500.0f}, rb->worldCenterOfMass());
  // The force must act in the first of these steps only. If it were kept for all five, the speed
  // would reach 5 m/s instead of 1.
  Steps(5);
  EXPECT_LT(glm::length(rb->angularVelocity()), 1e-5f);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
  // A lever arm of 1 m along X with a push along Z turns the body about Y.
  rb->AddForceAtPosition({0.0f, 0.0f, 500.0f}, rb->worldCenterOfMass() + Vec3(1, 0, 0));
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
  // Sits under Low, which sits under Root, so two bodies are above or on the new box. Its own
  // object's body is the nearer one and must win over Root's.
  auto* inner = GameObject::Create("Inner", &low->transform());
  auto* innerBody = inner->AddComponent<Rigidbody>();
  auto* innerBox = inner->AddComponent<BoxCollider>();
  EXPECT_EQ(innerBox->attachedRigidbody(), innerBody);
  Destroy(inner);
  Steps(200);
  // The body rests on its child collider, a metre below its own origin.
  EXPECT_NEAR(root->transform().position().y, 1.5f, 0.01f);
  Destroy(rb);
  // Lets the destruction of the body take effect before the collider is asked again.
  Steps(1);
  EXPECT_EQ(low->attachedRigidbody(), nullptr) << "static again without its body";
}

// A dynamic box, ball and capsule resting on the ground, for the bad-value table.
struct Shelf {
  Rigidbody* crate;
  BoxCollider* box;
  SphereCollider* ball;
  CapsuleCollider* pill;
  // Creates its objects in the current world, so the fixture must already be set up. The pointers
  // kept here do not own anything.
  Shelf() {
    Ground();
    crate = DynamicBox("Crate", {0.0f, 0.5f, 0.0f}, 10.0f);
    box = crate->gameObject().GetComponent<BoxCollider>();
    auto* b = GameObject::Create("Ball");
    b->transform().position({3.0f, 0.5f, 0.0f});
    ball = b->AddComponent<SphereCollider>();
    b->AddComponent<Rigidbody>();
    auto* c = GameObject::Create("Pill");
    c->transform().position({-3.0f, 1.0f, 0.0f});
    pill = c->AddComponent<CapsuleCollider>();
    c->AddComponent<Rigidbody>();
  }
  // Every setting the table may touch, to show a refused value changed nothing.
  std::vector<float> Settings() const {
    // The caller compares two of these lists for exact equality. NaN is not equal to itself, so a
    // NaN that got into a setting fails the comparison too.
    const Rigidbody& rb = *crate;
    const Vec3 com = rb.centerOfMass();
    return {rb.mass(),
            rb.drag(),
            rb.angularDrag(),
            com.x,
            com.y,
            com.z,
            box->center().x,
            box->size().x,
            box->size().y,
            ball->center().z,
            ball->radius(),
            pill->radius(),
            pill->height(),
            float(pill->direction())};
  }
  bool AllFinite() const {
    // Only the crate's body is stored, so the other two are reached through their colliders.
    for (const Rigidbody* rb : {crate, ball->attachedRigidbody(), pill->attachedRigidbody()}) {
      const Vec3 p = rb->transform().position(), v = rb->velocity(), w = rb->angularVelocity();
      for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(p[i]) || !std::isfinite(v[i]) || !std::isfinite(w[i])) return false;
      }
    }
    return true;
  }
};

struct BadValueCase {
  const char* name;
  // Makes one call with a bad value on the shelf it is given.
  std::function<void(Shelf&)> apply;
};
void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }

class BadValueTest : public RigidbodyTest, public testing::WithParamInterface<BadValueCase> {};

// A bad value never reaches the simulation: one warning, the old setting kept, nothing NaN.
TEST_P(BadValueTest, IsRefusedWithOneWarningAndTheStateStaysFinite) {
  Shelf shelf;
  Steps(5);
  const std::vector<float> before = shelf.Settings();
  // Starts after the scene has been built and has settled, so only warnings from the bad call and
  // the steps after it are counted.
  LogCapture cap;
  GetParam().apply(shelf);
  // Gives a value that slipped through time to spread into positions and velocities. A warning
  // repeated in each step would also break the count of one.
  Steps(3);
  EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
  EXPECT_EQ(shelf.Settings(), before);
  EXPECT_TRUE(shelf.AllFinite());
  EXPECT_NEAR(shelf.crate->transform().position().y, 0.5f, 0.01f) << "still resting";
}

// Both kinds are needed because they get past different checks: NaN makes comparisons such as v <
// 0 false, while infinity passes a test for being positive.
constexpr float kNaN = NAN;
constexpr float kInf = INFINITY;

INSTANTIATE_TEST_SUITE_P(
    Setters, BadValueTest,
    testing::Values(BadValueCase{"Mass", [](Shelf& s) { s.crate->mass(kNaN); }},
                    BadValueCase{"Drag", [](Shelf& s) { s.crate->drag(-1.0f); }},
                    BadValueCase{"AngularDrag", [](Shelf& s) { s.crate->angularDrag(kNaN); }},
                    BadValueCase{"Velocity",
                                 [](Shelf& s) {
                                   s.crate->velocity({kNaN, 0, 0});
                                 }},
                    BadValueCase{"AngularVelocity",
                                 [](Shelf& s) {
                                   s.crate->angularVelocity({0, kInf, 0});
                                 }},
                    BadValueCase{"AddForce",
                                 [](Shelf& s) {
                                   s.crate->AddForce({kNaN, 0, 0});
                                 }},
                    BadValueCase{"AddRelativeForce",
                                 [](Shelf& s) {
                                   s.crate->AddRelativeForce({0, 0, kInf});
                                 }},
                    BadValueCase{"AddForceAtPosition",
                                 [](Shelf& s) {
                                   // The force is fine and only the point is bad, so both
                                   // arguments have to be checked.
                                   s.crate->AddForceAtPosition({0, 0, 10}, {kNaN, 0, 0});
                                 }},
                    BadValueCase{"MovePosition",
                                 [](Shelf& s) {
                                   s.crate->MovePosition({0, kNaN, 0});
                                 }},
                    BadValueCase{"CenterOfMass",
                                 [](Shelf& s) {
                                   s.crate->centerOfMass({kNaN, 0, 0});
                                 }},
                    BadValueCase{"BoxCenter",
                                 [](Shelf& s) {
                                   s.box->center({kNaN, 0, 0});
                                 }},
                    BadValueCase{"BoxSizeNaN",
                                 [](Shelf& s) {
                                   s.box->size({kNaN, 1, 1});
                                 }},
                    BadValueCase{"BoxSizeNegative",
                                 [](Shelf& s) {
                                   s.box->size({-1, 1, 1});
                                 }},
                    BadValueCase{"BoxSizeZero",
                                 [](Shelf& s) {
                                   // A single zero axis leaves the box without volume, so the
                                   // whole size is refused, not just that component.
                                   s.box->size({1, 0, 1});
                                 }},
                    BadValueCase{"SphereCenter",
                                 [](Shelf& s) {
                                   s.ball->center({0, 0, kInf});
                                 }},
                    BadValueCase{"SphereRadiusNaN", [](Shelf& s) { s.ball->radius(kNaN); }},
                    BadValueCase{"SphereRadiusZero", [](Shelf& s) { s.ball->radius(0.0f); }},
                    BadValueCase{"CapsuleRadius", [](Shelf& s) { s.pill->radius(-0.5f); }},
                    BadValueCase{"CapsuleHeightNaN", [](Shelf& s) { s.pill->height(kNaN); }},
                    BadValueCase{"CapsuleHeightNegative", [](Shelf& s) { s.pill->height(-2.0f); }},
                    BadValueCase{"CapsuleAxis", [](Shelf& s) { s.pill->direction(3); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct CapsuleCase {
  const char* name;
  // The axis the capsule lies along: 0 for X, 1 for Y, 2 for Z. The bad-value table uses 3 as the
  // first value out of range.
  int direction;
  float restY;        // the centre's height when resting on the ground
  Vec3 rayFrom;       // a ray straight down onto it ...
  float rayDistance;  // ... meets it here
};
void PrintTo(const CapsuleCase& c, std::ostream* os) { *os << c.name; }

class CapsuleTest : public RigidbodyTest, public testing::WithParamInterface<CapsuleCase> {};

// Radius 0.5, height 3 (caps included): standing it rests on a cap, lying on its side.
TEST_P(CapsuleTest, RestsOnTheGroundAtItsHeightAndIsHitOnItsSurface) {
  const CapsuleCase& c = GetParam();
  Ground();
  auto* go = GameObject::Create("Pill");
  go->transform().position({0.0f, 3.0f, 0.0f});
  auto* pill = go->AddComponent<CapsuleCollider>();
  pill->radius(0.5f);
  pill->height(3.0f);
  pill->direction(c.direction);
  auto* rb = go->AddComponent<Rigidbody>();
  rb->constraints(RigidbodyConstraints::FreezeRotation);  // so a standing one does not topple
  Steps(200);
  EXPECT_NEAR(rb->transform().position().y, c.restY, 0.01f);
  RaycastHit hit;
  // An assertion, because the hit is read below and means nothing if the ray missed.
  ASSERT_TRUE(Physics::Raycast(c.rayFrom, Vector3::down, hit, 10.0f));
  // The ground lies under the capsule within the ray's reach, so a hit alone would not prove that
  // the capsule was found.
  EXPECT_EQ(hit.collider, pill);
  EXPECT_NEAR(hit.distance, c.rayDistance, 0.01f);
}

// Lying, the centre rests at the radius, 0.5, and the top is at 1.0, so a ray from 5 travels 4.
// Standing, the centre is at 3 / 2 = 1.5 and the top at 3.0, so it travels 2. The lying cases aim
// 0.6 off centre: outside the radius, so a capsule along the wrong axis is missed, yet on the
// straight part, which reaches 1.0 each way.
INSTANTIATE_TEST_SUITE_P(Axes, CapsuleTest,
                         testing::Values(CapsuleCase{"AlongX", 0, 0.5f, {0.6f, 5.0f, 0.0f}, 4.0f},
                                         CapsuleCase{"Standing", 1, 1.5f, {0.0f, 5.0f, 0.0f}, 2.0f},
                                         CapsuleCase{"AlongZ", 2, 0.5f, {0.0f, 5.0f, -0.6f}, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
