/*
 * Manages a renderer's material slots and swaps a shared material for a private copy when one is
 * asked for. The slots keep the materials alive; copies_ only remembers, through weak pointers,
 * which were made here. OwnCopy() consults it through Owned(), so a slot is copied once.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return slots_.empty() ? nullptr : slots_[0];
}

void Renderer::sharedMaterial(std::shared_ptr<Material> m) {
  if (slots_.empty()) {
    slots_.push_back(std::move(m));
  } else {
    slots_[0] = std::move(m);
  }
}

void Renderer::sharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  slots_ = std::move(list);
  // Forget copies that no slot holds any more, so the list stays short.
  std::erase_if(copies_, [&](const std::weak_ptr<Material>& w) {
    auto p = w.lock();
    // A caller may still hold a copy that left its slot, so a live pointer is looked up in the
    // slots too.
    return !p || std::find(slots_.begin(), slots_.end(), p) == slots_.end();
  });
}

bool Renderer::Owned(const std::shared_ptr<Material>& m) const {
  return std::any_of(copies_.begin(), copies_.end(),
                     [&](const std::weak_ptr<Material>& w) { return w.lock() == m; });
}

std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
  std::shared_ptr<Material>& m = slots_[slot];
  if (!m || Owned(m)) return m;
  auto copy = std::make_shared<Material>(*m);
  copy->name(m->name() + " (Instance)");
  // m refers to the slot itself, so this puts the copy in place of the shared material.
  m = copy;
  copies_.push_back(copy);
  return copy;
}

std::shared_ptr<Material> Renderer::material() { return slots_.empty() ? nullptr : OwnCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < slots_.size(); ++i) OwnCopy(i);
  return slots_;
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vec3(0.0f)); }

}  // namespace engine
