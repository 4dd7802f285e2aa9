#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/levels/LevelTable.h"
#include "engine/math/Math.h"
#include "tests/support/TestWorld.h"

namespace game {
class Blinkers;
class GameManager;
class VehicleControl;
}  // namespace game

namespace testing_support {

// A route's lane as the car follows it: points every kStep metres from the start through the
// corners, rounded with the largest arc that fits, to the end, and on past the end so that the
// car looking ahead keeps its line while it stops there.
class LanePath {
 public:
  static constexpr float kStep = 0.25f;

  // `corners` from the start to the end; `maxRadius` bounds the arcs round the corners.
  LanePath(const std::vector<engine::Vec3>& corners, float maxRadius);

  const std::vector<engine::Vec3>& points() const { return points_; }
  // Distance along the path from the start to the end point (the run-out lies beyond).
  float length() const { return length_; }
  engine::Vec3 At(float s) const;
  // Direction of travel at `s` (unit, on the ground).
  engine::Vec3 Direction(float s) const;
  // Curvature (1 / radius) at `s`.
  float Curvature(float s) const;
  // The distance along the path of the point closest to `p`, searched near `hint`.
  float Project(const engine::Vec3& p, float hint) const;

 private:
  void Add(const engine::Vec3& p, float curvature);

  std::vector<engine::Vec3> points_;
  std::vector<float> curvature_;
  float length_ = 0.0f;
};

// A judge or a piece of guidance on the path: the car's centre must not pass `stopAt` (distance
// along the path) while `holds` says so. `slow` bounds the speed (m/s) from `from` to `to`;
// `fast` is the least speed there.
struct Obstacle {
  std::string what;
  float stopAt = -1.0f;
  std::function<bool()> holds;
  float from = 0.0f, to = 0.0f;
  float slow = 1e9f;
  float fast = 0.0f;
  // For a stop that moves (a walker ahead): set by `holds` each time it is asked.
  std::shared_ptr<float> movingStop;
};

// Plays a level row as a player would, through the real car: the pedals through the car's pedal
// operations, the steering through the HUD's arrow-button value and the indicators through their
// buttons, one 30 fps frame at a time. Each stage follows its lane (pure pursuit, forward or
// backing up), slows for corners and comes to rest at the stage's point facing its heading. The
// judges it finds in the scene along the way are obeyed: signs, lights, speed zones, crossroads,
// railway crossings, barriers and gates, and walkers on the road ahead.
class RouteDriver {
 public:
  static constexpr float kDt = 1.0f / 30.0f;

  RouteDriver(TestWorld& tw, game::GameManager& gm);

  // Plays every stage of `row` in turn; false (with `failure` saying why) when a stage did not
  // end within `stageSeconds` or the level stopped being played.
  bool Play(const content::levels::LevelRow& row, float stageSeconds = 90.0f);
  // One stage, from `start`.
  bool DriveStage(const content::levels::Stage& stage, const engine::Vec3& start, int spotIndex,
                  float seconds);

  const std::string& failure() const { return failure_; }
  // Called after every frame the driver steps.
  std::function<void()> onFrame;
  game::VehicleControl& car() const;
  engine::Vec3 position() const;
  // Speed along the car's nose (negative while backing up), m/s.
  float along() const;
  // From the car's centre to its nose.
  float halfLength() const { return MeasureCar().halfLength; }
  // The car's distance along the stage's path.
  float progress() const { return s_; }
  // How long the car has been at rest.
  float rested() const { return rested_; }

 private:
  struct CarShape {
    float halfLength = 2.0f;
    float rearAxle = -1.5f;  // along the nose from the centre
    float wheelBase = 3.0f;
    float maxSteer = 25.0f;  // degrees
  };
  // One frame along `path`, to stop at `stopAt` or short of an obstacle that holds.
  void Frame(const LanePath& path, bool reverse, float stopAt,
             const std::vector<Obstacle>& obstacles);
  void Steer(float value);
  void Pedals(float speed, float target, bool reverse);
  void Release();
  void Step();
  CarShape MeasureCar() const;
  std::vector<Obstacle> FindJudges(const LanePath& path) const;
  void Indicate(int side);  // -1 left, 1 right, 0 off

  TestWorld& tw_;
  game::GameManager& gm_;
  CarShape shape_;
  const game::VehicleControl* measured_ = nullptr;
  std::string failure_;
  // The side the indicator is on: -1 left, 1 right, 0 off.
  int indicating_ = 0;
  float s_ = 0.0f;
  float rested_ = 0.0f;
};

}  // namespace testing_support
