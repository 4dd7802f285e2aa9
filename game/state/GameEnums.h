#pragma once

#include "game/state/EnumNames.h"

// Enumerations shared across the game. Several are stored by name in the settings store and are
// part of composed keys, so their names must never change.
namespace game {

// The chapter being played; its name starts many per-mode keys.
GAME_ENUM(GameMode, Chapter1, Chapter2, Chapter3, Chapter4, Chapter5, Chapter6, Chapter7, Chapter8,
          FREE_DRIVE);

// Garage categories; a chapter accepts cars of one category.
GAME_ENUM(VehicleCategory, Vehicle_Cat_1, Vehicle_Cat_2, Vehicle_Cat_3, Vehicle_Cat_4,
          Vehicle_Cat_5, Vehicle_Cat_6, Vehicle_Cat_7, Vehicle_Cat_8);

// Body types; they select the camera preset.
GAME_ENUM(VehicleTypes, CAR, SUV, BUS, MINI_BUS, NEW_CAR, NEW_SUV, NEW_BUS, NEW_MINI_BUS, SMALL_BUS,
          MEGA_BUS, MONSTER_CAR, OTHER);

// The bus types, big and small: they honk as a bus and open their door behind the nose.
inline bool IsBus(VehicleTypes t) {
  switch (t) {
    case VehicleTypes::BUS:
    case VehicleTypes::MINI_BUS:
    case VehicleTypes::NEW_BUS:
    case VehicleTypes::NEW_MINI_BUS:
    case VehicleTypes::SMALL_BUS:
    case VehicleTypes::MEGA_BUS: return true;
    default: return false;
  }
}

// State of the running level.
GAME_ENUM(AllGameStates, WAITING, INGAME, PAUSED, GAMEWIN, GAMELOSE, REVIVE, OTHER);

// Control layout.
GAME_ENUM(AllDrives, LEFT_HAND, RIGHT_HAND, ACCELEROMETER, BUTTONS, BUTTONS_RIGHT);

// Steering input the level controller reads every frame.
GAME_ENUM(AllDrivesLocal, STEERING, BUTTONS, ACCELEROMETER);

// Part of the medal-time keys.
GAME_ENUM(MedalType, Bronze, Silver, Gold);

// Part of the free-drive scene names.
GAME_ENUM(FreeDriveModes, Day, Night);

// What the characters do at a parking spot.
GAME_ENUM(ParkingType, ENTER, EXIT, NONE);

// Side of the car where characters get in and out.
GAME_ENUM(VehicleSide, LEFT, RIGHT);

// Why the last level was lost.
GAME_ENUM(ReasonGameLose, Damage, PedestrianHit, OutOfFuel, TimeOver);

// The instructor's face; part of the face sprite names.
GAME_ENUM(CharacterFaceType, Happy, Sad, Angry);

// The persisted camera view.
GAME_ENUM(CameraPosition, ThirdPerson, Rooftop, Interior, Bonet);

// How a car may be painted.
GAME_ENUM(VehicleColorTypes, ALL_COLOR, COLOR_SLIDER, NO_COLOR, OTHER);

// How a level is left; the names double as interstitial placement names.
GAME_ENUM(AbandonType, level_select, home, replay, garage);

// The tab the store overlay opens on.
GAME_ENUM(StorePreference, CAR, COINS);

}  // namespace game
