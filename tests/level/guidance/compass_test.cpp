#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/Guidance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/guidance/Compass.h"
#include "tests/level/LevelTestScene.h"

namespace guidance_test {
namespace {

// The level's camera with the content's compass and pointer arrows under it, 10 m behind the
// spawn point, 3 m up and turned by `cameraYaw`.
class CompassTest : public level_test::LevelTest {
 protected:
  float cameraYaw = 0.0f;
  engine::GameObject* camera = nullptr;
  game::Compass* compass = nullptr;

  void LoadWithCamera() {
    sceneExtras = [this] {
      camera = engine::GameObject::Create("Main Camera");
      camera->transform().SetPositionAndRotation(engine::Vec3(0.0f, 3.0f, -10.0f),
                                                 engine::Quaternion::Euler(0.0f, cameraYaw, 0.0f));
      auto* manager = engine::GameObject::Find("Game Manager")->GetComponent<game::GameManager>();
      content::guidance::CameraGuides(*manager, camera->transform());
    };
    Load();
    ASSERT_TRUE(gm->tempCompass);
    compass = gm->tempCompass.get();
  }

  // The compass's heading in the horizontal plane, as a unit vector.
  engine::Vec3 Heading() const {
    engine::Vec3 f = compass->transform().forward();
    f.y = 0.0f;
    return glm::normalize(f);
  }
};

TEST_F(CompassTest, TheLevelFindsTheCompassWhichWaitsHiddenInFrontOfTheCamera) {
  LoadWithCamera();
  EXPECT_EQ(compass->transform().parent(), &camera->transform());
  EXPECT_FALSE(compass->gameObject().activeSelf());
  EXPECT_EQ(compass->transform().localPosition(),
            engine::Vec3(0.0f, compass->yOffset, game::Compass::kForward));
  EXPECT_EQ(compass->transform().localScale(), engine::Vec3(1.5f));
  // The pointer message goes to the arrows beside it.
  ASSERT_TRUE(gm->tempObject);
  EXPECT_EQ(gm->tempObject->transform().parent(), &camera->transform());
}

struct TargetCase {
  const char* name;
  engine::Vec3 spot;
  float cameraYaw;
  // A "CheckPoint" child of the spot, this far along the spot's own axes; none when zero.
  engine::Vec3 checkPoint;
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class CompassTargetTest : public CompassTest, public ::testing::WithParamInterface<TargetCase> {};

// Shown, the compass turns toward the current spot, or its checkpoint object, in the horizontal
// plane: height plays no part, it keeps its pitch and roll in front of the camera and its place.
TEST_P(CompassTargetTest, TurnsTowardTheGoalInTheHorizontalPlane) {
  const TargetCase& c = GetParam();
  cameraYaw = c.cameraYaw;
  level_test::SpotSpec spec(c.spot);
  if (c.checkPoint != engine::Vec3(0.0f)) {
    spec.extra = [offset = c.checkPoint](engine::GameObject& spot) {
      engine::GameObject::Create("CheckPoint", &spot.transform())
          ->transform()
          .localPosition(offset);
    };
  }
  spotSpecs = {spec};
  LoadWithCamera();
  compass->gameObject().SetActive(true);
  tw.StepSeconds(2.0f);

  engine::Transform& goal = c.checkPoint != engine::Vec3(0.0f)
                                ? *spots[0]->transform().Find("CheckPoint")
                                : spots[0]->transform();
  engine::Vec3 to = goal.position() - compass->transform().position();
  to.y = 0.0f;
  EXPECT_GT(glm::dot(Heading(), glm::normalize(to)), 0.999f);
  const engine::Vec3 euler = compass->transform().localEulerAngles();
  EXPECT_NEAR(std::remainder(euler.x - compass->rollvalue, 360.0f), 0.0f, 0.01f);
  EXPECT_NEAR(std::remainder(euler.z, 360.0f), 0.0f, 0.01f);
  EXPECT_EQ(compass->transform().localPosition(),
            engine::Vec3(0.0f, compass->yOffset, game::Compass::kForward));
}

INSTANTIATE_TEST_SUITE_P(
    Goals, CompassTargetTest,
    ::testing::Values(TargetCase{"Ahead", {0, 0, 40}, 0.0f, {}},
                      TargetCase{"RightOfATurnedCamera", {30, 0, -5}, 40.0f, {}},
                      TargetCase{"Behind", {-4, 0, -60}, 0.0f, {}},
                      TargetCase{"HighAbove", {-20, 40, 0}, 0.0f, {}},
                      TargetCase{"ItsCheckPoint", {0, 0, 30}, 0.0f, {0, 5, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

// Once a spot is served the compass turns to the next one.
TEST_F(CompassTest, TurnsToTheNextSpotOnceOneIsServed) {
  spotSpecs = {{{0, 0, 20}}, {{40, 0, -10}}};
  LoadWithCamera();
  compass->gameObject().SetActive(true);
  SetCarSpeed(0.0f);
  gm->Parked(0, "", false);
  ASSERT_EQ(gm->currentParkingspot.get(), &spots[1]->gameObject());
  EXPECT_TRUE(compass->enabled());
  tw.StepSeconds(2.0f);
  engine::Vec3 to = spots[1]->transform().position() - compass->transform().position();
  to.y = 0.0f;
  EXPECT_GT(glm::dot(Heading(), glm::normalize(to)), 0.999f);
}

// The refresh after a spot or a checkpoint: off and on again.
class CountingCompass : public game::Compass {
 public:
  int offs = 0;
  int ons = 0;
  void OnDisable() override { ++offs; }
  void OnEnable() override { ++ons; }
};

class CompassRefreshTest : public level_test::LevelTest,
                           public ::testing::WithParamInterface<bool> {};

TEST_P(CompassRefreshTest, ASpotOrCheckpointReachedSwitchesTheCompassOffAndOn) {
  const bool checkpoint = GetParam();
  spotSpecs = {{{0, 0, 20}, 90.0f, checkpoint}, {{0, 0, 40}}};
  Load();
  auto* counting = engine::GameObject::Create("Compass")->AddComponent<CountingCompass>();
  gm->tempCompass = counting;
  const int onsBefore = counting->ons;
  SetCarSpeed(0.0f);
  gm->Parked(0, "", checkpoint);
  EXPECT_EQ(counting->offs, 1);
  EXPECT_EQ(counting->ons, onsBefore + 1);
  EXPECT_TRUE(counting->enabled());
}

INSTANTIATE_TEST_SUITE_P(Reports, CompassRefreshTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Checkpoint" : "Spot"; });

TEST_F(CompassTest, WithoutASpotTheCompassStaysAsItIs) {
  spotSpecs = {};
  LoadWithCamera();
  compass->gameObject().SetActive(true);
  const engine::Quat before = compass->transform().rotation();
  tw.StepSeconds(1.0f);
  EXPECT_EQ(compass->transform().rotation(), before);
}

}  // namespace
}  // namespace guidance_test
