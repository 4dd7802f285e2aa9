#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/RunSound.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/SdlAudioOutput.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::ScopedEnv;

// The device thread's pace is its own: wait for it, without timing it.
template <typename Done>
bool WaitFor(const Done& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

// A looping source and two one-shots on it.
void PlaySomething() {
  auto* source = engine::GameObject::Create("Radio")->AddComponent<engine::AudioSource>();
  std::vector<float> tone(4800);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 50) % 2 ? 0.3f : -0.3f;
  auto clip = std::make_shared<engine::AudioClip>("tone", std::move(tone), 48000);
  source->clip(clip);
  source->loop(true);
  source->Play();
  source->PlayOneShot(clip);
  source->PlayOneShot(clip, 0.5f);
}

// Which output a run gets. The driver is SDL's choice by name: "dummy" opens SDL's output
// without any sound hardware, an unknown name fails as a machine without sound does.
TEST(RunSoundTest, OnlyAWindowThatPlaysOpensTheDeviceAndAFailedOneRunsSilent) {
  struct Case {
    bool openDevice;
    std::optional<std::string> driver;
    bool onDevice;
    const char* line;
  };
  const Case cases[] = {
      {false, std::nullopt, false, "sound: recorded, not played"},
      {false, "dummy", false, "sound: recorded, not played"},
      {true, "no-such-driver", false, "sound: none (SDL audio does not start"},
      {true, "dummy", true, "sound: dummy, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
    testing_support::TestWorld tw;
    engine::AudioModule& audio = tw.world().Module<engine::AudioModule>();
    {
      app::RunSound sound(tw.world(), c.openDevice);
      EXPECT_EQ(sound.device() != nullptr, c.onDevice);
      EXPECT_TRUE(sound.line().starts_with(c.line)) << sound.line();
      EXPECT_EQ(sound.line().find('\n'), std::string::npos) << "one line";
      if (!c.openDevice) {
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL audio never starts";
      }
      ASSERT_NE(audio.output(), nullptr);
      PlaySomething();
      tw.Step(3);
      if (c.onDevice) {
        EXPECT_EQ(audio.output(), sound.device());
        EXPECT_EQ(sound.Report(), "");
      } else {
        EXPECT_EQ(audio.output(), &sound.recorded());
        EXPECT_EQ(sound.recorded().starts().size(), 3u);
        EXPECT_EQ(sound.Report(), "sounds that would have played: 3 (2 one-shots)");
      }
    }
    EXPECT_EQ(audio.output(), nullptr) << "detached when the run's sound goes";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

// SDL's dummy driver runs the device thread like a real one, so the callback renders and a
// paused application stops the device.
TEST(RunSoundTest, TheDeviceRendersWhileThingsPlayAndStopsOnceAPauseHasFadedOut) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  testing_support::TestWorld tw;
  app::RunSound sound(tw.world(), true);
  const engine::SdlAudioOutput* device = sound.device();
  ASSERT_NE(device, nullptr) << sound.line();
  EXPECT_TRUE(device->devicePaused()) << "nothing renders before the first frame";
  PlaySomething();
  tw.Step(1);
  EXPECT_FALSE(device->devicePaused());
  EXPECT_TRUE(WaitFor([&] { return device->renderedFrames() > 0; }));

  tw.world().SetApplicationPaused(true);
  tw.Step(1);
  const uint64_t atPause = device->renderedFrames();
  // Once the device has rendered the fade, the next frame stops it.
  ASSERT_TRUE(WaitFor([&] { return device->renderedFrames() > atPause; }));
  tw.Step(1);
  EXPECT_TRUE(device->devicePaused());
  tw.world().SetApplicationPaused(false);
  tw.Step(1);
  EXPECT_FALSE(device->devicePaused());
}

// SDL's disk driver writes what the device plays to a file: the source's tone comes out of the
// whole chain (model, mixer, device thread, SDL) at its pitch and volume.
TEST(RunSoundTest, TheDevicePlaysTheSourcesToneAtItsPitchAndVolume) {
  testing_support::TempDir dir;
  const std::string file = dir.File("played.f32");
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv path("SDL_DISKAUDIOFILE", file);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "1");  // ms a buffer: faster than real time
  testing_support::TestWorld tw;
  int rate = 0;
  {
    app::RunSound sound(tw.world(), true);
    ASSERT_NE(sound.device(), nullptr) << sound.line();
    rate = sound.device()->sampleRate();
    std::vector<float> tone(48000);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = std::sin(6.2831853f * 250.0f * i / 48000);
    auto* source = engine::GameObject::Create("Radio")->AddComponent<engine::AudioSource>();
    source->clip(std::make_shared<engine::AudioClip>("tone", std::move(tone), 48000));
    source->loop(true);
    source->pitch(2.0f);
    source->volume(0.5f);
    source->Play();
    tw.Step(1);
    ASSERT_TRUE(WaitFor([&] { return sound.device()->renderedFrames() >= 2u * rate; }));
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<float> played(2u * rate * 2);
  in.read(reinterpret_cast<char*>(played.data()),
          static_cast<std::streamsize>(played.size() * sizeof(float)));
  ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(played.size() * sizeof(float)));
  // The second second, left channel.
  int rising = 0;
  float peak = 0.0f;
  for (size_t i = 2u * rate + 2; i < played.size(); i += 2) {
    rising += played[i - 2] < 0.0f && played[i] >= 0.0f;
    peak = std::max(peak, std::fabs(played[i]));
  }
  EXPECT_NEAR(rising, 500, 2);
  EXPECT_NEAR(peak, 0.5f, 0.01f);
}

}  // namespace
