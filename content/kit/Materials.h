#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

// Materials for the generated art. One material per look, not per object: every copy that looks
// alike shares the same one.
namespace content::art {

// A new material showing `texture` in white light, and a new plain coloured one.
std::shared_ptr<engine::Material> Textured(const std::string& name,
                                           std::shared_ptr<engine::Texture> texture);
std::shared_ptr<engine::Material> Plain(const std::string& name, const engine::Color& color);

// The material of the look `key`, made by `make` the first time it is asked for and shared for
// the rest of the run. All the art shares one cache: a key starts with its kind of look
// ("Facade ...", "Paint ...") so that two kinds never meet.
std::shared_ptr<engine::Material> Shared(
    const std::string& key, const std::function<std::shared_ptr<engine::Material>()>& make);

// One shared plain material per name (its colour is set when it is first made).
std::shared_ptr<engine::Material> SharedPaint(const std::string& name, const engine::Color& c);

}  // namespace content::art
