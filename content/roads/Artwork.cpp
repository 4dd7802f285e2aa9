#include "content/roads/Artwork.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace content::art {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

std::shared_ptr<engine::Material> Textured(const std::string& name,
                                           std::shared_ptr<engine::Texture> texture) {
  auto material = std::make_shared<engine::Material>(name);
  material->mainTexture(std::move(texture));
  return material;
}

std::shared_ptr<engine::Material> Plain(const std::string& name, const Color& color) {
  auto material = std::make_shared<engine::Material>(name);
  material->color(color);
  return material;
}

}  // namespace content::art
