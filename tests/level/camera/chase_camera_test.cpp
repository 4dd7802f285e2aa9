// The chase camera: its views and their buttons, when it follows, where it puts the camera, the
// field of view, the character framing and the presets of the body types.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/level/camera/CarTypeData.h"
#include "game/level/camera/TunnelCameraPosChanger.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/state/GameConstants.h"
#include "tests/level/camera/CameraTestScene.h"

namespace camera_test {
namespace {

using engine::Vec3;
using game::CameraPosition;
using game::GameConstants;

// The views are stored as plain integers, and the cycle button steps through them in this order,
// from 3 back to 0.
constexpr int kChase = 0, kRooftop = 1, kInterior = 2, kBonet = 3;

enum class Op { Back, Normal, Side, Character, Ready };

// One row of the table: the stored state before, the camera calls to make, and what must hold
// after the last of them. The name becomes part of the test's name, so it must be unique in the
// table and made of letters, digits or underscores.
struct ViewCase {
  const char* name;
  int view, temp;  // stored when the operations start
  bool inTunnel;
  std::vector<Op> ops;
  int wantView, wantTemp;
  // NaN stands for "unchanged". An ordinary number would not do as the marker, since 0 is itself
  // the expected yaw after a cycle.
  float wantYaw;
  bool wantReverse, wantCharacter;
  const char* cameraParent;  // where the car's views put the camera
  int raised;                // OnCamPosSet raised
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class ViewOperations : public ChaseCameraTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewOperations, SetTheStoredViewsAndTheCarPlacesTheCamera) {
  const ViewCase& c = GetParam();
  Load();
  // Written after Load, because the scene's first frames run in the view stored before. Storing a
  // view does not move the camera by itself; that takes one of the operations below.
  GameConstants::camPosition(c.view);
  GameConstants::tempCamPosition(c.temp);
  // The flag is static and belongs to no scene, so every row assigns it, false included.
  game::TunnelCameraPosChanger::isInsideTunnel = c.inTunnel;
  int raised = 0;
  // Subscribed once the scene is up, so the count holds only what the operations raise.
  cars->OnCamPosSet.Subscribe([&raised] { ++raised; });
  const float yawBefore = cams->yawAngle;
  // The operations run back to back with no frame between them, so the stored views, the yaw
  // offset and the camera's parent must all be right as soon as a call returns.
  for (Op op : c.ops) {
    switch (op) {
      case Op::Back: cams->BackCam(); break;
      case Op::Normal: cams->NormalCam(); break;
      case Op::Side: cams->SideCam(); break;
      case Op::Character: cams->CharacterCam(); break;
      case Op::Ready: cams->CamReady(); break;
    }
  }
  EXPECT_EQ(GameConstants::camPosition(), c.wantView);
  EXPECT_EQ(GameConstants::tempCamPosition(), c.wantTemp);
  // std::isnan is needed here, as NaN compares unequal even to itself.
  EXPECT_FLOAT_EQ(cams->yawAngle, std::isnan(c.wantYaw) ? yawBefore : c.wantYaw);
  EXPECT_EQ(cams->isReverseView, c.wantReverse);
  EXPECT_EQ(cams->isCharacterCam, c.wantCharacter);
  EXPECT_EQ(raised, c.raised);
  // The scene makes the camera without a parent, so a null parent means that the car has not
  // placed it.
  engine::Transform* parent = camera->transform().parent();
  if (c.cameraParent[0] == '\0') {
    EXPECT_EQ(parent, nullptr) << "the camera was not moved";
  } else {
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject().name(), c.cameraParent);
  }
}

constexpr float kSame = NAN;  // the yaw offset the camera started with

// The rows show how the second stored value keeps a view. From interior (2), the reverse view
// stores 2 as temp, shows chase (0) and turns the yaw by 180; a second press takes 2 back and
// leaves temp at 2. Cycling during the reverse view also returns to the kept view instead of
// stepping on. The character view keeps the view the same way but leaves the yaw alone, and when
// it starts from chase it does not overwrite temp. Calls that take effect raise the event once.
INSTANTIATE_TEST_SUITE_P(Views, ViewOperations,
                         ::testing::Values(ViewCase{"CycleChaseToRooftop",
                                                    kChase,
                                                    kBonet,
                                                    false,
                                                    {Op::Back},
                                                    kRooftop,
                                                    kBonet,
                                                    0,
                                                    false,
                                                    false,
                                                    "RooftopView",
                                                    1},
                                           ViewCase{"CycleRooftopToInterior",
                                                    kRooftop,
                                                    kChase,
                                                    false,
                                                    {Op::Back},
                                                    kInterior,
                                                    kChase,
                                                    0,
                                                    false,
                                                    false,
                                                    "InteriorPoint",
                                                    1},
                                           ViewCase{"CycleInteriorToBonet",
                                                    kInterior,
                                                    kChase,
                                                    false,
                                                    {Op::Back},
                                                    kBonet,
                                                    kChase,
                                                    0,
                                                    false,
                                                    false,
                                                    "BonetPoint",
                                                    1},
                                           ViewCase{"CycleBonetWrapsToChase",
                                                    kBonet,
                                                    kInterior,
                                                    false,
                                                    {Op::Back},
                                                    kChase,
                                                    kInterior,
                                                    0,
                                                    false,
                                                    false,
                                                    "AllCarsContainer",
                                                    1},
                                           ViewCase{"ReverseViewFromInterior",
                                                    kInterior,
                                                    kChase,
                                                    false,
                                                    {Op::Normal},
                                                    kChase,
                                                    kInterior,
                                                    180,
                                                    true,
                                                    false,
                                                    "AllCarsContainer",
                                                    1},
                                           ViewCase{"ReverseViewTwiceGivesItBack",
                                                    kInterior,
                                                    kChase,
                                                    false,
                                                    {Op::Normal, Op::Normal},
                                                    kInterior,
                                                    kInterior,
                                                    0,
                                                    false,
                                                    false,
                                                    "InteriorPoint",
                                                    2},
                                           ViewCase{"CycleDuringReverseViewGoesBack",
                                                    kBonet,
                                                    kChase,
                                                    false,
                                                    {Op::Normal, Op::Back},
                                                    kBonet,
                                                    kBonet,
                                                    0,
                                                    false,
                                                    false,
                                                    "BonetPoint",
                                                    2},
                                           ViewCase{"ButtonsIdleInATunnel",
                                                    kRooftop,
                                                    kInterior,
                                                    true,
                                                    {Op::Back, Op::Normal},
                                                    kRooftop,
                                                    kInterior,
                                                    kSame,
                                                    false,
                                                    false,
                                                    "",
                                                    0},
                                           ViewCase{"SideCamDoesNothing",
                                                    kInterior,
                                                    kChase,
                                                    false,
                                                    {Op::Side},
                                                    kInterior,
                                                    kChase,
                                                    kSame,
                                                    false,
                                                    false,
                                                    "",
                                                    0},
                                           ViewCase{"CharacterViewKeepsTheView",
                                                    kInterior,
                                                    kChase,
                                                    false,
                                                    {Op::Character},
                                                    kChase,
                                                    kInterior,
                                                    kSame,
                                                    false,
                                                    true,
                                                    "AllCarsContainer",
                                                    1},
                                           ViewCase{"CharacterViewFromChaseKeepsTemp",
                                                    kChase,
                                                    kBonet,
                                                    false,
                                                    {Op::Character},
                                                    kChase,
                                                    kBonet,
                                                    kSame,
                                                    false,
                                                    true,
                                                    "AllCarsContainer",
                                                    1},
                                           ViewCase{"ReadyRestoresTheKeptView",
                                                    kInterior,
                                                    kChase,
                                                    false,
                                                    {Op::Character, Op::Ready},
                                                    kInterior,
                                                    kInterior,
                                                    0,
                                                    false,
                                                    false,
                                                    "InteriorPoint",
                                                    2},
                                           ViewCase{"ReverseViewLeavesTheCharacterView",
                                                    kChase,
                                                    kChase,
                                                    false,
                                                    {Op::Character, Op::Normal},
                                                    kChase,
                                                    kChase,
                                                    180,
                                                    true,
                                                    false,
                                                    "AllCarsContainer",
                                                    2}),
                         [](const auto& info) { return std::string(info.param.name); });

// One view with the answer to whether the chase camera should still be driving the camera in it.
// The model flag changes the outcome only for the interior view, which has a row for both values.
struct GateCase {
  const char* name;
  CameraPosition view;
  bool interiorModel;  // the car has its inside model
  bool follows;
};

class FollowGate : public ChaseCameraTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FollowGate, TheCameraFollowsOnlyInTheChaseViewOrAnInteriorWithoutModel) {
  const GateCase& c = GetParam();
  Load();
  Hold();
  // Gives the chase camera time to settle behind the held car, so that a movement measured later
  // comes from the jump of the car and not from the first approach.
  tw.StepSeconds(3.0f);
  // Stored without telling the car, so the camera stays where the chase camera left it.
  GameConstants::camPosition(static_cast<int>(c.view));
  // Drops the handle to the inside model, which makes this a car without one. The interior view
  // then has to be shown by the chase camera.
  if (!c.interiorModel) cars->interior.reset();
  const Vec3 before = camera->transform().position();
  // A jump of 20 m to the side: a following camera covers more than a metre of it within ten
  // frames, while one that is not following must not move at all, hence the exact comparison with
  // 0.
  PlaceCar(body->transform().position() + Vec3(20.0f, 0.0f, 0.0f), 0.0f);
  tw.Step(10);
  const float moved = engine::Vector3::Distance(camera->transform().position(), before);
  if (c.follows) {
    EXPECT_GT(moved, 1.0f);
  } else {
    EXPECT_EQ(moved, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, FollowGate,
    ::testing::Values(GateCase{"Chase", CameraPosition::ThirdPerson, true, true},
                      GateCase{"Rooftop", CameraPosition::Rooftop, true, false},
                      GateCase{"Bonet", CameraPosition::Bonet, true, false},
                      GateCase{"InteriorWithModel", CameraPosition::Interior, true, false},
                      GateCase{"InteriorWithoutModel", CameraPosition::Interior, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both angles are in degrees and add up: the camera stands behind the direction given by car yaw
// plus offset.
struct PoseCase {
  const char* name;
  float carYaw;
  float yawOffset;
};

class ChasePose : public ChaseCameraTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(ChasePose, SettlesBehindTheCarAtThePresetsDistanceAndHeightLookingAtIt) {
  const PoseCase& c = GetParam();
  Load();
  Hold();
  const Vec3 at = body->transform().position();
  PlaceCar(at, c.carYaw);
  cams->yawAngle = c.yawOffset;
  // The camera eases towards its place, so the pose is checked only after a long wait.
  tw.StepSeconds(15.0f);
  const game::CarTypeData& preset = *cams->carTypeData;
  // The expected place is worked out from the preset in use, so tuning a preset does not break the
  // test. For a car facing east the vector points to +x and the camera belongs due west of it.
  // With an offset of 180 it points to -z for a car facing north, which puts the camera in front
  // of the nose.
  const Vec3 back = engine::Quaternion::Euler(0.0f, c.carYaw + c.yawOffset, 0.0f) *
                    engine::Vector3::forward * preset._distance;
  const Vec3 want(at.x - back.x, at.y + preset._height, at.z - back.z);
  const Vec3 cam = camera->transform().position();
  EXPECT_LT(engine::Vector3::Distance(cam, want), 0.05f)
      << cam.x << ", " << cam.y << ", " << cam.z << " instead of " << want.x << ", " << want.y
      << ", " << want.z;
  // Despite its name, _pitchAngle is used as a length: it is added to the camera's height to give
  // the height of the point above the car that the camera looks at. A negative value therefore
  // tilts the view down.
  const Vec3 look(at.x, want.y + preset._pitchAngle, at.z);
  // A dot product of 0.9999 allows an error of about 0.8 degrees.
  EXPECT_GT(engine::Vector3::Dot(camera->transform().forward(), glm::normalize(look - cam)),
            0.9999f);
  EXPECT_NEAR(camera->transform().right().y, 0.0f, 1e-4f) << "no roll";
}

INSTANTIATE_TEST_SUITE_P(Poses, ChasePose,
                         ::testing::Values(PoseCase{"North", 0, 0}, PoseCase{"East", 90, 0},
                                           PoseCase{"SouthWest", 235, 0},
                                           PoseCase{"ReverseView", 0, 180},
                                           PoseCase{"SideOffset", 30, -110}),
                         [](const auto& info) { return std::string(info.param.name); });

// Going from 350 to 10 is a plain difference of -340 but only +20 the short way, so the angle must
// grow; from 10 to 350 it must shrink. The pair 179 and 181 sits on either side of the half turn,
// where the direction flips.
TEST_F(ChaseCameraTest, TheYawTurnsTheShorterWayRound) {
  Load();
  Hold();
  const Vec3 at = body->transform().position();
  struct Turn {
    float from, carYaw;
    int sign;  // which way the camera turns
  };
  for (const Turn t : {Turn{350, 10, 1}, Turn{10, 350, -1}, Turn{0, 179, 1}, Turn{0, 181, -1}}) {
    SCOPED_TRACE(t.from);
    PlaceCar(at, t.carYaw);
    cams->yawAngle = 0.0f;
    // Overwrites the angle the camera has reached so far, so that the turn starts from a known
    // value. The offset is zeroed as well, which leaves the car's yaw as the only goal.
    cams->currentYawRotationAngle = t.from;
    tw.Step(1);
    const float step = cams->currentYawRotationAngle - t.from;
    EXPECT_GT(step * static_cast<float>(t.sign), 0.0f);
    // One frame may only begin the turn. The limit catches a jump straight to the goal, and also a
    // stored angle that is wrapped on the way, which would show up here as a step of nearly 360.
    EXPECT_LT(std::fabs(step), 10.0f);
  }
}

// The speed matters only in the chase view with the dynamic field of view switched on; the other
// rows expect a fixed value in spite of a high speed.
struct FovCase {
  const char* name;
  CameraPosition view;
  bool dynamic;
  float speed;
  float seconds;
  float wantFov;
};

class FieldOfView : public ChaseCameraTest, public ::testing::WithParamInterface<FovCase> {};

TEST_P(FieldOfView, FollowsTheViewAndEasesWithTheSpeedInTheChaseView) {
  const FovCase& c = GetParam();
  Load();
  Hold();
  // The controller held at the speed of the case.
  vc->enabled(false);
  vc->speed = c.speed;
  cams->isDynamicFOV = c.dynamic;
  // The easing starts from this value, so the expected numbers of the table hold only with 50
  // here.
  cams->wantedFOV = 50.0f;
  GameConstants::camPosition(static_cast<int>(c.view));
  tw.StepSeconds(c.seconds);
  // The eased rows head for 60 at a speed of 50 or more and for 45 below it. After 1 s that gives
  // 50 + 0.0953 * 10 = 50.953 or 50 - 0.0953 * 5 = about 49.523, and after 30 s at high speed 60 -
  // 10 * 0.05 = about 59.5.
  EXPECT_NEAR(camera->fieldOfView(), c.wantFov, 0.01f);
}

// From 50 towards the goal at a tenth of the difference a second: 1 s closes 9.5% of it, 30 s
// all but 5%.
INSTANTIATE_TEST_SUITE_P(
    Speeds, FieldOfView,
    ::testing::Values(
        FovCase{"FastOpensUp", CameraPosition::ThirdPerson, true, 60, 1, 50.953f},
        FovCase{"AtTheThreshold", CameraPosition::ThirdPerson, true, 50, 1, 50.953f},
        FovCase{"JustBelowNarrows", CameraPosition::ThirdPerson, true, 49.9f, 1, 49.523f},
        FovCase{"LongFastNearlyWide", CameraPosition::ThirdPerson, true, 80, 30, 59.505f},
        FovCase{"NotDynamic", CameraPosition::ThirdPerson, false, 80, 1, 45},
        FovCase{"Rooftop", CameraPosition::Rooftop, true, 80, 1, 50},
        FovCase{"Interior", CameraPosition::Interior, true, 80, 1, 45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChaseCameraTest, WithoutTheCarThePresetsFieldOfViewStays) {
  Load();
  Hold();
  // A copy, because carTypeData points at the preset object shared through Resources; changing
  // that one in place would change it for whoever loads it next.
  auto preset = std::make_shared<game::CarTypeData>(*cams->carTypeData);
  preset->_inGameFOV = 70.0f;
  cams->carTypeData = preset;
  tw.Step(2);
  EXPECT_LT(camera->fieldOfView(), 50.0f) << "the late step writes over the preset";
  // Without its car the camera skips the late step that writes the eased value, so the 70 from the
  // preset is what remains.
  cams->car.reset();
  tw.Step(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 70.0f);
}

TEST_F(ChaseCameraTest, OnceFastTheCameraTurnsQuicklyForTheRestOfTheLevel) {
  Load();
  Hold();
  vc->enabled(false);
  // The slow speeds have to come first: once 25 has been reached the damping does not go back, and
  // 1.5 could no longer be seen in this scene. 24.9 and 25 show that the threshold itself counts
  // as fast.
  for (const float speed : {0.0f, 24.9f}) {
    vc->speed = speed;
    tw.Step(3);
    EXPECT_FLOAT_EQ(cams->rotationDamping, 1.5f) << speed;
  }
  vc->speed = 25.0f;
  tw.Step(1);
  EXPECT_FLOAT_EQ(cams->rotationDamping, 5.0f);
  vc->speed = 0.0f;
  tw.StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(cams->rotationDamping, 5.0f) << "also after stopping";
}

// In the rows with a passenger manager the two sides are opposite, so the sign tells which one was
// read: the spot's while one is being served, otherwise the side the level starts with. Without a
// manager the view falls back to the left, although both sides in that row say right.
struct SideCase {
  const char* name;
  bool manager;  // the level has its passenger manager
  bool spot;     // a spot is being served
  game::VehicleSide spotSide, startSide;
  // Factor for the preset's character yaw: 1 for a door on the right, -1 for one on the left.
  float wantSign;
};

class DoorSide : public ChaseCameraTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DoorSide, TheCharacterViewLooksFromTheDoorSide) {
  const SideCase& c = GetParam();
  Load();
  Hold();
  if (c.manager) {
    auto* manager =
        engine::GameObject::Create("CharacterManager")->AddComponent<game::CharacterManager>();
    manager->StartVehicleSide = c.startSide;
    if (c.spot) {
      // The spot carries nothing but its passenger settings and is handed to the manager directly,
      // so no parking has to be played to get one served.
      auto* spot =
          engine::GameObject::Create("Spot")->AddComponent<game::PSCharacterAnimationSettings>();
      spot->Entry_Exit_side = c.spotSide;
      manager->currentSettingsFromParking = spot;
    }
  }
  cams->CharacterCam();
  tw.StepSeconds(15.0f);
  const game::CarTypeData& preset = *cams->carTypeData;
  EXPECT_FLOAT_EQ(cams->yawAngle, c.wantSign * preset._characteryawangle);
  // The character framing: its distance and height.
  const Vec3 car = body->transform().position();
  Vec3 away = camera->transform().position() - car;
  EXPECT_NEAR(away.y, preset._charactercamheight, 0.05f);
  // Height and distance are separate values of the preset, and the distance is measured along the
  // ground. With the height left in, the length would come out too large.
  away.y = 0.0f;
  EXPECT_NEAR(glm::length(away), preset._characterdistance, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, DoorSide,
    ::testing::Values(
        SideCase{"SpotRight", true, true, game::VehicleSide::RIGHT, game::VehicleSide::LEFT, 1},
        SideCase{"SpotLeft", true, true, game::VehicleSide::LEFT, game::VehicleSide::RIGHT, -1},
        SideCase{"NoSpotStartRight", true, false, game::VehicleSide::LEFT, game::VehicleSide::RIGHT,
                 1},
        SideCase{"NoSpotStartLeft", true, false, game::VehicleSide::RIGHT, game::VehicleSide::LEFT,
                 -1},
        SideCase{"NoPassengers", false, false, game::VehicleSide::RIGHT, game::VehicleSide::RIGHT,
                 -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChaseCameraTest, ALevelWithoutWalkInOpensFromTheSideThenReadyGoesBehind) {
  Load();
  Hold();
  // The view the player chose, kept by the car while the level opens in the chase view.
  GameConstants::tempCamPosition(kInterior);
  // Set by hand so that the check after InitialCam shows the flag being cleared and not merely
  // never set.
  cams->isCharacterCam = true;
  cams->InitialCam();
  EXPECT_FALSE(cams->isCharacterCam);
  EXPECT_FLOAT_EQ(cams->yawAngle, cams->carTypeData->_yawAngle_side_initial);
  cams->StartFreeCam();
  // StartFreeCam hands over after 2 s. At 1.9 s the stored view must still be chase; at 2.1 s the
  // kept interior view is back, the yaw offset is 0 and the car has moved the camera to its
  // interior point.
  tw.StepSeconds(1.9f);
  EXPECT_EQ(GameConstants::camPosition(), kChase);
  tw.StepSeconds(0.2f);
  EXPECT_EQ(GameConstants::camPosition(), kInterior);
  EXPECT_FLOAT_EQ(cams->yawAngle, 0.0f);
  EXPECT_EQ(camera->transform().parent()->gameObject().name(), "InteriorPoint");
}

// One car of the shipped catalogue for each body type.
struct BodyCase {
  const char* type;
  const char* car;
};

class BodyPreset : public ChaseCameraTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyPreset, FramesTheWholeCarFromOutsideItWithTheRoadAhead) {
  const BodyCase& c = GetParam();
  Load(c.car);
  // Checks the table before the framing: if the catalogue gave this car another body type, the
  // rest of the test would measure the wrong preset.
  ASSERT_EQ(game::ToString(cams->currentCarType), c.type);
  // Compares pointers, so a fallback with default values would fail here even if its numbers
  // happened to match.
  ASSERT_EQ(cams->carTypeData,
            engine::Resources::Load<game::CarTypeData>(std::string("CarTypeData/") + c.type));
  Hold();
  cams->yawAngle = 0.0f;
  tw.StepSeconds(15.0f);
  auto parts = gm->temp->GetComponentsInChildren<engine::MeshRenderer>();
  ASSERT_FALSE(parts.empty());
  // Starts from a real part, so that the box covers the car's meshes and nothing else. The check
  // for an empty list above has to come first, as this reads element 0.
  engine::Bounds box = parts[0]->bounds();
  for (auto* r : parts) box.Encapsulate(r->bounds());
  EXPECT_FALSE(box.Contains(camera->transform().position())) << "outside the car";
  Vec3 corners[8];
  box.Corners(corners);
  for (const Vec3& corner : corners) {
    // Viewport coordinates run from 0 to 1 across the screen, with y growing upwards, and z is the
    // depth in front of the camera. The depth needs its own check, because a point behind the
    // camera can also project into the 0 to 1 range.
    const Vec3 v = camera->WorldToViewportPoint(corner);
    EXPECT_GT(v.z, 0.0f);
    // The margins are 5% at the sides and the top, but only 2% at the bottom.
    EXPECT_TRUE(v.x > 0.05f && v.x < 0.95f && v.y > 0.02f && v.y < 0.95f)
        << "corner at " << v.x << ", " << v.y;
  }
  // The road 60 m ahead shows above the roof.
  const Vec3 car = body->transform().position();
  // The car still faces north as it was spawned, so the road ahead lies along +z, with the ground
  // at height 0.
  const Vec3 ahead = camera->WorldToViewportPoint({car.x, 0.0f, car.z + 60.0f});
  // The front edge of the box's top. A road point that appears higher on the screen than this edge
  // is not hidden behind the car.
  const Vec3 roof = camera->WorldToViewportPoint({car.x, box.max().y, box.max().z});
  EXPECT_LT(ahead.y, 1.0f);
  EXPECT_GT(ahead.y, roof.y);
}

// One row for each body type tested. The car names are keys of the catalogue, so renaming a car or
// moving it to another type there has to be followed here.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, BodyPreset,
    ::testing::Values(BodyCase{"CAR", "hm_hbk_003"}, BodyCase{"NEW_CAR", "cl_sed_012"},
                      BodyCase{"SUV", "pl_suv_051"}, BodyCase{"NEW_SUV", "cl_suv_015"},
                      BodyCase{"MONSTER_CAR", "kr_mon_001"}, BodyCase{"MINI_BUS", "ts_van_008"},
                      BodyCase{"NEW_MINI_BUS", "kr_bus_033"}, BodyCase{"SMALL_BUS", "kr_bus_031"},
                      BodyCase{"BUS", "ts_bus_017"}, BodyCase{"NEW_BUS", "ts_bus_021"},
                      BodyCase{"MEGA_BUS", "ts_bus_024"}),
    [](const auto& info) { return std::string(info.param.type); });

TEST_F(ChaseCameraTest, AMissingPresetOrCarFallsBackToTheDefaultFraming) {
  Load();
  // Opened after Load, so warnings logged while the scene was being built can't satisfy the checks
  // below.
  engine::LogCapture log;
  cams->LoadCarTypeData("NO_SUCH_TYPE");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CarTypeData/NO_SUCH_TYPE"));
  ASSERT_TRUE(cams->carTypeData);
  // A preset built in place gives the expected values, so the test follows when the defaults in
  // the class are changed.
  const game::CarTypeData defaults;
  EXPECT_FLOAT_EQ(cams->carTypeData->_distance, defaults._distance);
  EXPECT_FLOAT_EQ(cams->carTypeData->_height, defaults._height);
  EXPECT_FLOAT_EQ(cams->carTypeData->_characteryawangle, defaults._characteryawangle);
  EXPECT_FLOAT_EQ(cams->carTypeData->_yawAngle_side_initial, defaults._yawAngle_side_initial);

  // A car the catalogue does not know keeps the body type held so far.
  game::VornGameConstants::CurrentCar("no_such_car");
  // Looks up the current car again. The unknown name leaves the type at BUS, which came from the
  // default car loaded at the top, and the preset is loaded anew for it, replacing the default
  // framing left by the step before.
  cams->RefreshVehicle();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no_such_car"));
  EXPECT_EQ(cams->currentCarType, game::VehicleTypes::BUS);
  EXPECT_EQ(cams->carTypeData, engine::Resources::Load<game::CarTypeData>("CarTypeData/BUS"));
}

TEST(CarTypePresets, EveryBodyTypeHasOne) {
  testing_support::TestWorld tw;
  content::RegisterCarTypePresets();
  // Walks the names of the enum itself, so a body type added there without a preset of the same
  // name fails here, even if the table of cars above has no row for it.
  for (const std::string& name : game::EnumNames<game::VehicleTypes>::Names()) {
    EXPECT_TRUE(engine::Resources::Load<game::CarTypeData>("CarTypeData/" + name)) << name;
  }
}

}  // namespace
}  // namespace camera_test
