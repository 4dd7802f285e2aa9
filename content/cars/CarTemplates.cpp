#include "content/cars/CarTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/audio/Sounds.h"
#include "content/cars/CarModels.h"
#include "content/cars/CarShape.h"
#include "content/cars/WheelDust.h"
#include "content/kit/Kit.h"
#include "content/kit/Materials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/CustomPlayerController.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarChanger.h"
#include "game/state/CarColorMaterialReorder.h"
#include "game/state/CarRows.h"
#include "game/state/JsonText.h"
#include "game/state/VornGameConstants.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec3;

// The root rests this high above the ground, so that a car placed 0.55 m above its spawn slot
// (as the level controller does) stands on fully extended wheels instead of dropping on them.
constexpr float kRootHeight = 0.45f;
// Used for both the tyre mesh and the controller's Radius, so the drawn and the driven wheel
// agree. It makes kWheelY 0.4 + 0.1 - 0.45 = 0.05.
constexpr float kWheelRadius = 0.4f;
// Wheel centre in the root's frame: radius plus half the 0.2 m travel above the ground.
constexpr float kWheelY = kWheelRadius + 0.1f - kRootHeight;

// These colours are the same on every car; only the body paints come from the catalogue.
const Color kTyre{0.08f, 0.08f, 0.08f};
const Color kGlass{0.15f, 0.2f, 0.25f};
const Color kHeadLamp{1.0f, 0.98f, 0.85f};
const Color kBrakeLamp{0.8f, 0.05f, 0.05f};
const Color kReverseLamp{0.95f, 0.95f, 0.95f};
const Color kIndicator{1.0f, 0.55f, 0.0f};

// The default bus when the catalogue cannot give it: the starter car's own figures.
game::_DynamicCarProperties DefaultBusRecord() {
  // Fields not set here keep the struct's defaults. The name has to be defaultBus, since that is
  // the name RegisterCarTemplates checks for before it adds this record.
  game::_DynamicCarProperties car;
  car._CarName = game::VornGameConstants::defaultBus;
  car._CarType = game::VehicleTypes::BUS;
  car._Health = 3;
  car._Speed = 80;
  car._CarNumbInGarage = 1;
  car._PalleteColor_1 = {242, 194, 48, 255};
  car._PalleteColor_2 = {46, 111, 216, 255};
  car._PalleteColor_3 = {232, 232, 232, 255};
  car._PalleteColor_4 = {192, 57, 43, 255};
  return car;
}

// A lamp: a small glowing block, with a light source for the head lamps.
GameObject* Lamp(const std::string& name, const Vec3& pos, const Color& c, Transform* parent,
                 bool light = false) {
  static const std::shared_ptr<engine::Mesh> glass = engine::Mesh::Box({0.3f, 0.15f, 0.05f});
  GameObject* go = kit::Empty(name, pos, 0.0f, parent);
  go->AddComponent<engine::MeshFilter>(glass);
  const auto paint = art::SharedPaint("Lamp" + std::to_string(static_cast<int>(c.r * 255.0f)) +
                                          "_" + std::to_string(static_cast<int>(c.g * 255.0f)) +
                                          "_" + std::to_string(static_cast<int>(c.b * 255.0f)),
                                      c);
  paint->SetColor("_EmissionColor", c);
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial(paint);
  if (light) {
    auto* l = go->AddComponent<engine::Light>();
    l->type(engine::LightType::Spot);
    l->range(30.0f);
    // Level with the road, so it strikes it at a glancing angle: brighter than white.
    l->spotAngle(60.0f);
    l->color(Color(6.0f, 5.8f, 5.2f));
  }
  return go;
}

// The right lamp comes first, at +x, and the left one is its mirror at -x; `x` is the distance
// from the centre line.
std::vector<Ref<GameObject>> LampPair(const std::string& name, float z, float y, float x,
                                      const Color& c, Transform* parent, bool light = false) {
  return {Lamp(name + "_R", {x, y, z}, c, parent, light),
          Lamp(name + "_L", {-x, y, z}, c, parent, light)};
}

void BuildBody(GameObject* root, const game::_DynamicCarProperties& car, const CarShape& s,
               const cars::BodyPlan& plan, game::Cars& cars) {
  Transform* rootT = &root->transform();
  // "Body" holds the collider that rules find by the tag "Car"; the car's root is its
  // grandparent.
  GameObject* bodyGroup = GameObject::Create("Body", rootT);
  const float bodyY = s.clearance + s.body.y * 0.5f - kRootHeight;
  GameObject* collider = GameObject::Create("Collider", &bodyGroup->transform());
  collider->tag("Car");
  auto* box = collider->AddComponent<engine::BoxCollider>();
  box->center({0.0f, bodyY, 0.0f});
  box->size(s.body);

  // One mesh per body type, shared by every car of the type; the shell stands in the middle
  // of the painted lower body.
  const Vec3 at(0.0f, (plan.bottom + plan.belt) * 0.5f, 0.0f);
  const cars::BodyMeshes meshes = cars::Meshes(
      std::string("Car") + game::ToString(car._CarType) + (plan.lightBar ? "Police" : ""), plan,
      at);
  GameObject* shell = kit::Empty("Shell", at, 0.0f, &bodyGroup->transform());
  shell->AddComponent<engine::MeshFilter>(meshes.shell);
  auto* paint = shell->AddComponent<engine::MeshRenderer>();
  paint->sharedMaterial(art::SharedPaint("CarBody", Color::White()));
  // Glass, bumpers, wheel wells and the rest in one palette.
  GameObject* trim = kit::Empty("Trim", at, 0.0f, &bodyGroup->transform());
  trim->AddComponent<engine::MeshFilter>(meshes.trim);
  trim->AddComponent<engine::MeshRenderer>()->sharedMaterial(cars::TrimMaterial());

  for (int i = 0; i < 4; ++i) {
    cars.myMaterials.push_back(
        art::Plain(car._CarName + "_paint" + std::to_string(i), car.PalleteColor(i).ToColor()));
  }
  cars.myMaterials.push_back(art::Plain(car._CarName + "_custom", Color::White()));
  cars.body = paint;
}

Ref<Transform> WheelModel(const char* name, const Vec3& pos, const cars::BodyPlan& plan,
                          Transform* parent) {
  return cars::WheelModel(name, pos, plan, kWheelRadius, parent);
}

void BuildWheels(GameObject* root, const CarShape& s, const cars::BodyPlan& plan,
                 game::VehicleControl& vc) {
  Transform* rootT = &root->transform();
  game::ConnectWheel& w = vc.carWheels.wheels;
  // Front right, front left, rear right, rear left: the order the controller builds them in.
  w.frontRight = WheelModel("FrontRightWheel", {s.track, kWheelY, s.frontAxle}, plan, rootT);
  w.frontLeft = WheelModel("FrontLeftWheel", {-s.track, kWheelY, s.frontAxle}, plan, rootT);
  w.backRight = WheelModel("RearRightWheel", {s.track, kWheelY, s.rearAxle}, plan, rootT);
  w.backLeft = WheelModel("RearLeftWheel", {-s.track, kWheelY, s.rearAxle}, plan, rootT);
  vc.carWheels.setting.Radius = kWheelRadius;
}

void BuildLights(GameObject* root, const cars::BodyPlan& plan, game::VehicleControl& vc) {
  Transform* rootT = &root->transform();
  // Flush with the nose and the tail, half sunk into them.
  const float lampY = plan.lampY;
  const float front = cars::NoseAt(plan, lampY) - 0.005f;
  const float back = cars::TailAt(plan, lampY) + 0.005f;
  const float lampX = plan.width * 0.5f - 0.25f;
  GameObject* lights = GameObject::Create("Lights", rootT);
  Transform* lt = &lights->transform();
  vc.headLights = LampPair("HeadLight", front, lampY, lampX, kHeadLamp, lt, true);
  vc.brakeLightsObj = LampPair("BrakeLight", back, lampY, lampX, kBrakeLamp, lt);
  vc.reverseLights = LampPair("ReverseLight", back, lampY, lampX - 0.3f, kReverseLamp, lt);

  // One group holds both sides, so the inside views can hide the indicators at once.
  GameObject* indicators = GameObject::Create("Indicators", rootT);
  Transform* it = &indicators->transform();
  const float x = plan.width * 0.5f - 0.1f;
  const float y = lampY + 0.16f;
  const float fz = cars::NoseAt(plan, y), bz = cars::TailAt(plan, y);
  vc.rightBlinker = {Lamp("IndicatorFR", {x, y, fz}, kIndicator, it),
                     Lamp("IndicatorRR", {x, y, bz}, kIndicator, it)};
  vc.leftBlinker = {Lamp("IndicatorFL", {-x, y, fz}, kIndicator, it),
                    Lamp("IndicatorRL", {-x, y, bz}, kIndicator, it)};
}

void BuildCabin(GameObject* root, const CarShape& s, game::Cars& cars) {
  Transform* rootT = &root->transform();
  // Eye level is 40% of the way up the cabin: 2.66 for a bus, whose cabin spans 2.5 to 2.9.
  const float eyeY = s.clearance + s.body.y + s.cabinHeight * 0.4f - kRootHeight;
  // A fifth of the cabin's length ahead of its centre, which is z = 2.0 for a bus.
  const float seatZ = s.cabinShift + s.cabinLength * 0.2f;
  GameObject* interior = GameObject::Create("Interior", rootT);
  Transform* in = &interior->transform();
  // The driver's eye is at x = -0.4. The steering wheel is straight ahead of it and lower, and the
  // two gauges lie 0.1 m to either side.
  GameObject* wheel = kit::Decal("SteeringWheel", {-0.4f, eyeY - 0.25f, seatZ + 0.4f},
                                 {0.35f, 0.35f, 0.04f}, kTyre, in);
  cars.steeringWheel = &wheel->transform();
  cars.speedometer = &kit::Decal("Speedometer", {-0.5f, eyeY - 0.1f, seatZ + 0.7f},
                                 {0.02f, 0.08f, 0.01f}, Color::White(), in)
                          ->transform();
  cars.tacometer = &kit::Decal("Tacometer", {-0.3f, eyeY - 0.1f, seatZ + 0.7f},
                               {0.02f, 0.08f, 0.01f}, Color::White(), in)
                        ->transform();
  cars.interior = interior;
  // The view points hang from the root, not from Interior, so they stay active when the interior
  // is switched off.
  cars.interiorPoint = &kit::Empty("InteriorPoint", {-0.4f, eyeY, seatZ}, 0.0f, rootT)->transform();
  cars.interiorPoint2 =
      &kit::Empty("BonetPoint", {0.0f, eyeY, s.body.z * 0.5f - 0.3f}, 0.0f, rootT)->transform();
  // Above the cabin and 2 m behind its centre; for a bus that is a height of 4.56 in the root's
  // frame.
  cars.rooftopView =
      &kit::Empty("RooftopView", {0.0f, eyeY + s.cabinHeight + 1.5f, s.cabinShift - 2.0f}, 0.0f,
                  rootT)
           ->transform();
}

// Where the passengers get in: a bus's door is at the front on its right, a minibus's in the
// middle of its side, a car's the rear door on the right. The door is painted on the body; the
// door point stands a little off it, and the passengers start from a point further out.
void SeatPassengers(GameObject* root, game::VehicleTypes type, const CarShape& s) {
  using game::VehicleTypes;
  float doorZ = s.rearAxle + 0.9f;
  float doorWidth = 0.9f;
  switch (type) {
    case VehicleTypes::BUS:
    case VehicleTypes::NEW_BUS:
    case VehicleTypes::MEGA_BUS:
      doorZ = s.body.z * 0.5f - 0.75f;
      doorWidth = 1.1f;
      break;
    case VehicleTypes::MINI_BUS:
    case VehicleTypes::NEW_MINI_BUS:
    case VehicleTypes::SMALL_BUS:
      doorZ = 0.8f;
      doorWidth = 1.0f;
      break;
    default: break;
  }
  if (Transform* body = root->transform().Find("Body")) {
    const float h = s.body.y * 0.85f;
    kit::Decal("Door", {s.body.x * 0.5f + 0.01f, s.clearance + h * 0.5f - kRootHeight, doorZ},
               {0.03f, h, doorWidth}, kGlass, body);
  }
  auto* seats = root->AddComponent<game::VehicleCharacterSettings>();
  seats->distanceToDoor = 1.2f;
  const float doorX = s.body.x * 0.5f + 0.2f;
  // Above the ground, so the ray that finds the ground starts clear of it.
  seats->initialPos = {doorX + seats->distanceToDoor, 0.5f, doorZ};
}

}  // namespace

GameObject* BuildCar(const game::_DynamicCarProperties& car) {
  const CarShape s = ShapeOf(car._CarType);
  GameObject* root = GameObject::Create(car._CarName);
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->mass(s.mass);

  auto* vc = root->AddComponent<game::VehicleControl>();
  auto* cars = root->AddComponent<game::Cars>();
  root->AddComponent<game::CustomPlayerController>();
  cars->carName = car._CarName;
  cars->myCar = vc;

  const bool police =
      car._CarCategory == game::VehicleCategory::Vehicle_Cat_8 && !game::IsBus(car._CarType);
  const cars::BodyPlan plan = cars::PlanFor(car._CarType, s, -kRootHeight, police);
  BuildBody(root, car, s, plan, *cars);
  BuildWheels(root, s, plan, *vc);
  BuildLights(root, plan, *vc);
  BuildCabin(root, s, *cars);
  SeatPassengers(root, car._CarType, s);
  // The paint follows the live palette's order; the one body is the car the changer shows.
  root->AddComponent<game::CarColorMaterialReorder>();
  auto* changer = root->AddComponent<game::CarChanger>();
  if (engine::Transform* bodyGroup = root->transform().Find("Body")) {
    changer->cars.push_back(&bodyGroup->gameObject());
  }

  vc->maxSpeed = car._Speed;
  vc->carSetting.hitGround = {game::HitGround{.brakeSound = audio::Clip(audio::kBrakeSqueal),
                                              .groundSound = audio::Clip(audio::kGroundRumble)}};
  vc->carParticles.brakeParticlePerfab = WheelDust();
  // The engine's loop, which the driving model keeps silent.
  audio::PlayWhenTold(*root, audio::kEngine, /*loop=*/true);
  // The controller puts the centre of mass at shiftCentre (0.8 below the root) plus this
  // offset: 0.2 m above the ground, low enough that a turn never rolls the car.
  vc->carSetting.COMOffset = {0.0f, 0.8f + 0.2f - kRootHeight, 0.0f};
  return root;
}

void RegisterCarTemplates() {
  std::vector<game::_DynamicCarProperties> cars;
  if (auto text = engine::Resources::LoadText(kCarCatalogue)) {
    std::string error;
    // Bad JSON comes back as a discarded value with the reason in `error`. CarRows::Read reports
    // through the same string, so one log line below serves both failures.
    const auto root = game::ParseJsonText<nlohmann::ordered_json>(*text, error);
    auto rows = root.is_discarded() ? std::nullopt : game::CarRows::Read(root, error);
    if (!rows) {
      engine::Log::Error("car templates: the catalogue cannot be read ({})", error);
    } else {
      for (const game::CarRow& row : *rows) {
        // A row that cannot be converted costs only that car; the others are still registered.
        if (auto record = game::CarRows::ToRecord(row, error)) {
          cars.push_back(*record);
        } else {
          engine::Log::Error("car templates: car '{}' skipped ({})", row.CarName, error);
        }
      }
    }
  } else {
    engine::Log::Error("car templates: no catalogue '{}'", kCarCatalogue);
  }

  // Looks at the accepted records, not the raw rows, so a catalogue whose bus row was skipped also
  // gets the default bus.
  bool haveBus = false;
  for (const auto& car : cars)
    haveBus = haveBus || car._CarName == game::VornGameConstants::defaultBus;
  if (!haveBus) cars.push_back(DefaultBusRecord());

  for (const auto& car : cars) {
    // Captures the record by value, because `cars` is gone when this function returns and the
    // template runs later.
    engine::Resources::RegisterTemplate(car._CarName, [car] { return BuildCar(car); });
  }
}

}  // namespace content
