// The mixer's cost for one 33 ms frame of the game: the frame's Submit and the 1600 stereo
// frames at 48 kHz that the device renders meanwhile (in its 1024-frame buffers), with 8 and
// with 32 voices playing: looping clips at assorted pitches, half of them positioned, and every
// fourth a short one-shot that starts again as soon as it ends.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::Voice;

std::shared_ptr<AudioClip> Tone(float hz, float seconds, int rate) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(6.2831853f * hz * i / rate);
  return std::make_shared<AudioClip>("tone", std::move(s), rate);
}

void BM_MixerFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto music = Tone(220.0f, 20.0f, 44100);
  const auto loop = Tone(110.0f, 1.0f, 22050);
  const auto blip = Tone(880.0f, 0.15f, 44100);
  std::vector<Voice> voices(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Voice& v = voices[static_cast<size_t>(i)];
    v.id = static_cast<uint64_t>(i + 1);
    v.clip = i == 0 ? music : (i % 4 == 3 ? blip : loop);
    v.loop = i % 4 != 3;
    v.oneShot = !v.loop;
    v.pitch = 0.8f + 0.05f * static_cast<float>(i % 9);
    v.volume = 0.6f;
    v.spatialBlend = i % 2 ? 1.0f : 0.0f;
    v.position = engine::Vec3(static_cast<float>(i), 0.0f, 5.0f);
  }
  AudioMixer mixer(48000);
  std::vector<float> buffer(2 * 1024);
  uint64_t nextId = 1000;
  for (auto _ : state) {
    // A one-shot that ends is followed by another, as the horn and the indicator go on.
    for (Voice& v : voices) {
      v.time += 1.0f / 30.0f;
      if (v.oneShot && v.time >= v.clip->length()) {
        v.id = ++nextId;
        v.time = 0.0f;
      }
    }
    mixer.Submit(voices, engine::Vec3(0.0f), false);
    mixer.Render(buffer.data(), 1024);
    mixer.Render(buffer.data(), 576);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["voices"] = static_cast<double>(mixer.activeVoices());
}

BENCHMARK(BM_MixerFrame)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
