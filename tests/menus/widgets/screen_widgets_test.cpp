/*
 * Checks small components that fit the interface to the screen, plus the one that writes the
 * game's name into labels. Most tests set a display or resolution, create an object with the
 * component in a bare world, and read back the static field, event system setting or layout it
 * changed. Because DeviceSize and the event system keep their values between cases, loops reset
 * them before each one. The last test boots the real game to see the same components at work in
 * its scenes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/widgets/DeviceSize.h"
#include "game/menus/widgets/GameNameTextChange.h"
#include "game/menus/widgets/GridScalar.h"
#include "game/menus/widgets/dpi.h"
#include "tests/menus/StartupFixture.h"
#include "tests/support/TestWorld.h"

namespace menus_test {
namespace {

using engine::LogLevel;
using game::DeviceSize;
using Aspect = DeviceSize::ScreenAspect;

class ScreenWidgetsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
};

TEST_F(ScreenWidgetsTest, APhoneIsAtMostSixAndAHalfInchesAcross) {
  struct Case {
    engine::DisplayMetrics display;
    // The diagonal, from pixels divided by density on each axis: 1080 / 420 = 2.571 and 1920 / 420
    // = 4.571 give sqrt(6.61 + 20.90) = 5.245. Turning the screen on its side leaves it unchanged.
    float inches;
    bool phone;
  };
  const Case cases[] = {
      {{1080, 1920, 420.0f, 420.0f}, 5.245f, true},
      {{1920, 1080, 420.0f, 420.0f}, 5.245f, true},
      {{1536, 2048, 264.0f, 264.0f}, 9.697f, false},
      // 6.5 inches exactly: 3.9 x 5.2 at 100 dpi.
      {{390, 520, 100.0f, 100.0f}, 6.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display.widthPixels);
    engine::Device::SetDisplay(c.display);
    // Must come before the checks below: no DeviceSize object exists here, so this call is what
    // fills the static sizes they read.
    EXPECT_EQ(DeviceSize::isPhone(), c.phone);
    EXPECT_NEAR(DeviceSize::devSize, c.inches, 1e-3f);
    EXPECT_NEAR(DeviceSize::screenWidth, c.display.widthPixels / c.display.xdpi, 1e-4f);
    EXPECT_NEAR(DeviceSize::screenHeight, c.display.heightPixels / c.display.ydpi, 1e-4f);
  }
  engine::LogCapture log;
  // A density of 0 leaves the width in inches undefined, so the answer is "not a phone" together
  // with a warning.
  engine::Device::SetDisplay({1080, 1920, 0.0f, 420.0f});
  EXPECT_FALSE(DeviceSize::isPhone());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "density"));
}

TEST_F(ScreenWidgetsTest, TheScreenTakesTheLastAspectClassItMatches) {
  struct Case {
    int w, h;
    Aspect aspect;
  };
  // 16:9 is also within 2% of 427:240, and 80:47 of 128:75, which come later.
  const Case cases[] = {
      {960, 640, Aspect::ASPECT_3_2},      {1024, 768, Aspect::ASPECT_4_3},
      {800, 480, Aspect::ASPECT_5_3},      {1920, 1080, Aspect::ASPECT_427_240},
      {1280, 800, Aspect::ASPECT_16_10},   {1280, 752, Aspect::ASPECT_128_75},
      {2048, 1104, Aspect::ASPECT_128_69}, {1024, 600, Aspect::ASPECT_128_75},
      {2520, 1080, Aspect::ASPECT_16_10},  // none matches: the last class stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // The class is static and survives from one case to the next. The 2520x1080 row matches
    // nothing and expects this preset value to remain.
    DeviceSize::m_curAspectRatio = Aspect::ASPECT_16_10;
    engine::Screen::SetResolution(c.w, c.h);
    // No step follows, so the class has to be worked out while the component is being added.
    engine::GameObject::Create("DeviceSize")->AddComponent<DeviceSize>();
    EXPECT_EQ(DeviceSize::m_curAspectRatio, c.aspect);
  }
  // The main camera's shape counts, not the window's.
  engine::Screen::SetResolution(1920, 1080);
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  eye->tag("MainCamera");
  // The camera is 1.333 wide for its height while the window is 1.778, so the two sources give
  // different classes and the check can tell which was used.
  eye->AddComponent<engine::Camera>()->aspect(4.0f / 3.0f);
  engine::GameObject::Create("DeviceSize")->AddComponent<DeviceSize>();
  EXPECT_EQ(DeviceSize::m_curAspectRatio, Aspect::ASPECT_4_3);
  EXPECT_TRUE(DeviceSize::isAspectRatio(4, 3));
  EXPECT_FALSE(DeviceSize::isAspectRatio(16, 9));

  engine::LogCapture log;
  // A height of 0 has no ratio; the call answers false and warns.
  EXPECT_FALSE(DeviceSize::isAspectRatio(16, 0));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "height 0"));
}

TEST_F(ScreenWidgetsTest, TheDragThresholdFollowsTheUiRootsScale) {
  struct Case {
    int w, h;
    // With f as the canvas scale against 1280x720: f = 1 gives 5 x 1.732 = 8.66, cut to 8; f = 2
    // gives 5 x 3 = 15; f = 0.5 gives 5 x 1.225 = 6.12, cut to 6.
    int threshold;  // 5 x |(f, f, 1)|, cut
  };
  // The root and its dpi come with a scene load, after that frame's UI pass.
  engine::SceneManager::Register("Screen", [](engine::Scene&) {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>()->referenceResolution({1280.0f, 720.0f});
    // Sits on a different object from the canvas, so it has to find the root whose scale it uses.
    engine::GameObject::Create("Hub")->AddComponent<game::dpi>();
  });
  for (const Case c : {Case{1280, 720, 8}, Case{2560, 1440, 15}, Case{640, 360, 6}}) {
    SCOPED_TRACE(c.w);
    engine::Screen::SetResolution(c.w, c.h);
    // None of the cases expects 10, so a threshold that was never updated fails.
    engine::EventSystem::current().pixelDragThreshold(10);
    engine::SceneManager::LoadScene("Screen");
    tw.Step();
    EXPECT_EQ(engine::EventSystem::current().pixelDragThreshold(), c.threshold);
  }

  engine::LogCapture log;
  engine::EventSystem::current().pixelDragThreshold(10);
  auto* lost = engine::GameObject::Create("Lost")->AddComponent<game::dpi>();
  // Set after AddComponent, so the test relies on the name being read no earlier than the step
  // below. A name that finds nothing leaves the threshold at 10.
  lost->panelName = "NoSuchCanvas";
  tw.Step();
  EXPECT_EQ(engine::EventSystem::current().pixelDragThreshold(), 10);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchCanvas"));
}

TEST_F(ScreenWidgetsTest, GridCellsFillTheRowWithHalvesRoundedToEven) {
  struct Case {
    float width;
    int left, right;
    float spacing;
    // Counts the cells that share the width, so there are rows - 1 gaps between them.
    int rows;
    // The width less both paddings and the gaps, divided by rows, then rounded with halves going
    // to the even number: (697 - 20 - 50) / 6 = 104.5 becomes 104, while (703 - 20 - 50) / 6 =
    // 105.5 becomes 106.
    float side;
  };
  const Case cases[] = {
      {700, 10, 10, 10, 6, 105},  // (700 - 20 - 50) / 6
      {697, 10, 10, 10, 6, 104},  // 104.5
      {703, 10, 10, 10, 6, 106},  // 105.5
      {701, 10, 10, 10, 6, 105},  // 105.17
      {698, 0, 0, 0, 4, 174},     // 174.5
      {702, 0, 0, 0, 4, 176},     // 175.5
      {400, 30, 0, 20, 3, 110},   // (400 - 30 - 40) / 3
  };
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    engine::GameObject* go = engine::CreateUiObject("Grid", &canvas->transform());
    go->GetComponent<engine::RectTransform>()->sizeDelta({c.width, 300.0f});
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->padding({c.left, c.right, 5, 5});
    auto* scalar = go->AddComponent<game::GridScalar>();
    scalar->spacing = c.spacing;
    scalar->rows = c.rows;
    tw.Step();
    EXPECT_EQ(grid->spacing(), engine::Vec2(c.spacing, c.spacing));
    EXPECT_EQ(grid->cellSize(), engine::Vec2(c.side, c.side));
    engine::Destroy(go);
  }
  // Sized again whenever the rectangle changes.
  engine::GameObject* go = engine::CreateUiObject("Grid", &canvas->transform());
  auto* grid = go->AddComponent<engine::GridLayoutGroup>();
  // Spacing and rows keep their defaults here, and the expected sizes depend on them: six cells
  // with five gaps of 10, and no padding.
  go->AddComponent<game::GridScalar>();
  go->GetComponent<engine::RectTransform>()->sizeDelta({700.0f, 300.0f});
  tw.Step();
  EXPECT_EQ(grid->cellSize().x, 108.0f);  // (700 - 50) / 6 = 108.33
  go->GetComponent<engine::RectTransform>()->sizeDelta({400.0f, 300.0f});
  tw.Step();
  EXPECT_EQ(grid->cellSize().x, 58.0f);  // 58.33
}

TEST_F(ScreenWidgetsTest, GameNameMarksReadAsTheGamesName) {
  struct Case {
    const char* before;
    const char* after;
  };
  // Each mark in a text is replaced, the match is case-sensitive, and an empty text stays empty.
  for (const Case c :
       {Case{"GAME_NAME", "Tollmere"}, Case{"Welcome to GAME_NAME!", "Welcome to Tollmere!"},
        Case{"GAME_NAME and GAME_NAME", "Tollmere and Tollmere"},
        Case{"game_name stays", "game_name stays"}, Case{"", ""}}) {
    SCOPED_TRACE(c.before);
    engine::GameObject* go = engine::GameObject::Create("Label");
    auto* text = go->AddComponent<engine::Text>();
    // The text must be in place before the component is added, as the result is read without a
    // step in between.
    text->text(c.before);
    go->AddComponent<game::GameNameTextChange>();
    EXPECT_EQ(text->text(), c.after);
  }
  engine::LogCapture log;
  engine::GameObject::Create("Bare")->AddComponent<game::GameNameTextChange>();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no text"));
}

class ScreenWidgetsInScenesTest : public StartupTest {};

TEST_F(ScreenWidgetsInScenesTest, TheBootKeepsADeviceSizeAndTheTitleShowsTheGamesName) {
  // Set before the boot, since DeviceSize picks its class when it is created: 1024 / 768 = 1.333,
  // which is 4:3.
  engine::Screen::SetResolution(1024, 768);
  Boot();
  EXPECT_TRUE(engine::FindObjectOfType<DeviceSize>()) << "kept past the boot scene";
  EXPECT_EQ(DeviceSize::m_curAspectRatio, Aspect::ASPECT_4_3);
  const engine::GameObject* name = engine::GameObject::Find("TitleCanvas/Name");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetComponent<engine::Text>()->text(), "Tollmere");
}

}  // namespace
}  // namespace menus_test
