// The garage camera: preset easing, the turntable drag, auto framing, and the carousel.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/garage/AutoAdjustCamera.h"
#include "game/garage/MouseOrbitImproved.h"
#include "game/garage/UIMagnifyScroller.h"
#include "game/level/camera/CarTypeData.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "tests/menus/garage/GarageFixture.h"

namespace menus_test {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST_F(GarageTest, TheCameraEasesToThePresetOfTheShownBodyType) {
  OpenGarage("ts_bus_017");
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  // Each frame leaves 1 - dt of the gap, so after ten seconds about e^-10 of it remains, far
  // inside the tolerance.
  tw.StepSeconds(10.0f);
  const auto bus = Garage()->LoadCarTypeData("BUS");
  EXPECT_NEAR(glm::length(cam->transform().localPosition() - bus->_camTargetPositon), 0.0f, 0.01f);
  EXPECT_NEAR(cam->fieldOfView(), bus->_garageFOV, 0.01f);

  // To a hatchback: each frame closes the gap by the frame time's fraction.
  game::BaseGarage::curVehicleType = game::VehicleTypes::CAR;
  const auto car = Garage()->LoadCarTypeData("CAR");
  const Vec3 before = cam->transform().localPosition();
  tw.Step(1);
  // Read after the step, so it is the time of the frame that moved the camera. A frame of 0.02 s
  // would close 2 percent of the gap.
  const float dt = engine::Time::deltaTime();
  const Vec3 expected = before + (car->_camTargetPositon - before) * dt;
  EXPECT_NEAR(glm::length(cam->transform().localPosition() - expected), 0.0f, 1e-4f);
  EXPECT_EQ(Garage()->camTargetPos(), car->_camTargetPositon);

  // A body type without a preset eases to the defaults.
  const auto missing = Garage()->LoadCarTypeData("NO_SUCH_TYPE");
  // Init fills in the same values that a missing preset has to give.
  game::CarTypeData defaults;
  defaults.Init();
  EXPECT_EQ(missing->_camTargetPositon, defaults._camTargetPositon);
  EXPECT_EQ(missing->_garageFOV, defaults._garageFOV);

  // Left to auto framing, the position stays and the view keeps its last angle.
  Garage()->AutoAdjustCam = true;
  const Vec3 held = cam->transform().localPosition();
  const float fov = Garage()->newFOV;
  tw.StepSeconds(1.0f);
  EXPECT_EQ(cam->transform().localPosition(), held);
  EXPECT_EQ(Garage()->newFOV, fov);
}

// Lets a test feed the turntable's Step by hand with pointer, screen height and frame time, so the
// expected angles do not depend on the running garage's frames. The three flags passed to Step are
// pressed, held and released.
class TurntableTest : public GarageTest {
 protected:
  game::MouseOrbitImproved* orbit = nullptr;
  engine::Transform* table = nullptr;
  static constexpr float kHeight = 720.0f;
  static constexpr float kDt = 1.0f / 30.0f;

  void SetUp() override {
    OpenGarage("ts_bus_017");
    orbit = Garage()->_mouseRotator.get();
    ASSERT_NE(orbit, nullptr);
    table = orbit->platform.get();
  }
  float Yaw() const { return table->eulerAngles().y; }
};

TEST_F(TurntableTest, ADragTurnsTheTableWithinItsClamp) {
  // Nothing before the first press.
  orbit->Step(false, false, false, {640, 400}, kHeight, kDt);
  EXPECT_FALSE(orbit->canRotate);
  EXPECT_EQ(orbit->x, 0.0f);

  struct Case {
    float dx;
    float pointerY;
    float delta;  // delta.x after the frame
  };
  const std::vector<Case> cases = {
      {5, 400, 10},                   // twice the move
      {20, 400, 30},                  // 40 clamped to 30
      {-20, 400, -30}, {20, 100, 0},  // in the bottom fifth: no turn
      {20, 144, 0},                   // the fifth's edge (720 / 5) is still in it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx + c.pointerY);
    // delta and x carry over from frame to frame, so each case clears them to start from rest.
    orbit->delta = {0, 0};
    orbit->x = 0;
    orbit->Step(true, true, false, {640, c.pointerY}, kHeight, kDt);
    // The press frame sets where the drag begins, and this second frame supplies the move measured
    // from it.
    orbit->Step(false, true, false, {640 + c.dx, c.pointerY}, kHeight, kDt);
    EXPECT_FLOAT_EQ(orbit->delta.x, c.delta);
    // A delta of 10 turns x by 10 / 30 * 6 = 2, and the clamped 30 by 6.
    EXPECT_NEAR(orbit->x, c.delta * kDt * 6.0f, 1e-4f);
  }
  // The table turns by -x about the vertical and never tilts.
  orbit->x = 30.0f;
  orbit->delta = {0, 0};
  orbit->Step(false, true, false, {640, 400}, kHeight, kDt);
  // A turn of -30 may be reported as -30 or 330; adding 360 before the remainder brings both to
  // 330.
  EXPECT_NEAR(std::fmod(Yaw() + 360.0f, 360.0f), 330.0f, 0.01f);
  EXPECT_NEAR(table->eulerAngles().x, 0.0f, 0.01f);
}

TEST_F(TurntableTest, AFlickRunsDownSlowlyOnceLetGo) {
  orbit->Step(true, true, false, {640, 400}, kHeight, kDt);
  orbit->Step(false, true, false, {660, 400}, kHeight, kDt);
  ASSERT_FLOAT_EQ(orbit->delta.x, 30.0f);
  orbit->Step(false, false, true, {660, 400}, kHeight, kDt);
  // Once let go, each frame takes 0.1 * dt of the speed: 30 drops to 29.9 in the first.
  EXPECT_NEAR(orbit->delta.x, 30.0f * (1.0f - 0.1f * kDt), 1e-4f);
  // Ten seconds of frames at 30 a second, which leaves about 11 of the 30.
  for (int i = 0; i < 30 * 10; ++i) orbit->Step(false, false, false, {660, 400}, kHeight, kDt);
  // About a ten-second time constant.
  EXPECT_NEAR(orbit->delta.x, 30.0f * std::exp(-1.0f), 1.0f);
}

TEST_F(TurntableTest, NothingTurnsBeforeACarWithSeatsExists) {
  // The same drag turns the table in the tests above, so the missing instance alone has to stop
  // it.
  game::VehicleCharacterSettings::instance.reset();
  orbit->Step(true, true, false, {640, 400}, kHeight, kDt);
  orbit->Step(false, true, false, {660, 400}, kHeight, kDt);
  EXPECT_FALSE(orbit->canRotate);
  EXPECT_EQ(orbit->x, 0.0f);
}

TEST_F(TurntableTest, TheMouseDragsItInTheRunningGarage) {
  // Over the showroom, clear of the widgets.
  const Vec2 at{engine::Screen::width() * 0.3f, engine::Screen::height() * 0.6f};
  finger.PressAt(at);
  finger.DragBy({60, 0}, 3);
  finger.Release();
  tw.Step(1);
  EXPECT_TRUE(orbit->canRotate);
  // Only the sign is checked, since the amount depends on the frame times of the running garage.
  EXPECT_GT(orbit->x, 0.0f);
}

TEST_F(GarageTest, AutoFramingNeedsACarToMeasure) {
  OpenGarage("ts_bus_017");
  engine::GameObject* view = &engine::Camera::main()->gameObject();
  auto* framing = view->AddComponent<game::AutoAdjustCamera>();
  engine::Transform* rig = view->transform().parent();
  tw.Step(1);
  Garage()->AutoAdjustCam = true;
  Garage()->GarageCamMargin = 1.45f;
  Garage()->HeightOffset = 0.1f;

  // With a car: the aspect is clamped into [2, 2.5] and the camera backs off to frame it.
  struct Case {
    float aspect, framedAs;
  };
  for (const Case& c : std::vector<Case>{{3.0f, 2.5f}, {1.5f, 2.0f}, {2.2f, 2.2f}}) {
    SCOPED_TRACE(c.aspect);
    auto* seats = Garage()->CurrentVisibleCar()->GetComponent<game::VehicleCharacterSettings>();
    // The aspect is the length along z over the height, and the height is kept at 1, so c.aspect
    // is the z size itself.
    seats->vehicleBound = engine::Bounds({0, 1, 0}, {2, 1.0f, c.aspect});
    ASSERT_TRUE(framing->Frame(1.0f));
    // A longer car needs less height: 3.0 is framed as 2.5 and gives 5.104, while 1.5 is framed as
    // 2 and gives 6.38.
    EXPECT_NEAR(framing->height, 1.45f * 8.8f / c.framedAs, 1e-4f);
    // The field of view is a full angle in degrees, while the distance follows from the tangent of
    // half of it in radians.
    const float tanHalf = std::tan(Garage()->newFOV * 0.5f * static_cast<float>(M_PI) / 180.0f);
    EXPECT_NEAR(framing->distance, framing->height * 0.5f / tanHalf, 1e-3f);
    EXPECT_NEAR(view->transform().localPosition().z, -framing->distance, 1e-3f);
  }

  // Without a car, or with nothing in the carousel, nothing moves (and nothing divides by 0).
  const Vec3 at = view->transform().localPosition();
  const Vec3 rigAt = rig->position();
  Garage()->DestroyCurrentCar("ts_bus_017");
  game::VehicleCharacterSettings::instance.reset();
  tw.Step(1);
  EXPECT_FALSE(framing->Frame(1.0f));
  EXPECT_EQ(view->transform().localPosition(), at);
  Garage()->LocalGarageOrder.clear();
  EXPECT_FALSE(framing->Frame(1.0f));
  EXPECT_EQ(rig->position(), rigAt);
  EXPECT_TRUE(std::isfinite(framing->distance));
}

TEST(UIMagnifyScrollerTest, ElementsWrapRoundTheCarousel) {
  struct Case {
    int v, count, wrapped;
  };
  // In C++ -6 % 5 is -1, so a plain remainder would leave an element below zero where the wrap
  // must give 4. A count of 0 needs its own answer, because a remainder by 0 is undefined.
  for (const Case& c : std::vector<Case>{{-1, 5, 4}, {7, 5, 2}, {5, 5, 0}, {-6, 5, 4}, {3, 0, 0}}) {
    EXPECT_EQ(game::UIMagnifyScroller::Wrap(c.v, c.count), c.wrapped) << c.v << " of " << c.count;
  }
}

TEST_F(GarageTest, TheCarouselStepsAndWrapsFromElementZero) {
  OpenGarage("ts_bus_017");
  game::UIMagnifyScroller* strip = game::UIMagnifyScroller::_inst.get();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->elementLength, 8);
  strip->currentElementNum = 0;
  strip->ScrollPrev();
  EXPECT_EQ(strip->currentElementNum, 7);
  // True while the glide started by a button is still under way; the last check sees it fall back.
  EXPECT_TRUE(strip->IsButtonScroll());
  strip->ScrollNext();
  EXPECT_EQ(strip->currentElementNum, 0);
  strip->ScrollToElement(10);
  EXPECT_EQ(strip->currentElementNum, 2);
  tw.StepSeconds(3.0f);
  // GetResults counts from 1, so element 2, which is 10 wrapped round 8, is reported as 3.
  EXPECT_EQ(strip->GetResults(), 3);
  EXPECT_FALSE(strip->IsButtonScroll()) << "arrived";
}

}  // namespace
}  // namespace menus_test
