// The chase camera in the shipped levels: found on each level's main camera, opening from the
// side into the player's own view, switched by the HUD's view buttons.
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/level/InGameHUD.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/camera/CarTypeData.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/Cars.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/LoadDynamicData.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/FirstLevel.h"

namespace camera_test {
namespace {

using game::GameConstants;

// Loads shipped levels with their real content, runs them in simulated time and watches the camera
// through the pointers that LoadLevel fills in. LoadLevel has to come first, because the helpers
// after it and the tests read those pointers; PassTheIntroPages then clicks the opening pages
// away, and CarInView judges the framing at the moment it is called. The current and the kept view
// numbers live in GameConstants, shared with the game code, so one test sets them before loading
// and both read them back to see what the level did.
class LevelCameraTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  game::GameManager* gm = nullptr;
  game::CarCameras* cams = nullptr;
  engine::Camera* camera = nullptr;

  // A failed ASSERT leaves only this function, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE; without that a test would run on with null pointers.
  void LoadLevel(const std::string& scene) {
    content::RegisterAll();
    engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
    engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
    tw.Step(1);
    content::LoadLevelSceneSet(scene);
    tw.Step(1);
    gm = game::GameManager::gameManager.get();
    ASSERT_TRUE(gm && gm->temp && gm->curCar);
    camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), "Main Camera");
    cams = camera->GetComponent<game::CarCameras>();
    ASSERT_NE(cams, nullptr);
    EXPECT_EQ(game::CarCameras::instance.get(), cams);
  }
  // Calls the button handlers directly, so no simulated time passes here. The page is looked up
  // anew each round: the loop relies on a click either moving pageCounter on or switching the HUD
  // object off.
  void PassTheIntroPages() {
    auto* intro = engine::FindObjectOfType<game::InGameHUD>();
    ASSERT_NE(intro, nullptr);
    while (intro->gameObject().activeSelf()) {
      auto* page = intro->allPages[intro->pageCounter].get();
      page->transform().Find("Continue")->gameObject().GetComponent<engine::Button>()->onClick()();
    }
  }
  // The car's whole outline inside the picture.
  bool CarInView() const {
    const engine::Bounds box = gm->curCar->body->bounds();
    engine::Vec3 corners[8];
    box.Corners(corners);
    for (const engine::Vec3& c : corners) {
      const engine::Vec3 v = camera->WorldToViewportPoint(c);
      // Here z is the distance in front of the camera. It is tested as well as x and y because a
      // point behind the camera can still project into the 0 to 1 square.
      if (v.z <= 0.0f || v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) return false;
    }
    return true;
  }
};

// The levels whose passengers walk in, framed from the door side, before the player's view
// comes back.
class LevelCamera : public LevelCameraTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelCamera, FollowsThePlayersCarAndOpensFromTheSideIntoThePlayersView) {
  const char* scene = GetParam();
  // The player's view from an earlier level: the interior.
  GameConstants::camPosition(2);
  ASSERT_NO_FATAL_FAILURE(LoadLevel(scene));
  EXPECT_EQ(cams->Target.get(), &gm->temp->transform());
  EXPECT_EQ(cams->car.get(), gm->curCar.get());
  EXPECT_EQ(GameConstants::camPosition(), 0) << "the level opens in the chase view";
  // The 2 set before loading has moved into the kept slot while 0 is in force; the return to 2
  // after boarding depends on it.
  EXPECT_EQ(GameConstants::tempCamPosition(), 2);
  tw.StepSeconds(8.0f);
  EXPECT_TRUE(CarInView()) << "framed from the side during the intro";
  EXPECT_GT(engine::Vector3::Dot(camera->transform().position() - gm->temp->transform().position(),
                                 gm->temp->transform().forward()),
            0.0f)
      << "from ahead of the car";

  ASSERT_NO_FATAL_FAILURE(PassTheIntroPages());
  // The clock starts at the last page click. 0.9 s and then 0.2 s more bracket the delay: still
  // off at 0.9 s, on at 1.1 s.
  tw.StepSeconds(0.9f);
  EXPECT_FALSE(cams->isCharacterCam);
  tw.StepSeconds(0.2f);
  ASSERT_TRUE(cams->isCharacterCam) << "the passengers are framed 1 s after the intro";
  // The passengers start on the bus's right, where its door is: the view is from there.
  EXPECT_FLOAT_EQ(cams->yawAngle, cams->carTypeData->_characteryawangle);
  tw.StepSeconds(3.0f);
  const engine::Transform& bus = gm->temp->transform();
  EXPECT_GT(engine::Vector3::Dot(camera->transform().position() - bus.position(), bus.right()),
            5.0f);
  // At most 450 steps of 1/30 s, which is 15 s, ending early once the framing is over. The check
  // after the loop tells a timeout from a normal end.
  for (int i = 0; i < 15 * 30 && cams->isCharacterCam; ++i) tw.Step(1, 1.0f / 30.0f);
  EXPECT_FALSE(cams->isCharacterCam) << "the passengers never got in";
  EXPECT_EQ(GameConstants::camPosition(), 2) << "the player's view is back";
  EXPECT_FLOAT_EQ(cams->yawAngle, 0.0f);
  // The view number is already back, but the camera's parent is read only after one more frame.
  tw.Step(1);
  ASSERT_NE(camera->transform().parent(), nullptr);
  EXPECT_EQ(camera->transform().parent()->gameObject().name(), "InteriorPoint");
}

// Level 2 opens on its companion walking in instead (tests/level/characters).
INSTANTIATE_TEST_SUITE_P(Chapter1, LevelCamera,
                         ::testing::Values("Chapter1_Level_1", "Chapter1_Level_3"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(LevelCameraTest, TheHudsViewButtonsSwitchTheView) {
  ASSERT_NO_FATAL_FAILURE(LoadLevel("Chapter1_Level_1"));
  ASSERT_NO_FATAL_FAILURE(PassTheIntroPages());
  tw.Step(1);
  game::UIManager* ui = game::UIManager::ui.get();
  ASSERT_NE(ui, nullptr);
  engine::UiTestDriver finger(1);
  if (ui->InstructionPanel->activeSelf()) {
    ASSERT_TRUE(finger.Tap("HUD Canvas/InstructionPanel/OKButton"));
  }
  // The passengers board; then the controls come back.
  testing_support::StepUntilTheControlsShow(tw, *ui);
  ASSERT_TRUE(ui->onScreenUIPanel->activeInHierarchy());
  tw.StepSeconds(3.0f);
  ASSERT_EQ(GameConstants::camPosition(), 0);
  ASSERT_TRUE(CarInView());

  struct Press {
    const char* button;
    int view;
    bool reverse;
    const char* parent;
  };
  // The rows build on each other, so their order matters. The rear button steps 0, 1, 2; the side
  // button leaves 2 alone; the front button goes to 0 reversed and, pressed again, returns to 2,
  // which is why the next rear press gives 3 and the last wraps to 0.
  const Press presses[] = {
      {"RearCamButton", 1, false, "RooftopView"},
      {"RearCamButton", 2, false, "InteriorPoint"},
      {"SideCamButton", 2, false, "InteriorPoint"},
      {"FrontCamButton", 0, true, "AllCarsContainer"},
      {"FrontCamButton", 2, false, "InteriorPoint"},
      {"RearCamButton", 3, false, "BonetPoint"},
      {"RearCamButton", 0, false, "AllCarsContainer"},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(std::string(p.button) + " to " + std::to_string(p.view));
    ASSERT_TRUE(finger.Tap(p.button));
    tw.Step(1);
    EXPECT_EQ(GameConstants::camPosition(), p.view);
    EXPECT_EQ(cams->isReverseView, p.reverse);
    ASSERT_NE(camera->transform().parent(), nullptr);
    EXPECT_EQ(camera->transform().parent()->gameObject().name(), p.parent);
  }
}

}  // namespace
}  // namespace camera_test
