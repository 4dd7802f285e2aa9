#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class AiColorSwitch;
}

// The city's traffic: low-poly cars of a few shapes, painted at random when they appear, and
// pedestrians of the character figures, each registered as a template by its resource path.
namespace content::traffic {

// The resource paths of the traffic car templates and of the pedestrian templates.
const std::vector<std::string>& CarTemplatePaths();
const std::vector<std::string>& PedestrianTemplatePaths();

// The shape the cars are modelled in: the saloon, as the scripted AI cars use it.
inline constexpr int kSaloon = 1;

// A car's model below `model`, for a root standing on the road: "body" (its box collider tagged
// "Obstacles", the painted body in the plain grey), the cabin or windows, the lamps, and four
// wheel pivots ("WheelFL", "WheelFR", "WheelRL", "WheelRR", each with its "Tyre" below) that can
// be steered about their up axis. `shape` indexes the shapes in turn.
struct CarModel {
  engine::GameObject* body = nullptr;
  engine::Vec3 bodySize{0.0f};
  std::array<engine::Transform*, 4> wheels{};  // front left, front right, rear left, rear right
};
CarModel BuildCarModel(int shape, engine::Transform& model);

// Gives a colour switch the car paints, its materials named after `name`.
void AddCarPaints(game::AiColorSwitch& paint, const std::string& name);

// A traffic car: root (Rigidbody, TrafficCar, AiColorSwitch) / "Model" / "body" (its box
// collider tagged "Obstacles", the painted body) and "Model" / "Sensors" / "StopSensor" (a small
// trigger tagged "AI_Stop" at the nose). The root stands on the road; `shape` indexes the shapes
// in turn.
engine::GameObject* BuildTrafficCar(int shape);

// A pedestrian: root (Rigidbody, capsule collider, TrafficPedestrian, PedestrianController,
// Animator with the "Locomotion" controller), the figure of look `look` below it and the trigger
// volume "HitZone" round it.
engine::GameObject* BuildPedestrian(int look);

void RegisterTrafficTemplates();

}  // namespace content::traffic
