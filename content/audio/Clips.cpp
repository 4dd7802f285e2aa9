// The game's clips, made from tones and noise (content/audio/Synth.h) at 22050 Hz, mono.

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "content/audio/Sounds.h"
#include "content/audio/Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace content::audio {

namespace {

using namespace synth;

std::shared_ptr<engine::AudioClip> Make(std::string name, std::vector<float> samples) {
  return std::make_shared<engine::AudioClip>(std::move(name), std::move(samples), kRate);
}

// Two tones a little off a major third, buzzy like a horn's reed, held and let go.
std::vector<float> Horn(double low, double high, double seconds) {
  std::vector<float> buf(static_cast<size_t>(Samples(seconds)));
  const Envelope held{.attack = 0.012, .decay = 0.0, .release = 0.07};
  const Timbre reedy{.second = 0.55f, .third = 0.4f};
  for (double f : {low, high}) {
    Add(buf, {.start = 0, .length = seconds, .freq = f, .amp = 0.5f, .env = held, .timbre = reedy});
    // A slightly detuned double thickens each tone.
    Add(buf, {.start = 0,
              .length = seconds,
              .freq = f * 1.004,
              .amp = 0.25f,
              .env = held,
              .timbre = reedy});
  }
  Saturate(buf, 2.2f);
  Filter(buf, Biquad::LowPass(3200.0, 0.7), false);
  Normalize(buf, 0.8f);
  return buf;
}

// The relay's click and the tock of its return.
std::vector<float> Blinker() {
  std::vector<float> buf(static_cast<size_t>(Samples(0.08)));
  Add(buf, {.start = 0.0,
            .length = 0.025,
            .freq = 2300.0,
            .amp = 0.7f,
            .env = {.attack = 0.0005, .decay = 0.004, .release = 0.004},
            .timbre = {0.3f, 0.2f}});
  Add(buf, {.start = 0.04,
            .length = 0.04,
            .freq = 900.0,
            .amp = 0.6f,
            .env = {.attack = 0.0005, .decay = 0.008, .release = 0.01},
            .timbre = {0.4f, 0.1f}});
  Normalize(buf, 0.6f);
  return buf;
}

// A whole number of firing periods of a low engine note with a breath of noise, so it loops.
std::vector<float> Engine() {
  constexpr int kPeriod = 294;  // 75 Hz at 22050 Hz
  constexpr int kPeriods = 75;  // one second
  constexpr std::array<float, 6> kHarmonics = {1.0f, 0.7f, 0.45f, 0.35f, 0.2f, 0.12f};
  std::array<float, kPeriod> one{};
  for (int n = 0; n < kPeriod; ++n) {
    double v = 0.0;
    for (size_t k = 0; k < kHarmonics.size(); ++k) {
      const double phase = 2.0 * std::numbers::pi * (k + 1) * n / kPeriod + 0.7 * k;
      v += kHarmonics[k] * std::sin(phase);
    }
    one[static_cast<size_t>(n)] = static_cast<float>(v);
  }
  std::vector<float> buf(static_cast<size_t>(kPeriod * kPeriods));
  for (size_t i = 0; i < buf.size(); ++i) buf[i] = one[i % kPeriod];
  Normalize(buf, 1.0f);
  std::vector<float> noise = WhiteNoise(static_cast<int>(buf.size()), 7);
  Filter(noise, Biquad::LowPass(600.0, 0.7), true);
  Normalize(noise, 1.0f);
  Mix(buf, noise, 0.12f);
  Normalize(buf, 0.6f);
  return buf;
}

// Looping noise through a narrow band: the brakes' squeal has a high ringing band and a
// wavering tone in it, the road's rumble only what is low.
std::vector<float> BrakeSqueal() {
  std::vector<float> buf = WhiteNoise(kRate, 11);
  Filter(buf, Biquad::BandPass(2900.0, 18.0), true);
  Filter(buf, Biquad::BandPass(2900.0, 6.0), true);
  Normalize(buf, 1.0f);
  // 2900 Hz and a vibrato of 5 Hz both fit a second a whole number of times.
  std::vector<float> tone(buf.size());
  Add(tone,
      {.start = 0,
       .length = 1.0,
       .freq = 2900.0,
       .amp = 1.0f,
       .env = {.attack = 0.0, .decay = 0.0, .release = 0.0},
       .timbre = {},
       .vibrato = 0.004,
       .vibratoRate = 5.0},
      true);
  Mix(buf, tone, 0.35f);
  Normalize(buf, 0.5f);
  return buf;
}

std::vector<float> GroundRumble() {
  std::vector<float> buf = WhiteNoise(kRate, 23);
  Filter(buf, Biquad::LowPass(160.0, 0.8), true);
  Filter(buf, Biquad::LowPass(220.0, 0.6), true);
  Filter(buf, Biquad::HighPass(35.0, 0.7), true);
  Normalize(buf, 0.6f);
  return buf;
}

// Two quick bright notes, the second higher and ringing on.
std::vector<float> Coins() {
  std::vector<float> buf(static_cast<size_t>(Samples(0.5)));
  const Timbre bright{.second = 0.35f, .third = 0.15f};
  Add(buf, {.start = 0.0,
            .length = 0.1,
            .freq = Midi(83),
            .amp = 0.5f,
            .env = {.attack = 0.002, .decay = 0.08, .release = 0.02},
            .timbre = bright});
  Add(buf, {.start = 0.08,
            .length = 0.42,
            .freq = Midi(88),
            .amp = 0.55f,
            .env = {.attack = 0.002, .decay = 0.14, .release = 0.08},
            .timbre = bright});
  Normalize(buf, 0.6f);
  return buf;
}

// A small bell: a note and two partials off the harmonic row, dying away.
std::vector<float> Notification() {
  constexpr double kLength = 0.7;
  std::vector<float> buf(static_cast<size_t>(Samples(kLength)));
  const double f = Midi(81);
  const std::array<std::pair<double, float>, 3> partials = {
      {{1.0, 0.6f}, {2.76, 0.25f}, {5.4, 0.1f}}};
  for (const auto& [ratio, amp] : partials) {
    Add(buf, {.start = 0,
              .length = kLength,
              .freq = f * ratio,
              .amp = amp,
              .env = {.attack = 0.002, .decay = 0.25 / ratio, .release = 0.1},
              .timbre = {}});
  }
  Normalize(buf, 0.5f);
  return buf;
}

// ---- Music -------------------------------------------------------------------------------

// A chord as MIDI notes from its root up.
using Chord = std::vector<int>;

struct Song {
  int beatSamples;  // a whole number of samples, so bars meet exactly
  std::vector<Chord> bars;
  // Chord tones the arpeggio climbs through in each bar's eight eighths (indices into the
  // chord with an octave above it).
  std::array<int, 8> pattern;
  float pad = 0.08f, bass = 0.3f, arpeggio = 0.18f;
};

// A quiet loop: a soft pad holding each bar's chord, the root and fifth in the bass, and an
// arpeggio in eighths above. Tails that run past the end ring on at the start. Each voice's
// notes differ only in pitch, so each pitch is made once and placed wherever it plays.
std::vector<float> Music(const Song& song) {
  const int beat = song.beatSamples;
  const int bar = 4 * beat;
  const double beatSeconds = static_cast<double>(beat) / kRate;
  std::vector<float> buf(static_cast<size_t>(bar) * song.bars.size());
  enum Voice { kPad, kBass, kArpeggio };
  std::map<std::pair<Voice, int>, std::vector<float>> made;
  auto play = [&](Voice voice, int note, int at) {
    std::vector<float>& sound = made[{voice, note}];
    if (sound.empty()) {
      Tone t;
      t.freq = Midi(note);
      switch (voice) {
        case kPad:
          t.length = 4 * beatSeconds + 0.4;
          t.amp = song.pad;
          t.env = {.attack = 0.3, .decay = 0.0, .release = 0.6};
          t.timbre = {0.15f, 0.05f};
          break;
        case kBass:
          t.length = 2 * beatSeconds;
          t.amp = song.bass;
          t.env = {.attack = 0.01, .decay = 0.5, .release = 0.08};
          t.timbre = {0.45f, 0.2f};
          break;
        case kArpeggio:
          t.length = 0.7;
          t.amp = song.arpeggio;
          t.env = {.attack = 0.004, .decay = 0.22, .release = 0.1};
          t.timbre = {0.3f, 0.12f};
          break;
      }
      sound = Render(t);
    }
    Place(buf, sound, at, /*wrap=*/true);
  };
  for (size_t i = 0; i < song.bars.size(); ++i) {
    const Chord& chord = song.bars[i];
    const int at = bar * static_cast<int>(i);
    for (size_t k = 0; k < chord.size() && k < 3; ++k) play(kPad, chord[k] + 12, at);
    // In the octave above 65 Hz, where small speakers still give it.
    const int root = 36 + chord.front() % 12;
    play(kBass, root, at);
    play(kBass, root + 7, at + 2 * beat);
    std::vector<int> tones(chord.begin(), chord.end());
    tones.push_back(chord.front() + 12);
    for (int e = 0; e < 8; ++e) {
      const size_t pick = static_cast<size_t>(song.pattern[static_cast<size_t>(e)]) % tones.size();
      play(kArpeggio, tones[pick] + 24, at + e * beat / 2);
    }
  }
  Normalize(buf, 0.4f);
  return buf;
}

// MIDI roots an octave under middle C's.
constexpr int C = 48, D = 50, E = 52, F = 53, G = 55, A = 57, Bb = 58;

std::vector<float> LevelTrack1() {
  // 100 beats a minute: C, G, A minor, F.
  return Music({.beatSamples = 13230,
                .bars = {{C, C + 4, C + 7},
                         {G - 12, G - 8, G - 5},
                         {A - 12, A - 9, A - 5},
                         {F - 12, F - 8, F - 5}},
                .pattern = {0, 1, 2, 3, 2, 1, 2, 1}});
}

std::vector<float> LevelTrack2() {
  // 120 beats a minute, eight bars in F: F, C, D minor, B flat, F, C, B flat, C.
  const Chord f{F - 12, F - 8, F - 5}, c{C, C + 4, C + 7}, dm{D, D + 3, D + 7},
      bb{Bb - 12, Bb - 8, Bb - 5};
  return Music({.beatSamples = 11025,
                .bars = {f, c, dm, bb, f, c, bb, c},
                .pattern = {0, 2, 1, 3, 0, 2, 1, 2},
                .arpeggio = 0.16f});
}

std::vector<float> MenuTrack() {
  // 90 beats a minute, sevenths: C major, A minor, D minor, G.
  return Music({.beatSamples = 14700,
                .bars = {{C, C + 4, C + 7, C + 11},
                         {A - 12, A - 9, A - 5, A - 2},
                         {D, D + 3, D + 7, D + 10},
                         {G - 12, G - 8, G - 5, G - 2}},
                .pattern = {0, 1, 2, 3, 4, 3, 2, 1},
                .pad = 0.1f,
                .arpeggio = 0.15f});
}

}  // namespace

std::vector<NamedClip> MakeClips() {
  return {
      {kCarHorn, Make("CarHorn", Horn(415.0, 523.0, 0.6))},
      {kBusHorn, Make("BusHorn", Horn(233.0, 294.0, 0.7))},
      {kBlinker, Make("Blinker", Blinker())},
      {kEngine, Make("Engine", Engine())},
      {kBrakeSqueal, Make("BrakeSqueal", BrakeSqueal())},
      {kGroundRumble, Make("GroundRumble", GroundRumble())},
      {kCoins, Make("Coins", Coins())},
      {kNotification, Make("Notification", Notification())},
      {kLevelMusic[0], Make("LevelMusic1", LevelTrack1())},
      {kLevelMusic[1], Make("LevelMusic2", LevelTrack2())},
      {kMenuMusic, Make("MenuMusic", MenuTrack())},
  };
}

void RegisterSounds() {
  // Made once a run: every world and every test shares the same immutable clips.
  static const std::vector<NamedClip> clips = MakeClips();
  for (const NamedClip& c : clips) {
    engine::Resources::RegisterAsset<engine::AudioClip>(c.path, c.clip);
  }
}

std::shared_ptr<engine::AudioClip> Clip(std::string_view path) {
  auto clip = engine::Resources::Load<engine::AudioClip>(path);
  if (!clip) engine::Log::Warning("audio: no clip \"{}\"; the source stays silent", path);
  return clip;
}

}  // namespace content::audio
