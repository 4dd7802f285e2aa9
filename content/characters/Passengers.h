#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

// The passengers who ride in the player's car: four people of our low-poly figures, each played
// by one shared animation controller, in the group template the level's CharacterManager names.
namespace content::characters {

// The template path of the passenger group.
inline constexpr const char* kPassengerGroup = "InGameCharacter";

// The passengers' controller. States: "Idle" (entry), "Walk" (on "EnterCar"; to the car's start
// point, then turning to the door, at 1.4 m/s times "Speed"), "GetIn" (on the second "EnterCar";
// the passenger vanishes), "Seated", "GetOut" (on "GetOut"; a step out of the door) and
// "WalkAway", which carries the after-drop-off behaviour.
std::shared_ptr<const engine::AnimatorController> PassengerController();

// The group: a root for the car to move around, holding "Passengers" with the group's
// settings, and in it four passengers queued back from the start point, the first in the list
// (the slowest) at the back.
engine::GameObject* PassengerGroup();

// Registers the group template under kPassengerGroup.
void RegisterPassengers();

}  // namespace content::characters
