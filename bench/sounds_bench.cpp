// Cost of synthesising the game's clips, which the content does once at start-up (the horns,
// the indicator, the engine, wheel and coin sounds, the notification and the three music
// loops). Goal: under 30 ms on one core, so the game's first frame is not held up.
#include <benchmark/benchmark.h>

#include "content/audio/Sounds.h"
#include "engine/audio/AudioClip.h"

namespace {

void BM_MakeClips(benchmark::State& state) {
  size_t samples = 0;
  for (auto _ : state) {
    const auto clips = content::audio::MakeClips();
    samples = 0;
    for (const auto& c : clips) samples += c.clip->samples().size();
    benchmark::DoNotOptimize(samples);
  }
  state.counters["samples"] = static_cast<double>(samples);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * samples));
}
BENCHMARK(BM_MakeClips)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
