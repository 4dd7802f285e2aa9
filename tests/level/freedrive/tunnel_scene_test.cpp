// The free-drive tunnel on the harbour road: the view goes up on the roof inside it and comes
// back once the car is out, whichever way the car drives through.

#include <gtest/gtest.h>

#include <cmath>
#include "content/scenes/FreeDrive.h"
#include "content/scenes/FreeDriveCity.h"

#include "engine/core/Scene.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/camera/TunnelCameraPosChanger.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/LevelTestScene.h"

namespace freedrive_test {
namespace {

using game::GameConstants;

class TunnelSceneTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    content::RegisterFreeDriveScenes();
    spotSpecs.clear();
    // The mode is set before any test calls Load, so the level comes up as a free drive.
    game::VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
  }
};

TEST_F(TunnelSceneTest, TheRoofViewHoldsInsideTheTunnelEitherWay) {
  const float x = content::kHarbourRoadX;
  struct Case {
    const char* what;
    float fromZ, insideZ, toZ, yaw, speed;
  };
  // Yaw 0 drives toward greater z and yaw 180 toward smaller; both runs cross z -92.
  const Case cases[] = {
      {"northbound", -120.0f, -92.0f, -60.0f, 0.0f, 10.0f},
      {"southbound", -60.0f, -92.0f, -120.0f, 180.0f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load();
    tw.Step(1);
    ASSERT_TRUE(engine::SceneManager::IsLoaded("Tunnel"));
    // Starts from a view other than the roof, so both the change inside and the return afterwards
    // can be seen.
    GameConstants::camPosition(static_cast<int>(game::CameraPosition::ThirdPerson));
    PlaceCar({x, 1.0f, c.fromZ}, c.yaw, c.speed);
    // The sign lets one loop condition serve both ways: northbound starts at (-120 + 60) * 1 =
    // -60, southbound at (-60 + 120) * -1 = -60, and each ends on reaching 0.
    const float dir = c.toZ > c.fromZ ? 1.0f : -1.0f;
    bool sawInside = false;
    while ((car->transform().position().z - c.toZ) * dir < 0.0f) {
      tw.Step(1);
      const float z = car->transform().position().z;
      // Judged only from z -94 to -90, so the test doesn't depend on where exactly the view
      // switches.
      if (std::abs(z - c.insideZ) < 2.0f) {
        sawInside = true;
        EXPECT_TRUE(game::TunnelCameraPosChanger::isInsideTunnel) << "at z " << z;
        EXPECT_EQ(GameConstants::camPosition(), static_cast<int>(game::CameraPosition::Rooftop));
      }
    }
    // Without this, a run that never had a frame in that stretch would pass with nothing checked.
    EXPECT_TRUE(sawInside);
    EXPECT_FALSE(game::TunnelCameraPosChanger::isInsideTunnel);
    EXPECT_EQ(GameConstants::camPosition(), static_cast<int>(game::CameraPosition::ThirdPerson));
  }
}

}  // namespace
}  // namespace freedrive_test
