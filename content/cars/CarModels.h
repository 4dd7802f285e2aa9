#pragma once

#include <memory>
#include <string>

#include "content/cars/CarShape.h"
#include "engine/math/Math.h"
#include "game/state/GameEnums.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

// The low-poly car bodies: a painted shell (the lower body with its wheel arches, bonnet and
// boot, and the cabin with its sloped screens) and one trim mesh for everything that is not
// paint (glass, bumpers, grille, wheel wells, plates, extras such as a police light bar), drawn
// in one palette. Both are built once per body and shared by every car of that body.
namespace content::cars {

// A body in the car's own frame: +z forward, y up from where the caller stands the root.
struct BodyPlan {
  float length = 4.2f, width = 1.8f;
  float bottom = 0.0f;  // underside of the body
  float belt = 0.7f;    // top of the lower body, where the cabin stands
  // The nose's top edge stands `noseRun` back from the nose and `noseDrop` below the belt (a
  // sloping bonnet); the tail likewise.
  float noseRun = 0.1f, noseDrop = 0.0f, tailRun = 0.05f, tailDrop = 0.0f;
  float cabinRear = -1.0f, cabinFront = 1.0f;  // z of the cabin's foot
  float cabinTop = 1.3f;
  float screenRun = 0.6f, rearRun = 0.4f;  // how far the roof stands in from the foot
  float cabinInset = 0.15f;                // the roof's narrowing either side
  int panes = 2;                           // side windows in a row
  int rows = 1;                            // rows of side windows (two on a double deck)
  bool busFront = false;                   // a windscreen down the nose and a route sign
  bool lightBar = false, roofRails = false, openBed = false, chassis = false;
  // The wheels, which the shell leaves room for.
  float frontAxle = 1.3f, rearAxle = -1.3f, track = 0.8f;
  float wheelY = 0.05f, wheelRadius = 0.4f, wheelWidth = 0.3f;
  float lampY = 0.3f;  // height of the head and brake lamps
};

// The plans of the player's cars by body type: CAR is a hatchback, NEW_CAR a saloon; a police
// car (`police`) carries a light bar. `ground` is the ground's y in the root's frame.
BodyPlan PlanFor(game::VehicleTypes type, const CarShape& shape, float ground, bool police);

struct BodyMeshes {
  std::shared_ptr<engine::Mesh> shell, trim;
};
// The meshes of `plan`, built on the first call for `key` and shared after that; `origin` is
// where the objects drawing them stand in the car's frame.
BodyMeshes Meshes(const std::string& key, const BodyPlan& plan, const engine::Vec3& origin);

// z of the nose and of the tail at height y, where the lamps sit flush.
float NoseAt(const BodyPlan& plan, float y);
float TailAt(const BodyPlan& plan, float y);
// The sideways shift that brings a wheel's outer face flush with the body side (positive).
float WheelOffset(const BodyPlan& plan);

// The wheel: a tyre of radius 1 and width 1 about the x axis, its faces textured with a rim of
// five spokes, so that its turning shows; scaled by the object that draws it.
std::shared_ptr<engine::Mesh> WheelMesh();
std::shared_ptr<engine::Material> WheelMaterial();
// The palette material of every car's trim.
std::shared_ptr<engine::Material> TrimMaterial();

}  // namespace content::cars
