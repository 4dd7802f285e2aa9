#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace game {
class Checkpointer;
class DisplayPointer;
class Gateentry;
class GameManager;
class GatePassScript;
}  // namespace game

// The pieces that show the player the way: the compass and the pointer arrows that ride in
// front of the level's camera, checkpoint runs with their arrow, and barriers and gates that
// open for the car.
namespace content::guidance {

// A flat arrow pointing along +Z, centred on the origin: `length` from tail to tip, the head
// `width` across, the shaft half as wide, `thickness` high. Low-poly: 20 triangles.
std::shared_ptr<engine::Mesh> ArrowMesh(float length, float width, float thickness);

// The compass and the pointer arrows under the level's camera. The level controller finds the
// compass when it wakes; the pointer arrows become its `tempObject`, where the pointer message
// goes.
void CameraGuides(game::GameManager& gm, engine::Transform& camera);

// A run of checkpoint triggers named "1", "2", ... at `points` (on the ground, across the
// lane they sit on, `width` wide), and the "CheckpointArrow" under the scene's "Main Camera"
// that points through them. Each checkpoint has a pair of posts at its sides, kept outside
// the run so that the run's points stay its triggers.
game::Checkpointer* CheckpointRun(const std::string& name, const std::vector<engine::Vec3>& points,
                                  float width);

struct BarrierDef {
  // The post's foot; the arm reaches `armLength` from it toward -X of the barrier's frame.
  engine::Vec3 post;
  float yaw = 0.0f;
  float armLength = 5.5f;
  // The trigger in front of the barrier, in the barrier's frame (its centre and size).
  engine::Vec3 triggerCentre{-2.75f, 1.5f, -6.0f};
  engine::Vec3 triggerSize{6.0f, 3.0f, 4.0f};
  bool autoOpen = false;
  bool isEntryStopper = false;
  // How far the arm lifts (degrees) and how long lifting and dropping take.
  float liftDegrees = 80.0f;
  float seconds = 1.2f;
};

// A lifting barrier: post, striped arm on its animation controller and the trigger with its
// GatePassScript. Nothing of it blocks the car.
game::GatePassScript* Barrier(const std::string& name, const BarrierDef& def);

struct GateDef {
  // The hinge's foot; a closed leaf reaches `leafLength` along +X of the gate's frame for a
  // left-hinged leaf, along -X for a right-hinged one.
  engine::Vec3 hinge;
  float yaw = 0.0f;
  float leafLength = 2.9f;
  bool isRight = false;
  bool atStartOpen = false;
  // How far the leaf swings open (degrees) and how long a swing takes.
  float openDegrees = 90.0f;
  float seconds = 1.6f;
};

// A swinging gate leaf on its animation controller (states "openright", "openleft", "close",
// "closeleft"). Nothing of it blocks the car.
game::Gateentry* GateLeaf(const std::string& name, const GateDef& def);

// A trigger (centre and size, world) that swings `gates` when the car drives in.
void GateToggle(const std::string& name, const engine::Vec3& centre, const engine::Vec3& size,
                const std::vector<game::Gateentry*>& gates);

}  // namespace content::guidance
