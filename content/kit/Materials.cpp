/*
 * Makes materials, either new on each call or kept in one cache that lives as long as the program.
 */
#include "content/kit/Materials.h"

#include <map>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace content::art {

std::shared_ptr<engine::Material> Textured(const std::string& name,
                                           std::shared_ptr<engine::Texture> texture) {
  auto material = std::make_shared<engine::Material>(name);
  material->mainTexture(std::move(texture));
  return material;
}

std::shared_ptr<engine::Material> Plain(const std::string& name, const engine::Color& color) {
  auto material = std::make_shared<engine::Material>(name);
  material->color(color);
  return material;
}

std::shared_ptr<engine::Material> Shared(
    const std::string& key, const std::function<std::shared_ptr<engine::Material>()>& make) {
  // The slot is created empty before `make` runs, so a `make` that returns null is tried again
  // next time. Map references survive later insertions, so `make` may itself ask for another key.
  static std::map<std::string, std::shared_ptr<engine::Material>> made;
  auto& m = made[key];
  if (!m) m = make();
  return m;
}

// The name alone is the key: a second call with the same name and another colour returns the first
// material, colour unchanged.
std::shared_ptr<engine::Material> SharedPaint(const std::string& name, const engine::Color& c) {
  return Shared("Paint " + name, [&] { return Plain(name, c); });
}

}  // namespace content::art
