/*
 * Stores a material's colours and textures in two maps keyed by property name. Reads go through
 * find and fall back to a default without adding an entry, while writes create the entry when it
 * is missing. A texture shares one slot with its offset and scale, so these can be set in any
 * order.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

// A slot made by setting just an offset or scale counts too, even while its texture is null.
bool Material::HasProperty(std::string_view property) const {
  return colors_.find(property) != colors_.end() || textures_.find(property) != textures_.end();
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  if (it != colors_.end()) return it->second;
  Log::Warning("Material '{}' has no colour property '{}'", name_, property);
  return Color::Clear();
}

void Material::SetColor(std::string_view property, const Color& value) {
  auto it = colors_.find(property);
  if (it != colors_.end()) {
    it->second = value;
  } else {
    // The key string is built only for a new property; lookups compare the view directly.
    colors_.emplace(std::string(property), value);
  }
}

// The reference stays valid when other properties are added, since std::map does not move its
// nodes.
Material::TextureSlot& Material::Slot(std::string_view property) {
  auto it = textures_.find(property);
  if (it != textures_.end()) return it->second;
  return textures_.emplace(std::string(property), TextureSlot{}).first->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  // Setting null keeps the slot with its offset and scale.
  Slot(property).texture = std::move(texture);
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? Vec2(0.0f) : it->second.offset;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  Slot(property).offset = offset;
}

Vec2 Material::GetTextureScale(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? Vec2(1.0f) : it->second.scale;
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
  Slot(property).scale = scale;
}

}  // namespace engine
