#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The low-poly people of our scenes: a trunk, a head with eyes, nose, mouth and a haircut, arms
// with hands and legs with shoes, coloured per person, standing on the figure's origin and
// facing +Z. The parts' meshes are shared by every figure, one material per look.
namespace content::characters {

struct FigureLook {
  engine::Color skin{0.93f, 0.76f, 0.62f, 1.0f};
  engine::Color hair{0.25f, 0.16f, 0.10f, 1.0f};
  engine::Color shirt{0.20f, 0.45f, 0.80f, 1.0f};
  engine::Color trousers{0.18f, 0.20f, 0.28f, 1.0f};
  // 1 is a grown-up of about 1.75 m; a child is smaller.
  float scale = 1.0f;
  bool longHair = false;  // down to the neck, or short
};

// A few distinct looks, so a group of people reads as different people.
FigureLook Look(int index);

// Builds a figure under `parent` (or at the world origin without one). Its children are the
// pivots "LeftArm", "RightArm" (at the shoulders), "LeftLeg", "RightLeg" (at the hips), and the
// parts "Body", "Head" and "Hair"; each pivot holds its limb ("LeftArmBox", ...). The figure walks
// with game::WalkingGait.
engine::GameObject* Figure(const std::string& name, const FigureLook& look,
                           engine::Transform* parent = nullptr);

}  // namespace content::characters
