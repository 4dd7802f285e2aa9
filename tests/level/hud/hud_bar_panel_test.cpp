/*
 * Checks how a five-bar gauge shows a value. The fixture builds the gauge by hand with three
 * one-letter sprites, so its whole state reads as a string such as YYY--. One test covers plain
 * values, the other samples the timed flash while game time stands still.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/hud/BarPanel.h"
#include "tests/support/TestWorld.h"

namespace hud_test {
namespace {

std::shared_ptr<engine::Sprite> Named(const char* name) {
  return engine::Sprite::Create(std::make_shared<engine::Texture>(1, 1, name));
}

// A gauge of five bars; each bar reads as Y (yellow), R (red), - (off).
class BarPanelTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  game::BarPanel* gauge = nullptr;

  void SetUp() override {
    engine::GameObject* root = engine::CreateUiObject("Gauge", nullptr);
    engine::GameObject* bars = engine::CreateUiObject("BarsPanel", &root->transform());
    for (int i = 0; i < 5; ++i) {
      engine::CreateUiObject("Bar", &bars->transform())->AddComponent<engine::Image>();
    }
    gauge = root->AddComponent<game::BarPanel>();
    gauge->BarsPanel = bars;
    gauge->barOnYellow = Named("Y");
    gauge->barOnRed = Named("R");
    gauge->barOff = Named("-");
    // Awake runs by hand once BarsPanel and the sprites are set; the fixture never fills Bars
    // itself, yet Bars() reads it.
    gauge->Awake();
  }

  std::string Bars() const {
    std::string out;
    for (const auto& bar : gauge->Bars) out += bar->sprite() ? bar->sprite()->name() : "?";
    return out;
  }
};

TEST_F(BarPanelTest, LightsBarsFromTheFirstOneLeftRed) {
  // A single remaining bar is red. Zero and values outside the gauge, here 6 and -1, turn all five
  // bars off.
  const std::pair<int, const char*> cases[] = {{5, "YYYYY"}, {3, "YYY--"}, {1, "R----"},
                                               {0, "-----"}, {6, "-----"}, {-1, "-----"}};
  for (const auto& [value, bars] : cases) {
    gauge->SetBars(value, false);
    EXPECT_EQ(Bars(), bars) << value;
  }
}

TEST_F(BarPanelTest, TheBarJustEmptiedFlashesThreeTimesInRealTime) {
  engine::Time::timeScale(0.0f);
  gauge->SetBars(2, true);
  std::vector<std::string> seen{Bars()};
  for (int step = 0; step < 6; ++step) {
    tw.StepSeconds(0.5f, 0.05f);
    seen.push_back(Bars());
  }
  // Samples at 0, 0.5, ... 3.0 s: the third bar is lit at 0, 1 and 2 s, dark at the half seconds
  // between, and stays dark from 2.5 s on.
  const std::vector<std::string> expected = {"YYY--", "YY---", "YYY--", "YY---",
                                             "YYY--", "YY---", "YY---"};
  EXPECT_EQ(seen, expected);

  gauge->SetBars(1, true);
  tw.StepSeconds(3.0f, 0.05f);
  EXPECT_EQ(Bars(), "R----");
  gauge->SetBars(5, true);  // a full gauge has no bar to flash
  EXPECT_EQ(Bars(), "R----");
}

}  // namespace
}  // namespace hud_test
