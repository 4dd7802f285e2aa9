// The passenger group's sequences on the content's own passengers and controller: how a level
// opens, the drop-off's timings and sides, the pick-up, the walking speeds, the random drop-outs
// and when a boarding completes.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/level/characters/CharacterStateBehaviours.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/characters/PassengerScene.h"

namespace characters_test {
namespace {

constexpr const char* kGotIn = "Character getting in";

bool AnyWalking(const game::InGameCharacterSettings& g) {
  for (const auto& a : g.Characters) {
    if (a && a->GetCurrentAnimatorStateInfo(0).name == "Walk") return true;
  }
  return false;
}

struct OpeningCase {
  const char* name;
  bool visible, alreadyInside;
  bool shown;
  float enterCarAt;  // -1: they do not walk
};

class Opening : public PassengerTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, TheLevelOpensWithTheWalkInOrWithoutIt) {
  const OpeningCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Load());
  manager->isCharacterVisibleatStart = c.visible;
  manager->isCharacterAlreadyInside = c.alreadyInside;
  manager->CheckForCharacterAnimation();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(i), c.shown) << i;
  const float walked = StepUntil([&] { return AnyWalking(*group); }, 3.0f);
  EXPECT_NEAR(walked, c.enterCarAt, 0.5f * kDt);
}

INSTANTIATE_TEST_SUITE_P(Ways, Opening,
                         ::testing::Values(OpeningCase{"WalkIn", true, false, true, 2.0f},
                                           OpeningCase{"AlreadyInside", false, true, false, 0.6f},
                                           OpeningCase{"Without", false, false, false, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every passenger of the walk-in gets in at the door, hidden from then on; the fourth get-in
// completes the boarding, once.
TEST_F(PassengerTest, TheWalkInEndsWithEveryPassengerInAndOneHandBack) {
  Load();
  engine::LogCapture log;
  manager->CheckForCharacterAnimation();
  const float boarded =
      StepUntil([&] { return log.Contains(engine::LogLevel::Info, kGotIn); }, 15.0f);
  ASSERT_GT(boarded, 2.0f);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(State(i), "Seated");
    EXPECT_FALSE(Shown(i));
    EXPECT_LT(engine::Vector3::Distance(Passenger(i).transform().position(), seats->DoorWorldPos()),
              0.35f);
  }
  tw.StepSeconds(3.0f);
  int handBacks = 0;
  for (const auto& e : log.Entries()) handBacks += e.text == kGotIn;
  EXPECT_EQ(handBacks, 1);
  EXPECT_FALSE(group->isWaitingAtPark);
}

// "GetOut" goes to each passenger in turn: 0.2 s, then 0.3 s apart.
TEST_F(PassengerTest, FourPassengersGetOutHalfASecondToOnePointFourAfterTheSpot) {
  Load();
  seats->StartCharacterExitAnim();
  std::vector<float> at(4, -1.0f);
  for (int frame = 1; frame <= 60; ++frame) {
    tw.Step(1, kDt);
    for (int i = 0; i < 4; ++i) {
      if (at[i] < 0.0f && Passenger(i).GetBool("GetOut")) at[i] = frame * kDt;
    }
  }
  const float want[] = {0.5f, 0.8f, 1.1f, 1.4f};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(at[i], want[i], 0.5f * kDt);
    EXPECT_TRUE(Shown(i)) << "out of the car";
  }
}

struct ExitSideCase {
  const char* name;
  game::VehicleSide spotSide;
  float rootX;  // the group root's car-local x: the door's side
};

class DropOffSide : public PassengerTest, public ::testing::WithParamInterface<ExitSideCase> {};

// The spot faces east (the car's right): its standing point is 3 m east of it for a right-hand
// door, west for a left-hand one. The passengers appear at the door on that side, on the ground,
// and face their standing point, away from the car.
TEST_P(DropOffSide, ThePassengersAppearAtTheDoorOnTheSpotsSideAndFaceAway) {
  const ExitSideCase& c = GetParam();
  Load();
  engine::GameObject* spotGo = content::kit::Empty("Spot", Vec3(0.0f), 90.0f);
  auto* spot = spotGo->AddComponent<game::PSCharacterAnimationSettings>();
  spot->parkType = game::ParkingType::EXIT;
  spot->Entry_Exit_side = c.spotSide;
  tw.Step(1);
  manager->currentSettingsFromParking = spot;
  seats->StartCharacterExitAnim();
  const Vec3 root = group->GroupRoot().localPosition();
  EXPECT_NEAR(root.x, c.rootX, 1e-3f);
  EXPECT_NEAR(root.z, 4.85f, 1e-3f);
  const float away = c.rootX > 0.0f ? 1.0f : -1.0f;
  const Vec3 stand = spot->EntryExitPos();
  std::vector<float> side;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const engine::Transform& t = Passenger(i).transform();
    EXPECT_NEAR(t.position().y, 0.0f, 1e-3f) << "on the ground";
    const float step = 0.25f * static_cast<float>(i);
    Vec3 to = stand + Vec3(step, 0.0f, step) - t.position();
    to.y = 0.0f;
    EXPECT_GT(engine::Vector3::Dot(t.forward(), glm::normalize(to)), 0.999f);
    EXPECT_GT(t.forward().x * away, 0.2f) << "away from the car";
    side.push_back(t.position().x * away);
  }
  // Out one after another, and walking away from the car's side.
  tw.StepSeconds(2.0f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(State(i), i < 2 ? "WalkAway" : "GetOut") << i;
    EXPECT_GT(Passenger(i).transform().position().x * away, side[i] + 0.05f) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, DropOffSide,
    ::testing::Values(ExitSideCase{"SameSide", game::VehicleSide::RIGHT, 1.55f},
                      ExitSideCase{"OtherSide", game::VehicleSide::LEFT, -1.55f}),
    [](const auto& info) { return std::string(info.param.name); });

// After a drop-off at a spot that does not end the level, the passengers vanish 1 s after the
// first is out and stand hidden at the start point again, at their entry state.
TEST_F(PassengerTest, AfterAnEarlierDropOffThePassengersResetHidden) {
  Load();
  seats->StartCharacterExitAnim();
  const float out = StepUntil([&] { return State(0) == "WalkAway"; }, 3.0f);
  ASSERT_GT(out, 0.0f);
  tw.Step(29, kDt);
  EXPECT_TRUE(Shown(0));
  tw.Step(2, kDt);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(i)) << i;
  tw.StepSeconds(0.6f);
  EXPECT_NEAR(engine::Vector3::Distance(group->GroupRoot().localPosition(), seats->InitialPos()),
              0.0f, 1e-3f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(State(i), "Idle") << i;
}

// At the last drop-off of a won level every passenger reports, and the results load once.
TEST_F(PassengerTest, TheLastDropOffOfAWonLevelLoadsTheResultsOnce) {
  int builds = 0;
  engine::SceneManager::Register("InterimScreen", [&builds](engine::Scene&) { ++builds; });
  Load();
  engine::GameObject* spotGo = content::kit::Empty("Spot", Vec3(0.0f), 90.0f);
  auto* spot = spotGo->AddComponent<game::PSCharacterAnimationSettings>();
  spot->parkType = game::ParkingType::EXIT;
  spot->Entry_Exit_side = game::VehicleSide::RIGHT;
  manager->currentSettingsFromParking = spot;
  game::VornGameConstants::didWinLevel = true;
  seats->StartCharacterExitAnim();
  const float out = StepUntil([&] { return State(0) == "WalkAway"; }, 3.0f);
  ASSERT_GT(out, 0.0f);
  // Everyone is out before the first report's second is up.
  tw.Step(29, kDt);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(State(i), "WalkAway") << i;
  EXPECT_FALSE(engine::SceneManager::IsLoaded("InterimScreen"));
  tw.Step(2, kDt);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("InterimScreen"));
  tw.StepSeconds(1.0f);
  EXPECT_EQ(builds, 1);
}

// A pick-up: the group leaves the car to wait at the spot's point, shown and facing the door;
// when the car has parked they ride with it again, walk to the door and get in.
TEST_F(PassengerTest, APickUpWaitsAtTheSpotThenBoards) {
  Load();
  const Vec3 point(5.0f, 0.0f, 8.0f);
  group->EntryPositionFromParking(point);
  tw.Step(1);
  EXPECT_EQ(group->GroupRoot().parent(), nullptr);
  EXPECT_NEAR(engine::Vector3::Distance(group->GroupRoot().position(), point), 0.0f, 1e-3f);
  EXPECT_TRUE(group->isWaitingAtPark);
  const Vec3 door = seats->DoorWorldPos();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shown(i));
    Vec3 to = door - Passenger(i).transform().position();
    to.y = 0.0f;
    EXPECT_GT(engine::Vector3::Dot(Passenger(i).transform().forward(), glm::normalize(to)), 0.999f);
  }

  engine::LogCapture log;
  seats->StartCharacterParkingEntryAnim();
  EXPECT_EQ(group->GroupRoot().parent(), &car->transform());
  EXPECT_NEAR(StepUntil([&] { return AnyWalking(*group); }, 1.0f), 0.2f, 0.5f * kDt);
  EXPECT_GT(StepUntil([&] { return log.Contains(engine::LogLevel::Info, kGotIn); }, 20.0f), 0.0f);
}

struct SpeedCase {
  const char* name;
  bool reverse;
  int passengers;
  std::vector<float> speeds;
};

class WalkingSpeed : public PassengerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(WalkingSpeed, TheFirstOfAGroupWalksSlower) {
  const SpeedCase& c = GetParam();
  Load();
  group->Characters.resize(c.passengers);
  game::RandomStateSpeed speed;
  speed.reverse = c.reverse;
  for (int i = 0; i < c.passengers; ++i) {
    SCOPED_TRACE(i);
    speed.OnStateEnter(Passenger(i), {}, 0);
    EXPECT_FLOAT_EQ(Passenger(i).GetFloat("Speed"), c.speeds[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, WalkingSpeed,
    ::testing::Values(SpeedCase{"Four", false, 4, {0.75f, 1.0f, 1.0f, 1.0f}},
                      SpeedCase{"FourReversed", true, 4, {1.0f, 1.0f, 1.0f, 0.75f}},
                      SpeedCase{"Two", false, 2, {1.0f, 1.0f}}, SpeedCase{"One", false, 1, {1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The walk scales with "Speed": the first walks at three quarters of the others' pace.
TEST_F(PassengerTest, TheWalkMovesAtTheStatesSpeedTimesSpeed) {
  Load();
  for (int i = 0; i < 4; ++i) Passenger(i).SetTrigger("EnterCar");
  tw.Step(2, kDt);
  std::vector<float> walked(4, 0.0f);
  for (int frame = 0; frame < 6; ++frame) {
    std::vector<Vec3> from;
    for (int i = 0; i < 4; ++i) from.push_back(Passenger(i).transform().position());
    tw.Step(1, kDt);
    for (int i = 0; i < 4; ++i) {
      walked[i] += engine::Vector3::Distance(Passenger(i).transform().position(), from[i]);
    }
  }
  EXPECT_NEAR(walked[0], 0.75f * 1.4f * 6.0f * kDt, 1e-3f);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(walked[i], 1.4f * 6.0f * kDt, 1e-3f) << i;
}

// The random drop-outs walk the list from the third passenger; the one that moves up into a
// removed one's place is not tried, so with four at most one goes.
TEST_F(PassengerTest, RandomDropOutsNeverTakeTheFirstTwo) {
  Load();
  std::set<std::string> outcomes;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    seats->InstantiateCharacterInGame();
    game::InGameCharacterSettings* g = seats->_characterManager.get();
    ASSERT_NE(g, nullptr);
    g->isRandomNoCharacters = true;
    engine::Random::InitState(seed);
    tw.Step(1);
    std::string kept;
    for (const auto& a : g->Characters) {
      ASSERT_TRUE(a && a->gameObject().activeSelf());
      kept += a->gameObject().name().back();
    }
    SCOPED_TRACE(kept);
    EXPECT_EQ(kept.substr(0, 2), "12");
    EXPECT_GE(kept.size(), 3u);
    const int inactive = static_cast<int>(
        std::count_if(g->transform().children().begin(), g->transform().children().end(),
                      [](engine::Transform* t) { return !t->gameObject().activeSelf(); }));
    EXPECT_EQ(inactive, 4 - static_cast<int>(kept.size()));
    outcomes.insert(kept);
    engine::Destroy(seats->Character_InGame.get());
  }
  EXPECT_EQ(outcomes, (std::set<std::string>{"1234", "124", "123"}));
}

struct LimitCase {
  const char* name;
  int active;
  bool isCharGroup;
  int charLimit;
  int completesAt;
};

class BoardingLimit : public PassengerTest, public ::testing::WithParamInterface<LimitCase> {};

// A boarding completes at the group's limit, or at its active passengers when fewer.
TEST_P(BoardingLimit, TheBoardingCompletesAtTheLimitOrTheActivePassengers) {
  const LimitCase& c = GetParam();
  configureGroup = [c](game::InGameCharacterSettings& g) {
    g.isCharGroup = c.isCharGroup;
    for (int i = c.active; i < 4; ++i) g.Characters[i]->gameObject().SetActive(false);
  };
  Load();
  manager->charLimit = c.charLimit;
  ASSERT_EQ(static_cast<int>(group->Characters.size()), c.active);
  engine::LogCapture log;
  for (int i = 0; i < c.active; ++i) {
    SCOPED_TRACE(i);
    GetIn(i);
    tw.StepSeconds(0.6f);
    EXPECT_EQ(State(i), "Seated");
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, kGotIn), i + 1 >= c.completesAt);
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, BoardingLimit,
                         ::testing::Values(LimitCase{"FourOfFour", 4, false, 4, 4},
                                           LimitCase{"TwoLeft", 2, false, 4, 2},
                                           LimitCase{"GroupOfThree", 4, true, 3, 3},
                                           LimitCase{"GroupLimitAboveItsSize", 4, true, 6, 4},
                                           LimitCase{"GroupOfThreeWithTwoLeft", 2, true, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A level left halfway through its boarding leaves nothing behind: the next level's group
// counts its own get-ins from 0.
TEST_F(PassengerTest, ALevelLeftMidBoardingDoesNotShortenTheNextOnesBoarding) {
  Load("LevelA");
  GetIn(0);
  GetIn(1);
  tw.StepSeconds(0.6f);
  ASSERT_EQ(group->getInCount, 2);

  Load("LevelB");
  engine::LogCapture log;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    GetIn(i);
    tw.StepSeconds(0.6f);
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, kGotIn), i == 3);
  }
}

// "animID" runs over NoOfAnims + 1 values, so with six animations it reaches 1.2.
TEST(CharacterIntroSmb, PicksAnimIdsUpToAboveOne) {
  testing_support::TestWorld tw;
  auto controller = std::make_shared<engine::AnimatorController>("Intro");
  controller->AddFloat("animID");
  controller->AddLayer("Base").AddState("Entry");
  engine::GameObject* go = engine::GameObject::Create("IntroCharacter");
  auto* animator = go->AddComponent<engine::Animator>(controller);
  game::CharacterIntroSmb smb;
  game::CharacterIntroSmb::animCounter = 6;
  smb.OnStateEnter(*animator, {}, 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("animID"), 1.2f);
  EXPECT_FLOAT_EQ(smb._animId, 1.2f);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    smb.OnStateEnter(*animator, {}, 0);
    drawn.insert(game::CharacterIntroSmb::animCounter);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace characters_test
