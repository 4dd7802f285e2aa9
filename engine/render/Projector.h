#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Projects a material onto the surfaces in front of the object (decals, blob shadows). The
// model only holds the material; the drawer decides how it lands.
class Projector : public Behaviour {
 public:
  const std::shared_ptr<Material>& material() const { return material_; }
  void material(std::shared_ptr<Material> m) { material_ = std::move(m); }

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace engine
