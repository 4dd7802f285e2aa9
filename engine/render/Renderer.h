#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

// Something drawn: an enabled flag, material slots and world-space bounds.
//
// Slots hold shared material assets (sharedMaterial/sharedMaterials). Reading material() or
// materials() first gives each slot this renderer's own copy, named "<name> (Instance)", so
// changing it changes this renderer alone; a slot keeps its copy until another material is
// assigned to it. materials() hands out a copy of the slot list: changing the list changes
// nothing until it is written back with materials(list).
class Renderer : public Behaviour {
 public:
  std::shared_ptr<Material> sharedMaterial() const;
  void sharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots_; }
  void sharedMaterials(std::vector<std::shared_ptr<Material>> list);

  // The first slot's own copy (none when the renderer has no material).
  std::shared_ptr<Material> material();
  void material(std::shared_ptr<Material> m) { sharedMaterial(std::move(m)); }
  std::vector<std::shared_ptr<Material>> materials();
  void materials(std::vector<std::shared_ptr<Material>> list) { sharedMaterials(std::move(list)); }

  // World-space box around what is drawn; a point at the object's position when there is no
  // geometry.
  virtual Bounds bounds() const;

 private:
  bool Owned(const std::shared_ptr<Material>& m) const;
  std::shared_ptr<Material> OwnCopy(size_t slot);

  std::vector<std::shared_ptr<Material>> slots_;
  // Copies this renderer made; a slot whose material is one of them is already its own.
  std::vector<std::weak_ptr<Material>> copies_;
};

}  // namespace engine
