// The mixer renders on the audio device's thread, which must never wait on the allocator: once
// warmed up, a frame's Submit and the renders between frames allocate nothing. Every allocation
// of this test program is counted to show it.

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC sees the library's deletes inlined into these and takes free() for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

TEST(MixerAllocationTest, AWarmedUpMixerAllocatesNothingPerFrame) {
  auto loop = std::make_shared<AudioClip>("loop", std::vector<float>(48000, 0.1f), 48000);
  auto blip = std::make_shared<AudioClip>("blip", std::vector<float>(2000, 0.2f), 44100);
  std::vector<Voice> voices(32);
  for (size_t i = 0; i < voices.size(); ++i) {
    voices[i].id = i + 1;
    voices[i].clip = i % 4 ? loop : blip;
    voices[i].loop = i % 4 != 0;
    voices[i].pitch = 0.5f + 0.1f * static_cast<float>(i % 10);
    voices[i].spatialBlend = (i % 3) / 2.0f;
    voices[i].position = Vec3(static_cast<float>(i), 0.0f, 0.0f);
  }
  std::vector<float> out(2 * 1600);
  std::vector<int16_t> pcm(2 * 1600);
  AudioMixer m(48000);
  m.Submit(voices, Vec3(0.0f), false);
  m.Render(out.data(), 1600);
  m.Render(pcm.data(), 1600);

  const long before = allocations.load();
  for (int frame = 0; frame < 120; ++frame) {
    // One-shots end and new ones start; volumes move; a pause comes and goes.
    voices[static_cast<size_t>(frame % 32)].id += 1000;
    voices[static_cast<size_t>((frame * 7) % 32)].volume = (frame % 5) / 4.0f;
    for (Voice& v : voices) v.time += 1.0f / 30.0f;
    m.Submit(voices, Vec3(0.0f, 0.0f, static_cast<float>(frame)), frame % 40 > 30);
    m.Render(out.data(), 1600);
    m.Render(pcm.data(), 1600);
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
