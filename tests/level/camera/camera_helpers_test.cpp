// The camera button's hint and its stopper, and the marker that keeps level with the camera.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/LevelKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/level/camera/CamAutoStop.h"
#include "game/level/camera/CamFollw.h"
#include "game/level/camera/CarCameras.h"
#include "game/state/GameConstants.h"
#include "tests/level/LevelTestScene.h"
#include "tests/support/TestWorld.h"

namespace camera_test {
namespace {

using engine::Vec3;

// The HUD camera button's animation: idle, the hint, and the empty state that ends it.
engine::Animator* HintButton(engine::GameObject& go) {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto& base = controller->AddLayer("Base Layer");
  // The test below finds the animator in "Idle" before anything has been played, so this state has
  // to stay the one the layer starts in. The other two names are used as plain strings, "reverse
  // cam anim" being played by name here, so a changed spelling shows up only when the tests run.
  base.AddState("Idle");
  base.AddState("reverse cam anim");
  base.AddState("Empty");
  return go.AddComponent<engine::Animator>(controller);
}

std::string StateOf(const engine::Animator& a) { return a.GetCurrentAnimatorStateInfo(0).name; }

TEST(CamAutoStop, EndsTheHint5SecondsAfterTheStartAndAfterEachMessage) {
  testing_support::TestWorld tw;
  engine::GameObject* button = engine::GameObject::Create("RearCamButton");
  engine::Animator* animator = HintButton(*button);
  button->AddComponent<game::CamAutoStop>();
  tw.StepSeconds(4.9f);
  EXPECT_EQ(StateOf(*animator), "Idle");
  tw.StepSeconds(0.2f);
  EXPECT_EQ(StateOf(*animator), "Empty");

  animator->Play("reverse cam anim");
  // The message is addressed by its string, which the compiler can't check against the component.
  // It starts a new count of 5 s, since the first one has already run out.
  button->SendMessage("StartIenumeratoe");
  tw.StepSeconds(4.9f);
  EXPECT_EQ(StateOf(*animator), "reverse cam anim");
  tw.StepSeconds(0.2f);
  EXPECT_EQ(StateOf(*animator), "Empty");
}

// A spot whose parking shows the camera button's hint: the first time it is served it turns
// the reverse view on, once, and the button blinks until its stopper ends it.
class SpotHint : public level_test::LevelTest {
 protected:
  // Null until Load builds the scene: the first spot's callback fills it in.
  engine::Animator* button = nullptr;
  game::CarCameras* cams = nullptr;

  void SetUp() override {
    content::level::SpotDef def;
    def.pos = Vec3(0, 0, 20);
    spotSpecs = {{def.pos, 90.0f, false,
                  [this](engine::GameObject& spot) {
                    engine::GameObject* go = engine::GameObject::Create("RearCamButton");
                    button = HintButton(*go);
                    go->AddComponent<game::CamAutoStop>();
                    spot.GetComponent<game::MainParker>()->cameraBtn = go;
                  }},
                 {{0, 0, 80}}};
    // With content set, Load goes through the content's spot builder and no longer reads the
    // spec's own position, yaw and checkpoint. The callback still runs, on the object of the
    // parking that the builder returns.
    spotSpecs[0].content = def;
    sceneExtras = [] {
      engine::GameObject* view = engine::GameObject::Create("Main Camera");
      view->tag("MainCamera");
      view->AddComponent<engine::Camera>();
      view->AddComponent<game::CarCameras>();
    };
    Load();
    cams = game::CarCameras::instance.get();
    ASSERT_NE(cams, nullptr);
    ASSERT_NE(button, nullptr);
  }
};

TEST_F(SpotHint, ParkingTurnsTheReverseViewOnOnceAndBlinksTheButtonFor5Seconds) {
  game::GameConstants::camPosition(2);
  // Past the stopper's own first stop.
  tw.StepSeconds(6.0f);
  ASSERT_EQ(StateOf(*button), "Empty");
  // The stub has no gravity and is placed at rest, so it stays at this height over the spot while
  // the time passes.
  PlaceCar({0, 0.55f, 20}, 0);
  tw.StepSeconds(1.0f);
  ASSERT_TRUE(gm->IsServed(0));
  EXPECT_TRUE(cams->isReverseView);
  EXPECT_EQ(game::GameConstants::camPosition(), 0);
  EXPECT_EQ(game::GameConstants::tempCamPosition(), 2);
  EXPECT_EQ(StateOf(*button), "reverse cam anim");
  tw.StepSeconds(2.0f);
  EXPECT_TRUE(cams->isReverseView) << "forced once, not toggled by every later pass";
  // This makes 6.5 s since the car was placed. The hint was already playing after the first
  // second, so its 5 s are over by 6 s at the latest.
  tw.StepSeconds(3.5f);
  EXPECT_EQ(StateOf(*button), "Empty");
}

struct FollowCase {
  bool isCompass;
};

class MarkerFollow : public ::testing::TestWithParam<FollowCase> {};

// The marker takes x and z from the camera and keeps its own height: with the camera at (12, 3,
// -40) and the marker at height 7 it ends at (12, 7, -40). Only a compass takes the camera's
// rotation as well.
TEST_P(MarkerFollow, KeepsLevelWithTheMainCamera) {
  testing_support::TestWorld tw;
  engine::GameObject* view = engine::GameObject::Create("Main Camera");
  view->tag("MainCamera");
  view->AddComponent<engine::Camera>();
  engine::GameObject* marker = engine::GameObject::Create("Marker");
  marker->transform().position({0, 7, 0});
  marker->AddComponent<game::CamFollw>()->isCompass = GetParam().isCompass;
  tw.Step(1);
  const engine::Quat turned = engine::Quaternion::Euler(20, 75, 0);
  view->transform().SetPositionAndRotation({12, 3, -40}, turned);
  tw.Step(1);
  const Vec3 at = marker->transform().position();
  EXPECT_FLOAT_EQ(at.x, 12);
  EXPECT_FLOAT_EQ(at.y, 7);
  EXPECT_FLOAT_EQ(at.z, -40);
  const float angle = engine::Quaternion::Angle(marker->transform().rotation(), turned);
  if (GetParam().isCompass) {
    EXPECT_NEAR(angle, 0.0f, 0.01f);
  } else {
    // A marker that never turned is about 77 degrees away from a camera pitched by 20 and yawed by
    // 75, which leaves some room above this limit.
    EXPECT_GT(angle, 70.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Markers, MarkerFollow,
                         ::testing::Values(FollowCase{false}, FollowCase{true}));

}  // namespace
}  // namespace camera_test
