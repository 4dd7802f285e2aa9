/*
 * Steps a test world with one source and checks what AudioModule hands to its output, here a
 * NullAudioOutput that keeps the current voices and a record of their starts. Changes to the
 * source show in the output after the next Step, and each frame moves time on by 1/30 s.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct NullOutputTest : testing::Test {
  testing_support::TestWorld tw;
  NullAudioOutput out;
  std::shared_ptr<AudioClip> loop = std::make_shared<AudioClip>("engine loop", 1.0f);
  std::shared_ptr<AudioClip> blip = std::make_shared<AudioClip>("blip", 0.2f);
  AudioSource* car = GameObject::Create("Car")->AddComponent<AudioSource>();

  NullOutputTest() { tw.world().Module<AudioModule>().output(&out); }
  // Members die in reverse order, out before tw, so the module must drop its pointer here, while
  // both still live.
  ~NullOutputTest() override { tw.world().Module<AudioModule>().output(nullptr); }

  // Gives the first voice with that clip, or null when none is listed, as after its end. The tests
  // look it up again after each Step.
  const Voice* Heard(const std::string& clip) const {
    for (const Voice& v : out.current()) {
      if (v.clip && v.clip->name() == clip) return &v;
    }
    return nullptr;
  }
};

TEST_F(NullOutputTest, EachPlaybackStartsOnceAndOneShotsAreTheirOwn) {
  car->clip(loop);
  car->loop(true);
  car->volume(0.5f);
  car->pitch(1.5f);
  car->Play();
  tw.Step(10);
  car->PlayOneShot(blip, 0.5f);
  tw.Step(1);
  car->PlayOneShot(blip);
  tw.Step(20);
  car->Play();  // again from the start: a new playback
  tw.Step(1);

  struct Expect {
    const char* clip;
    bool oneShot;
    float volume;
    uint64_t frame;
  };
  // Frames count from 1, and a start lands in the first frame after the call: 1, then 10 + 1, then
  // 12, then 12 + 20. A one-shot's volume is the source's times its own scale, 0.5 * 0.5 = 0.25.
  const Expect expected[] = {{"engine loop", false, 0.5f, 1},
                             {"blip", true, 0.25f, 11},
                             {"blip", true, 0.5f, 12},
                             {"engine loop", false, 0.5f, 32}};
  ASSERT_EQ(out.starts().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const NullAudioOutput::Start& s = out.starts()[i];
    EXPECT_EQ(s.clip, expected[i].clip);
    EXPECT_EQ(s.object, "Car");
    EXPECT_EQ(s.oneShot, expected[i].oneShot);
    EXPECT_FLOAT_EQ(s.volume, expected[i].volume);
    EXPECT_FLOAT_EQ(s.pitch, 1.5f);
    EXPECT_EQ(s.loop, !expected[i].oneShot);
    EXPECT_EQ(s.frame, expected[i].frame);
  }
  ASSERT_NE(Heard("engine loop"), nullptr);
  EXPECT_EQ(Heard("blip"), nullptr) << "both one-shots have ended";
  EXPECT_EQ(out.frames(), 32u);
}

TEST_F(NullOutputTest, WhileTheApplicationIsPausedTheSourcesStandStill) {
  car->clip(loop);
  car->loop(true);
  car->Play();
  tw.Step(3);
  car->PlayOneShot(blip);
  tw.Step(1);
  ASSERT_NE(Heard("blip"), nullptr);
  const float loopAt = Heard("engine loop")->time, blipAt = Heard("blip")->time;
  EXPECT_FALSE(out.paused());

  tw.world().SetApplicationPaused(true);
  // Thirty steps are 1 s, five times the blip's length, so it would be gone if its time ran on.
  tw.Step(30);
  EXPECT_TRUE(out.paused());
  ASSERT_NE(Heard("blip"), nullptr) << "a one-shot outlasts a pause longer than itself";
  EXPECT_EQ(Heard("engine loop")->time, loopAt);
  EXPECT_EQ(Heard("blip")->time, blipAt);
  EXPECT_EQ(out.starts().size(), 2u) << "still the same playbacks";

  tw.world().SetApplicationPaused(false);
  tw.Step(1);
  EXPECT_FALSE(out.paused());
  EXPECT_NEAR(Heard("engine loop")->time, loopAt + 1.0f / 30.0f, 1e-5f);
  // The blip lasts six frames; one ran before the pause and seven have run since, so it has ended.
  tw.Step(6);
  EXPECT_EQ(Heard("blip"), nullptr);
}

TEST_F(NullOutputTest, TheListenerVolumeAndTheSourcesPlaceReachTheVoices) {
  car->transform().position(Vec3(4.0f, 0.0f, 0.0f));
  car->spatialBlend(1.0f);
  car->clip(loop);
  car->volume(0.8f);
  car->Play();
  tw.Step(1);
  ASSERT_NE(Heard("engine loop"), nullptr);
  // At 4 units and full blend the volume is still the source's own: distance is not worked into
  // it, and position and blend are passed on beside it.
  EXPECT_FLOAT_EQ(Heard("engine loop")->volume, 0.8f);
  EXPECT_EQ(Heard("engine loop")->position, Vec3(4.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(Heard("engine loop")->spatialBlend, 1.0f);
  AudioListener::volume(0.0f);
  tw.Step(1);
  EXPECT_FLOAT_EQ(Heard("engine loop")->volume, 0.0f) << "muted, it plays on unheard";
}

}  // namespace
