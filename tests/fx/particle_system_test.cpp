/*
 * Tests the life of a particle system: emission over time, stopping, clearing, running once
 * through, hiding, and reading and rewriting its particles. Make builds an emitter with simple
 * round rates, so expected counts and positions can be worked out by hand from the time stepped at
 * 30 frames a second. Tests that change settings before emission call Make(false) and then start
 * it with Play or Emit.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct ParticleSystemTest : testing::Test {
  testing_support::TestWorld tw;
  ParticleSystem* ps = nullptr;

  // 10 particles a second, each living 1 s, moving 2 m/s along the emitter's facing.
  ParticleSystem* Make(bool playOnAwake = true) {
    GameObject* go = GameObject::Create("Effect");
    // Kept inactive while it is set up, so that playOnAwake and the rates are in place when the
    // component wakes on SetActive(true).
    go->SetActive(false);
    ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = playOnAwake;
    ps->main.startLifetime = 1.0f;
    ps->main.startSpeed = 2.0f;
    ps->emission.rateOverTime = 10.0f;
    go->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheParticlesLiveOutTheirLifetime) {
  Make();
  tw.StepSeconds(0.5f);
  ASSERT_TRUE(ps->isEmitting());
  const int out = ps->particleCount();
  // 0.5 s at 10 a second.
  EXPECT_EQ(out, 5);

  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(ps->isPlaying());
  // Between playing and stopped lies a third state: no longer playing, but not stopped until the
  // last particle has gone.
  EXPECT_FALSE(ps->isStopped()) << "particles are still out";
  // The oldest particle left at about 0.1 s and is now about 0.8 s old, still within its 1 s. The
  // further 0.7 s below takes even the youngest past it.
  tw.StepSeconds(0.4f);
  EXPECT_EQ(ps->particleCount(), out) << "none dies before its lifetime, none is added";
  tw.StepSeconds(0.7f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  tw.StepSeconds(0.3f);
  EXPECT_EQ(ps->particleCount(), 3) << "playing again emits again";
}

TEST_F(ParticleSystemTest, ClearingStopDropsTheParticles) {
  Make();
  tw.StepSeconds(0.5f);
  ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, AOnceThroughSystemStopsEmittingAfterItsDurationAndEndsWithItsParticles) {
  Make(false);
  ps->main.loop = false;
  ps->main.duration = 0.5f;
  ps->Play();
  tw.StepSeconds(0.6f);
  EXPECT_FALSE(ps->isEmitting());
  // Running out of duration differs from Stop: the system counts as playing until its particles
  // are gone.
  EXPECT_TRUE(ps->isPlaying());
  // Emission ended at 0.5 s, so there are five particles and not the six that 0.6 s would give.
  EXPECT_EQ(ps->particleCount(), 5);
  tw.StepSeconds(1.0f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, EmissionOffEmitsNothingWhilePlaying) {
  Make();
  // Switching the emission module off leaves the system playing; only isEmitting turns false.
  ps->emission.enabled = false;
  tw.StepSeconds(1.0f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheEmitterAlongItsFacingAndCodeMayRewriteThem) {
  Make(false);
  ps->transform().position({1, 0, 0});
  ps->transform().eulerAngles({0, 90, 0});  // facing +X
  ps->main.startColor = Color::Red();
  ps->Emit(2);
  tw.Step(15);  // 0.5 s

  std::vector<Particle> parts;
  ASSERT_EQ(ps->GetParticles(parts), 2);
  // From x = 1, 0.5 s at 2 m/s leads to x = 2, and half of the 1 s lifetime is left.
  EXPECT_NEAR(parts[0].position.x, 2.0f, 1e-4f);
  EXPECT_NEAR(parts[0].remainingLifetime, 0.5f, 1e-4f);
  EXPECT_EQ(parts[0].startColor, Color::Red());

  // An attractor's write-back: one particle turned round, the other ended.
  parts[0].velocity = {0, 0, 4};
  // A lifetime of zero ends the particle, so only one is left to read after the next steps.
  parts[1].remainingLifetime = 0.0f;
  ps->SetParticles(parts, 2);
  // 12 frames are 0.4 s: at 4 m/s that is 1.6 m along z, and the particle still has 0.1 s to live.
  tw.Step(12);
  ASSERT_EQ(ps->GetParticles(parts), 1);
  EXPECT_NEAR(parts[0].position.z, 1.6f, 1e-4f);
}

// A cone spreads the particles around the facing, never past its angle, all at the same speed.
TEST_F(ParticleSystemTest, AConeShapeSpreadsTheParticlesWithinItsAngle) {
  Make(false);
  ps->transform().eulerAngles({0, 90, 0});  // facing +X
  ps->shape.enabled = true;
  ps->shape.angle = 30.0f;
  ps->Emit(200);
  std::vector<Particle> parts;
  ASSERT_EQ(ps->GetParticles(parts), 200);
  float widest = 0.0f;
  for (const Particle& p : parts) {
    EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    // The speed is 2 and the facing is +X, so x / 2 is the cosine of the angle off the facing: x =
    // 1.732 gives 30 degrees. The clamp keeps a rounding excess such as 1.0000001 from making acos
    // return NaN.
    const float off = std::acos(std::clamp(p.velocity.x / 2.0f, -1.0f, 1.0f)) * kRad2Deg;
    EXPECT_LE(off, 30.0f + 1e-3f);
    widest = std::max(widest, off);
  }
  // Without this lower bound, particles that all flew straight ahead would pass the angle check.
  EXPECT_GT(widest, 20.0f) << "spread, not a line";
}

TEST_F(ParticleSystemTest, TheSimulationRunsInScaledTimeAndHidingClearsIt) {
  Make();
  Time::timeScale(0.0f);
  tw.StepSeconds(1.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  Time::timeScale(1.0f);
  tw.StepSeconds(0.5f);
  // Five and not fifteen: the second spent at time scale 0 is not made up for afterwards.
  EXPECT_EQ(ps->particleCount(), 5);

  ps->gameObject().SetActive(false);
  // No step in between: hiding clears the particles at once.
  EXPECT_EQ(ps->particleCount(), 0);
  ps->gameObject().SetActive(true);
  EXPECT_TRUE(ps->isPlaying()) << "plays again on showing";
}

TEST_F(ParticleSystemTest, TheParticleCountStaysWithinTheMaximum) {
  Make();
  ps->main.maxParticles = 3;
  tw.StepSeconds(1.0f);
  // Uncapped, a second at this rate would put out about ten.
  EXPECT_EQ(ps->particleCount(), 3);
}

}  // namespace
