// Level 2's companion on the real city and cars: he walks to the door of whatever car the
// player drives and vanishes into it, the camera opens on him and turns to the player's view
// once he is in, and after the win he gets out beside the car before the results load.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/characters/Companion.h"
#include "content/roads/Signals.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/camera/CarTypeData.h"
#include "game/level/characters/PapaHaskelManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/vehicle/Cars.h"
#include "game/state/GameConstants.h"
#include "tests/level/PlayFixture.h"
#include "tests/support/game/LevelDriver.h"

namespace level_test {

using testing_support::Driver;
namespace {

using engine::Vec3;
using game::AllGameStates;
using game::GameConstants;
using game::VornGameConstants;

// The outer box of everything drawn of an object and its children.
engine::Bounds DrawnBounds(const engine::GameObject& go) {
  const auto renderers = go.GetComponentsInChildren<engine::Renderer>();
  engine::Bounds b = renderers.front()->bounds();
  for (const engine::Renderer* r : renderers) b.Encapsulate(r->bounds());
  return b;
}

float Gap(const engine::Bounds& a, const engine::Bounds& b) {
  return glm::length(glm::max(glm::abs(a.center - b.center) - a.extents - b.extents, Vec3(0.0f)));
}

class CompanionLevel : public PlayFixture {
 protected:
  game::PapaHaskelManager* haskel = nullptr;

  void LoadLevelTwo() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel("Chapter1_Level_2"));
    haskel = gm->haskelManager.get();
    ASSERT_NE(haskel, nullptr);
    ASSERT_TRUE(haskel->characterMesh);
  }
  engine::GameObject& figure() const { return *haskel->characterMesh; }
  engine::Transform& car() const { return gm->temp->transform(); }
  // His trunk and head, without the swinging limbs.
  engine::Bounds Trunk() const {
    engine::Bounds b =
        figure().transform().Find("Body")->gameObject().GetComponent<engine::Renderer>()->bounds();
    b.Encapsulate(
        figure().transform().Find("Head")->gameObject().GetComponent<engine::Renderer>()->bounds());
    return b;
  }
  engine::Bounds Body() const { return gm->curCar->body->bounds(); }
  bool Seated() const { return haskel->transform().parent()->parent() == &car(); }
  // His position in the car's frame.
  Vec3 OnTheCar() const {
    return engine::Quaternion::Inverse(car().rotation()) *
           (figure().transform().position() - car().position());
  }
};

// He walks from ahead of the car's right front door to it, on the ground and clear of the body,
// and vanishes there; once the level is won he shows beside that door again, facing away from
// the car, and walks a little way off. Whatever the car: the data asset has its offsets.
struct BodyCase {
  const char* car;
  const char* name;
};

class CompanionBodies : public CompanionLevel, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(CompanionBodies, WalksToTheRightDoorAndGetsOutBesideIt) {
  VornGameConstants::CurrentCar(GetParam().car);
  ASSERT_NO_FATAL_FAILURE(LoadLevelTwo());
  ASSERT_EQ(gm->temp->name().find(GetParam().car), 0u) << gm->temp->name();
  const engine::Bounds body = Body();

  float closest = INFINITY, lowest = INFINITY, highest = -INFINITY, walked = 0.0f;
  Vec3 last = figure().transform().position(), lastOnCar(0.0f);
  for (int i = 0; i < 30 * 10 && figure().activeSelf(); ++i) {
    closest = std::min(closest, Gap(Trunk(), body));
    lowest = std::min(lowest, figure().transform().position().y);
    highest = std::max(highest, figure().transform().position().y);
    walked += glm::length(figure().transform().position() - last);
    last = figure().transform().position();
    lastOnCar = OnTheCar();
    tw.Step(1);
  }
  ASSERT_FALSE(figure().activeSelf()) << "he got in";
  const float halfWidth = body.extents.x, halfLength = body.extents.z;
  std::printf("[figures] %s: walked %.2f m, hid %.2f m from the side at z %.2f (body +-%.2f)\n",
              GetParam().car, walked, lastOnCar.x - halfWidth, lastOnCar.z, halfLength);
  EXPECT_GT(walked, 3.0f) << "a walk worth seeing";
  EXPECT_GT(closest, 0.0f) << "never through the body";
  EXPECT_LT(std::abs(lowest), 0.05f) << "on the ground";
  EXPECT_LT(std::abs(highest), 0.05f) << "on the ground";
  EXPECT_GT(lastOnCar.x - halfWidth, 0.0f) << "at the right side";
  EXPECT_LT(lastOnCar.x - halfWidth, 0.4f) << "at the door";
  EXPECT_LT(std::abs(lastOnCar.z), halfLength);

  for (int i = 0; i < 30 * 5 && !Seated(); ++i) tw.Step(1);
  ASSERT_TRUE(Seated());

  gm->currentGameState = AllGameStates::GAMEWIN;
  for (int i = 0; i < 30 * 5 && !figure().activeSelf(); ++i) tw.Step(1);
  ASSERT_TRUE(figure().activeSelf()) << "he got out";
  const Vec3 shown = OnTheCar();
  EXPECT_GT(Gap(DrawnBounds(figure()), Body()), 0.0f) << "clear of the body, limbs and all";
  const float gap = Gap(Trunk(), Body());
  EXPECT_GT(gap, 0.1f);
  EXPECT_LT(gap, 0.6f);
  EXPECT_GT(shown.x, halfWidth) << "beside the right side";
  EXPECT_LT(std::abs(shown.z), halfLength);
  EXPECT_LT(std::abs(figure().transform().position().y), 0.05f) << "on the ground";
  EXPECT_GT(engine::Vector3::Dot(figure().transform().forward(), car().right()), 0.95f)
      << "facing away from the car";

  // To just before the get-out ends (and the results may load).
  tw.StepSeconds(content::characters::kGetOutSeconds - content::characters::kGetOutShowAt - 0.1f);
  ASSERT_TRUE(engine::SceneManager::IsLoaded("Chapter1_Level_2"));
  const Vec3 away = OnTheCar();
  EXPECT_GT(away.x - shown.x, 1.0f) << "walked off";
  EXPECT_LT(away.x - halfWidth, 2.5f) << "still beside the car";
  EXPECT_LT(std::abs(figure().transform().position().y), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, CompanionBodies,
    ::testing::Values(BodyCase{"ts_bus_017", "Bus"}, BodyCase{"ts_dd_002", "MegaBus"},
                      BodyCase{"ts_van_008", "MiniBus"}, BodyCase{"hm_hbk_003", "Car"},
                      BodyCase{"pl_suv_051", "Suv"}, BodyCase{"kr_mon_001", "MonsterCar"}),
    [](const auto& info) { return std::string(info.param.name); });

// The car's whole outline inside the picture.
bool InView(const engine::Camera& camera, const engine::Bounds& box) {
  engine::Vec3 corners[8];
  box.Corners(corners);
  for (const engine::Vec3& c : corners) {
    const engine::Vec3 v = camera.WorldToViewportPoint(c);
    if (v.z <= 0.0f || v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) return false;
  }
  return true;
}

// Level 2 opens in the side framing from ahead of the bus, with the companion walking in view; once
// he is in, the player's own view (here the interior) is back while the intro pages still show, and
// the pages' side framing leaves it so.
TEST_F(CompanionLevel, TheCameraWatchesHimWalkInAndThenGivesThePlayerTheirView) {
  GameConstants::camPosition(2);
  ASSERT_NO_FATAL_FAILURE(LoadLevelTwo());
  game::CarCameras* cams = game::CarCameras::instance.get();
  engine::Camera* camera = engine::Camera::main();
  ASSERT_TRUE(cams && camera);
  EXPECT_EQ(cams->Target.get(), &car());
  EXPECT_EQ(cams->car.get(), gm->curCar.get());
  EXPECT_EQ(GameConstants::camPosition(), 0) << "the level opens in the chase view";
  EXPECT_EQ(GameConstants::tempCamPosition(), 2);

  float seenFor = 0.0f;
  while (!Seated() && engine::Time::timeSinceLevelLoad() < 10.0f) {
    if (figure().activeSelf()) {
      EXPECT_EQ(GameConstants::camPosition(), 0);
      const bool ahead = engine::Vector3::Dot(camera->transform().position() - car().position(),
                                              car().forward()) > 0.0f;
      if (ahead && InView(*camera, DrawnBounds(figure())) && InView(*camera, Body())) {
        seenFor += Driver::kDt;
      }
    }
    tw.Step(1);
  }
  ASSERT_TRUE(Seated());
  const float seatedAt = engine::Time::timeSinceLevelLoad();
  std::printf("[figures] level 2 opening: companion and bus in view %.2f s, seated at %.2f s\n",
              seenFor, seatedAt);
  EXPECT_GT(seenFor, 1.0f);
  EXPECT_EQ(GameConstants::camPosition(), 2) << "the player's view is back";
  EXPECT_FLOAT_EQ(cams->yawAngle, 0.0f);
  EXPECT_FALSE(cams->isCharacterCam);
  tw.Step(1);
  ASSERT_NE(camera->transform().parent(), nullptr);
  EXPECT_EQ(camera->transform().parent()->gameObject().name(), "InteriorPoint");

  ASSERT_NO_FATAL_FAILURE(TurnTheIntroPagesAndTouch());
  EXPECT_FLOAT_EQ(cams->yawAngle, cams->carTypeData->_yawAngle_side_initial);
  tw.StepSeconds(2.1f);
  EXPECT_EQ(GameConstants::camPosition(), 2);
  EXPECT_FLOAT_EQ(cams->yawAngle, 0.0f);
  EXPECT_EQ(camera->transform().parent()->gameObject().name(), "InteriorPoint");
}

// Level 2 played to its win with the companion aboard: he rides the whole way, gets out beside
// the bus in the depot bay with the side framing and no controls, and the results screen loads
// as his get-out ends.
TEST_F(CompanionLevel, PlayedToTheWinHeGetsOutAndTheResultsLoad) {
  if (!engine::SceneManager::Exists("InterimScreen")) {
    engine::SceneManager::Register("InterimScreen", [](engine::Scene&) {});
  }
  ASSERT_NO_FATAL_FAILURE(LoadLevelTwo());
  for (int i = 0; i < 30 * 10 && !Seated(); ++i) tw.Step(1);
  ASSERT_TRUE(Seated()) << "he is in before the bus moves off";
  ASSERT_NO_FATAL_FAILURE(PassIntroAndTouch());
  Driver driver(tw, *gm);

  // The bus stop, a green light at the market crossing, through the checkpoint, on past the
  // depot bay and back into it.
  struct Leg {
    float z;
    bool backwards;
    int spot;  // -1: a stop that serves nothing
    bool waitForGreen;
  };
  const Leg legs[] = {{-60, false, 0, false},
                      {-27.5f, false, -1, true},
                      {45, false, 1, false},
                      {45, false, -1, false},
                      {30, true, 2, false}};
  const auto* light = engine::FindObjectOfType<content::roads::TrafficLight>();
  ASSERT_NE(light, nullptr);
  bool hiddenAllTheWay = true;
  for (const Leg& leg : legs) {
    SCOPED_TRACE(testing::Message() << "leg to z " << leg.z);
    ASSERT_TRUE(driver.DriveTo(3.0f, leg.z, leg.backwards, 60.0f, [&] {
      hiddenAllTheWay = hiddenAllTheWay && !figure().activeSelf() && Seated();
      if (leg.spot >= 0) return gm->IsServed(leg.spot);
      return std::abs(driver.position().z - leg.z) < 0.5f && std::abs(driver.along()) < 0.05f;
    }));
    using content::roads::SignalPhase;
    for (int i = 0; leg.waitForGreen && i < 30 * 30 &&
                    !(light->phase() == SignalPhase::Green && light->phaseTimeLeft() >= 6.0f);
         ++i) {
      driver.Coast(Driver::kDt);
    }
  }
  ASSERT_TRUE(probe->stateAtLastReport);
  EXPECT_EQ(*probe->stateAtLastReport, AllGameStates::GAMEWIN);
  EXPECT_TRUE(hiddenAllTheWay) << "he rode inside, out of sight";
  const float wonAt = engine::Time::timeSinceLevelLoad();
  const engine::Bounds body = Body();

  float shownAt = -1.0f, loadedAt = -1.0f;
  for (int i = 0; i < 30 * 10 && loadedAt < 0.0f; ++i) {
    tw.Step(1);
    const float t = engine::Time::timeSinceLevelLoad();
    if (engine::SceneManager::IsLoaded("InterimScreen")) {
      loadedAt = t;
      break;
    }
    if (shownAt < 0.0f && figure().activeSelf()) {
      shownAt = t;
      EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);
      EXPECT_TRUE(game::CarCameras::instance->isCharacterCam);
      EXPECT_FALSE(ui->onScreenUIPanel->activeSelf()) << "no controls while he gets out";
      EXPECT_FALSE(gm->allParkings.back()->gameObject().activeSelf());
      EXPECT_LT(Gap(Trunk(), body), 0.6f) << "beside the bus";
      EXPECT_GT(OnTheCar().x, body.extents.x) << "on its kerb side";
      EXPECT_LT(std::abs(figure().transform().position().y), 0.05f) << "on the ground";
    }
  }
  std::printf(
      "[figures] level 2 won at %.2f s; companion out %.2f s later; InterimScreen %.2f s "
      "after the win\n",
      wonAt, shownAt - wonAt, loadedAt - wonAt);
  ASSERT_GT(shownAt, 0.0f);
  ASSERT_GT(loadedAt, 0.0f);
  // The controller sets "GetOut" in the frame after the last report; he shows 0.2 s into his
  // get-out, and the results load in the frame after it ends.
  EXPECT_NEAR(shownAt - wonAt, content::characters::kGetOutShowAt, 0.1f);
  EXPECT_NEAR(loadedAt - wonAt, content::characters::kGetOutSeconds, 0.1f);
  tw.Step(1);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Chapter1_Level_2"));
  EXPECT_FALSE(game::GameManager::gameManager);
}

}  // namespace
}  // namespace level_test
