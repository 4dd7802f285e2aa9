/*
 * Checks the screen rectangles computed for an object from its renderer's world box and from its
 * mesh's box, against corners projected here by hand. The fixture sets a 1280 x 720 screen, a
 * camera and a turned cube. Expected() rebuilds a rectangle from a box's centre and half extents,
 * and ExpectRect() compares the two within a hundredth of a pixel. Because the cube is turned, the
 * two kinds of box differ, which the overlay test uses to check the blend between them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/world/ScreenSpaceSize.h"
#include "tests/support/TestWorld.h"

namespace world_test {
namespace {

using engine::Vec3;
using game::ScreenRect;
using game::ScreenSpaceSize;

class ScreenSpaceSizeTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::Camera* cam = nullptr;
  engine::GameObject* box = nullptr;

  ScreenSpaceSizeTest() {
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject* camGo = engine::GameObject::Create("Cam");
    cam = camGo->AddComponent<engine::Camera>();
    // A 2 m cube 10 m ahead, a little above the camera and turned 45 degrees, so that its
    // renderer's world box is wider than its mesh's box.
    box = engine::GameObject::Create("Box");
    box->transform().position(Vec3(0, 1, 10));
    box->transform().eulerAngles(Vec3(0, 45, 0));
    box->AddComponent<engine::MeshFilter>(engine::Mesh::Box(Vec3(2.0f)));
    box->AddComponent<engine::MeshRenderer>()->sharedMaterial(std::make_shared<engine::Material>());
    tw.Step(1);
  }

  // The projected corners of a box, y measured from the top, grown from a 1 x 1 pixel rectangle
  // at the first corner (the lower left near one, so its pixel reaches one below the box).
  ScreenRect Expected(const Vec3& c, const Vec3& e) const {
    // Screen points count y from the bottom, so 720 - y turns them round. In the first test the
    // lower corners are at y = 0, level with the camera: they land on 360, and the extra pixel
    // takes the bottom edge to 361.
    const Vec3 first = cam->WorldToScreenPoint(c - e);
    float x0 = first.x, y0 = 720.0f - first.y, x1 = x0 + 1.0f, y1 = y0 + 1.0f;
    // The low three bits of i choose the sign on each axis, so 0 to 7 visits the eight corners: i
    // = 5 (binary 101) is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
      const Vec3 p = cam->WorldToScreenPoint(
          c + Vec3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z));
      const float y = 720.0f - p.y;
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  static void ExpectRect(const ScreenRect& got, const ScreenRect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
  }
};

TEST_F(ScreenSpaceSizeTest, RendererAndMeshRectanglesAreTheirBoxesOnTheScreenFromTheTop) {
  // Half the side is 1, so after a 45 degree turn a corner reaches sqrt(1 + 1) = 1.41 along x and
  // z. The height is unchanged, hence the 1 in the middle of the renderer's extents.
  const float half = std::sqrt(2.0f);  // the turned cube's world box is 2.83 m wide
  const ScreenRect fromRenderer = ScreenSpaceSize::GetScreenSpaceRectFromRendererBounds(box, cam);
  const ScreenRect fromMesh = ScreenSpaceSize::GetScreenSpaceRectFromMeshBounds(box, cam);
  ExpectRect(fromRenderer, Expected(Vec3(0, 1, 10), Vec3(half, 1, half)), "renderer");
  // The extents stay 1 although the cube is turned: the mesh rectangle follows the object's
  // position and scale but not its rotation.
  ExpectRect(fromMesh, Expected(Vec3(0, 1, 10), Vec3(1, 1, 1)), "mesh");
  EXPECT_GT(fromRenderer.width, fromMesh.width);
  EXPECT_LT(fromMesh.y, 360.0f) << "above the middle of the screen, counted from the top";
  EXPECT_FLOAT_EQ(ScreenSpaceSize::GetScreenSpaceHeight(box, cam), fromMesh.height);
}

TEST_F(ScreenSpaceSizeTest, TheMeshRectangleScalesWithTheObjectAndSkipsEmptyFilters) {
  // Scale 2 doubles the half extents from 1 to 2, while the centre stays at the object's position.
  box->transform().localScale(Vec3(2.0f));
  engine::GameObject* empty = engine::GameObject::Create("Empty", &box->transform());
  // This filter has no mesh. The expected rectangle is that of the scaled cube alone, so the child
  // must add nothing to it.
  empty->AddComponent<engine::MeshFilter>();
  ExpectRect(ScreenSpaceSize::GetScreenSpaceRectFromMeshBounds(box, cam),
             Expected(Vec3(0, 1, 10), Vec3(2, 2, 2)), "scaled mesh");
}

TEST_F(ScreenSpaceSizeTest, MissingObjectOrCameraGivesAnEmptyRectangle) {
  EXPECT_EQ(ScreenSpaceSize::GetScreenSpaceRectFromRendererBounds(nullptr, cam), ScreenRect{});
  EXPECT_EQ(ScreenSpaceSize::GetScreenSpaceRectFromMeshBounds(box, nullptr), ScreenRect{});
}

TEST_F(ScreenSpaceSizeTest, TheOverlayBoxBlendsFromTheRendererToTheMeshRectangle) {
  auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<ScreenSpaceSize>();
  overlay->target = box;
  overlay->cam = cam;
  const ScreenRect a = ScreenSpaceSize::GetScreenSpaceRectFromRendererBounds(box, cam);
  const ScreenRect b = ScreenSpaceSize::GetScreenSpaceRectFromMeshBounds(box, cam);
  const struct {
    float blend;
    // The blend is held to 0..1: -1 acts as 0 and gives the renderer's rectangle, 3 acts as 1 and
    // gives the mesh's.
    float t;
  } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
  for (const auto& c : cases) {
    overlay->RendererOrMeshBounds = c.blend;
    // The edges are blended and the size follows from them. With left edges at 100 and 140, t =
    // 0.5 puts the edge at 120.
    const float x0 = a.x + (b.x - a.x) * c.t, x1 = a.xMax() + (b.xMax() - a.xMax()) * c.t;
    const float y0 = a.y + (b.y - a.y) * c.t, y1 = a.yMax() + (b.yMax() - a.yMax()) * c.t;
    ExpectRect(overlay->OverlayBox(), ScreenRect{x0, y0, x1 - x0, y1 - y0}, "blend");
  }
}

}  // namespace
}  // namespace world_test
