#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Material;
}  // namespace engine

// Materials for the cars and people, shared by every copy (their meshes are built with
// content/kit/MeshBuilder.h).
namespace content::lowpoly {

// One shared plain material per name (its colour is set when it is first made).
std::shared_ptr<engine::Material> SharedPaint(const std::string& name, const engine::Color& c);

}  // namespace content::lowpoly
