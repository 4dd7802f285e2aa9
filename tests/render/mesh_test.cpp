/*
 * Puts the built-in shapes through one set of geometric checks, then covers the facing of the
 * quad, the refusal of bad indices and the arithmetic of bounds. PrimitiveTest runs once for each
 * PrimitiveCase, which pairs a factory with the size its mesh must have. The other tests stand
 * alone, and the one on renderer bounds sets up a test world because it needs live game objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// make is a plain function pointer, so a lambda given for it must capture nothing. The name also
// becomes part of the test name, where gtest takes only letters, digits and underscores.
struct PrimitiveCase {
  const char* name;
  std::shared_ptr<Mesh> (*make)();
  Vec3 size;
};

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

// Every triangle is wound clockwise seen from outside: in our left-handed frame the cross
// product of its edges points along its vertex normals.
TEST_P(PrimitiveTest, PrimitivesHaveTheirSizeAndOutwardWoundTriangles) {
  const PrimitiveCase& tc = GetParam();
  const std::shared_ptr<Mesh> m = tc.make();
  const Bounds b = m->bounds();
  EXPECT_NEAR(Vector3::Distance(b.size(), tc.size), 0.0f, 1e-4f) << tc.name;
  EXPECT_NEAR(Vector3::Magnitude(b.center), 0.0f, 1e-4f) << tc.name;

  // These are assertions because the loop below indexes normals by vertex number and reads three
  // indices at a time; a short array would be read past its end.
  ASSERT_EQ(m->normals().size(), m->vertices().size());
  ASSERT_EQ(m->uv().size(), m->vertices().size());
  ASSERT_FALSE(m->triangles().empty());
  ASSERT_EQ(m->triangles().size() % 3, 0u);
  const auto& v = m->vertices();
  const auto& n = m->normals();
  const auto& t = m->triangles();
  for (size_t i = 0; i < t.size(); i += 3) {
    // For (0,0,0), (0,1,0), (1,0,0) the edges are (0,1,0) and (1,0,0) and their cross product is
    // (0,0,-1), so that triangle faces towards negative z.
    const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    // The sum needs no normalising since only the sign of the dot product counts. A triangle
    // without area has a zero cross product and fails the strict comparison.
    const Vec3 normal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
    ASSERT_GT(glm::dot(face, normal), 0.0f) << tc.name << " triangle " << i / 3;
  }
  for (const Vec2& uv : m->uv()) {
    EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << tc.name;
  }
}

// The sizes follow from the arguments: radius 0.5 makes the sphere 1 across, radius 0.5 and height
// 2 make the cylinder 1 by 2 by 1, and the flat quad has no depth.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    testing::Values(PrimitiveCase{"box",
                                  [] {
                                    return Mesh::Box({2, 1, 4});
                                  },
                                  {2, 1, 4}},
                    PrimitiveCase{"sphere", [] { return Mesh::Sphere(0.5f, 24, 16); }, {1, 1, 1}},
                    PrimitiveCase{
                        "cylinder", [] { return Mesh::Cylinder(0.5f, 2.0f, 24); }, {1, 2, 1}},
                    PrimitiveCase{"quad",
                                  [] {
                                    return Mesh::Quad({1, 1});
                                  },
                                  {1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, QuadFacesACameraLookingAlongZ) {
  const auto q = Mesh::Quad();
  // A camera looking along positive z sees surfaces whose normals point back at it.
  EXPECT_EQ(q->normals()[0], Vector3::back);
}

TEST(MeshTest, BadIndicesAreRefused) {
  Mesh m("Broken");
  m.vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  LogCapture cap;
  // Two indices make no whole triangle, and in the next call index 3 lies past the last vertex, 2.
  // Each refusal logs one error, which gives the count of 2 below.
  EXPECT_FALSE(m.triangles({0, 1}));
  EXPECT_FALSE(m.triangles({0, 1, 3}));
  EXPECT_TRUE(m.triangles({0, 2, 1}));
  EXPECT_EQ(cap.Count(LogLevel::Error), 2);
  EXPECT_EQ(m.triangles().size(), 3u);
}

TEST(RendererBoundsTest, RendererBoundsCarryTheMeshIntoTheWorld) {
  testing_support::TestWorld tw;
  GameObject* car = GameObject::Create("Body");
  car->AddComponent<MeshFilter>(Mesh::Box({2, 1, 4}));
  auto* r = car->AddComponent<MeshRenderer>();
  car->transform().position({10, 0.5f, 0});
  car->transform().eulerAngles({0, 90, 0});
  // Scaling turns the size {2, 1, 4} into {2, 2, 4}, and the quarter turn about y swaps x and z,
  // giving {4, 2, 2}.
  car->transform().localScale({1, 2, 1});

  const Bounds b = r->bounds();
  EXPECT_NEAR(Vector3::Distance(b.center, {10, 0.5f, 0}), 0.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Distance(b.size(), {4, 2, 2}), 0.0f, 1e-4f) << "turned a quarter";

  GameObject* bare = GameObject::Create("Bare");
  bare->transform().position({1, 2, 3});
  // With no MeshFilter there is no mesh to measure, so the bounds shrink to a point at the
  // object's position.
  const Bounds none = bare->AddComponent<MeshRenderer>()->bounds();
  EXPECT_EQ(none.center, Vec3(1, 2, 3));
  EXPECT_EQ(none.size(), Vec3(0, 0, 0));
}

TEST(RendererBoundsTest, BoundsGrowToHoldPointsAndBoxes) {
  // The arguments are centre and full size, so this box runs from -1 to 1 on each axis.
  Bounds b({0, 0, 0}, {2, 2, 2});
  b.Encapsulate(Vec3(3, 0, 0));
  EXPECT_EQ(b.min(), Vec3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vec3(3, 1, 1));
  // The added box spans 4.5 to 5.5 in y and lies within the old limits in x and z, so only the top
  // rises.
  b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
  EXPECT_EQ(b.max(), Vec3(3, 5.5f, 1));
  EXPECT_TRUE(b.Contains({2, 2, 0}));
  EXPECT_FALSE(b.Contains({2, 2, 2}));
}

}  // namespace
