/*
 * Checks that triggers load and unload parts of the world as separate scenes when the car enters
 * them. Tests place triggers while the car waits 500 m away, step so that the triggers start, then
 * move the car in and count loaded scenes by name. Loads are applied on a later step and unloads
 * after a delay, so the number of steps between a move and a check matters. The cases cover
 * repeated entries, parts already there, colliders other than the car's, and a faded entry that
 * replaces the scene.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/Streaming.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/level/world/SeamlessLevelManager.h"
#include "game/state/GameConstants.h"
#include "tests/level/world/WorldTestScene.h"

namespace world_test {
namespace {

using engine::Vec3;
using game::SeamlessLevelManager;

// These are scene names, for LoadedCount(). The objects inside have names of their own, such as
// "City" or "Tarn_Tunnel_Part", and those are what Find() and RootsNamed() take.
constexpr const char* kCity = "cityday";
constexpr const char* kSigns = "roadsigns";
constexpr const char* kTunnel = "Tarn_TunnelPart";

class StreamingTest : public WorldTest {
 protected:
  // Parts are loaded by scene name, so the scenes have to be registered before a trigger asks for
  // one.
  StreamingTest() { content::RegisterStreamingScenes(); }

  engine::GameObject* Trigger(const std::string& name, const Vec3& pos,
                              const content::StreamingParts& parts) {
    return content::StreamingTrigger(name, pos, Vec3(4.0f), parts);
  }
};

// What one entry into a trigger loads, with the parts already there or not.
struct EntryCase {
  const char* name;
  content::StreamingParts parts;
  // A bare object with the part's name is enough for the part to count as there. No scene is
  // loaded for it, so the expected scene count is then 0.
  std::vector<const char*> present;  // objects standing in the scene before the entry
  int cities, signs;                 // loaded "cityday" and "roadsigns" scenes after it
};

class StreamingEntryTest : public StreamingTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(StreamingEntryTest, LoadsEachMissingPartOnceAndSkipsThoseThere) {
  const EntryCase& c = GetParam();
  MakeCar();
  for (const char* object : c.present) engine::GameObject::Create(object);
  Trigger("Stream", Vec3(0, 1, 0), c.parts);
  // Lets the trigger start while the car is still outside, so that the move below is a real entry.
  tw.Step(2);
  MoveCar(Vec3(0, 1, 0));
  tw.Step(3);
  EXPECT_EQ(LoadedCount(kCity), c.cities);
  EXPECT_EQ(LoadedCount(kSigns), c.signs);
  if (c.cities > 0) {
    ASSERT_NE(engine::GameObject::Find("City"), nullptr);
    EXPECT_NE(engine::GameObject::Find("City/Block0"), nullptr) << "the part's own houses";
  }
}

// Parts are judged one by one: with "RoadSigns" present the city still loads, giving 1 and 0.
// Asking to unload a city that was never loaded leaves both counts at 0.
INSTANTIATE_TEST_SUITE_P(
    Streaming, StreamingEntryTest,
    ::testing::Values(EntryCase{"City", {.createCity = true}, {}, 1, 0},
                      EntryCase{"CityAlreadyThere", {.createCity = true}, {"City"}, 0, 0},
                      EntryCase{"Both", {.createCity = true, .createRoadSigns = true}, {}, 1, 1},
                      EntryCase{"SignsAlreadyThere",
                                {.createCity = true, .createRoadSigns = true},
                                {"RoadSigns"},
                                1,
                                0},
                      EntryCase{"UnloadOnly", {.destroyCity = true}, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StreamingTest, TwoEntriesBeforeTheLoadLandsLoadThePartOnce) {
  MakeCar();
  // Two overlapping triggers: the car enters both in the same step, before the first load has
  // been applied and the part's object exists.
  Trigger("StreamA", Vec3(0, 1, 0), {.createCity = true, .createRoadSigns = true});
  Trigger("StreamB", Vec3(0, 1, 1), {.createCity = true, .createRoadSigns = true});
  tw.Step(2);
  engine::LogCapture log;
  // z = 0.5 is midway between the trigger centres at 0 and 1, so the single step inside MoveCar()
  // enters both.
  MoveCar(Vec3(0, 1, 0.5f));
  // Without this the test could pass for the wrong reason: had the load already landed, the second
  // entry would simply have found the part there.
  ASSERT_EQ(engine::GameObject::Find("City"), nullptr) << "the load should still be pending";
  tw.Step(3);
  EXPECT_EQ(LoadedCount(kCity), 1);
  EXPECT_EQ(LoadedCount(kSigns), 1);
  EXPECT_EQ(RootsNamed("City"), 1);
  // Leaving and coming back while the part is there loads nothing more.
  MoveCar(kAway);
  MoveCar(Vec3(0, 1, 0.5f));
  tw.Step(3);
  EXPECT_EQ(LoadedCount(kCity), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(StreamingTest, TheTunnelPartComesOnceWithTheFirstTriggersOfAScene) {
  // No car is made and the parts are empty, so the tunnel comes from the triggers starting up, not
  // from an entry.
  Trigger("StreamA", Vec3(0, 1, 0), {});
  Trigger("StreamB", Vec3(10, 1, 0), {});
  tw.Step(3);
  EXPECT_EQ(LoadedCount(kTunnel), 1);
  ASSERT_NE(engine::GameObject::Find("Tarn_Tunnel_Part"), nullptr);
  // A later trigger, with the part there, leaves it be.
  Trigger("StreamC", Vec3(20, 1, 0), {});
  tw.Step(3);
  EXPECT_EQ(LoadedCount(kTunnel), 1);
}

TEST_F(StreamingTest, AnUnloadWaitsTwoSecondsAndRepeatedEntriesUnloadOnce) {
  MakeCar();
  Trigger("Load", Vec3(0, 1, 0), {.createCity = true});
  // Placed 50 m from the load trigger, so the car is never in both at once.
  Trigger("Unload", Vec3(0, 1, 50), {.destroyCity = true});
  tw.Step(2);
  MoveCar(Vec3(0, 1, 0));
  tw.Step(2);
  ASSERT_EQ(LoadedCount(kCity), 1);
  engine::LogCapture log;
  // In, out and in again: two pending unloads.
  MoveCar(Vec3(0, 1, 50));
  MoveCar(kAway);
  MoveCar(Vec3(0, 1, 50));
  // The first unload has been waiting for the two extra moves as well. Stopping 0.2 s short of the
  // two seconds leaves room for those steps.
  tw.StepSeconds(1.8f);
  EXPECT_EQ(LoadedCount(kCity), 1) << "unloaded before its two seconds";
  // This makes 2.8 s since the second entry, so both waits are over.
  tw.StepSeconds(1.0f);
  EXPECT_EQ(LoadedCount(kCity), 0);
  EXPECT_EQ(engine::GameObject::Find("City"), nullptr);
  // Leaves time for a leftover second unload to show itself: trying to unload a scene that is gone
  // would log the warning checked below.
  tw.StepSeconds(2.0f);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "can't be unloaded"));
  // Once gone, the part can come back.
  MoveCar(Vec3(0, 1, 0));
  tw.Step(2);
  EXPECT_EQ(LoadedCount(kCity), 1);
}

TEST_F(StreamingTest, OtherCollidersDoNotStream) {
  engine::GameObject* rock = engine::GameObject::Create("Rock");
  rock->transform().position(kAway);
  // The rock has a kinematic body and a box like the car's and is moved in the same way, but its
  // collider lacks the "Car" tag and it has no VehicleControl.
  rock->AddComponent<engine::Rigidbody>()->isKinematic(true);
  rock->AddComponent<engine::BoxCollider>()->size(Vec3(1.0f));
  Trigger("Stream", Vec3(0, 1, 0), {.createCity = true});
  tw.Step(2);
  rock->transform().position(Vec3(0, 1, 0));
  tw.Step(3);
  EXPECT_EQ(LoadedCount(kCity), 0);
}

TEST_F(StreamingTest, AFadedEntryKeepsTheCarAndCameraAndReloadsTheCityAlone) {
  engine::GameObject::Create("GameConstants")->AddComponent<game::GameConstants>();
  engine::GameObject* camGo = engine::GameObject::Create("Camera");
  camGo->tag("MainCamera");
  camGo->AddComponent<engine::Camera>();
  camGo->transform().position(Vec3(1, 4, -6));
  camGo->transform().eulerAngles(Vec3(15, 30, 0));
  MakeCar();
  Trigger("Fade", Vec3(0, 1, 0), {.isFade = true});
  tw.Step(2);
  // Turned before the move, since the pose is recorded on entry.
  car->transform().eulerAngles(Vec3(0, 90, 0));
  engine::LogCapture log;
  MoveCar(Vec3(0, 1, 0));
  game::GameConstants* gc = game::GameConstants::constants.get();
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->keepPlayerStats);
  // The car waited at z = -500, so 0 shows that the pose was taken inside the trigger.
  EXPECT_NEAR(gc->playerPos.z, 0.0f, 1e-4f);
  EXPECT_NEAR(gc->playerRot.y, 90.0f, 1e-3f);
  EXPECT_NEAR(gc->cameraPos.z, -6.0f, 1e-4f);
  EXPECT_NEAR(gc->cameraRot.x, 15.0f, 1e-3f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "car at"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Loader"));
  tw.Step(2);
  // A load alone: the city part is all there is, with the long-lived constants.
  EXPECT_EQ(LoadedCount(kCity), 1);
  // The load has removed the car, so the fixture's car and carCollider pointers must not be used
  // from here on. Objects are looked up by name instead.
  EXPECT_EQ(engine::GameObject::Find("Car"), nullptr);
  EXPECT_NE(engine::GameObject::Find("City"), nullptr);
}

}  // namespace
}  // namespace world_test
