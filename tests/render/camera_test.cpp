/*
 * Checks how a camera maps between world and screen, which camera counts as the main one, and
 * which settings it refuses. The fixture sets a 1280 x 720 screen and a tagged camera with a 90
 * degree view, and the projection tests derive their expected numbers from those. The screen size
 * is shared state that one test changes, so the fixture sets it again for each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct CameraTest : testing::Test {
  testing_support::TestWorld tw;
  Camera* cam = nullptr;
  CameraTest() {
    Screen::SetResolution(1280, 720);
    GameObject* go = GameObject::Create("Main Camera");
    go->tag("MainCamera");
    cam = go->AddComponent<Camera>();
    cam->fieldOfView(90.0f);  // at distance d the view is 2d high
  }
};

struct ProjectionCase {
  const char* name;
  Vec3 world;
  Vec3 screen;
};

class ProjectionTest : public CameraTest, public testing::WithParamInterface<ProjectionCase> {};

// Camera at (0, 1, -10) looking along +Z; a 1280 x 720 screen, aspect 16:9.
TEST_P(ProjectionTest, WorldPointsLandOnTheScreenAndComeBack) {
  const ProjectionCase& tc = GetParam();
  cam->transform().position({0, 1, -10});
  const Vec3 s = cam->WorldToScreenPoint(tc.world);
  EXPECT_NEAR(s.x, tc.screen.x, 1e-2f) << tc.name;
  EXPECT_NEAR(s.y, tc.screen.y, 1e-2f) << tc.name;
  EXPECT_NEAR(s.z, tc.screen.z, 1e-4f) << tc.name;
  // A point behind the camera has a negative depth, and only points in front are taken back to the
  // world.
  if (s.z > 0) {
    const Vec3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(Vector3::Distance(back, tc.world), 0.0f, 1e-3f) << tc.name;
  }
}

// At distance 10 the view is 20 high and 20 x 16 / 9 = 35.6 wide. So 160 / 9 = 17.8 to the right
// is the right edge, and a point 80 / 9 left and 5 below the camera's height of 1 lies halfway to
// the lower left corner, at (320, 180).
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectionTest,
    testing::Values(ProjectionCase{"ahead", {0, 1, 0}, {640, 360, 10}},
                    ProjectionCase{"top edge", {0, 11, 0}, {640, 720, 10}},
                    ProjectionCase{"right edge", {160.0f / 9.0f, 1, 0}, {1280, 360, 10}},
                    ProjectionCase{"lower left quarter", {-80.0f / 9.0f, -4, 0}, {320, 180, 10}},
                    ProjectionCase{"behind", {0, 1, -20}, {640, 360, -10}}));

TEST_F(CameraTest, ProjectionFollowsTheCameraTurnAndTheScreenAspect) {
  cam->transform().eulerAngles({0, 90, 0});  // looking along +X
  Vec3 s = cam->WorldToScreenPoint({10, 0, -2});
  EXPECT_NEAR(s.z, 10.0f, 1e-4f);
  EXPECT_GT(s.x, 640.0f) << "-Z is to the right when looking along +X";

  Screen::SetResolution(720, 720);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  cam->aspect(2.0f);
  Screen::SetResolution(1000, 1000);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f) << "a set aspect stays";
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
}

TEST_F(CameraTest, AScreenRayStartsOnTheNearPlaneAndPointsThroughThePixel) {
  cam->transform().position({0, 1, -10});
  cam->nearClipPlane(0.1f);
  const Ray centre = cam->ScreenPointToRay({640, 360, 0});
  EXPECT_NEAR(Vector3::Distance(centre.origin, {0, 1, -9.9f}), 0.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(centre.direction, Vector3::forward), 0.0f, 1e-5f);

  const Ray top = cam->ScreenPointToRay({640, 720, 0});
  EXPECT_NEAR(Vector3::Angle(top.direction, Vector3::forward), 45.0f, 1e-3f);
  EXPECT_GT(top.direction.y, 0.0f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
  GameObject* other = GameObject::Create("Map Camera");
  auto* map = other->AddComponent<Camera>();
  // The lower depth puts this camera first in the list, yet without the tag it is not the main
  // one.
  map->depth(-1.0f);
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{map, cam}));

  GameObject* second = GameObject::Create("Second Main");
  second->tag("MainCamera");
  auto* cam2 = second->AddComponent<Camera>();
  cam->enabled(false);
  EXPECT_EQ(Camera::main(), cam2);
  second->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AFieldOfViewWithoutMeaningIsRefused) {
  LogCapture cap;
  // The view height follows the tangent of half the angle, which is 0 at 0 degrees and has no
  // bound at 180.
  cam->fieldOfView(0.0f);
  cam->fieldOfView(180.0f);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 90.0f);
  EXPECT_EQ(cap.Count(LogLevel::Warning), 2);
  cam->fieldOfView(45.0f);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 45.0f);
}

}  // namespace
