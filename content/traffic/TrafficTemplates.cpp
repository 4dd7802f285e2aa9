/*
 * Turns a small table of car proportions into complete car objects, and a look number into a
 * walking figure with physics and animation. RegisterTrafficTemplates ties resource paths to the
 * two builders by index, so a path's place in its list decides which shape or look it yields. For
 * a car, the table row becomes a body plan, the plan gives the meshes, wheel places and lamp
 * places, and BuildTrafficCar adds mass, sensor, driving and paint. BuildCarModel can also be used
 * alone below another root. Lengths are measured from a root on the road, with the nose towards +z
 * and the left side at -x.
 */
#include "content/traffic/TrafficTemplates.h"

#include <array>
#include <memory>

#include "content/cars/CarModels.h"
#include "content/cars/LowPoly.h"
#include "content/characters/Figure.h"
#include "content/characters/PedestrianControllers.h"
#include "content/kit/Kit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/traffic/TrafficCar.h"
#include "engine/traffic/TrafficPedestrian.h"
#include "game/level/traffic/AiColorSwitch.h"
#include "game/level/traffic/PedestrianController.h"

namespace content::traffic {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// The proportions of a traffic car, in metres from the root on the road.
struct Shape {
  // Goes into the template path, the root's name and the names of the meshes and paints, so it
  // must be unique in the table.
  const char* name;
  Vec3 body;  // width, height, length of the lower body
  // Zero for the van, whose cabin PlanOf works out from the body instead.
  float cabinHeight;
  float cabinLength;
  // Negative moves the cabin towards the tail.
  float cabinShift;  // cabin centre along z from the body centre
  float mass;
  float cruise;  // metres per second on an open lane
};

// Height of the body's underside above the road.
constexpr float kClearance = 0.3f;
// Also the height of the wheel pivots, so that the tyres just reach the road.
constexpr float kWheelRadius = 0.32f;

// The order matters: PlanOf picks its special cases by index, kSaloon is index 1, and the template
// paths follow the same order.
const std::array<Shape, 4> kShapes = {{
    {"Hatchback", {1.7f, 0.7f, 3.8f}, 0.6f, 2.0f, -0.3f, 1100.0f, 8.5f},
    {"Saloon", {1.8f, 0.65f, 4.5f}, 0.6f, 2.3f, -0.2f, 1400.0f, 9.0f},
    {"Van", {1.95f, 1.5f, 4.9f}, 0.0f, 0.0f, 0.0f, 2200.0f, 7.5f},
    {"Pickup", {1.9f, 0.75f, 5.0f}, 0.75f, 1.7f, 0.7f, 1800.0f, 8.0f},
}};

// The colours a car may be painted in when it appears. The colour switch never draws the last
// one, so it is the plain grey a car shows before its first switch.
const std::array<Color, 7> kPaints = {{
    {0.80f, 0.12f, 0.10f},
    {0.10f, 0.30f, 0.70f},
    {0.92f, 0.92f, 0.90f},
    {0.12f, 0.12f, 0.13f},
    {0.95f, 0.75f, 0.10f},
    {0.20f, 0.50f, 0.30f},
    {0.55f, 0.56f, 0.58f},
}};

const Color kHeadLamp{1.0f, 0.98f, 0.85f};
const Color kTailLamp{0.8f, 0.05f, 0.05f};

// A wheel pivot, its tyre below it pushed out flush with the body side.
Transform* Wheel(const std::string& name, const Vec3& pos, const cars::BodyPlan& plan,
                 Transform* parent) {
  GameObject* pivot = kit::Empty(name, pos, 0.0f, parent);
  GameObject* tyre = GameObject::Create("Tyre", &pivot->transform());
  // The offset is a plain distance, so the sign of the pivot's x mirrors it and both tyres move
  // outwards.
  const float side = pos.x < 0.0f ? -1.0f : 1.0f;
  tyre->transform().localPosition({side * cars::WheelOffset(plan), 0.0f, 0.0f});
  tyre->transform().localScale({plan.wheelWidth, kWheelRadius, kWheelRadius});
  tyre->AddComponent<engine::MeshFilter>(cars::WheelMesh());
  tyre->AddComponent<engine::MeshRenderer>()->sharedMaterial(cars::WheelMaterial());
  return &pivot->transform();
}

// The body of each shape, for a root standing on the road.
cars::BodyPlan PlanOf(size_t index, const Shape& s) {
  cars::BodyPlan p;
  // Half the length; the plan's z values count from the body's centre, its heights from the road.
  const float hl = s.body.z * 0.5f;
  p.length = s.body.z;
  p.width = s.body.x;
  p.bottom = kClearance;
  p.belt = kClearance + s.body.y;
  // Both axles sit 0.8 m in from the ends: for the 4.5 m saloon at 1.45 and -1.45.
  p.frontAxle = hl - 0.8f;
  p.rearAxle = -(hl - 0.8f);
  // Distance of a wheel pivot from the centre line, not between the wheels: 0.78 for the saloon.
  p.track = s.body.x * 0.5f - 0.12f;
  p.wheelY = kWheelRadius;
  p.wheelRadius = kWheelRadius;
  p.wheelWidth = 0.22f;
  // For the saloon the belt is at 0.95 and the roof at 1.55, and the cabin runs from -1.35 to 1.1.
  p.cabinTop = p.belt + s.cabinHeight;
  p.cabinRear = s.cabinShift - s.cabinLength * 0.5f;
  p.cabinFront = s.cabinShift + s.cabinLength * 0.5f + 0.15f;
  p.noseRun = 0.15f;
  p.noseDrop = 0.1f;
  p.tailRun = 0.1f;
  p.tailDrop = 0.03f;
  p.lampY = p.belt - 0.2f;
  // Overrides the common values above. A shape added to the table needs its own case, or it gets
  // the pickup's open bed.
  switch (index) {
    case 0:  // the hatchback's roof runs to its tail
      // Gives -1.8, where the table's cabin length and shift alone would end it at -1.3.
      p.cabinRear = -hl + 0.1f;
      p.screenRun = 0.65f;
      p.rearRun = 0.3f;
      break;
    case 1:  // the saloon: bonnet, cabin, boot
      p.screenRun = 0.6f;
      p.rearRun = 0.5f;
      break;
    case 2:  // the van: a short bonnet and a tall box behind it
      // The van's table height covers the whole box, so the belt is put halfway up it, at 1.05,
      // and the roof at 1.85.
      p.belt = kClearance + s.body.y * 0.5f;
      p.cabinTop = kClearance + s.body.y + 0.05f;
      p.cabinRear = -hl + 0.02f;
      p.cabinFront = hl - 0.55f;
      p.screenRun = 0.5f;
      p.rearRun = 0.05f;
      p.cabinInset = 0.06f;
      // Set again because the common value came from the old belt at 1.8 and would put the lamps
      // at 1.6; this gives 0.9.
      p.lampY = p.belt - 0.15f;
      break;
    default:  // the pickup: a cab and an open bed
      p.screenRun = 0.5f;
      p.rearRun = 0.05f;
      p.panes = 1;
      p.openBed = true;
      break;
  }
  return p;
}

const Shape& ShapeAt(int shape) {
  const int n = static_cast<int>(kShapes.size());
  // The remainder of a negative number is negative in C++, so the count is added before the second
  // remainder: -1 becomes 3, and 5 becomes 1.
  return kShapes[static_cast<size_t>(((shape % n) + n) % n)];
}

}  // namespace

const std::vector<std::string>& CarTemplatePaths() {
  // Built on the first call and kept, so the returned reference stays valid. Entry i belongs to
  // row i of kShapes.
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    for (const Shape& s : kShapes) out.push_back(std::string("Traffic/Car") + s.name);
    return out;
  }();
  return paths;
}

const std::vector<std::string>& PedestrianTemplatePaths() {
  // An entry's position is the look number handed to BuildPedestrian.
  static const std::vector<std::string> paths = {
      "Traffic/Pedestrian0", "Traffic/Pedestrian1", "Traffic/Pedestrian2",
      "Traffic/Pedestrian3", "Traffic/Pedestrian4", "Traffic/Pedestrian5",
  };
  return paths;
}

CarModel BuildCarModel(int shape, Transform& model) {
  const Shape& s = ShapeAt(shape);
  // Recovers the wrapped index, since `shape` itself may lie outside the table. This relies on
  // ShapeAt returning a reference into kShapes, not a copy.
  const size_t index = static_cast<size_t>(&s - kShapes.data());
  const cars::BodyPlan plan = PlanOf(index, s);
  Transform* m = &model;
  CarModel out;
  out.bodySize = s.body;
  // Centre of the lower body, 0.625 up for the saloon. Body and trim are both placed here, and the
  // meshes are made for this point, so the three must change together.
  const Vec3 at(0.0f, kClearance + s.body.y * 0.5f, 0.0f);
  const cars::BodyMeshes meshes = cars::Meshes(std::string("Traffic") + s.name, plan, at);
  out.body = kit::Empty("body", at, 0.0f, m);
  out.body->tag("Obstacles");
  out.body->AddComponent<engine::MeshFilter>(meshes.shell);
  out.body->AddComponent<engine::MeshRenderer>()->sharedMaterial(
      lowpoly::SharedPaint("TrafficPlain", kPaints.back()));
  // Covers the table's body box: the saloon's ends at 0.95, below its 1.55 roof.
  out.body->AddComponent<engine::BoxCollider>()->size(s.body);
  GameObject* trim = kit::Empty("Trim", at, 0.0f, m);
  trim->AddComponent<engine::MeshFilter>(meshes.trim);
  trim->AddComponent<engine::MeshRenderer>()->sharedMaterial(cars::TrimMaterial());

  const float axle = plan.frontAxle;
  const float track = plan.track;
  // The order must match CarModel::wheels. The rear pivots use -axle, which equals plan.rearAxle
  // as long as PlanOf keeps the axles symmetric.
  out.wheels = {Wheel("WheelFL", {-track, kWheelRadius, axle}, plan, m),
                Wheel("WheelFR", {track, kWheelRadius, axle}, plan, m),
                Wheel("WheelRL", {-track, kWheelRadius, -axle}, plan, m),
                Wheel("WheelRR", {track, kWheelRadius, -axle}, plan, m)};
  // One mesh shared by the lamps of all cars.
  static const std::shared_ptr<engine::Mesh> lamp = engine::Mesh::Box({0.3f, 0.14f, 0.04f});
  const float lampX = s.body.x * 0.5f - 0.25f;
  for (float x : {-lampX, lampX}) {
    for (bool head : {true, false}) {
      // Takes the body's end at lamp height, as nose and tail need not be upright.
      const float z = head ? cars::NoseAt(plan, plan.lampY) : cars::TailAt(plan, plan.lampY);
      GameObject* go = kit::Empty(head ? "HeadLamp" : "TailLamp", {x, plan.lampY, z}, 0.0f, m);
      go->AddComponent<engine::MeshFilter>(lamp);
      go->AddComponent<engine::MeshRenderer>()->sharedMaterial(
          head ? lowpoly::SharedPaint("TrafficHeadLamp", kHeadLamp)
               : lowpoly::SharedPaint("TrafficTailLamp", kTailLamp));
    }
  }
  return out;
}

// Appends the paints in table order, which leaves the grey last, where the switch does not draw
// it. Call it once per switch: a second call would put the first grey among the colours that can
// be drawn. With the name "Saloon" the materials run from "SaloonPaint0" to "SaloonPaint6".
void AddCarPaints(game::AiColorSwitch& paint, const std::string& name) {
  for (size_t i = 0; i < kPaints.size(); ++i) {
    paint.myMaterials.push_back(
        lowpoly::SharedPaint(name + "Paint" + std::to_string(i), kPaints[i]));
  }
}

GameObject* BuildTrafficCar(int shape) {
  const Shape& s = ShapeAt(shape);
  GameObject* root = GameObject::Create(std::string("Traffic") + s.name);
  root->AddComponent<engine::Rigidbody>()->mass(s.mass);

  GameObject* model = GameObject::Create("Model", &root->transform());
  Transform* m = &model->transform();
  // Same centre height as the body in BuildCarModel.
  const float bodyY = kClearance + s.body.y * 0.5f;
  GameObject* body = BuildCarModel(shape, *m).body;

  // The sensor the stop zones look for; its rigid body, three levels up, is the root.
  GameObject* sensors = GameObject::Create("Sensors", m);
  // Set back by half its 0.6 m depth, so its front face is level with the nose: the saloon's
  // reaches from 1.65 to 2.25.
  kit::Trigger("StopSensor", {0.0f, bodyY, s.body.z * 0.5f - 0.3f}, {1.0f, 0.6f, 0.6f},
               &sensors->transform(), "AI_Stop");

  auto* car = root->AddComponent<engine::TrafficCar>();
  car->cruiseSpeed(s.cruise);
  auto* paint = root->AddComponent<game::AiColorSwitch>();
  // The switch is given the shell's renderer, so trim, lamps and tyres keep their materials.
  // BuildCarModel must have run before this.
  paint->body = body->GetComponent<engine::MeshRenderer>();
  AddCarPaints(*paint, s.name);
  return root;
}

GameObject* BuildPedestrian(int look) {
  GameObject* root = GameObject::Create("Pedestrian" + std::to_string(look));
  root->AddComponent<engine::Rigidbody>()->mass(70.0f);
  auto* capsule = root->AddComponent<engine::CapsuleCollider>();
  const characters::FigureLook figure = characters::Look(look);
  // Collider and hit zone follow the figure's scale: at 0.9 the height is 1.62 and the centre
  // 0.81, which keeps the feet at the root.
  const float height = 1.8f * figure.scale;
  capsule->radius(0.3f);
  capsule->height(height);
  capsule->center({0.0f, height * 0.5f, 0.0f});
  characters::Figure("Figure", figure, &root->transform());
  // One metre wide against the capsule's 0.6, so it reaches 0.2 m past it on each side.
  kit::Trigger("HitZone", {0.0f, height * 0.5f, 0.0f}, {1.0f, height, 1.0f}, &root->transform());
  root->AddComponent<engine::TrafficPedestrian>();
  root->AddComponent<engine::Animator>(characters::LocomotionController());
  root->AddComponent<game::PedestrianController>();
  return root;
}

void RegisterTrafficTemplates() {
  const auto& cars = CarTemplatePaths();
  for (size_t i = 0; i < cars.size(); ++i) {
    // Captured by value, so that each builder keeps its own index after the loop has moved on.
    const int shape = static_cast<int>(i);
    engine::Resources::RegisterTemplate(cars[i], [shape] { return BuildTrafficCar(shape); });
  }
  const auto& people = PedestrianTemplatePaths();
  for (size_t i = 0; i < people.size(); ++i) {
    const int look = static_cast<int>(i);
    engine::Resources::RegisterTemplate(people[i], [look] { return BuildPedestrian(look); });
  }
}

}  // namespace content::traffic
