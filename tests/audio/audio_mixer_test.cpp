/*
 * Plays hand-built voices through AudioMixer and judges the samples and read positions that come
 * out. Submit hands over the whole list of what should sound and Render moves time on, so a test
 * submits, renders through Left, then checks; a call to Left whose result is dropped only lets
 * time pass. Sine clips show pitch, wraps and position, while level clips show the gain. Checks on
 * settled levels wait out the ramp of kRampSeconds.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

std::shared_ptr<AudioClip> Sine(float hz, float seconds, int rate, float amplitude = 0.5f) {
  // Rounded, not cut: a product just under a whole number would lose a sample, and the loop test
  // needs whole periods (0.1 s at 22050 Hz is 2205 samples, ten periods of 100 Hz).
  std::vector<float> s(static_cast<size_t>(std::lround(seconds * rate)));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(kTwoPi * hz * i / rate);
  return std::make_shared<AudioClip>("sine", std::move(s), rate);
}

std::shared_ptr<AudioClip> Level(float value, float seconds, int rate) {
  return std::make_shared<AudioClip>(
      "level", std::vector<float>(static_cast<size_t>(seconds * rate), value), rate);
}

// Loops by default so that a render longer than the clip does not run dry. ReadTime finds a voice
// by its id, so voices submitted together need different ones.
Voice VoiceOf(std::shared_ptr<AudioClip> clip, uint64_t id = 1) {
  Voice v;
  v.id = id;
  v.clip = std::move(clip);
  v.loop = true;
  return v;
}

// The left channel of `seconds` of output (the mixer does not pan, so right is the same).
std::vector<float> Left(AudioMixer& m, float seconds) {
  const size_t frames = static_cast<size_t>(std::lround(seconds * m.sampleRate()));
  std::vector<float> stereo(2 * frames);
  m.Render(stereo.data(), frames);
  std::vector<float> left(frames);
  for (size_t i = 0; i < frames; ++i) {
    left[i] = stereo[2 * i];
    EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
  }
  return left;
}

float Peak(const std::vector<float>& s) {
  float p = 0.0f;
  for (float x : s) p = std::max(p, std::fabs(x));
  return p;
}

struct PitchCase {
  int clipRate, deviceRate;
  float pitch;
};

class MixerPitchTest : public testing::TestWithParam<PitchCase> {};

TEST_P(MixerPitchTest, APitchedVoicePlaysAtItsPitchTimesTheClipsFrequency) {
  const PitchCase c = GetParam();
  AudioMixer m(c.deviceRate);
  Voice v = VoiceOf(Sine(440.0f, 1.0f, c.clipRate));
  v.pitch = c.pitch;
  m.Submit({v}, Vec3(0.0f), false);
  const std::vector<float> s = Left(m, 1.0f);
  int rising = 0;
  // One upward crossing per period, so the count over one second is the frequency. The clip holds
  // 440 whole periods, so its wraps add none.
  for (size_t i = 1; i < s.size(); ++i) rising += s[i - 1] < 0.0f && s[i] >= 0.0f;
  // A negative pitch plays forwards, as the model times it.
  EXPECT_NEAR(rising, 440.0f * std::fabs(c.pitch), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Rates, MixerPitchTest,
                         testing::Values(PitchCase{48000, 48000, 1.0f},
                                         PitchCase{48000, 48000, 2.0f},
                                         PitchCase{22050, 44100, 2.0f},
                                         PitchCase{44100, 48000, 0.5f},
                                         PitchCase{48000, 44100, -1.5f}));

struct LoopCase {
  int clipRate, deviceRate;
};

class MixerLoopTest : public testing::TestWithParam<LoopCase> {};

TEST_P(MixerLoopTest, ALoopingClipWrapsWithoutAGap) {
  // Ten periods of 100 Hz: looped, it is one unbroken sine.
  AudioMixer m(GetParam().deviceRate);
  m.Submit({VoiceOf(Sine(100.0f, 0.1f, GetParam().clipRate))}, Vec3(0.0f), false);
  const std::vector<float> s = Left(m, 0.3f);
  const size_t ramp = static_cast<size_t>(AudioMixer::kRampSeconds * m.sampleRate()) + 1;
  float worst = 0.0f;
  // Starts past the fade-in, where the gain still scales the sine. One sample slipped at a wrap
  // would shift it by up to 0.5 * 2 pi * 100 / 48000, about 0.0065, three times the limit below.
  for (size_t i = ramp; i < s.size(); ++i) {
    const float ideal = 0.5f * std::sin(kTwoPi * 100.0f * i / m.sampleRate());
    worst = std::max(worst, std::fabs(s[i] - ideal));
  }
  EXPECT_LT(worst, 2e-3f) << "over three wraps of the clip";
}

INSTANTIATE_TEST_SUITE_P(Rates, MixerLoopTest,
                         testing::Values(LoopCase{48000, 48000}, LoopCase{22050, 48000},
                                         LoopCase{44100, 44100}));

TEST(MixerTest, VolumeAndDistanceScaleAVoice) {
  struct Case {
    float volume, blend, distance, heard;
  };
  const float full = AudioMixer::kFullVolumeDistance;
  // The gain is volume * (1 - blend + blend * full / distance), with full / distance held at 1
  // inside full and a negative volume taken as 0. For the row before the last, a quarter at 4 *
  // full blends by half to 0.625, and times 0.5 that is 0.3125.
  const Case cases[] = {
      {1.0f, 0.0f, 0.0f, 1.0f},        {0.5f, 0.0f, 0.0f, 0.5f},
      {0.0f, 0.0f, 0.0f, 0.0f},        {1.0f, 0.0f, 4 * full, 1.0f},  // flat: distance is no matter
      {1.0f, 1.0f, full / 2, 1.0f},    {1.0f, 1.0f, 2 * full, 0.5f},
      {0.5f, 0.5f, 4 * full, 0.3125f}, {-1.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "volume " << c.volume << " blend " << c.blend << " at " << c.distance);
    AudioMixer m(48000);
    Voice v = VoiceOf(Level(0.5f, 1.0f, 48000));
    v.volume = c.volume;
    v.spatialBlend = c.blend;
    v.position = Vec3(3.0f, 0.0f, 0.0f);
    m.Submit({v}, Vec3(3.0f, 0.0f, c.distance), false);
    const std::vector<float> s = Left(m, 0.05f);
    EXPECT_NEAR(s.back(), 0.5f * c.heard, 1e-4f);
  }
}

// A level clip makes the output the gain itself: every change must be a short ramp.
TEST(MixerTest, StartsStopsAndVolumeChangesRampWithoutAStep) {
  struct Case {
    const char* what;
    float before;  // volume before the change, below zero when not playing yet
    float after;   // below zero: stopped (no longer listed)
  };
  const Case cases[] = {{"start", -1.0f, 1.0f},
                        {"stop", 1.0f, -1.0f},
                        {"quieter", 1.0f, 0.2f},
                        {"louder", 0.1f, 0.9f},
                        {"muted", 0.8f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioMixer m(48000);
    Voice v = VoiceOf(Level(0.5f, 1.0f, 48000));
    if (c.before >= 0.0f) {
      v.volume = c.before;
      m.Submit({v}, Vec3(0.0f), false);
      Left(m, 0.05f);
    }
    std::vector<Voice> now;
    if (c.after >= 0.0f) {
      v.volume = c.after;
      now.push_back(v);
    }
    m.Submit(now, Vec3(0.0f), false);
    const std::vector<float> s = Left(m, 0.05f);
    const float from = 0.5f * std::max(c.before, 0.0f), to = 0.5f * std::max(c.after, 0.0f);
    const float ramp = AudioMixer::kRampSeconds * m.sampleRate();
    const float perSample = std::fabs(to - from) / ramp;
    // Begins at the old level, not at the first sample, so a jump right at the change counts as a
    // step too.
    float last = from, worst = 0.0f;
    for (float x : s) {
      worst = std::max(worst, std::fabs(x - last));
      last = x;
    }
    EXPECT_LE(worst, perSample * 1.01f + 1e-6f);
    // Bounds the ramp from the other side: without this, a fade far slower than kRampSeconds would
    // pass the step check.
    EXPECT_NEAR(s[static_cast<size_t>(ramp) + 1], to, 1e-5f) << "the ramp is short";
    EXPECT_NEAR(s.back(), to, 1e-6f);
    if (c.after < 0.0f) {
      // The first Submit without the voice only starts its fade. After this one it is gone, and
      // ReadTime gives -1 for an id the mixer does not hold.
      m.Submit({}, Vec3(0.0f), false);
      EXPECT_EQ(m.ReadTime(v.id), -1.0) << "a stopped voice is let go once silent";
    }
  }
}

TEST(MixerTest, WhilePausedNothingIsHeardAndEveryVoiceKeepsItsPlace) {
  AudioMixer m(48000);
  const std::vector<Voice> voices = {VoiceOf(Sine(300.0f, 1.0f, 48000), 1),
                                     VoiceOf(Sine(500.0f, 0.4f, 48000), 2)};
  m.Submit(voices, Vec3(0.0f), false);
  Left(m, 0.1f);
  // A pause fades out too, and the voices go on reading until the fade ends. That is why voice 1
  // is later expected at 0.1 s plus kRampSeconds, not at 0.1 s.
  m.Submit(voices, Vec3(0.0f), true);
  const std::vector<float> fading = Left(m, 0.1f);
  const size_t ramp = static_cast<size_t>(AudioMixer::kRampSeconds * m.sampleRate()) + 1;
  EXPECT_GT(Peak({fading.begin(), fading.begin() + ramp}), 0.0f) << "fades out, no cut";
  EXPECT_EQ(Peak({fading.begin() + ramp, fading.end()}), 0.0f);
  EXPECT_TRUE(m.silent());
  const double at1 = m.ReadTime(1), at2 = m.ReadTime(2);
  for (int frame = 0; frame < 10; ++frame) {
    m.Submit(voices, Vec3(0.0f), true);
    EXPECT_EQ(Peak(Left(m, 0.033f)), 0.0f);
  }
  EXPECT_EQ(m.ReadTime(1), at1);
  EXPECT_EQ(m.ReadTime(2), at2);
  EXPECT_NEAR(at1, 0.1 + AudioMixer::kRampSeconds, 1e-3);

  m.Submit({voices[0]}, Vec3(0.0f), true);
  EXPECT_EQ(m.ReadTime(2), -1.0) << "stopped during the pause: never heard again";

  m.Submit({voices[0]}, Vec3(0.0f), false);
  const std::vector<float> back = Left(m, 0.05f);
  EXPECT_NEAR(m.ReadTime(1), at1 + 0.05, 1e-4) << "goes on from where it stood";
  EXPECT_GT(Peak(back), 0.4f);
}

TEST(MixerTest, ManyLoudVoicesStayWithinFullScale) {
  AudioMixer m(44100);
  std::vector<Voice> voices;
  for (uint64_t i = 1; i <= 40; ++i) {
    voices.push_back(
        VoiceOf(i % 2 ? Level(1.0f, 1.0f, 44100) : Sine(50.0f * i, 1.0f, 44100, 1.0f), i));
    voices.back().volume = 1.0f + i % 3;  // one-shots may be louder than 1
  }
  // The twenty level voices alone have volumes of 1 to 3 that add up to 39, far past full scale.
  m.Submit(voices, Vec3(0.0f), false);
  const std::vector<float> s = Left(m, 0.2f);
  EXPECT_LE(Peak(s), 1.0f);
  EXPECT_GT(Peak(s), 0.95f) << "loud, but clipped softly";

  // Goes on from the 0.2 s already rendered, so the start ramp is over; from a fresh mixer the
  // first samples would be near 0 and could fail the check.
  std::vector<int16_t> pcm(2 * 4410);
  m.Render(pcm.data(), 4410);
  // Twenty level voices push every sample up; a wrapped one would turn negative.
  EXPECT_GT(*std::min_element(pcm.begin(), pcm.end()), 0);
}

TEST(MixerTest, TheReadPositionFollowsTheModelOnlyWhenItDriftsFar) {
  struct Case {
    float modelTime;  // where the model says the voice is after 0.2 s of output
    bool loop;
    double expected;
  };
  const float far = AudioMixer::kResyncSeconds * 2;
  // Drifts of 0.05 and 0.1 s are left alone, while twice kResyncSeconds and a jump back of 0.2 s
  // move the read position. A looping voice is compared within its clip: 1.2 s is 0.2 s into a 1 s
  // loop, so no drift, and 1.7 s is 0.7 s, off by 0.5.
  const Case cases[] = {{0.2f, false, 0.2}, {0.25f, false, 0.2},
                        {0.1f, false, 0.2}, {0.2f + far, false, 0.2 + far},
                        {0.0f, false, 0.0},  // the model went back
                        {1.2f, true, 0.2},   // one wrap of a 1 s loop later: in step
                        {1.7f, true, 0.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.modelTime << (c.loop ? " looping" : ""));
    AudioMixer m(48000);
    Voice v = VoiceOf(Sine(200.0f, c.loop ? 1.0f : 3.0f, 48000));
    v.loop = c.loop;
    m.Submit({v}, Vec3(0.0f), false);
    Left(m, 0.2f);
    v.time = c.modelTime;
    m.Submit({v}, Vec3(0.0f), false);
    // Read with no render in between: the jump takes place in Submit.
    EXPECT_NEAR(m.ReadTime(v.id), c.expected, 1e-3);
  }
}

TEST(MixerTest, AClipThatEndsFallsSilentAndSilentClipsAreSkipped) {
  AudioMixer m(48000);
  Voice blip = VoiceOf(Level(0.5f, 0.05f, 48000), 1);
  blip.loop = false;
  Voice silent = VoiceOf(std::make_shared<AudioClip>("timed only", 2.0f), 2);
  m.Submit({blip, silent}, Vec3(0.0f), false);
  const std::vector<float> s = Left(m, 0.1f);
  // The clip ends at sample 2400. Around 1920 it is still at full level, so nothing fades ahead of
  // the end, and from about 2448 the output is exactly 0.
  EXPECT_NEAR(s[static_cast<size_t>(0.04f * 48000)], 0.5f, 1e-5f);
  EXPECT_EQ(Peak({s.begin() + static_cast<long>(0.051f * 48000), s.end()}), 0.0f);
  // The clip made from a length alone, without samples, holds no voice. The blip is let go at its
  // end, though no later Submit left it out.
  EXPECT_EQ(m.ReadTime(2), -1.0);
  EXPECT_EQ(m.activeVoices(), 0u);
}

}  // namespace
