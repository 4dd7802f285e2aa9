/*
 * Checks how a manager component sets the rendering resolution to a share of the recorded screen
 * size, restores that size on request and gives way to an instance already in place. The fixture
 * records 1000 x 500 and registers two scenes whose managers are set up differently. Tests create
 * a manager directly or through a scene, step the world so that it acts, then read the result from
 * engine::Screen. Both the recorded size and the resolution are static state, so a test that needs
 * other values sets them before its manager is created.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/level/world/ScreenResManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace world_test {
namespace {

using game::ScreenResManager;

class ScreenResManagerTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;

  ScreenResManagerTest() {
    // Both shares come out in whole pixels: 0.6 gives 600 x 300 and 0.75 gives 750 x 375, so the
    // comparisons can be exact.
    game::VornGameConstants::ScreenRes = engine::Vec2(1000.0f, 500.0f);
    engine::SceneManager::Register("ResSceneA", [](engine::Scene&) {
      engine::GameObject::Create("ResA")->AddComponent<ScreenResManager>();
    });
    engine::SceneManager::Register("ResSceneB", [](engine::Scene&) {
      auto* m = engine::GameObject::Create("ResB")->AddComponent<ScreenResManager>();
      m->useLowRes = false;
      // A share of 0.9 would make 900 x 450, a size no assertion accepts, so this manager would be
      // noticed if it took effect.
      m->defaultResPercent = 0.9f;
    });
  }

  static engine::Vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
  }
};

struct ResCase {
  bool useLowRes;
  int width, height;
  bool logsLowRes;
};

class ScreenResFactorTest : public ScreenResManagerTest,
                            public ::testing::WithParamInterface<ResCase> {};

TEST_P(ScreenResFactorTest, RendersAtItsShareOfTheRecordedScreenSize) {
  const ResCase& c = GetParam();
  engine::LogCapture log;
  auto* m = engine::GameObject::Create("Res")->AddComponent<ScreenResManager>();
  // The flag has to be set before the first step, because the manager picks its share while the
  // world steps.
  m->useLowRes = c.useLowRes;
  tw.Step(2);
  EXPECT_EQ(engine::Screen::width(), c.width);
  EXPECT_EQ(engine::Screen::height(), c.height);
  EXPECT_TRUE(engine::Screen::fullScreen());
  EXPECT_EQ(log.ContainsExact(engine::LogLevel::Info, "Use low res"), c.logsLowRes);
  m->RevertResolution();
  tw.Step(1);
  EXPECT_EQ(ScreenSize(), engine::Vec2(1000.0f, 500.0f));
}

INSTANTIATE_TEST_SUITE_P(ScreenRes, ScreenResFactorTest,
                         ::testing::Values(ResCase{true, 600, 300, true},
                                           ResCase{false, 750, 375, false}),
                         [](const auto& info) {
                           return std::string(info.param.useLowRes ? "Low" : "Default");
                         });

TEST_F(ScreenResManagerTest, ASecondOneInALaterSceneGoesAndLeavesTheResolutionAlone) {
  engine::SceneManager::LoadScene("ResSceneA");
  // LoadScene does not finish at once: the steps apply the load and let the new manager run.
  tw.Step(2);
  ScreenResManager* first = ScreenResManager::instance.get();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(ScreenSize(), engine::Vec2(600.0f, 300.0f));
  // Something else changes the resolution; the later scene's manager must not undo it.
  engine::Screen::SetResolution(640, 360);
  engine::SceneManager::LoadScene("ResSceneB");
  tw.Step(3);
  EXPECT_EQ(ScreenResManager::instance.get(), first);
  EXPECT_NE(engine::GameObject::Find("ResA"), nullptr) << "the first survives the load";
  EXPECT_EQ(engine::GameObject::Find("ResB"), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<ScreenResManager>().size(), 1u);
  EXPECT_EQ(ScreenSize(), engine::Vec2(640.0f, 360.0f));
}

TEST_F(ScreenResManagerTest, WithoutARecordedScreenSizeTheResolutionIsKept) {
  // There is no share to take of a zero size, so the manager warns and leaves 800 x 480 as it was.
  game::VornGameConstants::ScreenRes = engine::Vec2(0.0f, 0.0f);
  engine::Screen::SetResolution(800, 480);
  engine::LogCapture log;
  engine::GameObject::Create("Res")->AddComponent<ScreenResManager>();
  tw.Step(2);
  EXPECT_EQ(ScreenSize(), engine::Vec2(800.0f, 480.0f));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no usable screen size"));
}

TEST_F(ScreenResManagerTest, AResolutionOfTheGameHoldsAgainstTheWindowsSize) {
  engine::Screen::WindowResized(1200, 700);
  EXPECT_EQ(ScreenSize(), engine::Vec2(1200.0f, 700.0f)) << "the screen follows the window";
  engine::GameObject::Create("Res")->AddComponent<ScreenResManager>();
  tw.Step(2);
  // The manager has set a resolution by now, so this resize no longer reaches the screen. The 600
  // x 300 also shows that low resolution is the component's default.
  engine::Screen::WindowResized(1600, 900);
  EXPECT_EQ(ScreenSize(), engine::Vec2(600.0f, 300.0f));
}

}  // namespace
}  // namespace world_test
