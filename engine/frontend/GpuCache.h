#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/frontend/GlApi.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine::gl {

// A mesh as the GPU holds it: interleaved position, normal and texture coordinate.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

struct GpuTexture {
  GLuint id = 0;
  // Some pixel is not fully opaque: drawn with blending.
  bool translucent = false;
};

// A sprite as the GPU shows it: a texture and the part of it, in texture coordinates, it covers.
struct GpuSprite {
  GLuint id = 0;
  Rect uv{0, 0, 1, 1};
  // False for no sprite or one without pixels, which shows the whole white texture.
  bool textured = false;
};

// GPU copies of the model's meshes and textures. A copy is made on first use, made again when
// the model's revision moves on, and dropped once the model object is gone (Sweep), so the
// drawer never keeps a model object alive and never draws stale pixels.
class GpuCache {
 public:
  GpuCache();
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  // None for a mesh without triangles.
  const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
  // A texture without pixels gives the white texture.
  const GpuTexture& Get(const std::shared_ptr<Texture>& texture);
  // The sprite's texture, copied like any other, and its rectangle in it.
  GpuSprite Get(const Sprite* sprite);
  // One white pixel, for surfaces without a texture.
  const GpuTexture& white() const { return white_; }

  // Uploads an RGBA8 image owned by the drawer (font atlases); returns its texture.
  static GLuint Upload(int width, int height, const uint8_t* rgba, GLuint reuse = 0);

  // Releases the copies of meshes and textures that no longer exist.
  void Sweep();

 private:
  template <typename T, typename G>
  struct Entry {
    std::weak_ptr<T> owner;
    uint64_t revision = 0;
    G gpu;
  };
  std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
  std::unordered_map<const Texture*, Entry<Texture, GpuTexture>> textures_;
  GpuTexture white_;
};

}  // namespace engine::gl
