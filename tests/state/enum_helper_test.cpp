/*
 * Checks the names of the shared enums in both directions, from value to text with ToString and
 * from text to value with EnumHelper::ToEnum. ExpectNames makes the round trip for one enum, and
 * the order of the list it is given is itself the expectation. The last test covers text that
 * matches no name and must yield the caller's default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/EnumHelper.h"
#include "game/state/GameEnums.h"

namespace game {
namespace {

// Value i of E is named names[i]; each name converts back to its value.
template <typename E>
void ExpectNames(const std::vector<std::string>& names) {
  // The index is cast straight to E, so the values must run from 0 without gaps.
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const auto value = static_cast<E>(i);
    EXPECT_EQ(ToString(value), names[i]);
    // The default must differ from the expected value, or a failed lookup would look like a
    // success: value 0 is tried with default 1, the others with 0.
    const auto otherDefault = static_cast<E>(i == 0 ? 1 : 0);
    EXPECT_EQ(EnumHelper::ToEnum(names[i], otherDefault), value);
  }
  // One past the end has no name and prints as its number, "9" for GameMode. A named value added
  // to the end of an enum therefore fails here until its list is extended.
  EXPECT_EQ(ToString(static_cast<E>(names.size())), std::to_string(names.size()));
}

TEST(EnumHelperTest, EverySharedEnumHasItsNamesInValueOrder) {
  ExpectNames<GameMode>({"Chapter1", "Chapter2", "Chapter3", "Chapter4", "Chapter5", "Chapter6",
                         "Chapter7", "Chapter8", "FREE_DRIVE"});
  ExpectNames<VehicleCategory>({"Vehicle_Cat_1", "Vehicle_Cat_2", "Vehicle_Cat_3", "Vehicle_Cat_4",
                                "Vehicle_Cat_5", "Vehicle_Cat_6", "Vehicle_Cat_7",
                                "Vehicle_Cat_8"});
  ExpectNames<VehicleTypes>({"CAR", "SUV", "BUS", "MINI_BUS", "NEW_CAR", "NEW_SUV", "NEW_BUS",
                             "NEW_MINI_BUS", "SMALL_BUS", "MEGA_BUS", "MONSTER_CAR", "OTHER"});
  ExpectNames<AllGameStates>(
      {"WAITING", "INGAME", "PAUSED", "GAMEWIN", "GAMELOSE", "REVIVE", "OTHER"});
  // Some names recur with other values, so the lookup depends on the enum type: BUTTONS is 3 here
  // and 1 in AllDrivesLocal.
  ExpectNames<AllDrives>({"LEFT_HAND", "RIGHT_HAND", "ACCELEROMETER", "BUTTONS", "BUTTONS_RIGHT"});
  ExpectNames<AllDrivesLocal>({"STEERING", "BUTTONS", "ACCELEROMETER"});
  ExpectNames<MedalType>({"Bronze", "Silver", "Gold"});
  ExpectNames<FreeDriveModes>({"Day", "Night"});
  ExpectNames<ParkingType>({"ENTER", "EXIT", "NONE"});
  ExpectNames<VehicleSide>({"LEFT", "RIGHT"});
  ExpectNames<ReasonGameLose>({"Damage", "PedestrianHit", "OutOfFuel", "TimeOver"});
  ExpectNames<CharacterFaceType>({"Happy", "Sad", "Angry"});
  ExpectNames<CameraPosition>({"ThirdPerson", "Rooftop", "Interior", "Bonet"});
  ExpectNames<VehicleColorTypes>({"ALL_COLOR", "COLOR_SLIDER", "NO_COLOR", "OTHER"});
  ExpectNames<AbandonType>({"level_select", "home", "replay", "garage"});
  ExpectNames<StorePreference>({"CAR", "COINS"});
}

TEST(EnumHelperTest, AnythingButAnExactNameGivesTheDefault) {
  struct Case {
    const char* text;
    GameMode expected;
  };
  // The text "1" is telling: read as a number it would give Chapter2, whose value is 1, and not
  // the default.
  const std::vector<Case> cases = {
      {"FREE_DRIVE", GameMode::FREE_DRIVE},
      {"Chapter2", GameMode::Chapter2},
      {"chapter2", GameMode::Chapter1},  // names are case-sensitive
      {"", GameMode::Chapter1},
      {"1", GameMode::Chapter1},  // numbers are not names
      {" Chapter2", GameMode::Chapter1},
      {"Chapter2 ", GameMode::Chapter1},
      {"Chapter", GameMode::Chapter1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EnumHelper::ToEnum(c.text, GameMode::Chapter1), c.expected);
  }
}

}  // namespace
}  // namespace game
