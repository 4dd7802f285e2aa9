/*
 * Builds a city's small props, from trees and benches up to car parks and walled yards, out of
 * boxes, decals and a few shared meshes. Most props begin as an empty object at their foot point,
 * and their parts are placed in its own frame, where y 0 is the ground, so the yaw turns them as
 * one. Larger props reuse smaller ones: a shelter holds a bench, a car park draws bays and fills
 * some with parked cars, a yard is closed in by walls. The only state kept here between calls is
 * the set of tree parts, made with the first tree.
 */
#include "content/scenes/CityProps.h"

#include <algorithm>
#include <cmath>

#include "content/cars/LowPoly.h"
#include "content/kit/Kit.h"
#include "content/roads/Artwork.h"
#include "content/roads/Paint.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/FreeDriveCity.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::props {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

const Color kBark(0.38f, 0.26f, 0.16f);
const Color kLeaves(0.2f, 0.45f, 0.18f);
const Color kWood(0.55f, 0.38f, 0.22f);
const Color kSteel(0.35f, 0.36f, 0.4f);
const Color kGlass(0.55f, 0.7f, 0.8f);
const Color kTarmac(0.26f, 0.26f, 0.28f);
const Color kConcrete(0.55f, 0.55f, 0.53f);
const Color kYardWall(0.58f, 0.5f, 0.42f);
// The car park takes these in turn with a literal % 4, which must follow the number of colours
// here.
const Color kParked[] = {
    {0.7f, 0.1f, 0.1f}, {0.15f, 0.3f, 0.65f}, {0.85f, 0.85f, 0.8f}, {0.2f, 0.2f, 0.22f}};

// A parked car's solid body is this wide; a body longer than a saloon's is drawn as a van.
constexpr float kParkedWidth = 1.8f;
// A shape number for traffic::BuildCarModel, written out here while the saloon's comes from
// traffic::kSaloon; it must follow any renumbering of the shapes.
constexpr int kVanShape = 2;

constexpr float kYardWallHeight = 2.5f;
constexpr float kYardWallThickness = 0.5f;

engine::GameObject* Root(const std::string& name, const Vec3& foot, float yaw,
                         engine::Transform* parent) {
  return kit::Empty(name, foot, yaw, parent);
}

}  // namespace

namespace {

// A cone standing on its base, `sides` round, its base's radius one and its height one.
std::shared_ptr<engine::Mesh> Cone(int sides) {
  // Needs three sides or more: with two, p and q lie opposite each other and their sum has almost
  // no length to normalise.
  art::MeshBuilder b;
  const Vec2 uv(0.5f);
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2.0f * engine::kPi * i / sides, a1 = 2.0f * engine::kPi * (i + 1) / sides;
    const Vec3 p(std::cos(a0), 0, std::sin(a0)), q(std::cos(a1), 0, std::sin(a1));
    // The middle of the sector gives the whole side face one normal, so the cone looks faceted.
    // With 8 sides the first face runs from 0 to 45 degrees and its normal points along 22.5,
    // tilted upwards.
    const Vec3 mid = glm::normalize(p + q);
    b.Triangle(p, q, Vec3(0, 1, 0), glm::normalize(mid + Vec3(0, 0.6f, 0)), uv, uv, uv);
    b.Triangle(p, q, Vec3(0), Vec3(0, -1, 0), uv, uv, uv);
  }
  return b.Make("Cone");
}

// The trunk mesh has its real size, while the blob and the cone are stretched by each tree. The
// leaves are indexed by the tree's kind, so there must be one material for each kind.
struct TreeParts {
  std::shared_ptr<engine::Mesh> trunk, blob, cone;
  std::shared_ptr<engine::Material> bark, leaves[3];
};

const TreeParts& Parts() {
  // Made on the first call and shared by every later tree. The values are matched to the fields by
  // position, so their order must follow the struct's.
  static const TreeParts parts{
      engine::Mesh::Cylinder(0.2f, 3.0f, 7),
      engine::Mesh::Sphere(0.5f, 9, 6),
      Cone(8),
      art::Plain("Bark", kBark),
      {art::Plain("Leaves", kLeaves), art::Plain("Leaves", Color(0.28f, 0.5f, 0.2f)),
       art::Plain("Leaves", Color(0.13f, 0.36f, 0.2f))}};
  return parts;
}

// Shows `go` as a shared mesh, stretched to `scale`, in a shared material.
void Show(engine::GameObject* go, const std::shared_ptr<engine::Mesh>& mesh, const Vec3& scale,
          const std::shared_ptr<engine::Material>& material) {
  // The object must already have a mesh filter and a renderer, as neither result is checked.
  go->GetComponent<engine::MeshFilter>()->sharedMesh(mesh);
  go->GetComponent<engine::MeshRenderer>()->sharedMaterial(material);
  go->transform().localScale(scale);
}

}  // namespace

// The kind comes from the position alone, so a tree looks the same each time the city is built. At
// (-17, 0, -122) the sum is -119 - 366 = -485, and 485 % 3 = 2 gives a fir; at (17, 0, -122) it is
// -247, and 247 % 3 = 1 gives an oval crown.
engine::GameObject* Tree(const std::string& name, const Vec3& foot, engine::Transform* parent) {
  // Three kinds in turn by where they stand: a round crown, an oval one, a fir.
  const int kind = static_cast<int>(std::abs(foot.x * 7.0f + foot.z * 3.0f)) % 3;
  const TreeParts& parts = Parts();
  engine::GameObject* tree = Root(name, foot, 0.0f, parent);
  engine::Transform* t = &tree->transform();
  // The trunk's collider keeps its box; only what is drawn is round.
  engine::GameObject* trunk = kit::Box("Trunk", Vec3(0, 1.5f, 0), Vec3(0.4f, 3.0f, 0.4f), kBark, t);
  // Scale one, because the cylinder's radius of 0.2 and height of 3 already match the 0.4 by 3
  // box.
  Show(trunk, parts.trunk, Vec3(1.0f), parts.bark);
  engine::GameObject* crown = kit::Decal("Crown", Vec3(0, 4.2f, 0), Vec3(1.0f), kLeaves, t);
  engine::GameObject* top = kit::Decal("CrownTop", Vec3(0, 5.9f, 0), Vec3(1.0f), kLeaves, t);
  const auto& leaves = parts.leaves[kind];
  switch (kind) {
    case 0:
      // The blob's radius is a half, so the scale is the crown's full size: 3 m high around y 4.2
      // it reaches from 2.7 to 5.7 and hides the trunk's top at 3.
      Show(crown, parts.blob, Vec3(3.6f, 3.0f, 3.6f), leaves);
      Show(top, parts.blob, Vec3(2.4f, 2.0f, 2.4f), leaves);
      top->transform().localPosition(Vec3(0.5f, 5.4f, -0.3f));
      break;
    case 1:
      Show(crown, parts.blob, Vec3(2.8f, 4.2f, 2.8f), leaves);
      Show(top, parts.blob, Vec3(1.8f, 2.2f, 1.8f), leaves);
      top->transform().localPosition(Vec3(-0.3f, 6.0f, 0.2f));
      break;
    default:
      // The cone stands on its base and has radius one, so here the position is the base's height
      // and the scale's x and z are radii. The lower cone reaches from 2.2 to 5.4 and the upper
      // starts at 4.3, which leaves no gap between them.
      crown->transform().localPosition(Vec3(0, 2.2f, 0));
      Show(crown, parts.cone, Vec3(1.8f, 3.2f, 1.8f), leaves);
      top->transform().localPosition(Vec3(0, 4.3f, 0));
      Show(top, parts.cone, Vec3(1.3f, 2.6f, 1.3f), leaves);
      break;
  }
  return tree;
}

// The back is on the bench's own -z side, so whoever sits on it looks along the yaw: 90 faces
// east.
engine::GameObject* Bench(const std::string& name, const Vec3& foot, float yaw,
                          engine::Transform* parent) {
  engine::GameObject* bench = Root(name, foot, yaw, parent);
  kit::Box("Seat", Vec3(0, 0.45f, 0), Vec3(1.8f, 0.08f, 0.5f), kWood, &bench->transform());
  kit::Decal("Back", Vec3(0, 0.8f, -0.22f), Vec3(1.8f, 0.4f, 0.06f), kWood, &bench->transform());
  for (float x : {-0.8f, 0.8f}) {
    kit::Decal(x < 0 ? "LegLeft" : "LegRight", Vec3(x, 0.2f, 0), Vec3(0.08f, 0.4f, 0.45f), kSteel,
               &bench->transform());
  }
  return bench;
}

engine::GameObject* BusShelter(const std::string& name, const Vec3& foot, float yaw,
                               engine::Transform* parent) {
  engine::GameObject* shelter = Root(name, foot, yaw, parent);
  engine::Transform* t = &shelter->transform();
  kit::Box("BackPane", Vec3(0, 1.2f, -0.7f), Vec3(3.6f, 2.2f, 0.08f), kGlass, t);
  for (float x : {-1.8f, 1.8f}) {
    kit::Box(x < 0 ? "SidePaneLeft" : "SidePaneRight", Vec3(x, 1.2f, -0.2f),
             Vec3(0.08f, 2.2f, 1.0f), kGlass, t);
  }
  kit::Decal("Roof", Vec3(0, 2.4f, -0.2f), Vec3(3.9f, 0.1f, 1.6f), kSteel, t);
  // The bench's back ends at z -0.6 in the shelter's frame, just clear of the pane, whose inner
  // face is at -0.66.
  Bench("Bench", Vec3(0, 0, -0.35f), 0.0f, t);
  return shelter;
}

engine::GameObject* Bollard(const std::string& name, const Vec3& foot, engine::Transform* parent) {
  engine::GameObject* b = Root(name, foot, 0.0f, parent);
  kit::Box("Post", Vec3(0, 0.45f, 0), Vec3(0.22f, 0.9f, 0.22f), kSteel, &b->transform());
  // Slightly wider than the post, so that the band's faces stand 1 cm proud of it instead of
  // coinciding with them.
  kit::Decal("Band", Vec3(0, 0.75f, 0), Vec3(0.24f, 0.1f, 0.24f), roads::kSignWhite,
             &b->transform());
  return b;
}

engine::GameObject* Wall(const std::string& name, const Vec3& from, const Vec3& to, float height,
                         float thickness, const Color& color, engine::Transform* parent) {
  // Only for walls along x or z: a slanting pair of ends would give a block filling the whole
  // rectangle between them. The ends' heights are ignored and the wall stands on its parent's y 0,
  // half its thickness either side of the line.
  const Vec3 mid = (from + to) * 0.5f;
  const float dx = std::abs(to.x - from.x), dz = std::abs(to.z - from.z);
  const Vec3 size(std::max(dx, thickness), height, std::max(dz, thickness));
  return kit::Box(name, Vec3(mid.x, height * 0.5f, mid.z), size, color, parent);
}

engine::GameObject* StreetBuilding(const std::string& name, const Vec3& centre, const Vec3& size,
                                   const Color& colour, bool northSide, bool night,
                                   buildings::Look look) {
  engine::GameObject* building = kit::Building(name, centre, size, colour);
  // Turned a quarter, so that its own x axis runs across the street and its front faces it.
  building->transform().eulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  // After the quarter turn the building's own +x points south, so a building north of the street
  // has its door on +x and one south of it on -x. It also means size.x is the depth and size.z the
  // frontage.
  buildings::Dress(*building, size, look, colour, northSide ? 1 : -1, night);
  return building;
}

engine::GameObject* ParkedCar(const std::string& name, const Vec3& foot, float yaw,
                              const Color& color, float length, engine::Transform* parent) {
  engine::GameObject* car = Root(name, foot, yaw, parent);
  // The solid body keeps the footprint the bays are laid out for; the model is stretched to it.
  engine::GameObject* body = kit::Empty("Body", Vec3(0, 0.75f, 0), 0.0f, &car->transform());
  body->AddComponent<engine::BoxCollider>()->size(Vec3(kParkedWidth, 1.1f, length));
  engine::GameObject* model = kit::Empty("Model", Vec3(0.0f), 0.0f, &car->transform());
  const int shape = length > 4.6f ? kVanShape : traffic::kSaloon;
  const traffic::CarModel m = traffic::BuildCarModel(shape, model->transform());
  // A parked car is hit as one box: the model's own collider and tag go.
  m.body->GetComponent<engine::BoxCollider>()->enabled(false);
  m.body->tag("Untagged");
  // Only width and length are fitted, from the size the model reports for its body; the height
  // stays the model's own.
  model->transform().localScale(Vec3(kParkedWidth / m.bodySize.x, 1.0f, length / m.bodySize.z));
  // Packs the colour into one number, 8 bits a channel, so cars of one colour ask for their paint
  // by the same name. Red (0.7, 0.1, 0.1) becomes 178, 25, 25 and the key 11671833. Channels must
  // lie from 0 to 1, or they spill into their neighbours' bits.
  const int key = static_cast<int>(color.r * 255) << 16 | static_cast<int>(color.g * 255) << 8 |
                  static_cast<int>(color.b * 255);
  m.body->GetComponent<engine::MeshRenderer>()->sharedMaterial(
      lowpoly::SharedPaint("ParkedPaint" + std::to_string(key), color));
  return car;
}

void BayOutline(const std::string& name, const Vec3& centre, float width, float length,
                const Color& color, engine::Transform* parent) {
  // The lines span heights 0.015 to 0.025, just above a car park's surface, whose top is at 0.013;
  // a lower lift would sink them into it.
  constexpr float kLine = 0.15f, kLift = 0.02f;
  const float hw = width * 0.5f, hl = length * 0.5f;
  kit::Decal(name + "Left", Vec3(centre.x - hw, kLift, centre.z), Vec3(kLine, 0.01f, length), color,
             parent);
  kit::Decal(name + "Right", Vec3(centre.x + hw, kLift, centre.z), Vec3(kLine, 0.01f, length),
             color, parent);
  kit::Decal(name + "Front", Vec3(centre.x, kLift, centre.z + hl), Vec3(width, 0.01f, kLine), color,
             parent);
  kit::Decal(name + "Back", Vec3(centre.x, kLift, centre.z - hl), Vec3(width, 0.01f, kLine), color,
             parent);
}

engine::GameObject* ParkingArea(const std::string& name, const Vec3& centre, float yaw, int bays,
                                float bayWidth, float bayLength, int parkedEvery) {
  engine::GameObject* area = kit::Empty(name, centre, yaw);
  engine::Transform* t = &area->transform();
  const float width = bayWidth * static_cast<float>(bays) + 2.0f;
  kit::Decal("Surface", Vec3(0, 0.008f, 0), Vec3(width, 0.01f, bayLength + 2.0f), kTarmac, t);
  for (int i = 0; i < bays; ++i) {
    // Centres the row on the area: 14 bays of 2.6 m span 36.4 m, so bay 0 lies at -18.2 + 1.3 =
    // -16.9.
    const float x = -bayWidth * static_cast<float>(bays) * 0.5f + bayWidth * (i + 0.5f);
    BayOutline("Bay" + std::to_string(i), Vec3(x, 0, 0), bayWidth, bayLength, roads::kLineWhite, t);
    // Zero or less leaves the car park empty, and testing it first keeps the remainder from
    // dividing by zero. With 14 bays and 3, cars stand in bays 0, 3, 6, 9 and 12, and the fifth
    // has the first colour again.
    if (parkedEvery > 0 && i % parkedEvery == 0) {
      const Color& c = kParked[(i / parkedEvery) % 4];
      ParkedCar("ParkedCar" + std::to_string(i), Vec3(x, 0, 0), 0.0f, c, 4.2f, t);
    }
  }
  return area;
}

engine::GameObject* Yard(const std::string& name, const Vec3& gate, float heading, bool night) {
  using namespace city_map;
  // The origin is the middle of the gate and +z leads into the yard, whichever way the heading
  // turns it.
  engine::GameObject* yard = kit::Empty(name, gate, heading);
  engine::Transform* t = &yard->transform();
  const float w = kYardHalfWidth, d = kYardDepth;
  kit::Box("Ground", Vec3(0, 0.005f, d * 0.5f), Vec3(2.0f * w, 0.01f, d), kConcrete, t,
           kit::kStreetTag);
  // The walls' centre lines lie half a thickness outside the ground, at 20.25 and 50.25, so their
  // inner faces meet its edges and the full 40 by 50 m stays free.
  const float e = w + kYardWallThickness * 0.5f, back = d + kYardWallThickness * 0.5f;
  const float gateHalf = 5.0f;
  const float h = kYardWallHeight, th = kYardWallThickness;
  Wall("WallLeft", Vec3(-e, 0, -th), Vec3(-e, 0, back), h, th, kYardWall, t);
  Wall("WallRight", Vec3(e, 0, -th), Vec3(e, 0, back), h, th, kYardWall, t);
  Wall("WallBack", Vec3(-e, 0, back), Vec3(e, 0, back), h, th, kYardWall, t);
  // The front wall and the gate's pillars stand just outside the yard, beside the opening.
  const float front = -th * 0.5f;
  Wall("WallFrontLeft", Vec3(-e, 0, front), Vec3(-gateHalf, 0, front), h, th, kYardWall, t);
  Wall("WallFrontRight", Vec3(gateHalf, 0, front), Vec3(e, 0, front), h, th, kYardWall, t);
  // Each pillar is 0.8 wide and centred 0.4 beyond the opening's edge, so its inner face is at 5
  // and the gate keeps its full 10 m.
  for (float x : {-gateHalf - 0.4f, gateHalf + 0.4f}) {
    kit::Box(x < 0 ? "GatePillarLeft" : "GatePillarRight", Vec3(x, 1.6f, -0.4f),
             Vec3(0.8f, 3.2f, 0.8f), kSteel, t);
  }
  if (night) {
    int k = 0;
    for (float x : {-w + 1.0f, w - 1.0f}) {
      for (float z : {2.0f, d * 0.5f, d - 2.0f}) {
        // The lamp gets no parent, so its place is first turned from the yard's frame into the
        // world's. For a gate at (110, 0, 20) with heading 0, the lamp at (-19, 0, 2) stands at
        // (91, 0, 22).
        night::StreetLamp("YardLamp" + std::to_string(k++), t->TransformPoint(Vec3(x, 0, z)));
      }
    }
  }
  return yard;
}

}  // namespace content::props
