#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/menus/hub/LoadingTips.h"
#include "tests/menus/hub/HubFixture.h"

namespace menus_test {
namespace {

// What the overlay showed, frame by frame, until it went.
struct Shown {
  std::vector<int> values;  // each change of the percentage
  float seconds = 0.0f;     // from its load to its end
};

class LoadingOverlayTest : public HubTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  // The overlay over a city, which a single load replaces while the overlay shows.
  Shown Watch() {
    engine::SceneManager::LoadScene("City2_Day");
    tw.Step(1);
    engine::SceneManager::LoadScene("Loading", engine::LoadSceneMode::Additive);
    Shown shown;
    for (int frame = 0; frame < 10 * 30; ++frame) {
      if (frame == 2) engine::SceneManager::LoadScene("City2_Night");
      tw.Step(1);
      auto* tips = engine::FindObjectOfType<game::LoadingTips>();
      if (!tips) break;
      shown.seconds += 1.0f / 30.0f;
      const std::string text = tips->loadingPercentage->text();
      EXPECT_EQ(text, std::to_string(tips->loadingInt) + "%");
      EXPECT_FLOAT_EQ(tips->loadingWheel->fillAmount(), tips->loadingInt / 100.0f);
      if (shown.values.empty() || shown.values.back() != tips->loadingInt) {
        shown.values.push_back(tips->loadingInt);
      }
    }
    return shown;
  }
};

TEST_P(LoadingOverlayTest, CountsUpInStepsBelow75ThenShows100AndGoesHalfASecondLater) {
  engine::Random::InitState(GetParam());
  const Shown shown = Watch();
  EXPECT_EQ(loaded, (std::vector<std::string>{"City2_Day", "Loading", "City2_Night"}));
  ASSERT_FALSE(shown.values.empty());
  EXPECT_GE(shown.values.front(), 10);
  EXPECT_LE(shown.values.front(), 29);
  for (size_t i = 1; i + 1 < shown.values.size(); ++i) {
    EXPECT_GE(shown.values[i] - shown.values[i - 1], 10);
    EXPECT_LE(shown.values[i] - shown.values[i - 1], 29);
  }
  for (int v : shown.values) EXPECT_FALSE(v >= 75 && v <= 99) << v;
  EXPECT_EQ(shown.values.back(), 100);
  const int steps = static_cast<int>(shown.values.size());
  EXPECT_GE(steps, 3);
  EXPECT_LE(steps, 8);
  // Every step shows 0.6 s of real time, the last one 0.5 s more; a wait ends on a frame.
  const float expected = 0.6f * static_cast<float>(steps) + 0.5f;
  EXPECT_GE(shown.seconds, expected - 0.05f);
  EXPECT_LE(shown.seconds, expected + static_cast<float>(steps + 1) / 30.0f + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LoadingOverlayTest, ::testing::Range(1u, 33u));

}  // namespace
}  // namespace menus_test
