#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

// The animation controllers of the city's pedestrians.
namespace content::characters {

// The walk of a traffic pedestrian, driven by game::Locomotion: states "Locomotion.Idle",
// "Locomotion.WalkRun", "Locomotion.TurnOnSpot", "Locomotion.PlantNTurnLeft" and
// "Locomotion.PlantNTurnRight", float parameters "Speed", "AngularSpeed" (degrees per second)
// and "Direction" (degrees, left negative). A walker starts walking above a speed of 0.1 and
// turns on the spot or plants a foot for sharp turns. No state moves the object: the traffic
// moves the body.
std::shared_ptr<const engine::AnimatorController> LocomotionController();

// The crossing pedestrian: "Stand" (the standing state game::MoveForward waits in) and "Walk",
// switched by the bool "walking".
std::shared_ptr<const engine::AnimatorController> CrossingPedestrianController();

// The body of a walker that a script moves: a kinematic capsule, 1.8 m tall, that the car's
// contacts find.
void KinematicWalkerBody(engine::GameObject& walker);

}  // namespace content::characters
