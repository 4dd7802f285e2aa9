#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/menus/results/CoinFlow.h"
#include "game/menus/results/NewCarUnlocked.h"
#include "game/menus/results/ParticleAttractor.h"
#include "game/menus/results/ParticleSpawner.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace menus_test {
namespace {

using game::CoinFlow;
using game::ScoreManager;

// A balance label with its coin particles, outside any screen.
struct Flow {
  CoinFlow* flow;
  engine::Text* display;
  engine::ParticleSystem* coins;
};

Flow MakeFlow(bool loopingCoins) {
  engine::GameObject* go = engine::GameObject::Create("Balance");
  auto* display = go->AddComponent<engine::Text>();
  engine::GameObject* burst = engine::GameObject::Create("Coins", &go->transform());
  auto* coins = burst->AddComponent<engine::ParticleSystem>();
  coins->main.playOnAwake = false;
  coins->main.loop = loopingCoins;
  coins->main.duration = 0.2f;
  auto* flow = go->AddComponent<CoinFlow>();
  flow->TotalCoinsDisplay = display;
  flow->EarnedCoins = coins;
  return {flow, display, coins};
}

// The count-up ends on the balance in coins / 10 frames, whether the coins stop emitting or go on
// for ever, and for a count of nothing or less.
TEST(CoinFlowTest, TheCountUpAlwaysEndsOnTheBalance) {
  const struct {
    int coins;
    bool looping;
    int frames;  // until it shows the balance
  } cases[] = {{155, false, 16}, {155, true, 16}, {7, true, 1}, {0, true, 0}, {-40, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << (c.looping ? " looping" : ""));
    testing_support::TestWorld tw;
    ScoreManager::UpdateCoinBalance(1000);
    Flow f = MakeFlow(c.looping);
    tw.Step(1);
    f.display->text("start");
    f.flow->StartEarnedCoinAnimation(c.coins);
    EXPECT_TRUE(f.coins->isPlaying());
    if (c.frames > 1) {
      EXPECT_EQ(f.display->text(), std::to_string(1000 - c.coins + 10));
    }
    tw.Step(c.frames);
    EXPECT_EQ(f.display->text(), c.frames == 0 ? "start" : "1000");
    // Ended: a later change of the balance is not followed.
    ScoreManager::UpdateCoinBalance(50);
    tw.Step(5);
    EXPECT_NE(f.display->text(), "1050");
    EXPECT_EQ(f.coins->isEmitting(), c.looping);
  }
}

engine::Template Effect(const std::string& name) {
  return engine::Template(name, std::make_shared<const engine::Template::Builder>(
                                    [name] { return engine::GameObject::Create(name); }));
}

// Each screen spawns the next effect of the list ("pindex"), from the first when the stored
// index is out of range.
TEST(ParticleSpawnerTest, SuccessiveScreensCycleThroughTheEffects) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  const struct {
    int stored;
    const char* spawned;
    int next;
  } cases[] = {{-1, "A", 1}, {1, "B", 2}, {2, "C", 0}, {0, "A", 1}, {7, "A", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) engine::Prefs::SetInt("pindex", c.stored);
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<game::ParticleSpawner>();
    spawner->_particleSystems = {Effect("A"), Effect("B"), Effect("C")};
    tw.Step(1);
    ASSERT_TRUE(spawner->spawnedParticle);
    EXPECT_EQ(spawner->spawnedParticle->name(), c.spawned);
    EXPECT_EQ(&spawner->spawnedParticle->transform().parent()->gameObject(),
              &spawner->gameObject());
    EXPECT_EQ(engine::Prefs::GetInt("pindex", -1), c.next);
    engine::Destroy(&spawner->gameObject());
    tw.Step(1);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stored effect 7 of 3"));
  auto* empty = engine::GameObject::Create("Empty")->AddComponent<game::ParticleSpawner>();
  tw.Step(1);
  EXPECT_FALSE(empty->spawnedParticle);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no effects to spawn"));
}

// The attractor turns the particles within its radius towards itself and ends those that reach
// it; particles beyond the radius fly on.
TEST(ParticleAttractorTest, ParticlesWithinTheRadiusFlyToItAndEnd) {
  const struct {
    float radius;
    bool reached;
  } cases[] = {{2000.0f, true}, {50.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    testing_support::TestWorld tw;
    engine::GameObject* source = engine::GameObject::Create("Source");
    source->transform().position({300.0f, 0.0f, 0.0f});
    auto* coins = source->AddComponent<engine::ParticleSystem>();
    coins->main.playOnAwake = false;
    coins->main.startLifetime = 10.0f;
    coins->main.startSpeed = 100.0f;  // along +Z, away from the attractor's line
    coins->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    coins->Emit(1);
    auto* pull = engine::GameObject::Create("Balance")->AddComponent<game::ParticleAttractor>();
    pull->radius = c.radius;
    pull->power = 1500.0f;
    pull->speed = 900.0f;
    pull->systems = {coins, engine::Ref<engine::ParticleSystem>()};
    tw.StepSeconds(2.0f);
    EXPECT_EQ(coins->particleCount(), c.reached ? 0 : 1);
    if (!c.reached) {
      std::vector<engine::Particle> out;
      coins->GetParticles(out);
      EXPECT_FLOAT_EQ(out[0].velocity.x, 0.0f);
      EXPECT_FLOAT_EQ(out[0].velocity.z, 100.0f);
    }
  }
}

// Only one car pop-up lives; its buttons count the choice and OK closes it.
TEST(NewCarUnlockedTest, OnePopupAtATimeCountsTheChoice) {
  testing_support::TestWorld tw;
  auto* first = engine::GameObject::Create("Popup")->AddComponent<game::NewCarUnlocked>();
  engine::GameObject* second = engine::GameObject::Create("Popup2");
  second->AddComponent<game::NewCarUnlocked>();
  tw.Step(1);
  EXPECT_EQ(game::NewCarUnlocked::instance.get(), first);
  EXPECT_TRUE(first->CarUnlockPopUpActive);
  EXPECT_EQ(engine::GameObject::Find("Popup2"), nullptr);
  EXPECT_EQ(engine::Prefs::GetInt("carpopupcount", 0), 1);
  first->OK();
  tw.Step(1);
  EXPECT_EQ(engine::Prefs::GetInt("newcarunlockedpopuplater", 0), 1);
  EXPECT_TRUE(game::VornGameConstants::CarUnlockBlip());
  EXPECT_FALSE(game::NewCarUnlocked::instance);
}

}  // namespace
}  // namespace menus_test
