/*
 * Loads sound clips by path and checks their sample rate, length, loudness and ends. The table at
 * the bottom supplies one ClipCase per clip, and the single test body runs once for each, with a
 * fresh world and all content registered by the fixture. Peak and LargestStep boil the samples
 * down to the numbers the loudness and loop checks compare.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/audio/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "tests/support/TestWorld.h"

namespace {

struct ClipCase {
  const char* path;
  float minSeconds, maxSeconds;
  // Played round and round: the end must run into the start without a click.
  bool loops;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ClipCase's namespace; a
// case is then shown by its path.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.path; }

class SoundClipTest : public ::testing::TestWithParam<ClipCase> {
 protected:
  testing_support::TestWorld tw;
  SoundClipTest() { content::RegisterAll(); }
};

// Takes absolute values, so a downward swing counts as well: -0.6 and 0.4 give 0.6. No samples
// give 0.
float Peak(const std::vector<float>& s) {
  float most = 0.0f;
  for (float v : s) most = std::max(most, std::fabs(v));
  return most;
}

// The largest step between neighbouring samples.
float LargestStep(const std::vector<float>& s) {
  // Starts at the second sample so that each has a predecessor: 0, 0.3, 0.1 gives 0.3. Fewer than
  // two samples give 0.
  float most = 0.0f;
  for (size_t i = 1; i < s.size(); ++i) most = std::max(most, std::fabs(s[i] - s[i - 1]));
  return most;
}

TEST_P(SoundClipTest, IsAudibleWithinRangeAndLoopsWithoutAClick) {
  const ClipCase& c = GetParam();
  auto clip = engine::Resources::Load<engine::AudioClip>(c.path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->sampleRate(), 22050);
  EXPECT_GE(clip->length(), c.minSeconds);
  EXPECT_LE(clip->length(), c.maxSeconds);
  const std::vector<float>& s = clip->samples();
  // front() and back() below need at least one sample.
  ASSERT_FALSE(s.empty());
  // This must come before Peak: std::max(most, NaN) keeps most, so a NaN sample would go unnoticed
  // there.
  for (float v : s) ASSERT_TRUE(std::isfinite(v));
  const float peak = Peak(s);
  EXPECT_GT(peak, 0.2f) << "too quiet to hear";
  EXPECT_LE(peak, 0.9f) << "too close to clipping once mixed";
  if (c.loops) {
    // Round the seam the wave moves no more than it does anywhere inside.
    EXPECT_LE(std::fabs(s.front() - s.back()), LargestStep(s));
  } else {
    // Starts and ends in silence, so a one-shot never clicks on or off.
    EXPECT_LT(std::fabs(s.front()), 0.02f);
    EXPECT_LT(std::fabs(s.back()), 0.02f);
  }
}

// Each row gives the path, the shortest and longest length in seconds, and whether the clip loops.
// The flag picks which check of the ends applies.
INSTANTIATE_TEST_SUITE_P(
    Clips, SoundClipTest,
    ::testing::Values(ClipCase{content::audio::kCarHorn, 0.5f, 0.7f, false},
                      ClipCase{content::audio::kBusHorn, 0.5f, 0.8f, false},
                      ClipCase{content::audio::kBlinker, 0.05f, 0.1f, false},
                      ClipCase{content::audio::kCoins, 0.2f, 0.6f, false},
                      ClipCase{content::audio::kNotification, 0.3f, 1.0f, false},
                      ClipCase{content::audio::kEngine, 0.5f, 2.0f, true},
                      ClipCase{content::audio::kBrakeSqueal, 0.5f, 2.0f, true},
                      ClipCase{content::audio::kGroundRumble, 0.5f, 2.0f, true},
                      ClipCase{content::audio::kLevelMusic[0], 8.0f, 16.0f, true},
                      ClipCase{content::audio::kLevelMusic[1], 8.0f, 16.0f, true},
                      ClipCase{content::audio::kMenuMusic, 8.0f, 16.0f, true}));

}  // namespace
