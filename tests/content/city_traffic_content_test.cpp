#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/traffic/CityTraffic.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/traffic/LaneNetwork.h"
#include "engine/traffic/TrafficCar.h"
#include "engine/traffic/TrafficPedestrian.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/traffic/AiColorSwitch.h"
#include "game/level/traffic/DynamicRange.h"
#include "game/level/traffic/PedestrianController.h"
#include "tests/support/TestWorld.h"

namespace content::traffic {
namespace {

using engine::LaneKind;
using engine::LaneNetwork;
using engine::Vec3;

class TrafficTemplatesTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  TrafficTemplatesTest() { content::RegisterAll(); }
  static engine::GameObject* Make(const std::string& path) {
    const engine::Template t = engine::Resources::LoadTemplate(path);
    return t ? engine::Instantiate(t) : nullptr;
  }
};

// Every car template is what the stop zones, the colour switch and the parking corners read:
// the stop sensor's rigid body three levels up is the car's, its body is an obstacle.
TEST_F(TrafficTemplatesTest, EveryCarHasItsBodyAndStopSensorWhereTheRulesLook) {
  ASSERT_GE(CarTemplatePaths().size(), 3u);
  for (const std::string& path : CarTemplatePaths()) {
    SCOPED_TRACE(path);
    engine::GameObject* car = Make(path);
    ASSERT_NE(car, nullptr);
    EXPECT_NE(car->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(car->GetComponent<engine::TrafficCar>(), nullptr);
    auto* paint = car->GetComponent<game::AiColorSwitch>();
    ASSERT_NE(paint, nullptr);
    EXPECT_GE(paint->myMaterials.size(), 3u);

    engine::Transform* body = car->transform().Find("Model/body");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->gameObject().CompareTag("Obstacles"));
    auto* box = body->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger());
    EXPECT_EQ(paint->body.get(), body->gameObject().GetComponent<engine::MeshRenderer>());
    // Clear of the road, so the body slides on its frozen height.
    EXPECT_GT(body->position().y + box->center().y - box->size().y * 0.5f, 0.1f);

    engine::Transform* sensor = car->transform().Find("Model/Sensors/StopSensor");
    ASSERT_NE(sensor, nullptr);
    EXPECT_TRUE(sensor->gameObject().CompareTag("AI_Stop"));
    auto* trigger = sensor->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_EQ(sensor->parent()->parent()->parent(), &car->transform());
  }
}

// Shapes differ, so the traffic does not read as one car copied.
TEST_F(TrafficTemplatesTest, CarShapesDiffer) {
  std::vector<Vec3> sizes;
  for (const std::string& path : CarTemplatePaths()) {
    engine::GameObject* car = Make(path);
    ASSERT_NE(car, nullptr);
    const Vec3 s = car->transform()
                       .Find("Model/body")
                       ->gameObject()
                       .GetComponent<engine::BoxCollider>()
                       ->size();
    for (const Vec3& other : sizes) EXPECT_NE(s, other) << path;
    sizes.push_back(s);
  }
}

TEST_F(TrafficTemplatesTest, EveryPedestrianIsAFigureOnAnAgentWithItsHitVolume) {
  ASSERT_GE(PedestrianTemplatePaths().size(), 3u);
  for (const std::string& path : PedestrianTemplatePaths()) {
    SCOPED_TRACE(path);
    engine::GameObject* p = Make(path);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(p->GetComponent<engine::TrafficPedestrian>(), nullptr);
    EXPECT_NE(p->GetComponent<game::PedestrianController>(), nullptr);
    auto* animator = p->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    auto* capsule = p->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FALSE(capsule->isTrigger());
    // Not the instant-loss tag of the player's crash rule: the pedestrian judges its own hit.
    EXPECT_FALSE(p->CompareTag("Pedestrian"));
    engine::Transform* zone = p->transform().Find("HitZone");
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->gameObject().GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_NE(p->transform().Find("Figure/LeftLeg"), nullptr);
  }
}

// The city's lanes, sampled every half metre.
std::vector<Vec3> Samples(const LaneNetwork& net, int lane) {
  std::vector<Vec3> out;
  for (float d = 0.0f; d <= net.Length(lane); d += 0.5f) out.push_back(net.PointAt(lane, d));
  return out;
}

// A lane and the ways on from its end across a junction, straight to each successor's start,
// sampled every half metre: where its cars drive.
std::vector<Vec3> Way(const LaneNetwork& net, int lane) {
  std::vector<Vec3> out = Samples(net, lane);
  const Vec3 end = net.PointAt(lane, net.Length(lane));
  for (int next : net.Successors(lane)) {
    const Vec3 d = net.PointAt(next, 0.0f) - end;
    const int steps = static_cast<int>(std::sqrt(d.x * d.x + d.z * d.z) / 0.5f);
    for (int k = 1; k < steps; ++k) out.push_back(end + d * (static_cast<float>(k) / steps));
  }
  return out;
}

class CityLanesTest : public ::testing::TestWithParam<LaneSet> {
 protected:
  testing_support::TestWorld tw;
};

// No lane leads nowhere (a car there would stand for good and the queue behind it too), and a
// lane leads on only to lanes of its kind, starting where it ends or across one junction.
void ExpectEveryLaneLeadsOnToALaneOfItsKindNearby(const LaneNetwork& net) {
  ASSERT_GT(net.laneCount(), 10);
  int walkways = 0;
  for (int i = 0; i < net.laneCount(); ++i) {
    SCOPED_TRACE("lane " + std::to_string(i));
    const auto& next = net.Successors(i);
    ASSERT_FALSE(next.empty());
    const Vec3 end = net.PointAt(i, net.Length(i));
    for (int j : next) {
      EXPECT_EQ(net.lane(j).kind, net.lane(i).kind);
      const Vec3 d = net.PointAt(j, 0.0f) - end;
      EXPECT_LT(std::sqrt(d.x * d.x + d.z * d.z), 13.0f) << "to lane " << j;
    }
    if (net.lane(i).kind == LaneKind::Walkway) ++walkways;
  }
  EXPECT_GE(walkways, 4);
}

TEST_P(CityLanesTest, EveryLaneLeadsOnToALaneOfItsKindNearby) {
  ExpectEveryLaneLeadsOnToALaneOfItsKindNearby(*CityLanes(GetParam()));
}

// Where two lanes lead into the same junction, an avenue lane goes first: it has the higher
// priority than every street lane it shares a successor with.
TEST_P(CityLanesTest, TheAvenueHasPriorityAtTheJunctions) {
  LaneNetwork* net = CityLanes(GetParam());
  const auto onAvenue = [&](int lane) {
    for (const Vec3& p : Samples(*net, lane)) {
      if (std::abs(std::abs(p.x) - 3.0f) > 0.01f) return false;
    }
    return true;
  };
  int pairs = 0;
  for (int i = 0; i < net->laneCount(); ++i) {
    if (net->lane(i).kind != LaneKind::Road || !onAvenue(i)) continue;
    for (int next : net->Successors(i)) {
      for (int other : net->Predecessors(next)) {
        if (other == i || onAvenue(other)) continue;
        EXPECT_GT(net->lane(i).priority, net->lane(other).priority) << i << " and " << other;
        ++pairs;
      }
    }
  }
  EXPECT_GT(pairs, 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, CityLanesTest,
                         ::testing::Values(LaneSet::Full, LaneSet::LearnerLaneFree),
                         [](const auto& info) {
                           return info.param == LaneSet::Full ? "Full" : "LearnerLaneFree";
                         });

// The harbour part's network is closed on itself: its lanes lead on within it, its road has
// priority over the streets coming in, and its cars keep clear of the first city's (whose
// drivers do not give way to them): no way of one comes within a car's width of the other's.
TEST(HarbourLanesTest, LeadOnWithinThemselvesAndKeepClearOfTheFirstCitysLanes) {
  testing_support::TestWorld tw;
  LaneNetwork* harbour = HarbourLanes();
  ExpectEveryLaneLeadsOnToALaneOfItsKindNearby(*harbour);
  const auto onHarbourRoad = [&](int lane) {
    for (const Vec3& p : Samples(*harbour, lane)) {
      if (std::abs(std::abs(p.x - 230.0f) - 3.0f) > 0.01f) return false;
    }
    return true;
  };
  int pairs = 0;
  for (int i = 0; i < harbour->laneCount(); ++i) {
    if (harbour->lane(i).kind != LaneKind::Road || !onHarbourRoad(i)) continue;
    for (int next : harbour->Successors(i)) {
      for (int other : harbour->Predecessors(next)) {
        if (other == i || onHarbourRoad(other)) continue;
        EXPECT_GT(harbour->lane(i).priority, harbour->lane(other).priority);
        ++pairs;
      }
    }
  }
  EXPECT_GT(pairs, 0);

  LaneNetwork* city = CityLanes(LaneSet::Full);
  float nearest = INFINITY;
  for (int i = 0; i < harbour->laneCount(); ++i) {
    if (harbour->lane(i).kind != LaneKind::Road) continue;
    for (const Vec3& p : Way(*harbour, i)) {
      for (int j = 0; j < city->laneCount(); ++j) {
        if (city->lane(j).kind != LaneKind::Road) continue;
        for (const Vec3& q : Way(*city, j))
          nearest = std::min(nearest, std::hypot(p.x - q.x, p.z - q.z));
      }
    }
  }
  EXPECT_GT(nearest, 3.0f);
}

// Stretches that the chapter levels drive on, reverse in, turn into or watch: the learner's lane
// up to the cross street, its half of the market street's junction, the market street east of
// the avenue with the zebra over its mouth, and the southbound lane south of the market street
// where the railway's own traffic waits.
struct Band {
  const char* name;
  float xMin, xMax, zMin, zMax;
  bool inChapterLevels;
  LaneKind kind = LaneKind::Road;
};

class LearnerBandTest : public ::testing::TestWithParam<Band> {
 protected:
  testing_support::TestWorld tw;
  static int SamplesIn(const LaneNetwork& net, const Band& b) {
    int n = 0;
    for (int i = 0; i < net.laneCount(); ++i) {
      if (net.lane(i).kind != b.kind) continue;
      for (const Vec3& p : Way(net, i)) {
        n += p.x > b.xMin && p.x < b.xMax && p.z > b.zMin && p.z < b.zMax;
      }
    }
    return n;
  }
};

TEST_P(LearnerBandTest, ChapterLevelsKeepTheLearnersWayClearAndFreeDriveUsesIt) {
  const Band& b = GetParam();
  const int free = SamplesIn(*CityLanes(LaneSet::Full), b);
  const int learner = SamplesIn(*CityLanes(LaneSet::LearnerLaneFree), b);
  EXPECT_GT(free, 0);
  if (b.inChapterLevels) {
    EXPECT_GT(learner, 0);
  } else {
    EXPECT_EQ(learner, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Avenue, LearnerBandTest,
    ::testing::Values(Band{"NorthboundLane", 0.5f, 5.5f, -160.0f, 94.0f, false},
                      Band{"MarketJunctionEastHalf", 0.0f, 5.9f, -18.9f, -9.1f, false},
                      Band{"MarketStreetEast", 6.0f, 60.0f, -19.0f, -9.0f, false},
                      Band{"MarketEastZebra", 8.0f, 11.0f, -19.0f, -9.0f, false, LaneKind::Walkway},
                      Band{"MarketWestZebra", -11.0f, -8.0f, -19.0f, -9.0f, true,
                           LaneKind::Walkway},
                      Band{"SouthboundSouthOfMarket", -5.5f, -0.5f, -160.0f, -20.0f, false},
                      Band{"SouthboundNorthOfMarket", -5.5f, -0.5f, -8.0f, 94.0f, true},
                      Band{"NorthboundNorthOfCrossStreet", 0.5f, 5.5f, 106.0f, 155.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The traffic root the level controller moves into its own scene, with the range keys on it.
TEST(CityTrafficRootTest, TheCitysSpawnerCarriesEveryTemplate) {
  testing_support::TestWorld tw;
  engine::TrafficSpawner* spawner = TrafficRoot(5, 7);
  EXPECT_EQ(spawner->gameObject().name(), "TrafficCarsContainer");
  EXPECT_EQ(spawner->carTemplates, CarTemplatePaths());
  EXPECT_EQ(spawner->pedestrianTemplates, PedestrianTemplatePaths());
  EXPECT_EQ(spawner->maxCars, 5);
  EXPECT_EQ(spawner->maxPedestrians, 7);
  EXPECT_NE(spawner->GetComponent<game::DynamicRange>(), nullptr);
}

}  // namespace
}  // namespace content::traffic
