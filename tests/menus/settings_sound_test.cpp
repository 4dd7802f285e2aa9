#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/menus/settings/ControlMusic.h"
#include "tests/menus/OverlayTestScene.h"
#include "tests/support/game/QuickSplash.h"

namespace menus_test {
namespace {

using game::Settings;

// What a player hears of the switches: the output's voices, and the mixer rendering them.
TEST_F(OverlayTest, TheSoundSwitchTheVolumeAndTheMusicReachWhatIsHeard) {
  engine::NullAudioOutput out;
  tw.world().Module<engine::AudioModule>().output(&out);
  // The boot scene goes on to the title screen, where the sources play.
  testing_support::QuickBoot(tw, 3);
  ASSERT_TRUE(Loaded("Intro"));
  // The title's own music is set aside, so that what is heard is the two clips below.
  ASSERT_NE(engine::GameObject::Find("Music"), nullptr);
  engine::GameObject::Find("Music")->SetActive(false);
  auto clip = std::make_shared<engine::AudioClip>("level", std::vector<float>(4800, 0.25f), 48000);
  for (const char* name : {"Music", "Horn"}) {
    auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    source->clip(clip);
    source->loop(true);
    source->Play();
  }
  engine::GameObject::Find("Music")->AddComponent<game::ControlMusic>();
  engine::SceneManager::LoadScene("Settings", engine::LoadSceneMode::Additive);
  tw.Step(1);
  ASSERT_NE(Settings::settings.get(), nullptr);

  const auto heard = [&](const std::string& object) {
    for (const engine::Voice& v : out.current()) {
      if (v.object == object) return v.volume;
    }
    ADD_FAILURE() << object << " is not playing";
    return -1.0f;
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    float horn, music;
  };
  const Case cases[] = {
      {"sound off", [&] { Tap(kHome + "audioButton"); }, 0.0f, 0.0f},
      {"sound on", [&] { Tap(kHome + "audioButton"); }, 1.0f, 1.0f},
      {"music off", [&] { Tap(kHome + "musicButton"); }, 1.0f, 0.0f},
      {"music on", [&] { Tap(kHome + "musicButton"); }, 1.0f, 1.0f},
      {"music at half", [] { Settings::settings->musicSlider->value(3.0f); }, 1.0f, 0.5f},
      {"volume at a quarter", [] { Settings::settings->volumeController->value(0.25f); }, 0.25f,
       0.125f},
      {"sound off again", [&] { Tap(kHome + "audioButton"); }, 0.0f, 0.0f},
  };
  engine::AudioMixer mixer(48000);
  std::vector<float> rendered(2 * 1600);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    tw.Step(1);
    EXPECT_FLOAT_EQ(heard("Horn"), c.horn);
    EXPECT_FLOAT_EQ(heard("Music"), c.music);
    // Two level clips of 0.25: once the gains have ramped, the output is their sum.
    mixer.Submit(out.current(), engine::Vec3(0.0f), out.paused());
    mixer.Render(rendered.data(), 1600);
    EXPECT_NEAR(rendered.back(), 0.25f * (c.horn + c.music), 1e-4f);
  }
  tw.world().Module<engine::AudioModule>().output(nullptr);
}

}  // namespace
}  // namespace menus_test
