// The companion's manager on a small level of our own: where it puts him at the start and in
// the car, when his animator wakes, what getting in brings back, and the authoring operations
// of his data asset.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "game/level/GameManager.h"
#include "game/level/characters/PapaHaskelData.h"
#include "game/level/characters/PapaHaskelManager.h"
#include "game/level/guidance/Compass.h"
#include "game/level/vehicle/CustomPlayerController.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using engine::Vec3;
using game::CarHaskelData;
using game::PapaHaskelData;
using game::PapaHaskelManager;
using game::VornGameConstants;

// Puts a data asset of the test's own in place of the content's, and the content's back after.
class ScopedHaskelData {
 public:
  // The current asset is read in the initialiser list, before the body registers the new one, so
  // the destructor has the right one to put back. A null `data` is allowed and stands for a level
  // whose asset is missing. Create this before the level loads and keep it in scope for the whole
  // test, since the asset is shared through `Resources` and would otherwise leak into later tests.
  explicit ScopedHaskelData(std::shared_ptr<PapaHaskelData> data)
      : previous_(engine::Resources::Load<PapaHaskelData>(PapaHaskelData::kPath)) {
    engine::Resources::RegisterAsset<PapaHaskelData>(PapaHaskelData::kPath, std::move(data));
  }
  ~ScopedHaskelData() {
    engine::Resources::RegisterAsset<PapaHaskelData>(PapaHaskelData::kPath, previous_);
  }

 private:
  std::shared_ptr<PapaHaskelData> previous_;
};

// Record holds an entry under the default bus's name, OtherCarOnly an entry under a name no lookup
// for that bus can match, and Missing gives no asset at all. The last two differ: a missing asset
// leaves the built-in offsets in force, while an asset without the car's record gives zero
// offsets.
enum class Data { Record, OtherCarOnly, Missing };

std::shared_ptr<PapaHaskelData> MakeData(Data kind) {
  if (kind == Data::Missing) return nullptr;
  auto data = std::make_shared<PapaHaskelData>();
  const std::string name = kind == Data::Record ? VornGameConstants::defaultBus : "other_car";
  // The first vector is `parentPos`, his place in the car, and the second `parentEntryPos`, which
  // is added to his start position. The expected numbers of the placement cases are worked out
  // from these two.
  data->carhaskeldata.push_back({name, 1, Vec3(2.0f, -0.7f, 3.3f), Vec3(0.5f, 0.0f, 0.0f)});
  return data;
}

// The level of LevelTest (a stub car at the origin facing north) with the companion standing
// under a placement root at `authored` (yaw 30) in a frame at the origin, and a compass.
class CompanionTest : public LevelTest {
 protected:
  // Being static, this can be used inside the scene lambda without a capture.
  static constexpr float kAuthoredYaw = 30.0f;
  Vec3 authored{1.0f, 0.0f, 2.0f};
  PapaHaskelManager* haskel = nullptr;
  // The node the manager moves: it begins under "Place" and hangs under the car after `LoadHUD`.
  // The pointer stays good across that move because the same object is reparented.
  engine::Transform* root = nullptr;
  game::Compass* compass = nullptr;

  // Builds the companion's hierarchy through `sceneExtras`, loads the level and then fills the
  // pointers above. `flags` sets the level's side and pavement switches on the game manager. The
  // assertion in here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void LoadWithCompanion(const std::function<void(game::GameManager&)>& flags = {}) {
    configure = flags;
    // A copy, so that the stored lambda holds the position itself and not the fixture.
    const Vec3 at = authored;
    sceneExtras = [at] {
      engine::GameObject* place = engine::GameObject::Create("Place");
      engine::GameObject* r = engine::GameObject::Create("Root", &place->transform());
      r->transform().localPosition(at);
      r->transform().localEulerAngles(Vec3(0.0f, kAuthoredYaw, 0.0f));
      engine::GameObject* go = engine::GameObject::Create("Haskel", &r->transform());
      // One state and the `GetOut` parameter, with no clips or transitions, so nothing in these
      // tests depends on an animation playing.
      auto controller = std::make_shared<engine::AnimatorController>("Bare");
      controller->AddBool("GetOut");
      controller->AddLayer("Base Layer").AddState("Idle");
      auto* animator = go->AddComponent<engine::Animator>(controller);
      auto* manager = go->AddComponent<PapaHaskelManager>();
      manager->haskelCharacter = animator;
      manager->characterMesh = engine::GameObject::Create("Mesh", &go->transform());
      auto* gm = engine::FindObjectOfType<game::GameManager>();
      // The extras look up the game manager and hook him and the compass to it, so they need it to
      // be in the scene already.
      gm->haskelManager = manager;
      gm->tempCompass = engine::GameObject::Create("Compass")->AddComponent<game::Compass>();
    };
    Load();
    // The stub car lacks the player's collision rules, which the companion rides with.
    gm->temp->AddComponent<game::CustomPlayerController>();
    haskel = gm->haskelManager.get();
    ASSERT_NE(haskel, nullptr);
    root = haskel->transform().parent();
    compass = gm->tempCompass.get();
  }

  // Yaw of a local rotation in [0, 360).
  static float Yaw(const engine::Transform& t) {
    // Adding a turn before the modulo lifts negative angles: -90 becomes 270, and 270 goes to 630
    // and back to 270. Angles below -360 would still come out negative.
    return std::fmod(t.localEulerAngles().y + 360.0f, 360.0f);
  }
};

// One combination of level switches with the poses it must give. `start` and `startYaw` are local
// to "Place", `seat` and `seatYaw` local to the car.
struct PlacementCase {
  const char* name;
  Data data;
  bool startLeft, startPavement, endLeft, endPavement;
  Vec3 start;
  float startYaw;
  Vec3 seat;
  float seatYaw;
};

class CompanionPlacement : public CompanionTest,
                           public ::testing::WithParamInterface<PlacementCase> {};

// Checks the same root twice, first as the level's start leaves it and then after `LoadHUD` has
// put it in the car. The order matters, as the local position changes its frame with the parent.
// In LeftStartAndLeftEnd the start x is -3.3 + 0.5 = -2.8, and the left seat mirrors x to -2 and
// shifts z by -5.9, from 3.3 to -2.6. Pavement raises the start by 0.26 and the seat by 0.31.
TEST_P(CompanionPlacement, StandsAtTheStartAndSitsInTheCarWhereTheLevelSays) {
  const PlacementCase& c = GetParam();
  ScopedHaskelData data(MakeData(c.data));
  ASSERT_NO_FATAL_FAILURE(LoadWithCompanion([&c](game::GameManager& m) {
    m.isStartingPointOnLeft = c.startLeft;
    m.isStartingOnPavement = c.startPavement;
    m.isEndingPointOnLeft = c.endLeft;
    m.isEndingOnPavement = c.endPavement;
  }));
  EXPECT_EQ(root->parent()->gameObject().name(), "Place");
  const Vec3 start = root->localPosition();
  EXPECT_NEAR(start.x, c.start.x, 1e-4f);
  EXPECT_NEAR(start.y, c.start.y, 1e-4f);
  EXPECT_NEAR(start.z, c.start.z, 1e-4f);
  EXPECT_NEAR(Yaw(*root), c.startYaw, 1e-3f);

  haskel->LoadHUD();
  ASSERT_EQ(root->parent(), &gm->temp->transform()) << "under the car";
  const Vec3 seat = root->localPosition();
  EXPECT_NEAR(seat.x, c.seat.x, 1e-4f);
  EXPECT_NEAR(seat.y, c.seat.y, 1e-4f);
  EXPECT_NEAR(seat.z, c.seat.z, 1e-4f);
  EXPECT_NEAR(Yaw(*root), c.seatYaw, 1e-3f);
}

// The record gives the entry (0.5, 0, 0) and the seat (2, -0.7, 3.3); the authored start is
// (1, 0, 2) at yaw 30.
INSTANTIATE_TEST_SUITE_P(
    Sides, CompanionPlacement,
    ::testing::Values(
        PlacementCase{"LeftStartAndLeftEnd", Data::Record, true, false, true, false,
                      Vec3(-2.8f, -0.7f, -0.38f), 180.0f, Vec3(-2.0f, -0.7f, -2.6f), 90.0f},
        PlacementCase{"OnThePavementBothTimes", Data::Record, true, true, false, true,
                      Vec3(-2.8f, -0.44f, -0.38f), 180.0f, Vec3(2.0f, -0.39f, 3.3f), 270.0f},
        PlacementCase{"AuthoredStartRightEnd", Data::Record, false, false, false, false,
                      Vec3(1.5f, 0.0f, 2.0f), 30.0f, Vec3(2.0f, -0.7f, 3.3f), 270.0f},
        PlacementCase{"MissingAssetKeepsTheBuiltInOffsets", Data::Missing, true, false, false,
                      false, Vec3(-3.3f, -0.7f, -0.38f), 180.0f, Vec3(2.0f, -0.7f, 3.3f), 270.0f},
        PlacementCase{"CarWithoutRecordGetsZero", Data::OtherCarOnly, false, false, true, false,
                      Vec3(1.0f, 0.0f, 2.0f), 30.0f, Vec3(0.0f, 0.0f, -5.9f), 90.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The two checks bracket the wake-up: still off at 0.15 s, on by 0.25 s.
TEST_F(CompanionTest, HisAnimatorWakesAFifthOfASecondAfterTheStart) {
  ScopedHaskelData data(MakeData(Data::Record));
  ASSERT_NO_FATAL_FAILURE(LoadWithCompanion());
  engine::Animator* animator = haskel->haskelCharacter.get();
  EXPECT_FALSE(animator->enabled());
  tw.StepSeconds(0.15f);
  EXPECT_FALSE(animator->enabled());
  tw.StepSeconds(0.1f);
  EXPECT_TRUE(animator->enabled());
}

// The clock takes whole seconds, cut off and not rounded: toggling at 2.5 s gives 2 and at 3.5 s
// gives 3. The second toggle shows him again and sets the clock anew, so it isn't tied to hiding
// him.
TEST_F(CompanionTest, TogglingHimFlipsHisMeshAndStartsTheDrivingClock) {
  ScopedHaskelData data(MakeData(Data::Record));
  ASSERT_NO_FATAL_FAILURE(LoadWithCompanion());
  tw.StepSeconds(2.5f);
  haskel->ToggleMesh();
  EXPECT_FALSE(haskel->characterMesh->activeSelf());
  EXPECT_EQ(gm->timeToStartGame, 2);
  tw.StepSeconds(1.0f);
  haskel->ToggleMesh();
  EXPECT_TRUE(haskel->characterMesh->activeSelf());
  EXPECT_EQ(gm->timeToStartGame, 3);
}

// Once he is in, the compass shows a second later, except in free drive.
struct CompassCase {
  game::GameMode mode;
  bool shown;
};

class CompanionCompass : public CompanionTest, public ::testing::WithParamInterface<CompassCase> {};

TEST_P(CompanionCompass, ShowsOneSecondAfterHeIsIn) {
  ScopedHaskelData data(MakeData(Data::Record));
  ASSERT_NO_FATAL_FAILURE(LoadWithCompanion());
  // One frame first, so the compass is seen to be off before `LoadHUD` starts its second.
  tw.Step(1);
  ASSERT_FALSE(compass->gameObject().activeSelf());
  // Set after loading but before `LoadHUD`, so the level itself opens alike in both cases and only
  // what follows his getting in can differ.
  VornGameConstants::gameMode(GetParam().mode);
  haskel->LoadHUD();
  tw.StepSeconds(0.9f);
  EXPECT_FALSE(compass->gameObject().activeSelf());
  tw.StepSeconds(0.15f);
  EXPECT_EQ(compass->gameObject().activeSelf(), GetParam().shown);
  // Two more seconds show that the compass stays on once shown, and that free drive leaves it off
  // and doesn't just delay it.
  tw.StepSeconds(2.0f);
  EXPECT_EQ(compass->gameObject().activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Modes, CompanionCompass,
                         ::testing::Values(CompassCase{game::GameMode::Chapter1, true},
                                           CompassCase{game::GameMode::FREE_DRIVE, false}),
                         [](const auto& info) { return game::ToString(info.param.mode); });

// Flattens the records to "name:number" in list order, so one comparison checks both content and
// order.
std::vector<std::string> Names(const PapaHaskelData& d) {
  std::vector<std::string> out;
  for (const CarHaskelData& r : d.carhaskeldata)
    out.push_back(r.CarName + ":" + std::to_string(r.CarNo));
  return out;
}

// Names that share a number are out of alphabetical order with nothing else to tell them apart by
// position but insertion: b and e share 1, and a, c and f share 3. An unstable sort could swap
// them.
TEST(PapaHaskelData, SortKeepsEqualNumbersInTheirOrder) {
  PapaHaskelData d;
  EXPECT_GE(d.carhaskeldata.capacity(), 50u);
  for (const auto& [name, no] : std::vector<std::pair<std::string, int>>{
           {"a", 3}, {"b", 1}, {"c", 3}, {"d", 2}, {"e", 1}, {"f", 3}}) {
    d.carhaskeldata.push_back({name, no, Vec3(0.0f), Vec3(0.0f)});
  }
  engine::LogCapture log;
  d.Sort();
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "Sorted"));
  EXPECT_EQ(Names(d), (std::vector<std::string>{"b:1", "e:1", "d:2", "a:3", "c:3", "f:3"}));
}

// Two records are called "bus", and only the first is taken: bus:1 leaves the front and comes back
// last as bus:7 with both its vectors, while bus:3 keeps its number.
TEST(PapaHaskelData, UpdateCarNoMovesACopyOfTheFirstRecordToTheEnd) {
  PapaHaskelData d;
  d.carhaskeldata = {{"bus", 1, Vec3(1.0f, 2.0f, 3.0f), Vec3(4.0f, 5.0f, 6.0f)},
                     {"car", 2, Vec3(0.0f), Vec3(0.0f)},
                     {"bus", 3, Vec3(0.0f), Vec3(0.0f)}};
  engine::LogCapture log;
  d.UpdateCarNo("bus", 7);
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "CarNo 7"));
  EXPECT_EQ(Names(d), (std::vector<std::string>{"car:2", "bus:3", "bus:7"}));
  EXPECT_EQ(d.carhaskeldata.back().parentPos, Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(d.carhaskeldata.back().parentEntryPos, Vec3(4.0f, 5.0f, 6.0f));

  // Cleared so that the warning can only come from the unknown name, which must leave the list as
  // it was.
  log.Clear();
  d.UpdateCarNo("van", 9);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "van"));
  EXPECT_EQ(Names(d), (std::vector<std::string>{"car:2", "bus:3", "bus:7"}));
}

}  // namespace
}  // namespace level_test
