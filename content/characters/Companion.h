#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace engine {
class AnimatorController;
}

namespace game {
class GameManager;
class PapaHaskelManager;
}  // namespace game

// The companion who walks to the player's car at the start of a level and gets out when it is
// won: his template, his animation controller and his offsets for every car of the catalogue.
namespace content::characters {

// Resource path of his template: the placement root, holding the animated companion, which
// holds his figure.
inline constexpr const char* kCompanionTemplate = "Characters/PapaHaskel";

// His clips, in seconds and metres per second. He walks to the door, steps in (hidden half-way,
// seated once in), rides until "GetOut", then steps out and walks a little way off.
inline constexpr float kWalkSeconds = 4.0f;
inline constexpr float kWalkSpeed = 1.1f;
inline constexpr float kGetInSeconds = 1.2f;
inline constexpr float kGetInSpeed = 0.5f;
inline constexpr float kGetInHideAt = 0.6f;
inline constexpr float kGetInSeatedAt = 1.0f;
inline constexpr float kGetOutSeconds = 3.0f;
inline constexpr float kGetOutSpeed = 0.45f;
inline constexpr float kGetOutShowAt = 0.2f;

// The state graph: "Walk", "GetIn", "Ride", then "GetOut" on the bool "GetOut", then "Out".
std::shared_ptr<const engine::AnimatorController> CompanionController();

// Registers his template and the asset "PapaHaskelData/HaskelData" with one record per car of
// the catalogue asset "CarData/Car_Data" (so after the state assets).
void RegisterCompanion();

// Places him in a level whose car starts at `carStart` (on the ground) facing `carYaw`: he
// stands ahead of the car's right front door, on the ground, and becomes the level's
// `haskelManager`. The level's start and end sides stay as `gm` has them.
game::PapaHaskelManager* Companion(game::GameManager& gm, const engine::Vec3& carStart,
                                   float carYaw);

}  // namespace content::characters
