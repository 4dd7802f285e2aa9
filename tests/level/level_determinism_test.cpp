#include <cstring>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/level/InGameHUD.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"
#include "tests/support/game/LevelDriver.h"

namespace level_test {

using testing_support::Driver;
namespace {

// FNV-1a over the exact bits, so a difference in the last place shows.
struct Hash {
  uint64_t h = 1469598103934665603ull;
  void Add(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      h ^= (bits >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
  void Add(const engine::Vec3& v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
};

// Plays the first level with the same scripted inputs in a fresh world and hashes the car's
// state after every second.
std::vector<uint64_t> PlayScripted() {
  testing_support::TestWorld tw;
  content::RegisterAll();
  engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
  engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
  tw.Step(1);
  content::LoadLevelSceneSet("Chapter1_Level_1");
  tw.Step(1);
  game::GameManager* gm = game::GameManager::gameManager.get();
  if (!gm || !gm->myCar) return {};
  auto* hud = engine::FindObjectOfType<game::InGameHUD>();
  while (hud && hud->gameObject().activeSelf()) {
    auto* page = hud->allPages[hud->pageCounter].get();
    page->transform().Find("Continue")->gameObject().GetComponent<engine::Button>()->onClick()();
  }
  engine::Input::Script().TouchDown(0, engine::Vec2(640, 360));
  tw.Step(1);
  engine::Input::Script().TouchUp(0);

  Driver driver(tw, *gm);
  engine::Ref<game::GameManager> level(gm);
  std::vector<uint64_t> hashes;
  // A gentle weave down the street, then the brake; every step of the car's model runs.
  for (int second = 0; second < 8 && level; ++second) {
    driver.car().CarAccelForward(second < 5 ? 0.06f : 0.0f);
    driver.car().CarAccelBack(second < 5 ? 0.0f : -0.03f);
    driver.Steer(second % 2 == 0 ? 0.15f : -0.15f);
    tw.StepSeconds(1.0f, Driver::kDt);
    if (!level || !gm->myCar) break;
    Hash h;
    h.Add(driver.position());
    h.Add(gm->myCarRigidbody->velocity());
    h.Add(gm->myCarRigidbody->angularVelocity());
    h.Add(gm->myCar->motorRPM);
    h.Add(gm->currentDamage);
    hashes.push_back(h.h);
  }
  return hashes;
}

TEST(LevelDeterminismTest, TheSameLevelAndInputsGiveTheSameStateEveryRun) {
  const std::vector<uint64_t> first = PlayScripted();
  ASSERT_EQ(first.size(), 8u) << "the scripted drive ended early";
  EXPECT_NE(first.front(), first.back()) << "the car must have moved";
  EXPECT_EQ(PlayScripted(), first);
}

}  // namespace
}  // namespace level_test
