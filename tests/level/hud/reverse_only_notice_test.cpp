// What the instructor says when the car stops in a spot that wants it backed in.
#include <gtest/gtest.h>

#include "content/scenes/LevelKit.h"
#include "game/level/parking/MainParker.h"
#include "tests/level/hud/HudTestScene.h"

namespace hud_test {
namespace {

using content::level::SpotDef;
using content::level::SpotKind;

// A spot of the content at (0, 0, 20) along a northbound lane (yaw 90: its right axis points
// south, so a car facing north is backed in) and a second one further on.
struct NoticeCase {
  const char* name;
  SpotKind kind;
  bool yawTest;  // the car's yaw must lie between 100 and 280 degrees
  engine::Vec3 carPos;
  float carYaw;  // 0 faces north
  // The resting car rolls half out and back in, so the four-corner routine sees it at rest.
  bool shuffle;
  const char* message;
  bool served;
};

class ReverseOnlyNotice : public HudTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(ReverseOnlyNotice, TheInstructorSaysWhyTheSpotIsNotServed) {
  const NoticeCase& c = GetParam();
  SpotDef def;
  def.pos = engine::Vec3(0, 0, 20);
  def.kind = c.kind;
  def.message = "Nice reversing!";
  spotSpecs = {{def.pos, 90.0f, false,
                [yaw = c.yawTest](engine::GameObject& spot) {
                  if (yaw) spot.GetComponent<game::MainParker>()->checkDirection3 = true;
                }},
               {{0, 0, 80}}};
  spotSpecs[0].content = def;
  LoadHud();
  ui->HideNotificationPanel();
  PlaceCar(c.carPos, c.carYaw);
  tw.StepSeconds(0.5f);
  if (c.shuffle) {
    PlaceCar(c.carPos + engine::Vec3(0, 0, 3), c.carYaw);
    tw.Step(2);
    ASSERT_LT(spots[0]->checks, 4);
    PlaceCar(c.carPos, c.carYaw);
    tw.StepSeconds(0.5f);
  }
  EXPECT_TRUE(Shown(ui->notificationPanel));
  EXPECT_EQ(Text(ui->notificationText), c.message);
  EXPECT_EQ(gm->IsServed(0), c.served);
}

INSTANTIATE_TEST_SUITE_P(Spots, ReverseOnlyNotice,
                         ::testing::Values(NoticeCase{"NoseInWhole",
                                                      SpotKind::ReverseOnly,
                                                      false,
                                                      {0, 0.55f, 20},
                                                      180,
                                                      false,
                                                      "Hey! You need to park in reverse only.",
                                                      false},
                                           NoticeCase{"NoseInOneCorner",
                                                      SpotKind::ReverseOnly,
                                                      false,
                                                      {1.5f, 0.55f, 25.5f},
                                                      180,
                                                      false,
                                                      "Hey! You need to park in reverse only.",
                                                      false},
                                           NoticeCase{"YawTestStraight",
                                                      SpotKind::Plain,
                                                      true,
                                                      {0, 0.55f, 20},
                                                      0,
                                                      true,
                                                      "Hey! You need to park in reverse only!",
                                                      false},
                                           NoticeCase{"BackedInOneCorner",
                                                      SpotKind::ReverseOnly,
                                                      false,
                                                      {1.5f, 0.55f, 25.5f},
                                                      0,
                                                      false,
                                                      "Nice reversing!",
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hud_test
