#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

// Materials for the city's art, made once and shared by every copy that looks alike.
namespace content::art {

// A material showing `texture` in white light, and a plain coloured one.
std::shared_ptr<engine::Material> Textured(const std::string& name,
                                           std::shared_ptr<engine::Texture> texture);
std::shared_ptr<engine::Material> Plain(const std::string& name, const engine::Color& color);

}  // namespace content::art
