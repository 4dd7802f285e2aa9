/*
 * Exercises an AudioSource by setting its clip and playback settings, stepping a test world's
 * clock, and reading back isPlaying, time and effectiveVolume. The clips are built from just a
 * name and a length in seconds, so each expected end of playback can be worked out by hand. Each
 * test gets a fresh world, a one-second clip and a source on a new object from the shared fixture.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Members are initialised in declaration order, so the world is already in place when the last
// initialiser creates the object and its source.
struct AudioSourceTest : testing::Test {
  testing_support::TestWorld tw;
  std::shared_ptr<AudioClip> horn = std::make_shared<AudioClip>("honk", 1.0f);
  AudioSource* src = GameObject::Create("Car")->AddComponent<AudioSource>();
};

struct PitchCase {
  float pitch;
  // Seconds of stepping until the one-second clip ends: 1.0 divided by the pitch, so pitch 2 gives
  // 0.5.
  float endsAfter;
};

class ClipEndTest : public AudioSourceTest, public testing::WithParamInterface<PitchCase> {};

TEST_P(ClipEndTest, AClipThatDoesNotLoopEndsAfterItsLengthOverThePitch) {
  src->clip(horn);
  src->pitch(GetParam().pitch);
  src->Play();
  // The end is bracketed rather than hit exactly, which leaves room for frame granularity. At
  // pitch 2 the source must still play at 0.4 s and be finished by 0.6 s.
  tw.StepSeconds(GetParam().endsAfter - 0.1f);
  EXPECT_TRUE(src->isPlaying());
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(src->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Pitches, ClipEndTest,
                         testing::Values(PitchCase{1.0f, 1.0f}, PitchCase{2.0f, 0.5f},
                                         PitchCase{0.5f, 2.0f}));

TEST_F(AudioSourceTest, ALoopingClipPlaysOnAndPlaybackIgnoresTheTimeScale) {
  src->clip(horn);
  src->loop(true);
  src->Play();
  Time::timeScale(0.0f);
  tw.StepSeconds(2.5f);
  EXPECT_TRUE(src->isPlaying());
  // Two full passes of the one-second clip use up 2 of the 2.5 s, leaving the position at 0.5.
  // Were playback tied to the scaled clock, it would still be at 0.
  EXPECT_NEAR(src->time(), 0.5f, 1e-3f);
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
  auto blip = std::make_shared<AudioClip>("blip", 0.2f);
  src->PlayOneShot(blip);
  src->PlayOneShot(blip, 0.5f);
  // No clip is assigned here, so the one-shots alone must make isPlaying true.
  EXPECT_TRUE(src->isPlaying());
  tw.StepSeconds(0.3f);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, EnablingPlaysTheClipAndDisablingStopsIt) {
  auto music = std::make_shared<AudioClip>("music", 60.0f);
  src->enabled(false);
  src->clip(music);
  src->loop(true);
  tw.StepSeconds(1.0f);
  EXPECT_FALSE(src->isPlaying());
  src->enabled(true);  // the level's music starts when its source is enabled
  EXPECT_TRUE(src->isPlaying());
  src->enabled(false);
  EXPECT_FALSE(src->isPlaying());

  src->enabled(true);
  src->playOnAwake(false);
  // Enabling has just started the music again, so this must stop it, and with playOnAwake off the
  // reactivation must not restart it.
  src->gameObject().SetActive(false);
  src->gameObject().SetActive(true);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, ASourceAddedWithoutAClipStaysSilentAndComplainsOnce) {
  LogCapture cap;
  src->Play();
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  // Two calls without a clip, yet one warning: the repeat is silent.
  EXPECT_EQ(cap.Count(LogLevel::Warning), 1);

  src->clip(horn);
  src->enabled(false);
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "disabled"));
}

TEST_F(AudioSourceTest, AnotherClipStopsThePlaybackAndTheSameClipDoesNot) {
  src->clip(horn);
  src->Play();
  src->clip(horn);
  EXPECT_TRUE(src->isPlaying());
  src->clip(std::make_shared<AudioClip>("brake", 1.0f));
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, TheListenerVolumeAndMuteScaleWhatIsHeard) {
  src->clip(horn);
  src->volume(0.5f);
  src->Play();
  EXPECT_FLOAT_EQ(src->effectiveVolume(), 0.5f);
  AudioListener::volume(0.0f);  // the sound-off button
  EXPECT_FLOAT_EQ(src->effectiveVolume(), 0.0f);
  // Clamped to 1, which also makes the source audible again, so the zero below can only come from
  // the mute.
  AudioListener::volume(3.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  src->mute(true);
  EXPECT_FLOAT_EQ(src->effectiveVolume(), 0.0f);
  EXPECT_TRUE(src->isPlaying()) << "a muted source plays on";

  src->volume(-1.0f);
  src->spatialBlend(2.0f);
  EXPECT_FLOAT_EQ(src->volume(), 0.0f);
  EXPECT_FLOAT_EQ(src->spatialBlend(), 1.0f);
}

}  // namespace
