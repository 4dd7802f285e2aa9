/*
 * Computes world-space boxes for both mesh renderers through one helper; they differ only in where
 * the mesh comes from, a MeshFilter looked up on each call or the renderer's own field.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {
Bounds WorldBounds(const Transform& t, const std::shared_ptr<Mesh>& mesh) {
  // A zero-size box, the same answer Renderer::bounds() gives.
  if (!mesh) return Bounds(t.position(), Vec3(0.0f));
  return mesh->bounds().Transformed(t.localToWorldMatrix());
}
}  // namespace

std::shared_ptr<Mesh> MeshRenderer::mesh() const {
  const MeshFilter* f = GetComponent<MeshFilter>();
  return f ? f->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const { return WorldBounds(transform(), mesh()); }

Bounds SkinnedMeshRenderer::bounds() const { return WorldBounds(transform(), mesh_); }

}  // namespace engine
