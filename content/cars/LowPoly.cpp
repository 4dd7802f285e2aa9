#include "content/cars/LowPoly.h"

#include <map>

#include "engine/render/Material.h"

namespace content::lowpoly {

std::shared_ptr<engine::Material> SharedPaint(const std::string& name, const engine::Color& c) {
  static std::map<std::string, std::shared_ptr<engine::Material>> made;
  auto& m = made[name];
  if (!m) {
    m = std::make_shared<engine::Material>(name);
    m->color(c);
  }
  return m;
}

}  // namespace content::lowpoly
