#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/state/GameEnums.h"

namespace game {
class GameManager;
class MainParker;
}  // namespace game

// The pieces of a level scene: the level controller, the spawn slots, parking spots with their
// four corner triggers, and the intro pages.
namespace content::level {

enum class SpotKind {
  Plain,        // all four corners, any facing
  ReverseOnly,  // all four corners (or one resting corner) facing against the spot's right axis
  AnyCorner,    // one resting corner suffices, any facing
  Checkpoint,   // one corner at any speed
};

struct SpotDef {
  engine::Vec3 pos;
  float yaw = 90.0f;
  SpotKind kind = SpotKind::Plain;
  std::string message;
  // Characters get out here (the spot becomes reverse-only).
  bool charactersExit = false;
  // The corners watch for traffic.
  bool watchTraffic = false;
  // The pointer arrows point here for a while once the spot comes up.
  bool showReversePointer = false;
};

// Bay size of a spot. A bay runs along the spot's right axis (the axis the direction tests
// read), so its corners sit at (+-kCornerLong, +-kCornerWide) of the spot's frame; a bay along
// a northbound lane has yaw 90 (right axis pointing south).
inline constexpr float kCornerLong = 2.0f;
inline constexpr float kCornerWide = 1.0f;

game::MainParker* Spot(const std::string& name, const SpotDef& def);

struct LevelDef {
  int level = 1;
  int next = 2;
  engine::Vec3 start;
  float startYaw = 0.0f;
  std::vector<SpotDef> spots;
  // The passengers walk to the bus in view when the level opens.
  bool passengersWalkIn = true;
  // Anyone rides at all: without passengers the level opens in the car's own view.
  bool passengersRide = true;
};

// The object "Game Manager" with its GameManager, the spawn slots, the spots in order, the
// "CharacterManager" with the passengers who ride (they get in and out at the bus's right-hand
// door), and the "Main Camera" with the chase camera, the compass and the pointer arrows.
game::GameManager* Level(const LevelDef& def);

// The intro canvas: a level page, the "Controls" page and a go page, each with a continue
// button that turns the page. The level page's texts come from the chapter asset when the
// pages start.
void IntroPages();

// The night of the night cities: the night sky behind the level's "Main Camera", a dark blue
// ambient light, fog towards the sky, and the player's head lamps on from the start.
void NightSky();

}  // namespace content::level
