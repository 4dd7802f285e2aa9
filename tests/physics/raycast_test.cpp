/*
 * Casts rays at small scenes and checks which collider is hit, where, and at what distance and
 * angle. The scenes are built from the shared helpers, and nearly all rays are cast without a
 * single step, so new colliders have to be visible to queries at once. A parameterised test covers
 * layer masks, triggers and range on one line of boxes. The others cover bodies with child
 * colliders, rays that start inside a shape, very large boxes, meshes and invalid input.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

struct RaycastTest : testing::Test {
  testing_support::TestWorld tw;
};

// Along +Z from the origin: a trigger at 3, a box on layer 8 at 6, a box on layer 0 at 10.
struct LineCase {
  const char* name;
  float maxDistance;
  // Bit n stands for layer n: 1 << 0 allows layer 0 alone, ~0 allows every layer and 0 allows
  // none.
  int layerMask;
  bool queryTriggers;
  const char* expected;  // nullptr: no hit
  float distance;
};
// Lets GoogleTest show the case by name instead of dumping the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class RayLineTest : public RaycastTest, public testing::WithParamInterface<LineCase> {};

TEST_P(RayLineTest, HitsTheNearestColliderTheMaskAndTriggerFlagAllow) {
  const LineCase& c = GetParam();
  Trigger("Zone", {0.0f, 0.0f, 3.0f}, Vector3::one);
  Box("Layer8", {0.0f, 0.0f, 6.0f})->gameObject().layer(8);
  Box("Layer0", {0.0f, 0.0f, 10.0f});
  RaycastHit hit;
  // The direction has length 2 on purpose. Distances must still come out in world units: the box
  // at 6 is hit at 6 - 0.5 = 5.5, not at 2.75.
  const bool got = Physics::Raycast(Vector3::zero, Vector3::forward * 2.0f, hit, c.maxDistance,
                                    c.layerMask, c.queryTriggers);
  ASSERT_EQ(got, c.expected != nullptr);
  // The cases that expect no hit end here, since there is nothing in `hit` to check.
  if (!got) return;
  EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
}

// SkipsOtherLayers must pass through the nearer box on layer 8 to reach 10 - 0.5 = 9.5. TooShort
// ends at 5, beyond the trigger's face at 2.5, which it does not ask for, and just before the box
// face at 5.5.
INSTANTIATE_TEST_SUITE_P(
    Lines, RayLineTest,
    testing::Values(LineCase{"SkipsTriggers", INFINITY, Physics::DefaultRaycastLayers, false,
                             "Layer8", 5.5f},
                    LineCase{"AsksForTriggers", INFINITY, ~0, true, "Zone", 2.5f},
                    LineCase{"SkipsOtherLayers", 100.0f, 1 << 0, false, "Layer0", 9.5f},
                    LineCase{"NoLayer", 100.0f, 0, true, nullptr, 0.0f},
                    LineCase{"TooShort", 5.0f, ~0, false, nullptr, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, HitNamesTheChildColliderOfABodyAndItsBody) {
  auto* car = GameObject::Create("Car");
  auto* rb = car->AddComponent<Rigidbody>();
  rb->useGravity(false);
  // The rays start at y = 1, between roof and floor, and point down, so the roof must never be the
  // answer.
  Box("Roof", {0.0f, 2.0f, 0.0f}, {2.0f, 0.2f, 2.0f}, &car->transform());
  BoxCollider* floor = Box("Floor", {0.0f, 0.0f, 0.0f}, {2.0f, 0.2f, 2.0f}, &car->transform());
  RaycastHit hit;
  // The floor spans x from -1 to 1, so -0.85 lies over it and 1.2 beside it. Its top is at 0.1,
  // which gives the distance 1 - 0.1 = 0.9 below.
  EXPECT_TRUE(Physics::Raycast({-0.85f, 1.0f, 0.2f}, Vector3::down, hit, 10.0f));
  EXPECT_FALSE(Physics::Raycast({1.2f, 1.0f, 0.2f}, Vector3::down, hit, 10.0f));
  ASSERT_TRUE(Physics::Raycast({0.5f, 1.0f, 0.2f}, Vector3::down, hit, 10.0f));
  EXPECT_EQ(hit.collider.get(), floor);
  EXPECT_EQ(hit.rigidbody(), rb);
  EXPECT_EQ(hit.transform(), &floor->transform());
  EXPECT_NEAR(hit.distance, 0.9f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
  // After the body moves, the ray finds it where it went.
  rb->velocity({3.0f, 0.0f, 0.0f});
  // Five steps at speed 3 move the body by 3 * 0.1 = 0.3, so the floor now spans -0.7 to 1.3 and
  // the two outer rays swap their results.
  tw.Step(5, 0.02f);
  EXPECT_FALSE(Physics::Raycast({-0.85f, 1.0f, 0.2f}, Vector3::down, hit, 10.0f));
  EXPECT_TRUE(Physics::Raycast({1.2f, 1.0f, 0.2f}, Vector3::down, hit, 10.0f));
}

TEST_F(RaycastTest, RayStartingInsideAColliderDoesNotHitIt) {
  Box("Around", Vector3::zero, {2.0f, 2.0f, 2.0f});
  auto* ball = GameObject::Create("Ball");
  ball->transform().position({0.0f, 0.0f, 0.2f});
  // The centre is only 0.2 from the origin, so the ray starts inside this ball as well as inside
  // the box, and both shapes are tested.
  ball->AddComponent<SphereCollider>()->radius(0.5f);
  Box("Ahead", {0.0f, 0.0f, 5.0f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ahead");
  // From outside, the same volume is hit.
  ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, -10.0f}, Vector3::forward, hit, 30.0f));
  EXPECT_EQ(hit.collider->gameObject().name(), "Around");
  // From z = -10 to the box face at -1 is 9. The ball's surface begins at -0.3, behind that face.
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
}

// The library's own convex ray tests drift or miss on a large box; wheels ride on such grounds.
TEST_F(RaycastTest, LargeGroundIsHitExactlyEverywhere) {
  Ground({4000.0f, 1.0f, 4000.0f});
  for (float z : {0.0f, 100.0f, 250.0f, 500.0f, 1000.0f, 1900.0f}) {
    RaycastHit hit;
    // The ray is only 0.05 longer than the drop of 0.55, so a small error in the surface height
    // could already lose the hit.
    ASSERT_TRUE(Physics::Raycast({0.8f, 0.55f, z}, Vector3::down, hit, 0.6f)) << "z " << z;
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f) << "z " << z;
    EXPECT_NEAR(hit.distance, 0.55f, 1e-4f) << "z " << z;
  }
}

TEST_F(RaycastTest, MeshColliderIsHitOnItsTriangles) {
  // A ramp rising along +Z: from (x, 0, 0) to (x, 2, 4).
  auto* go = GameObject::Create("Ramp");
  LogCapture quiet;
  auto* mesh = go->AddComponent<MeshCollider>();
  EXPECT_EQ(quiet.Count(LogLevel::Warning), 0) << "no mesh yet is no mistake";
  // Two triangles share the diagonal from corner 0 to corner 2. The ray at x = 0, z = 2 comes down
  // exactly on that edge, where the height is 2 / 2 = 1, so a gap between the triangles would
  // show.
  mesh->SetMesh({{-2, 0, 0}, {2, 0, 0}, {2, 2, 4}, {-2, 2, 4}}, {0, 3, 2, 0, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 2.0f}, Vector3::down, hit));
  EXPECT_EQ(hit.collider.get(), mesh);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  // The ramp rises along (0, 2, 4), and (0, 2, -1) is perpendicular to it. The absolute value
  // accepts a normal on either side.
  EXPECT_NEAR(std::fabs(glm::dot(hit.normal, glm::normalize(Vec3(0, 2, -1)))), 1.0f, 1e-4f);
  LogCapture cap;
  // Indices 1 and 2 point past the single vertex. The mesh is refused with a warning, and the old
  // ramp must be gone too, as the same ray now misses.
  mesh->SetMesh({{0, 0, 0}}, {0, 1, 2});
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "judges nothing"));
  EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 2.0f}, Vector3::down, hit));
}

TEST_F(RaycastTest, IgnoreRaycastLayerIsSkippedByDefault) {
  Box("Hidden", {0.0f, 0.0f, 2.0f})->gameObject().layer(LayerMask::NameToLayer("Ignore Raycast"));
  Box("Seen", {0.0f, 0.0f, 5.0f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Seen");
  // An explicit mask of ~0 includes the layer that the default leaves out, so the nearer box is
  // found.
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, INFINITY, ~0));
  EXPECT_EQ(hit.collider->gameObject().name(), "Hidden");
}

TEST_F(RaycastTest, BadRaysHitNothingAndSaySo) {
  Box("Box", {0.0f, 0.0f, 5.0f});
  RaycastHit hit;
  // Each entry breaks one thing: a direction that is zero or holds a NaN, a length that is
  // negative, zero or NaN, or an origin with a NaN. An infinite length is valid.
  const struct {
    Vec3 origin, direction;
    float length;
  } bad[] = {{Vector3::zero, Vector3::zero, INFINITY},
             {Vector3::zero, Vec3(0.0f, NAN, 1.0f), INFINITY},
             {Vector3::zero, Vector3::forward, -1.0f},
             {Vector3::zero, Vector3::forward, 0.0f},
             {Vector3::zero, Vector3::forward, NAN},
             {Vec3(NAN, 0.0f, 0.0f), Vector3::forward, INFINITY}};
  for (const auto& ray : bad) {
    // A new capture for each ray, so every bad ray has to give its own single warning, even when
    // the one before was refused for a similar reason.
    LogCapture cap;
    EXPECT_FALSE(Physics::Raycast(ray.origin, ray.direction, hit, ray.length));
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "hits nothing"));
  }
  EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit)) << "a good ray still hits";
}

}  // namespace
