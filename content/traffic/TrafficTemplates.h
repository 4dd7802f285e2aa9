#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The city's traffic: low-poly cars of a few shapes, painted at random when they appear, and
// pedestrians of the character figures, each registered as a template by its resource path.
namespace content::traffic {

// The resource paths of the traffic car templates and of the pedestrian templates.
const std::vector<std::string>& CarTemplatePaths();
const std::vector<std::string>& PedestrianTemplatePaths();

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
