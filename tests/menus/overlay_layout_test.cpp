/*
 * Loads the pause and settings overlays at three screen sizes, shows each of their listed pages,
 * and checks that its widgets and words stay on the screen and that no two widgets overlap. A
 * table pairs a page with its scene and a function that brings it up and returns its panel;
 * Collect walks that panel's tree and BoxOf measures what it finds. The order within a round
 * matters: the overlay gets a frame before its static instance is used, and the shown page gets
 * another before it is measured.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/menus/OverlayTestScene.h"
#include "tests/support/game/QuickSplash.h"

namespace menus_test {
namespace {

using engine::Vec2;

struct Box {
  Vec2 lo, hi;
  std::string name;
};

Box BoxOf(engine::GameObject& go) {
  // Starts inside out, so the first corner replaces both ends. Corners (10, 20) and (110, 60) give
  // lo (10, 20) and hi (110, 60), in whatever order they come.
  Box b{Vec2(1e9f), Vec2(-1e9f), go.name()};
  for (const engine::Vec3& c : go.GetComponent<engine::RectTransform>()->GetWorldCorners()) {
    b.lo = glm::min(b.lo, Vec2(c));
    b.hi = glm::max(b.hi, Vec2(c));
  }
  return b;
}

// The shown widgets that take touches, and the shown words, under `t`.
void Collect(engine::Transform& t, std::vector<Box>& widgets, std::vector<Box>& words) {
  engine::GameObject& go = t.gameObject();
  // Stopping here loses nothing, since the children of an inactive object are inactive in the
  // hierarchy too.
  if (!go.activeInHierarchy()) return;
  // The walk goes on below a widget, so one nested inside another is listed as well and would
  // count as an overlap.
  if (go.GetComponent<engine::Selectable>()) widgets.push_back(BoxOf(go));
  if (auto* text = go.GetComponent<engine::Text>(); text && !text->text().empty()) {
    words.push_back(BoxOf(go));
  }
  for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), widgets, words);
}

// A page of an overlay: the overlay's scene, and what shows the page and returns its panel.
struct Page {
  const char* name;
  const char* scene;
  std::function<engine::Transform*()> show;
};

TEST_F(OverlayTest, EveryPageOfBothOverlaysFitsWideAndSquareScreensWithoutOverlaps) {
  testing_support::QuickBoot(tw);
  using game::Pause;
  using game::Settings;
  // The functions look up the overlay's instance when called, so the table can be built before
  // either overlay is loaded.
  const Page pages[] = {
      {"pause", "Pause", [] { return &Pause::pause->pausePanel->transform(); }},
      {"quit question", "Pause",
       [] {
         Pause::pause->Home();
         return &Pause::pause->reallyWantToQuitPanel->transform();
       }},
      {"restart question", "Pause",
       [] {
         Pause::pause->Restart();
         return &Pause::pause->reallyWantToRestartPanel->transform();
       }},
      {"settings", "Settings", [] { return &Settings::settings->settingsHome->transform(); }},
      {"controls", "Settings",
       [] {
         Settings::settings->ShowControlsPanel();
         return &Settings::settings->controlsPanel->transform();
       }},
      {"how to play", "Settings",
       [] {
         Settings::settings->ShowTutorials();
         return &Settings::settings->tutorialsPanel->transform();
       }},
      {"instructor", "Settings",
       [] {
         Settings::settings->ShowInstructorSelect(true);
         return &Settings::settings->selectInstructorPanel->transform();
       }},
  };
  for (const Vec2 screen : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2560, 1080)}) {
    engine::Screen::SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
    for (const Page& page : pages) {
      SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << ", " << page.name);
      // Each page on a fresh overlay.
      engine::SceneManager::LoadScene(page.scene, engine::LoadSceneMode::Additive);
      tw.Step(1);
      engine::Transform* t = page.show();
      tw.Step(1);
      std::vector<Box> widgets, words;
      Collect(*t, widgets, words);
      // An empty list would pass every check below, so a page that failed to show must fail here.
      ASSERT_GE(widgets.size(), 2u);
      // Words are held to the screen edges only; a label normally lies over its own button, so
      // they stay out of the overlap check.
      for (const std::vector<Box>* list : {&widgets, &words}) {
        for (const Box& b : *list) {
          EXPECT_TRUE(b.lo.x >= 0 && b.lo.y >= 0 && b.hi.x <= screen.x && b.hi.y <= screen.y)
              << b.name << " runs off the screen";
        }
      }
      for (size_t i = 0; i < widgets.size(); ++i) {
        for (size_t j = i + 1; j < widgets.size(); ++j) {
          const Box &a = widgets[i], &b = widgets[j];
          // Strict comparisons let neighbours touch: with x ranges 0 to 100 and 100 to 200, 100 <
          // 100 is false, so there is no overlap.
          const bool overlap =
              a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
          EXPECT_FALSE(overlap) << a.name << " and " << b.name << " overlap";
        }
      }
      engine::SceneManager::UnloadSceneAsync(page.scene);
      tw.Step(1);
    }
  }
}

}  // namespace
}  // namespace menus_test
