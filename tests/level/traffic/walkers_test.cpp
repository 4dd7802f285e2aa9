// The city's walkers: the waypoint walker that hides far from the player, the crossing
// pedestrian started by the player's car, and the spawner that fills their slots.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/characters/PedestrianControllers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/traffic/WaypointCar.h"
#include "game/level/traffic/CrossingPedestrian.h"
#include "game/level/traffic/SmartPedestrian.h"
#include "tests/level/LevelTestScene.h"

namespace traffic_test {
namespace {

using engine::GameObject;
using engine::Vec3;

// Builds walkers for the tests below. The level's car stands at the origin unless a test moves it,
// so a walker's x doubles as its distance when z is 0.
class WalkerTest : public level_test::LevelTest {
 protected:
  // A slot holding a route (a waypoint container whose children are the points) and a walker
  // beside it with its figure below; the walker starts at the first point.
  game::SmartPedestrian* Walker(const std::vector<Vec3>& route, bool isTrain = false,
                                bool walking = true) {
    GameObject* slot = GameObject::Create("Slot");
    GameObject* container = GameObject::Create("Route", &slot->transform());
    container->AddComponent<engine::WaypointContainer>();
    for (size_t i = 0; i < route.size(); ++i) {
      GameObject* p = GameObject::Create("P" + std::to_string(i), &container->transform());
      p->transform().position(route[i]);
    }
    GameObject* walker = GameObject::Create("Walker", &slot->transform());
    walker->transform().position(route.front());
    auto* anim =
        walker->AddComponent<engine::Animator>(content::characters::CrossingPedestrianController());
    auto* move = walker->AddComponent<game::MoveForward>();
    move->speed = 3.0f;
    auto* smart = walker->AddComponent<game::SmartPedestrian>();
    smart->isTrain = isTrain;
    // Two children, so that hiding has to reach more than the first one.
    GameObject::Create("Figure", &walker->transform());
    GameObject::Create("Shadow", &walker->transform());
    // Gives the new components their first frame; the tests start with a walker that has already
    // picked its waypoint.
    tw.Step(1);
    anim->SetBool("walking", walking);
    return smart;
  }

  // Tells whether the walker is shown, judged by its direct children, its mover and its animator.
  // The walker's own active flag is left out. A mixed state is recorded as a test failure here,
  // whatever the caller expects of the result.
  static bool Shown(const game::SmartPedestrian& w) {
    bool children = true;
    const engine::Transform& t = w.transform();
    for (int i = 0; i < t.childCount(); ++i) children &= t.GetChild(i)->gameObject().activeSelf();
    const bool move = w.moveForward && w.moveForward->enabled();
    // A train keeps no animator.
    const bool anim = w.isTrain ? !w.anim : w.anim && w.anim->enabled();
    EXPECT_TRUE(children == move && move == anim) << "shown and hidden only all together";
    return children && move && anim;
  }
};

struct DistanceCase {
  float distance;
  bool isTrain;
  bool shown;
};

class WalkerDistanceTest : public WalkerTest, public ::testing::WithParamInterface<DistanceCase> {};

// Checks each of 60 frames rather than the end state, so a walker that flickers into view for a
// single frame fails too.
TEST_P(WalkerDistanceTest, FarWalkersAreHiddenEveryFrame) {
  Load();
  const DistanceCase& c = GetParam();
  // Standing, so that it keeps its distance.
  game::SmartPedestrian* w = Walker({{c.distance, 0, 0}, {c.distance, 0, 10}}, c.isTrain, false);
  for (int frame = 0; frame < 60; ++frame) {
    tw.Step(1);
    ASSERT_EQ(Shown(*w), c.shown) << "frame " << frame;
  }
}

// The hiding limit lies somewhere between 90 and 150. The train at 150 shows that distance does
// not hide trains.
INSTANTIATE_TEST_SUITE_P(Distances, WalkerDistanceTest,
                         ::testing::Values(DistanceCase{150.0f, false, false},
                                           DistanceCase{150.0f, true, true},
                                           DistanceCase{90.0f, false, true}));

TEST_F(WalkerTest, ComesBackAboutASecondAfterTheCarIsNear) {
  Load();
  game::SmartPedestrian* w = Walker({{150, 0, 0}, {150, 0, 10}}, false, false);
  tw.StepSeconds(3.0f);
  ASSERT_FALSE(Shown(*w));
  PlaceCar({60.0f, 0.0f, 0.0f}, 0.0f);  // 90 away
  struct Sample {
    float after;
    bool shown;
  };
  float elapsed = 0.0f;
  for (const Sample& s :
       {Sample{0.5f, false}, Sample{0.9f, false}, Sample{1.1f, true}, Sample{3.0f, true}}) {
    // The sample times count from the moment the car was placed, so the world advances by the
    // differences: 0.5, 0.4, 0.2 and 1.9 seconds.
    tw.StepSeconds(s.after - elapsed);
    elapsed = s.after;
    EXPECT_EQ(Shown(*w), s.shown) << "after " << s.after << " s";
  }
  PlaceCar({0.0f, 0.0f, 0.0f}, 0.0f);
  // One frame is enough to hide, while showing takes about a second; the two directions are
  // deliberately checked with different patience.
  tw.Step(1);
  EXPECT_FALSE(Shown(*w)) << "hidden at once when the car is far again";
}

TEST_F(WalkerTest, GoesRoundItsWaypointsFacingTheNext) {
  Load();
  game::SmartPedestrian* w = Walker({{5, 0, 5}, {5, 0, 15}, {15, 0, 15}});
  EXPECT_EQ(w->currentWaypoint, 1) << "on the first point, it heads for the second";
  std::vector<int> visited;
  // Four changes need about 44 m of walking (10 + 10 + 14.1 + 10), some 15 s at 3 m/s, which fits
  // in the 20 s that 600 frames last.
  for (int frame = 0; frame < 600 && visited.size() < 4; ++frame) {
    const int before = w->currentWaypoint;
    tw.Step(1);
    // The facing is checked in the same frame as the change, so the walker must turn at once; a
    // dot product of 0.99 allows about 8°.
    if (w->currentWaypoint != before) {
      visited.push_back(w->currentWaypoint);
      const engine::Transform& next =
          *w->waypointsContainer->Waypoints()[static_cast<size_t>(w->currentWaypoint)];
      const Vec3 to = glm::normalize(next.position() - w->transform().position());
      EXPECT_GT(glm::dot(w->transform().forward(), to), 0.99f)
          << "faces waypoint " << visited.back();
    }
  }
  // After the last index, 2, the route wraps to 0 and starts over.
  EXPECT_EQ(visited, (std::vector<int>{2, 0, 1, 2}));
}

TEST_F(WalkerTest, WithoutTheLevelsCarItWaits) {
  Load();
  game::SmartPedestrian* w = Walker({{5, 0, 5}, {5, 0, 15}});
  engine::Destroy(&car->gameObject());
  // Lets the destruction take effect before the starting position is read.
  tw.Step(1);
  const Vec3 at = w->transform().position();
  tw.StepSeconds(2.0f);
  EXPECT_EQ(w->currentWaypoint, 1);
  // At 3 m/s two seconds are worth about 6 m, so 1 m is a generous lower bound.
  EXPECT_GT(glm::length(w->transform().position() - at), 1.0f) << "its mover still walks";
  EXPECT_TRUE(Shown(*w));
}

// The crossing pedestrian: a walker at the kerb, the trigger the player's car starts it from
// and the "Stop" volume across the road that ends its walk.
class CrossingTest : public level_test::LevelTest {
 protected:
  GameObject* ped = nullptr;
  GameObject* kerbTrigger = nullptr;

  // Sets up the chain the test follows: the car enters the kerb trigger, the trigger starts the
  // sign it is linked to, and the "Stop" volume ends the walk. The trigger stands 20 m to the side
  // of the pedestrian, so the link, not closeness, connects them.
  void Build() {
    Load();
    ped = GameObject::Create("Crossing");
    ped->transform().position({20.0f, 1.0f, 0.0f});
    ped->transform().eulerAngles({0.0f, 90.0f, 0.0f});  // across the road, towards +X
    auto* rb = ped->AddComponent<engine::Rigidbody>();
    // Kinematic, so that neither gravity nor contacts move the pedestrian and its x changes
    // through the mover alone.
    rb->isKinematic(true);
    ped->AddComponent<engine::CapsuleCollider>()->radius(0.3f);
    ped->AddComponent<engine::Animator>(content::characters::CrossingPedestrianController());
    auto* sign = ped->AddComponent<game::PedestrianRoadSign>();
    auto* move = ped->AddComponent<game::MoveForward>();
    move->speed = 2.0f;
    // Off from the start; otherwise the pedestrian would set out before the car arrives.
    move->enabled(false);

    kerbTrigger = GameObject::Create("PedestrianTrigger");
    kerbTrigger->transform().position({0.0f, 1.0f, 15.0f});
    auto* box = kerbTrigger->AddComponent<engine::BoxCollider>();
    box->isTrigger(true);
    box->size({6.0f, 3.0f, 2.0f});
    kerbTrigger->AddComponent<game::PedestrianTrigger>()->myPedestrian = sign;

    GameObject* stop = GameObject::Create("StopVolume");
    stop->tag("Stop");
    // The volume's near face is at x = 29.5, so the capsule of radius 0.3 touches it from about x
    // = 29.2, a walk of 9.2 m.
    stop->transform().position({30.0f, 1.0f, 0.0f});
    auto* s = stop->AddComponent<engine::BoxCollider>();
    s->isTrigger(true);
    s->size({1.0f, 3.0f, 3.0f});
    tw.Step(2);
  }
  float X() const { return ped->transform().position().x; }
  bool Walking() const { return ped->GetComponent<engine::Animator>()->GetBool("walking"); }
};

TEST_F(CrossingTest, WaitsForTheCarWalksAcrossAndStopsForGood) {
  Build();
  tw.StepSeconds(2.0f);
  EXPECT_FALSE(Walking());
  EXPECT_FLOAT_EQ(X(), 20.0f) << "waits at the kerb";

  PlaceCar({0.0f, 0.0f, 8.0f}, 0.0f, 8.0f);  // into the kerb trigger
  tw.StepSeconds(1.0f);
  EXPECT_TRUE(Walking());
  EXPECT_TRUE(ped->GetComponent<game::MoveForward>()->enabled());
  // The car spends part of the first second getting to the trigger, so a second one makes sure
  // that more than 1 m has been walked.
  tw.StepSeconds(1.0f);
  EXPECT_GT(X(), 21.0f);

  // Capturing starts while the pedestrian is still on the road, ahead of the contact that writes
  // the message.
  engine::LogCapture log;
  // The whole crossing takes about 4.6 s at 2 m/s, so the stop falls well within this time.
  tw.StepSeconds(6.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "pedestrian collided with Stop StopVolume"));
  EXPECT_FALSE(Walking());
  EXPECT_FALSE(ped->GetComponent<game::MoveForward>()->enabled());
  const float stoppedAt = X();
  EXPECT_NEAR(stoppedAt, 29.5f, 0.5f);
  // A mover still running would add 4 m in these two seconds.
  tw.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(X(), stoppedAt);
}

// None means that the object has no Animator at all, which must not keep the mover from working.
enum class Anim { None, Walking, Standing };

struct MoveCase {
  const char* name;
  Anim anim;
  int warmup;    // frames before measuring
  int measured;  // frames measured
  float moved;   // metres along its axis at 1.5 m/s and 30 frames a second
};

// Uses the crossing fixture for its level and calls Load alone; the pedestrian and its triggers
// are not built.
class MoveForwardTest : public CrossingTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveForwardTest, MovesAlongItsOwnAxisOutsideTheStandingState) {
  const MoveCase& c = GetParam();
  Load();
  GameObject* go = GameObject::Create("Mover");
  // Turned by 90°, its own forward axis is the world's +X, so movement along the world's Z would
  // show up as an error.
  go->transform().eulerAngles({0.0f, 90.0f, 0.0f});
  if (c.anim != Anim::None) {
    auto* anim =
        go->AddComponent<engine::Animator>(content::characters::CrossingPedestrianController());
    anim->SetBool("walking", c.anim == Anim::Walking);
  }
  go->AddComponent<game::MoveForward>()->speed = 1.5f;
  // Zero frames in the first case, so the measurement includes the mover's very first frame. The
  // 15 frames of the animated cases give the Animator half a second to settle in its state.
  tw.Step(c.warmup);
  const Vec3 from = go->transform().position();
  tw.Step(c.measured);
  const Vec3 moved = go->transform().position() - from;
  EXPECT_NEAR(moved.x, c.moved, 1e-3f);
  EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
}

// Thirty frames at 30 a second and 1.5 m/s make 1.5 m. The first frame after creation moves
// nothing, with or without further frames to come.
INSTANTIATE_TEST_SUITE_P(Cases, MoveForwardTest,
                         ::testing::Values(MoveCase{"FirstFrameSkipped", Anim::None, 0, 1, 0.0f},
                                           MoveCase{"ThenEveryFrame", Anim::None, 1, 30, 1.5f},
                                           MoveCase{"Walking", Anim::Walking, 15, 30, 1.5f},
                                           MoveCase{"Standing", Anim::Standing, 15, 30, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The spawner fills its slots with the templates in turn.
class SpawnerTest : public level_test::LevelTest {};

TEST_F(SpawnerTest, FillsEverySlotInTurnAndWakesTheNearOnes) {
  Load();
  for (const char* name : {"PedA", "PedB"}) {
    // The pointer is captured by value and refers to a string literal, so the factory can still
    // use it after the loop has ended.
    engine::Resources::RegisterTemplate(std::string("Walkers/") + name,
                                        [name] { return GameObject::Create(name); });
  }
  GameObject* parent = GameObject::Create("Pedestrians");
  struct SlotSpec {
    Vec3 at;
    bool active;
    bool route;
  };
  // Slots 1 and 3 start inactive, one near and one 2000 away, so waking can be told from staying
  // asleep. Slot 1 also has a route, whose first point differs from the slot's own position.
  const std::vector<SlotSpec> specs = {{{10, 0, 0}, true, false},
                                       {{20, 0, 0}, false, true},
                                       {{30, 0, 0}, true, false},
                                       {{2000, 0, 0}, false, false}};
  for (size_t i = 0; i < specs.size(); ++i) {
    GameObject* slot = GameObject::Create("Slot" + std::to_string(i), &parent->transform());
    slot->transform().position(specs[i].at);
    if (specs[i].route) {
      GameObject* route = GameObject::Create("Route", &slot->transform());
      route->AddComponent<engine::WaypointContainer>();
      GameObject::Create("First", &route->transform())->transform().position({25, 0, 5});
      GameObject::Create("Second", &route->transform())->transform().position({25, 0, 50});
    }
    // Set last, once the slot's route is complete.
    slot->SetActive(specs[i].active);
  }
  auto* spawner = GameObject::Create("Spawner")->AddComponent<game::SmartPedestrianController>();
  // Both fields are filled before the first step, in which the spawner does its work.
  spawner->pedestrianParent = parent;
  spawner->pedestrianTemplates = {"Walkers/PedA", "Walkers/PedB"};
  tw.Step(1);

  // Two templates for four slots: the choice alternates, and inactive slots take their turn like
  // the others.
  const std::vector<std::string> expected = {"PedA", "PedB", "PedA", "PedB"};
  ASSERT_EQ(spawner->pedestrians.size(), specs.size());
  for (size_t i = 0; i < specs.size(); ++i) {
    GameObject* slot = spawner->pedestrians[i].get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->name(), "Slot" + std::to_string(i));
    // Looked up below the slot, so a copy spawned anywhere else in the scene does not count.
    engine::Transform* copy = slot->transform().Find(expected[i]);
    ASSERT_NE(copy, nullptr) << slot->name();
    if (specs[i].route) {
      EXPECT_EQ(copy->position(), Vec3(25, 0, 5)) << "on its route's first waypoint";
    }
    // Slot 1 has been woken at distance 20, slots 0 and 2 stay active, and slot 3 stays asleep.
    EXPECT_EQ(slot->activeSelf(), i != 3) << slot->name() << ": within 1000 of the car";
  }
  // Four copies from two templates bring the index round to 0 again.
  EXPECT_EQ(spawner->_pedIndex, 0);
  // The first pass also records where the car stood.
  EXPECT_EQ(spawner->lastUpdatePos, car->transform().position());
}

TEST_F(SpawnerTest, WithoutTemplatesItSaysSoAndSpawnsNothing) {
  Load();
  GameObject* parent = GameObject::Create("Pedestrians");
  GameObject::Create("Slot0", &parent->transform());
  // Has to exist before the step in which the spawner looks for its template, or the warning would
  // be missed.
  engine::LogCapture log;
  auto* spawner = GameObject::Create("Spawner")->AddComponent<game::SmartPedestrianController>();
  spawner->pedestrianParent = parent;
  spawner->pedestrianTemplates = {"Walkers/Missing"};
  tw.Step(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no pedestrian template 'Walkers/Missing'"));
  // The slot was created without children, so a single child would mean that something had been
  // spawned despite the missing template.
  EXPECT_EQ(parent->transform().GetChild(0)->childCount(), 0);
}

}  // namespace
}  // namespace traffic_test
