/*
 * Fixes the conventions of Transform and Quaternion: which way positive angles turn, the order of
 * Euler rotations, how parent and child poses combine, and how children are ordered. Tests set a
 * pose through one property and read it back through another, such as angles in and direction
 * vectors out, so a wrong sign or order shows up. Vectors are compared with a tolerance because
 * rotations leave small float errors. Refused operations are checked through the state they leave
 * and, for a cycle, the logged error.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct TransformTest : testing::Test {
  testing_support::TestWorld tw;
};

TEST_F(TransformTest, AxesAndSignsOfTheFrame) {
  Transform& t = GameObject::Create("T")->transform();
  t.eulerAngles({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0});  // a positive yaw turns +Z towards +X
  ExpectNear(t.right(), {0, 0, -1});
  t.eulerAngles({90, 0, 0});
  ExpectNear(t.forward(), {0, -1, 0});  // a positive pitch tips the nose down
  t.eulerAngles({0, 0, 90});
  // A positive roll turns the up axis towards -X.
  ExpectNear(t.up(), {-1, 0, 0});
}

// Angles come back wrapped into 0 up to but not including 360, so -10 reads as 350 and 450 as 90.
TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},       {{0, -90, 0}, {0, 270, 0}},
      {{0, 450, 0}, {0, 90, 0}},    {{30, 200, 350}, {30, 200, 350}}, {{0, 0, 0}, {0, 0, 0}},
  };
  Transform& t = GameObject::Create("T")->transform();
  for (const Case& c : cases) {
    t.eulerAngles(c.in);
    const Vec3 e = t.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      // The difference is taken around the circle: a result of 359.999 for an expected 0 is an
      // error of 0.001, not of almost 360. The range is therefore checked separately below.
      const float d = std::fabs(Mathf::DeltaAngle(e[i], c.out[i]));
      EXPECT_LT(d, 1e-2f) << "case " << c.in.x << "," << c.in.y << "," << c.in.z << " axis " << i;
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
  }
}

TEST_F(TransformTest, EulerOrderIsZThenXThenY) {
  const Quat q = Quaternion::Euler(30, 40, 50);
  // In a quaternion product the rightmost factor acts first, so this turns 50 about Z, then 30
  // about X, then 40 about Y.
  const Quat expected = Quaternion::AngleAxis(40, Vector3::up) *
                        Quaternion::AngleAxis(30, Vector3::right) *
                        Quaternion::AngleAxis(50, Vector3::forward);
  // Comparing the angle between the rotations avoids a false failure when q and -q stand for the
  // same one.
  EXPECT_NEAR(Quaternion::Angle(q, expected), 0.0f, 1e-2f);
}

TEST_F(TransformTest, HierarchyComposesPoses) {
  Transform& parent = GameObject::Create("P")->transform();
  Transform& child = GameObject::Create("C", &parent)->transform();
  parent.position({10, 0, 0});
  parent.eulerAngles({0, 90, 0});
  parent.localScale({2, 2, 2});
  child.localPosition({0, 0, 1});
  // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the yaw
  // turns it to (2, 0, 0), and the parent's position gives (12, 0, 0).
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
  // Setting a world position runs the same chain backwards: the offset (0, 0, -4) is turned back
  // to (4, 0, 0) and halved to (2, 0, 0).
  child.position({10, 0, -4});
  ExpectNear(child.localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
  Transform& a = GameObject::Create("A")->transform();
  Transform& b = GameObject::Create("B")->transform();
  Transform& c = GameObject::Create("C")->transform();
  a.position({5, 0, 0});
  c.position({1, 2, 3});
  c.SetParent(&a, true);
  ExpectNear(c.position(), {1, 2, 3});
  // Keeping the world pose rewrites the local position to (1, 2, 3) - (5, 0, 0).
  ExpectNear(c.localPosition(), {-4, 2, 3});
  // With false the local values stay as they are and the world pose may change instead.
  c.SetParent(&b, false);
  ExpectNear(c.localPosition(), {-4, 2, 3});
  EXPECT_EQ(b.childCount(), 1);
  EXPECT_EQ(a.childCount(), 0);
  LogCapture capture;
  // c is already a child of b, so this would close a loop; b stays a root.
  b.SetParent(&c);
  EXPECT_EQ(b.parent(), nullptr) << "a cycle is refused";
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "own child"));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  Transform& t = GameObject::Create("T")->transform();
  t.position({0, 0, 0});
  t.LookAt(Vec3(3, 0, 3));
  ExpectNear(t.forward(), Vector3::Normalize({1, 0, 1}));
  ExpectNear(t.up(), {0, 1, 0});
  // The target lies equally far along +X and +Z, which is a yaw of 45 degrees.
  EXPECT_NEAR(t.eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
  Transform& p = GameObject::Create("P")->transform();
  Transform& a = GameObject::Create("a", &p)->transform();
  Transform& b = GameObject::Create("b", &p)->transform();
  EXPECT_EQ(b.GetSiblingIndex(), 1);
  b.SetAsFirstSibling();
  EXPECT_EQ(p.GetChild(0), &b);
  // Moving b to the front pushes a from index 0 to 1.
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  LogCapture capture;
  // Only two children exist, so index 5 is out of range and yields null.
  EXPECT_EQ(p.GetChild(5), nullptr);
}

}  // namespace
