#include <chrono>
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
#include "tests/support/TestWorld.h"

namespace {

using testing_support::ScopedEnv;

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
  // The device thread's pace is its own: wait for it, without timing it.
  const auto waitFor = [](const auto& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  EXPECT_TRUE(waitFor([&] { return device->renderedFrames() > 0; }));

  tw.world().SetApplicationPaused(true);
  tw.Step(1);
  const uint64_t atPause = device->renderedFrames();
  // Once the device has rendered the fade, the next frame stops it.
  ASSERT_TRUE(waitFor([&] { return device->renderedFrames() > atPause; }));
  tw.Step(1);
  EXPECT_TRUE(device->devicePaused());
  tw.world().SetApplicationPaused(false);
  tw.Step(1);
  EXPECT_FALSE(device->devicePaused());
}

}  // namespace
