/*
 * Checks what a level leaves behind once Load() returns: scene objects taken over by the
 * controller, play and level counters, the chosen music clip and the positions of the spawn slots.
 * The tests hand their extra objects and field values to sceneExtras and configure before calling
 * Load(), because the controller looks for them while the level starts. The assertions then read
 * the scene, gm and the game's static fields.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/level/AudioManager.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using game::VornGameConstants;

TEST_F(LevelTest, StartTakesOverTheSceneObjectsItLooksFor) {
  configure = [](game::GameManager& m) { m.isRaining = true; };
  sceneExtras = [] {
    engine::GameObject::Create("Rain");
    engine::GameObject::Create("Map");
    engine::GameObject::Create("TrafficCarsContainer");
  };
  // Taken before the load so that the play is checked as a difference of one, whatever the counter
  // held when the test began.
  const int plays = VornGameConstants::GamePlayCounter();
  Load();
  ASSERT_TRUE(gm->temp);
  // The rain follows the car, so it goes under the car once the car exists.
  EXPECT_EQ(engine::GameObject::Find("Rain")->transform().parent(), &gm->temp->transform());
  engine::Scene* traffic = engine::SceneManager::GetSceneByName("traffic");
  ASSERT_NE(traffic, nullptr);
  EXPECT_EQ(engine::GameObject::Find("TrafficCarsContainer")->scene(), traffic);
  ASSERT_TRUE(gm->map);
  EXPECT_FALSE(gm->map->activeSelf());
  EXPECT_EQ(VornGameConstants::GamePlayCounter(), plays + 1);
  EXPECT_EQ(engine::Prefs::GetInt("playcount"), 1);
  EXPECT_EQ(VornGameConstants::currentLevelNumber, 1);
  EXPECT_EQ(VornGameConstants::nextLevelNumber, 2);
}

TEST_F(LevelTest, MusicIsPickedFromTheSharedClipsAndStartsTwoSecondsIn) {
  auto* shared = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
  shared->BGAudio = {std::make_shared<engine::AudioClip>("city_a", 60.0f),
                     std::make_shared<engine::AudioClip>("city_b", 60.0f)};
  // A second holder goes away and leaves the first in place.
  engine::GameObject::Create("Audio2")->AddComponent<game::AudioManager>();
  tw.Step(1);
  ASSERT_EQ(game::AudioManager::aud.get(), shared);
  sceneExtras = [] {
    // The source starts disabled and with a spatial blend of 1, so the blend of 0 expected after
    // the load has to come from the level's start.
    auto* music = engine::GameObject::Find("Game Manager")->AddComponent<engine::AudioSource>();
    music->spatialBlend(1.0f);
    music->enabled(false);
  };
  Load();
  auto* music = gm->GetComponent<engine::AudioSource>();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->clip(), nullptr);
  EXPECT_TRUE(music->clip()->name() == "city_a" || music->clip()->name() == "city_b");
  EXPECT_EQ(music->spatialBlend(), 0.0f);
  EXPECT_FALSE(music->enabled());
  tw.StepSeconds(2.1f);
  EXPECT_TRUE(music->enabled());
}

TEST_F(LevelTest, SpawnSlotsStackOnTheFirstWithTheirHeights) {
  engine::LogCapture cap;
  sceneExtras = [] {
    auto* slots = engine::FindObjectOfType<game::AllCarsContainer>();
    // The container already holds slot 0, so indexes 1 to 12 make 13 in total. Slot 12 is the one
    // past the height table. Each added slot starts at x = 5 * i, for example 20 for slot 4, so it
    // has to be moved to pass.
    for (int i = 1; i < 13; ++i) {
      engine::GameObject* slot =
          engine::GameObject::Create("Slot" + std::to_string(i), &slots->transform());
      slot->transform().position(engine::Vec3(5.0f * i, 1.0f, 3.0f));
      slots->allCars.push_back(slot);
    }
    slots->allCars[0]->transform().position(engine::Vec3(1, 2, 3));
    slots->allCars[0]->transform().eulerAngles(engine::Vec3(0, 45, 0));
  };
  Load();
  const auto& slots = gm->carsContainer->allCars;
  ASSERT_EQ(slots.size(), 13u);
  // Expected offsets above slot 0, whose y is 2: slot 2 must end at 2.13, slot 3 at 2.11 and slot
  // 12 at plain 2.
  const float heights[] = {0, 0, 0.13f, 0.11f, 0, 0, 0, 0, 0.13f, 0, 0, 0, 0};
  for (size_t i = 0; i < slots.size(); ++i) {
    const engine::Vec3 p = slots[i]->transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f) << i;
    EXPECT_NEAR(p.y, 2.0f + heights[i], 1e-4f) << i;
    EXPECT_NEAR(p.z, 3.0f, 1e-4f) << i;
    EXPECT_NEAR(slots[i]->transform().eulerAngles().y, 45.0f, 1e-3f) << i;
  }
  // Slots past the height table sit at slot 0's height, said once.
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "slots past 11"));
}

}  // namespace
}  // namespace level_test
