// The free drive's scripted road users on the real scene set: the spline AI car round its block,
// the waypoint AI car waiting for the player, the crossing pedestrian, the waypoint walkers and
// the physics walker.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/City.h"
#include "content/scenes/FreeDriveActors.h"
#include "content/scenes/FreeDriveCity.h"
#include "content/scenes/LevelSet.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/PathFollower.h"
#include "engine/traffic/WaypointCar.h"
#include "game/level/GameManager.h"
#include "game/level/traffic/AIController.h"
#include "game/level/traffic/CrossingPedestrian.h"
#include "game/level/traffic/SmartPedestrian.h"
#include "game/level/traffic/pedestrianNew.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"
#include "tests/support/TestWorld.h"

namespace traffic_test {
namespace {

using engine::GameObject;
using engine::Vec3;

// Thirty of these steps make one second, which the loop bounds below count on: 30 * 40 steps are
// 40 s.
constexpr float kFrame = 1.0f / 30.0f;

// Distance over the ground only. Height is left out because PlaceCar puts the car down half a
// metre up and it then settles.
float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class FreeDriveActorsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  game::GameManager* gm = nullptr;

  // Runs before SetUp, so the content is registered by the time the scene set is loaded.
  FreeDriveActorsTest() { content::RegisterAll(); }

  void SetUp() override {
    // Both data objects are given a frame of their own before the level's scenes come in.
    engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
    engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
    tw.Step(1);
    content::LoadLevelSceneSet("FreeDrive_Day_S1");
    tw.Step(3);
    ASSERT_TRUE(engine::SceneManager::IsLoaded("ITS_FreeDrive"));
    // The player's car and its body are checked here because PlaceCar dereferences the body
    // without a test. A fatal failure in SetUp keeps the test body from running.
    gm = game::GameManager::gameManager.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->myCar);
    ASSERT_TRUE(gm->myCarRigidbody);
  }

  // Puts the player's car down at a place, at rest; one physics step later it is there for the
  // triggers.
  void PlaceCar(const Vec3& pos, float yaw = 0.0f) {
    engine::Rigidbody& body = *gm->myCarRigidbody;
    body.transform().SetPositionAndRotation(pos + Vec3(0.0f, 0.5f, 0.0f),
                                            engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    // Moving the transform leaves the body's motion as it was, so both velocities are cleared.
    // Otherwise the car would roll on from its new place with the speed it had at the old one.
    body.velocity(Vec3(0.0f));
    body.angularVelocity(Vec3(0.0f));
  }

  // Returns a reference, so a missing object has to end the test by an exception: ASSERT_NE
  // returns void and can't be used in a function with a result. The EXPECT_NE before it puts the
  // name in the report.
  static GameObject& Find(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    if (!go) throw std::runtime_error("no " + name);
    return *go;
  }
};

// ---------------------------------------------------------------------------------------------

TEST_F(FreeDriveActorsTest, TheSplineCarGoesRoundItsBlockAtItsSettledPace) {
  GameObject& car = Find("SplineAICar");
  auto* path = car.GetComponent<engine::PathFollower>();
  auto* ai = car.GetComponent<game::AIController>();
  ASSERT_NE(path, nullptr);
  ASSERT_NE(ai, nullptr);
  ASSERT_TRUE(car.GetComponent<engine::Rigidbody>()->isKinematic());
  // Out of its way, by the harbour.
  PlaceCar({content::kHarbourRoadX + 20.0f, 0.0f, 0.0f});

  tw.StepSeconds(3.0f);
  // Here a pace is the number of seconds for one round, so the smaller value is the faster one.
  // The range runs from this time up to this time multiplied by differenceFactor.
  const float fastest = ai->time;
  EXPECT_FLOAT_EQ(ai->highTime, fastest * ai->differenceFactor) << "the start's ease is over";

  // Two laps: the lap times, the pace range, the corners reached and the steered wheels.
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f, maxSteer = 0.0f;
  float paceMin = 1e9f, paceMax = 0.0f;
  std::vector<float> wraps;
  float last = path->progress();
  float t = 0.0f;
  // The car starts somewhere along its loop, so the first wrap only starts the clock and three
  // wraps enclose two full laps. The 400 s limit ends the loop if the car gets stuck.
  while (wraps.size() < 3 && t < 400.0f) {
    tw.Step(1, kFrame);
    t += kFrame;
    const Vec3 p = car.transform().position();
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    paceMin = std::min(paceMin, path->speed()), paceMax = std::max(paceMax, path->speed());
    maxSteer = std::max(maxSteer, std::fabs(ai->setWheelDir));
    // A drop of more than half the loop within one frame can only be the passage from the end to
    // the start: from 0.99 to 0.01, say, is a drop of 0.98. A smaller step back isn't counted as a
    // lap.
    if (path->progress() < last - 0.5f) wraps.push_back(t);
    last = path->progress();
  }
  ASSERT_EQ(wraps.size(), 3u) << "it went round twice";
  for (size_t i = 1; i < wraps.size(); ++i) {
    const float lap = wraps[i] - wraps[i - 1];
    // A lap can't beat the fastest pace. The half second allows for wraps being timed in whole
    // frames.
    EXPECT_GE(lap, fastest - 0.5f);
    EXPECT_LE(lap, fastest * ai->differenceFactor);
  }
  EXPECT_GE(paceMin, fastest);
  EXPECT_LE(paceMax, fastest * ai->differenceFactor);
  EXPECT_FLOAT_EQ(paceMin, fastest) << "the straights run at its fastest pace";
  // Up the avenue's northbound lane, along both streets and back over the open ground.
  EXPECT_NEAR(minX, 3.0f, 0.5f);
  EXPECT_NEAR(maxX, content::actors::kLoopEastX, 0.5f);
  EXPECT_NEAR(minZ, content::kMarketStreetZ + 2.5f, 0.5f);
  EXPECT_NEAR(maxZ, content::kCrossStreetZ - 2.5f, 0.5f);
  // maxSteer holds the absolute angle, so a turn to either side counts. The two checks keep the
  // largest one above 10 and at most 30.
  EXPECT_GT(maxSteer, 10.0f) << "its front wheels turn into the corners";
  EXPECT_LE(maxSteer, 30.0f);
  auto* wheel =
      car.transform().Find("Model/WheelFL")->gameObject().GetComponent<engine::Animation>();
  ASSERT_NE(wheel, nullptr);
  EXPECT_TRUE(wheel->IsPlaying("WheelRotate"));
}

// ---------------------------------------------------------------------------------------------

class FreeDriveWaypointCarTest : public FreeDriveActorsTest {
 protected:
  GameObject* car = nullptr;
  engine::WaypointCar* driver = nullptr;
  engine::Rigidbody* body = nullptr;
  // The detector is a child of the AI car and moves off with it, so its place is copied once while
  // the car still waits.
  Vec3 detector{0.0f};

  void SetUp() override {
    // A fatal failure in the base SetUp returns only from that function. The wrapper passes it on,
    // so nothing below runs on a scene that did not load.
    ASSERT_NO_FATAL_FAILURE(FreeDriveActorsTest::SetUp());
    car = &Find("WaypointAICar");
    driver = car->GetComponent<engine::WaypointCar>();
    body = car->GetComponent<engine::Rigidbody>();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(body, nullptr);
    detector = car->transform().Find("SideDetector")->position();
    // Traffic on the harbour road passes the side detector too, and any car's body releases the
    // waiting car; these cases watch what the player alone does to it.
    GameObject* traffic = GameObject::Find("FreeDriveTraffic");
    ASSERT_NE(traffic, nullptr);
    traffic->SetActive(false);
  }

  // Drives the player's car through the side detector along the harbour road's southbound lane
  // and off the road to the east, out of the AI car's way.
  void PassTheDetector() {
    // The car is set down at three places in turn: 12 m before the detector, level with it and
    // well clear of it. Two steps at each place let the physics see it enter and then leave. At
    // yaw 180 it faces falling z, the way the first two places lead.
    PlaceCar({detector.x - 3.0f, 0.0f, detector.z + 12.0f}, 180.0f);
    tw.Step(2, kFrame);
    PlaceCar({detector.x - 3.0f, 0.0f, detector.z}, 180.0f);
    tw.Step(2, kFrame);
    PlaceCar({content::kHarbourRoadX + 15.0f, 0.0f, detector.z + 20.0f}, 180.0f);
    tw.Step(2, kFrame);
  }
};

TEST_F(FreeDriveWaypointCarTest, WaitsUntilThePlayerPassesItsSideDetectorThenDrivesItsWaypoints) {
  const Vec3 start = car->transform().position();
  // Near, but not through the detector: it waits.
  PlaceCar({detector.x, 0.0f, detector.z + 15.0f}, 180.0f);
  tw.StepSeconds(5.0f);
  EXPECT_LT(Flat(car->transform().position(), start), 0.05f);
  // The disabled driver component is the sign of a waiting car. The same flag is read below when
  // the car is released and when it has finished.
  EXPECT_FALSE(driver->enabled());
  EXPECT_EQ(driver->waypointsPassed(), 0);

  PassTheDetector();
  EXPECT_TRUE(driver->enabled());
  const int count = driver->waypointContainer->Count();
  // Stops at the last waypoint or after 40 s, whichever comes first; the assertion after it tells
  // the two apart.
  for (int i = 0; i < 30 * 40 && driver->waypointsPassed() < count; ++i) tw.Step(1, kFrame);
  ASSERT_EQ(driver->waypointsPassed(), count);
  tw.StepSeconds(2.0f);
  // Held for good where its last waypoint is, off the road.
  const Vec3 end = car->transform().position();
  const Vec3 last = driver->waypointContainer->At(count - 1)->position();
  // The car may stop short of the point itself: passRadius is allowed, plus one metre for coming
  // to rest.
  EXPECT_LT(Flat(end, last), driver->passRadius + 1.0f);
  EXPECT_LT(end.x, content::kHarbourRoadX - 5.0f) << "off the harbour road";
  EXPECT_FALSE(driver->enabled());
  // Compares the whole set of constraints, so only the position is frozen and the rotation is left
  // free.
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezePosition);
  tw.StepSeconds(3.0f);
  EXPECT_LT(Flat(car->transform().position(), end), 0.05f);
}

TEST_F(FreeDriveWaypointCarTest, IsHeldByTheCarInFrontOfItUntilThatCarHasGone) {
  PassTheDetector();
  // Once it is on the harbour road, the player's car stops in front of it.
  for (int i = 0; i < 30 * 20 && driver->waypointsPassed() < 2; ++i) tw.Step(1, kFrame);
  ASSERT_EQ(driver->waypointsPassed(), 2);
  const Vec3 p = car->transform().position();
  // The gap is measured from centre to centre, 6.5 m along the AI car's own heading, so the player
  // stands in its path even if it is not quite straight on the road.
  const Vec3 ahead = p + car->transform().forward() * 6.5f;
  PlaceCar({ahead.x, 0.0f, ahead.z}, 180.0f);
  // One second to brake. The place is taken only after that, so the check three seconds later
  // measures standing and not slowing down.
  tw.StepSeconds(1.0f);
  const Vec3 held = car->transform().position();
  tw.StepSeconds(3.0f);
  EXPECT_LT(Flat(car->transform().position(), held), 0.05f) << "held behind the player";
  EXPECT_FALSE(driver->enabled());
  EXPECT_LT(held.z, p.z + 0.5f);
  // With 6.5 m between them at first, this lets the AI car roll on by less than 2.5 m.
  EXPECT_GT(Flat(gm->myCar->transform().position(), held), 4.0f) << "stopped short of it";

  // The player drives off: it goes on.
  PlaceCar({content::kHarbourRoadX + 15.0f, 0.0f, 40.0f}, 180.0f);
  tw.StepSeconds(3.0f);
  // This hold is a passing one: the driver is enabled again once the way is clear, unlike the stop
  // at the last waypoint.
  EXPECT_TRUE(driver->enabled());
  EXPECT_GT(Flat(car->transform().position(), held), 3.0f);
}

// ---------------------------------------------------------------------------------------------

struct CrossingCase {
  const char* name;
  const char* trigger;
  float yaw;  // the player's heading through it
};

// The shared fixture is a plain Test, so the parameter comes in through WithParamInterface and
// both directions use the same scene set-up.
class FreeDriveCrossingTest : public FreeDriveActorsTest,
                              public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(FreeDriveCrossingTest, WalksOverWhenThePlayerReachesItsTriggerAndStopsAtTheFarSide) {
  GameObject& walker = Find("CrossingWalker");
  auto* move = walker.GetComponent<game::MoveForward>();
  auto* animator = walker.GetComponent<engine::Animator>();
  ASSERT_NE(move, nullptr);
  ASSERT_NE(animator, nullptr);
  const Vec3 kerb = walker.transform().position();
  // Found by the name in the case, so each direction of travel is tried with its own trigger and
  // the same walker.
  const Vec3 trigger = Find(GetParam().trigger).transform().position();

  // Close by, but not on the approach: it stands.
  PlaceCar({content::kHarbourRoadX + 15.0f, 0.0f, content::actors::kZebraZ}, GetParam().yaw);
  tw.StepSeconds(3.0f);
  EXPECT_LT(Flat(walker.transform().position(), kerb), 0.01f);
  EXPECT_FALSE(animator->GetBool("walking"));

  // Set down right inside the trigger, so the walk is released by the car's presence there and not
  // by its speed.
  PlaceCar({trigger.x, 0.0f, trigger.z}, GetParam().yaw);
  tw.StepSeconds(2.0f);
  EXPECT_TRUE(animator->GetBool("walking"));
  EXPECT_TRUE(move->enabled());
  tw.StepSeconds(2.0f);
  // Signed on purpose: the walker crosses towards greater x, so a step back from the kerb would
  // fail the check.
  const float walked = walker.transform().position().x - kerb.x;
  EXPECT_GT(walked, 1.0f) << "it sets off across the road";
  // The player's car waits out of its way while it crosses.
  PlaceCar({content::kHarbourRoadX + 15.0f, 0.0f, content::actors::kZebraZ + 20.0f},
           GetParam().yaw);
  tw.StepSeconds(15.0f);
  const Vec3 stop = walker.transform().position();
  // The two limits leave a strip from 5 to 7.5 m east of the road's centre, so both stopping on
  // the road and walking on past the far side fail.
  EXPECT_GT(stop.x, content::kHarbourRoadX + 5.0f) << "over the road";
  EXPECT_LT(stop.x, content::kHarbourRoadX + 7.5f) << "stopped at the far side";
  EXPECT_NEAR(stop.z, content::actors::kZebraZ, 0.3f) << "along the zebra";
  EXPECT_FALSE(animator->GetBool("walking"));
  EXPECT_FALSE(move->enabled());
  // Five more seconds show that the stop lasts, with the walk component still switched off.
  tw.StepSeconds(5.0f);
  EXPECT_LT(Flat(walker.transform().position(), stop), 0.01f) << "for good";
}

INSTANTIATE_TEST_SUITE_P(
    FreeDrive, FreeDriveCrossingTest,
    ::testing::Values(CrossingCase{"Southbound", "CrossingTriggerSouthbound", 180.0f},
                      CrossingCase{"Northbound", "CrossingTriggerNorthbound", 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------

TEST_F(FreeDriveActorsTest, WaypointWalkersFarFromThePlayerHideAndNearOnesShowAndWalk) {
  GameObject& slots = Find("Slots");
  std::vector<game::SmartPedestrian*> walkers;
  for (int i = 0; i < slots.transform().childCount(); ++i) {
    auto* w =
        slots.transform().GetChild(i)->gameObject().GetComponentInChildren<game::SmartPedestrian>();
    ASSERT_NE(w, nullptr) << "slot " << i;
    walkers.push_back(w);
  }
  ASSERT_GE(walkers.size(), 3u);
  // Reads the flag of the "Figure" child alone, whatever its parents are set to. Hiding is a
  // matter of that child, while the walker's own transform is still read for the distance.
  const auto shown = [](game::SmartPedestrian* w) {
    return w->transform().Find("Figure")->gameObject().activeSelf();
  };

  struct Stand {
    const char* where;
    Vec3 at;
  };
  // Three places along the map give different distances to each walker, so hiding and showing are
  // both put to the test.
  const Stand stands[] = {{"south of the market street", {3.0f, 0.0f, -95.0f}},
                          {"between the streets", {3.0f, 0.0f, 40.0f}},
                          {"at the harbour", {content::kHarbourRoadX, 0.0f, 40.0f}}};
  for (const Stand& s : stands) {
    SCOPED_TRACE(s.where);
    PlaceCar(s.at);
    tw.StepSeconds(2.0f);
    int near = 0;
    for (game::SmartPedestrian* w : walkers) {
      const float d = Flat(w->transform().position(), gm->myCar->transform().position());
      // Not too close to the edge: a walker on its way may cross it within the frames.
      if (std::fabs(d - game::SmartPedestrian::kShowDistance) < 3.0f) continue;
      const bool isNear = d < game::SmartPedestrian::kShowDistance;
      near += isNear;
      EXPECT_EQ(shown(w), isNear) << w->transform().parent()->gameObject().name() << " at " << d
                                  << " m";
      // Walking goes with showing: a hidden walker has its moveForward off as well.
      EXPECT_EQ(w->moveForward->enabled(), isNear);
    }
    // Guards against a loop that checks nothing: from the middle stand every walker must count as
    // near, and none may have been skipped at the edge. The floats can be compared exactly because
    // they are the literals of the table.
    if (s.at.z == 40.0f && s.at.x == 3.0f) {
      EXPECT_EQ(near, static_cast<int>(walkers.size()));
    }
  }

  // Near, they walk to and fro between their two points along the pavement.
  PlaceCar({3.0f, 0.0f, 40.0f});
  tw.StepSeconds(2.0f);
  std::vector<Vec3> before;
  for (auto* w : walkers) before.push_back(w->transform().position());
  tw.StepSeconds(5.0f);
  for (size_t i = 0; i < walkers.size(); ++i) {
    const Vec3 now = walkers[i]->transform().position();
    // This is the net shift after five seconds, so a walker that turns round in that time shows
    // less than it walked.
    EXPECT_GT(std::fabs(now.z - before[i].z), 3.0f) << "walker " << i << " walks";
    EXPECT_NEAR(now.x, before[i].x, 0.2f) << "along the pavement";
  }
}

// ---------------------------------------------------------------------------------------------

TEST_F(FreeDriveActorsTest, ThePhysicsWalkerGoesRoundItsSquare) {
  GameObject& walker = Find("PhysicsWalker");
  auto* ped = walker.GetComponent<game::pedestrianNew>();
  ASSERT_NE(ped, nullptr);
  ASSERT_EQ(ped->waypoints.size(), 4u);
  const Vec3 c = content::actors::kSquareCentre;
  const float h = content::actors::kSquareHalf;

  // Holds the corner it heads for at the start, then each new one as it changes, so repeated
  // frames with the same target add nothing.
  std::vector<int> order{ped->currentWaypoint};
  float maxOut = 0.0f;
  for (int i = 0; i < 30 * 90; ++i) {
    tw.Step(1, kFrame);
    if (ped->currentWaypoint != order.back()) order.push_back(ped->currentWaypoint);
    const Vec3 p = walker.transform().position();
    // How far the walker is beyond the square's edge on the worse axis: 1 m past c.x + h gives 1.
    // Inside the square both terms are negative, and the starting 0 keeps them from counting.
    maxOut = std::max({maxOut, std::fabs(p.x - c.x) - h, std::fabs(p.z - c.z) - h});
  }
  // At least twice round, corner after corner.
  ASSERT_GE(order.size(), 9u);
  for (size_t i = 1; i < order.size(); ++i) {
    // The remainder closes the ring: after corner 3 comes corner 0. A skipped corner or a turn
    // back fails at its own step.
    EXPECT_EQ(order[i], (order[i - 1] + 1) % 4) << "step " << i;
  }
  EXPECT_LT(maxOut, 2.5f) << "it keeps to its square";
  // Checked after the full 90 s, so a walker that slowly sinks or climbs is found too.
  EXPECT_NEAR(walker.transform().position().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace traffic_test
