// A level scene without a CharacterManager still opens: it says so, frames the car from the
// side, and hands the view and the controls back as a level without a walk-in does.
#include <gtest/gtest.h>

#include "content/scenes/LevelKit.h"
#include "content/scenes/hud/HudScene.h"
#include "content/state/StateAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/level/InGameHUD.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/camera/CarTypeData.h"
#include "game/level/hud/UIManager.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

// Adds the intro pages and a camera with `CarCameras` to the stub level, but no passengers.
class OpeningWithoutPassengers : public LevelTest {
 protected:
  // Only registers assets and stores the scene extras; the test calls `Load` itself, so its log
  // capture can be in place beforehand.
  void SetUp() override {
    content::RegisterStateAssets();
    content::RegisterHudScene();
    sceneExtras = [] {
      content::level::IntroPages();
      engine::GameObject* view = engine::GameObject::Create("Main Camera");
      view->tag("MainCamera");
      view->AddComponent<engine::Camera>();
      view->AddComponent<game::CarCameras>();
    };
  }
};

TEST_F(OpeningWithoutPassengers, TheViewAndTheControlsComeBackAfterTwoAndFourSeconds) {
  // Opened before `Load` so that the warning is caught whether loading or turning the pages brings
  // it.
  engine::LogCapture log;
  Load(/*startDriving=*/false);
  auto* intro = engine::FindObjectOfType<game::InGameHUD>();
  // Turning pages until the intro hides itself ends it without counting them, and the two and four
  // seconds run from there.
  ASSERT_NE(intro, nullptr);
  while (intro->gameObject().activeSelf()) intro->NextPage();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no CharacterManager"));
  game::CarCameras* cams = game::CarCameras::instance.get();
  ASSERT_NE(cams, nullptr);
  EXPECT_FLOAT_EQ(cams->yawAngle, cams->carTypeData->_yawAngle_side_initial);

  // The steps add up to 1.9, 2.1, 3.9 and 4.1 s, so each hand-over is checked 0.1 s before and
  // after it is due.
  tw.StepSeconds(1.9f);
  game::UIManager* ui = game::UIManager::ui.get();
  ASSERT_NE(ui, nullptr);
  EXPECT_NE(cams->yawAngle, 0.0f);
  tw.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(cams->yawAngle, 0.0f) << "the player's view";
  tw.StepSeconds(1.8f);
  // Checked through the hierarchy, since the panel counts as shown only when its parents are
  // active too.
  EXPECT_FALSE(ui->onScreenUIPanel->activeInHierarchy());
  tw.StepSeconds(0.2f);
  EXPECT_TRUE(ui->onScreenUIPanel->activeInHierarchy()) << "the controls";
}

}  // namespace
}  // namespace level_test
