// The parts of a spot around the judge: the parking assist, the characters' spot and the parked
// decoration cars.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "game/level/parking/AutoParking.h"
#include "game/level/parking/GenerateRandomCars.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/level/parking/ParkedCarsContainer.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using content::level::SpotDef;
using content::level::SpotKind;

// --- Parking assist ---

// One reverse-only bay of the content at (0, 0, 20) along a northbound lane (yaw 90, its right
// axis pointing south) with the assist, in a level that is not driving, so that the judge never
// serves it and the assist alone decides whether the car is held.
class AssistTest : public LevelTest {
 protected:
  // Belongs to the level of the latest LoadAssist call, so it has to be fetched again whenever the
  // level is loaded anew.
  game::AutoParking* assist = nullptr;

  // Fills in the spot's spec before Load builds the level from it, and looks the component up only
  // afterwards. The lambda is what puts the assist on the spot. The return type has to be void for
  // ASSERT_NE to compile here.
  void LoadAssist() {
    SpotDef def;
    def.pos = engine::Vec3(0, 0, 20);
    def.kind = SpotKind::ReverseOnly;
    spotSpecs = {{def.pos, 90.0f, false,
                  [](engine::GameObject& spot) { spot.AddComponent<game::AutoParking>(); }}};
    spotSpecs[0].content = def;
    Load(/*startDriving=*/false);
    assist = spots[0]->GetComponent<game::AutoParking>();
    ASSERT_NE(assist, nullptr);
  }

  // A hold shows in three signs at once: the assist's own flag, the car switched off, and a
  // kinematic body, which forces no longer move. Despite its name, isAllChecked does not need four
  // corners: BackedInHalfway sets it with two.
  bool Held() const { return assist->isAllChecked && !car->active && body->isKinematic(); }
  // Not the plain opposite of Held: a car that the level switched off while the assist holds
  // nothing meets neither.
  bool Free() const { return !assist->isAllChecked && car->active && !body->isKinematic(); }
};

// A resting pose with the corner count and the hold expected there. Corners and heading are varied
// apart: four corners with the nose in give no hold, and neither does one corner with the right
// heading.
struct HoldCase {
  const char* name;
  engine::Vec3 carPos;
  float carYaw;  // 0 faces north: backed in the reverse-only way
  int corners;
  bool held;
};

class AssistHold : public AssistTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(AssistHold, HoldsACarInTwoCornersFacingTheReverseOnlyWay) {
  const HoldCase& c = GetParam();
  LoadAssist();
  PlaceCar(c.carPos, c.carYaw);
  tw.Step(3);
  EXPECT_EQ(spots[0]->checks, c.corners);
  // Asking for both states shows that a car that is not held is fully drivable, not left half
  // released.
  EXPECT_EQ(Held(), c.held);
  EXPECT_EQ(Free(), !c.held);
}

// The limit lies between one corner and two. At z 24.5, facing north, the car has just its two
// rear corners in the bay around z 20; moved aside to x 1.5 and on to z 25.5, it keeps one.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssistHold,
    ::testing::Values(HoldCase{"BackedInHalfway", {0, 0.55f, 24.5f}, 0, 2, true},
                      HoldCase{"BackedInWhole", {0, 0.55f, 20}, 0, 4, true},
                      HoldCase{"NoseIn", {0, 0.55f, 20}, 180, 4, false},
                      HoldCase{"OneCorner", {1.5f, 0.55f, 25.5f}, 0, 1, false},
                      HoldCase{"Outside", {0, 0.55f, 40}, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssistTest, GlidesTheHeldCarAlongItsNoseOntoTheSpotsCrossLine) {
  LoadAssist();
  // Backed in at a slant: the nose line meets the spot's cross line (z 20) off the centre.
  const float yaw = 20.0f;
  const engine::Vec3 start(0, 0.55f, 23.0f);
  const float rad = yaw * 3.14159265f / 180.0f;
  // The nose line gains tan(yaw) in x for each unit of z. From z 23 back to z 20 at 20 degrees
  // that is 0.364 * 3, so the target lies at x -1.09, beside the spot's centre at x 0.
  const engine::Vec3 target(start.x - std::tan(rad) * (start.z - 20.0f), start.y, 20.0f);
  PlaceCar(start, yaw);
  tw.Step(1);
  ASSERT_TRUE(Held());
  // Measured after the first step instead of computed, since the car may already have moved in it.
  // From the start itself the gap is 3 / cos(20), about 3.19.
  const float gap0 = engine::Vector3::Distance(car->transform().position(), target);

  // Half the gap's worth a second, step by step.
  tw.StepSeconds(1.0f);
  const float gap1 = engine::Vector3::Distance(car->transform().position(), target);
  // A speed of half the remaining gap per second makes the gap shrink as exp(-t / 2), so after one
  // second 3.19 becomes about 1.94. The tolerance leaves room for the finite steps.
  EXPECT_NEAR(gap1, gap0 * std::exp(-0.5f), 0.05f);

  // It stops half a unit short and keeps its heading.
  tw.StepSeconds(8.0f);
  const engine::Vec3 p = car->transform().position();
  // Without a stop the gap would be down to about 3.19 * exp(-4.5), or 0.04, after these nine
  // seconds, so a gap of distanceFromParkingSpot shows that the glide really ends there.
  EXPECT_NEAR(engine::Vector3::Distance(p, target), assist->distanceFromParkingSpot, 0.03f);
  // The distances covered in x and z keep the ratio of the nose line, which rules out a sideways
  // slide towards the spot's centre.
  EXPECT_NEAR(p.x - start.x, std::tan(rad) * (p.z - start.z), 1e-3f);
  EXPECT_NEAR(car->transform().eulerAngles().y, yaw, 1e-2f);
  EXPECT_TRUE(Held());
}

// Each departure starts from a confirmed hold, so Free afterwards can only come from a release.
// The first takes all corners out of the bay; the second leaves the car in it and only turns the
// heading by 180 degrees.
TEST_F(AssistTest, LeavingOrTurningRoundReleasesTheHeldCar) {
  struct Departure {
    const char* name;
    engine::Vec3 pos;
    float yaw;
  };
  const Departure departures[] = {{"AllCornersFree", {0, 0.55f, 40}, 0},
                                  {"TurnedNoseIn", {0, 0.55f, 20}, 180}};
  for (const Departure& d : departures) {
    SCOPED_TRACE(d.name);
    // Loaded afresh for each departure, so that the second does not start from what the first left
    // behind.
    LoadAssist();
    PlaceCar({0, 0.55f, 20}, 0);
    tw.Step(2);
    ASSERT_TRUE(Held());
    PlaceCar(d.pos, d.yaw);
    tw.Step(2);
    EXPECT_TRUE(Free());
  }
}

// The assist may hand back only a car it took itself. This one stands outside the bay with no
// corner in, and switching it on would undo the level's own stop.
TEST_F(AssistTest, ACarTheLevelStoppedStaysStoppedWhenItLeaves) {
  LoadAssist();
  PlaceCar({0, 0.55f, 40}, 0);
  car->active = false;  // as a win leaves it
  tw.Step(3);
  EXPECT_EQ(spots[0]->checks, 0);
  EXPECT_FALSE(car->active);
}

// --- The characters' spot ---

struct CharacterSpotCase {
  const char* name;
  game::ParkingType type;
  game::VehicleSide side;
  bool ground;
  float spotY;              // after the start
  engine::Vec3 standPoint;  // world
  // Expected on for the ENTER case and off for both EXIT cases.
  bool colliderOn;
};

class CharacterSpot : public ::testing::TestWithParam<CharacterSpotCase> {
 protected:
  testing_support::TestWorld tw;
};

// A spot at (10, 0.5, 20) with yaw 90, so its forward axis points east.
TEST_P(CharacterSpot, SettlesOnTheGroundAndPlacesTheStandPointBesideTheCar) {
  const CharacterSpotCase& c = GetParam();
  // With ground at height 0 the spot drops from 0.5 to 0.1; with none it has to keep its 0.5.
  if (c.ground) content::kit::Ground("Ground", engine::Vec3(0.0f), 100.0f, 100.0f);
  engine::GameObject* spot = content::kit::Empty("Spot", {10, 0.5f, 20}, 90.0f);
  auto* judge = spot->AddComponent<game::MainParker>();
  engine::GameObject* car = content::kit::Empty("CarLayout", {}, 0.0f, &spot->transform());
  engine::GameObject* bus = content::kit::Empty("BusLayout", {}, 0.0f, &spot->transform());
  // The layouts start opposite to the expected result, car on and bus off, so the swap checked
  // below has to be made by the component.
  bus->SetActive(false);
  engine::GameObject* waiting =
      content::kit::Trigger("CharCollider", {0, 1, 0}, engine::Vec3(1.0f), &spot->transform());
  auto* chars = spot->AddComponent<game::PSCharacterAnimationSettings>();
  // The fields are all filled in before the first step, because that step settles the spot, picks
  // the layout and places the stand point from them.
  chars->parkType = c.type;
  chars->Entry_Exit_side = c.side;
  chars->CarParking = car;
  chars->BusParking = bus;
  chars->CharCollider = waiting->GetComponent<engine::Collider>();
  engine::LogCapture quiet;  // no level controller for the judge
  tw.Step(1);

  EXPECT_NEAR(spot->transform().position().y, c.spotY, 1e-3f);
  // The test never sets this itself, yet expects it on for entry and exit spots alike.
  EXPECT_TRUE(judge->CheckDirection);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_TRUE(bus->activeSelf());
  EXPECT_EQ(chars->CharCollider->enabled(), c.colliderOn);

  // The point lies 3 units along the spot's forward axis: 10 + 3 = 13 for the exit on the right,
  // 10 - 3 = 7 for the entry on the left. For a car parked facing north, east is indeed its right
  // side.
  const engine::Vec3 p = chars->EntryExitPos();
  EXPECT_NEAR(engine::Vector3::Distance(p, c.standPoint), 0.0f, 1e-3f)
      << p.x << ", " << p.y << ", " << p.z;
  EXPECT_NEAR(engine::Vector3::Distance(waiting->transform().position(), c.standPoint), 0.0f,
              1e-3f);
  // _entryExitPos keeps the point in the spot's own space, (0, 0, 3) for ExitRight, so it is taken
  // to world space before the comparison.
  EXPECT_NEAR(engine::Vector3::Distance(spot->transform().TransformPoint(chars->_entryExitPos), p),
              0.0f, 1e-3f);
  // The distance has to match the layout that was switched on, which is the bus one.
  EXPECT_FLOAT_EQ(chars->distanceFromSpot, chars->BUS_distanceFromSpot);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CharacterSpot,
    ::testing::Values(CharacterSpotCase{"ExitRight",
                                        game::ParkingType::EXIT,
                                        game::VehicleSide::RIGHT,
                                        true,
                                        0.1f,
                                        {13, 0.1f, 20},
                                        false},
                      CharacterSpotCase{"EnterLeft",
                                        game::ParkingType::ENTER,
                                        game::VehicleSide::LEFT,
                                        true,
                                        0.1f,
                                        {7, 0.1f, 20},
                                        true},
                      // Nothing below: the spot and the point stay where they are, the point 3 up.
                      CharacterSpotCase{"ExitRightNoGround",
                                        game::ParkingType::EXIT,
                                        game::VehicleSide::RIGHT,
                                        false,
                                        0.5f,
                                        {13, 3.5f, 20},
                                        false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Parked decoration cars ---

engine::GameObject* ParkedCar(const char* name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  // The box is 1.6 high and centred at 0.8, so its underside is level with the root's origin.
  content::kit::Box("Body", {0, 0.8f, 0}, {2, 1.6f, 4.5f}, engine::Color::Grey(), &go->transform());
  return go;
}

// Gives each place a pose of its own, such as (-8, 0, 12) with yaw 90 for number 3, so that a car
// put on the wrong place would be noticed.
engine::GameObject* Place(int i) {
  engine::GameObject* place =
      content::kit::Empty("Place" + std::to_string(i), {-8.0f, 0, 4.0f * i}, 30.0f * i);
  auto* random = place->AddComponent<game::GenerateRandomCars>();
  // Set off the place's origin and turned by 5 degrees on purpose: a car that took over the
  // placeholder's pose can then be told from one set on the place itself.
  random->myCar = content::kit::Empty("Placeholder", {0.3f, 0, 0.2f}, 5.0f, &place->transform());
  return place;
}

TEST(ParkedCarsTest, PlaceholdersBecomeRandomCarsOfTheContainerKeptFromAnEarlierScene) {
  testing_support::TestWorld tw;
  engine::Resources::RegisterTemplate("ParkedA", [] { return ParkedCar("ParkedA"); });
  engine::Resources::RegisterTemplate("ParkedB", [] { return ParkedCar("ParkedB"); });
  engine::Resources::RegisterTemplate("ParkedC", [] { return ParkedCar("ParkedC"); });
  // Made and stepped before the lot is loaded, since being there first is what makes this
  // container the one that stays.
  auto* kept = engine::GameObject::Create("ParkedCars")->AddComponent<game::ParkedCarsContainer>();
  kept->allCars = {engine::Resources::LoadTemplate("ParkedA"),
                   engine::Resources::LoadTemplate("ParkedB")};
  tw.Step(1);

  // The lot brings a container of its own, which gives way to the one kept.
  constexpr int kPlaces = 12;
  engine::SceneManager::Register("Lot", [](engine::Scene&) {
    auto* own = engine::GameObject::Create("LotCars")->AddComponent<game::ParkedCarsContainer>();
    // ParkedC is listed only here, so finding one later would mean that cars were drawn from the
    // container that had to give way.
    own->allCars = {engine::Resources::LoadTemplate("ParkedC")};
    // The lambda can read kPlaces without capturing it because it is a compile-time constant.
    for (int i = 0; i < kPlaces; ++i) Place(i);
  });
  engine::SceneManager::LoadScene("Lot");
  tw.Step(2);
  EXPECT_EQ(game::ParkedCarsContainer::instance.get(), kept);
  EXPECT_EQ(engine::GameObject::Find("LotCars"), nullptr);

  std::set<std::string> seen;
  for (int i = 0; i < kPlaces; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* place = engine::GameObject::Find("Place" + std::to_string(i));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->transform().Find("Placeholder"), nullptr);
    auto* random = place->GetComponent<game::GenerateRandomCars>();
    // By now myCar refers to the car that replaced the placeholder, no longer to the placeholder.
    ASSERT_TRUE(random->myCar);
    engine::Transform& parked = random->myCar->transform();
    EXPECT_EQ(parked.parent(), &place->transform());
    EXPECT_NEAR(engine::Vector3::Distance(parked.position(), place->transform().position()), 0.0f,
                1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(parked.rotation(), place->transform().rotation()), 0.0f,
                1e-2f);
    // The template names are seven characters long, so the cut drops anything a copy's name has
    // after them.
    seen.insert(random->myCar->name().substr(0, 7));
  }
  // Both kept cars have to turn up, and ParkedC must not. If the picks are even and independent,
  // twelve of them miss one of the two cars with a chance of 2 / 4096, or one in 2048.
  EXPECT_EQ(seen, (std::set<std::string>{"ParkedA", "ParkedB"}));
}

TEST(ParkedCarsTest, WithoutParkedCarsThePlaceholderStaysAndSaysSo) {
  testing_support::TestWorld tw;
  // Opened before the place is made, so that a warning from its very first frame is caught too.
  engine::LogCapture cap;
  engine::GameObject* place = Place(0);
  tw.Step(2);
  EXPECT_NE(place->transform().Find("Placeholder"), nullptr);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "no parked cars"));
}

}  // namespace
}  // namespace level_test
