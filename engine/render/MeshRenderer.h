#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object; its bounds are that mesh's bounds carried
// into world space by the object's transform.
class MeshRenderer : public Renderer {
 public:
  // The filter's mesh, none without a filter or mesh.
  std::shared_ptr<Mesh> mesh() const;
  Bounds bounds() const override;
};

// Draws a deformable character mesh that it holds itself (there is no skeleton in this
// model: the mesh is drawn as it is).
class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void sharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  Bounds bounds() const override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
