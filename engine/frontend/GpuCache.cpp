/*
 * Copies meshes and textures into GL buffers and texture objects, and hands them out by the model
 * object's address. Each lookup compares the entry's weak owner and revision with the object it is
 * given and refills the entry under the same GL names when either differs. Sprites take the
 * texture path and add a rectangle. Sweep frees entries whose owner has gone. The constructor and
 * destructor call GL too, so a context must be current at both ends of the cache's life.
 */
#include "engine/frontend/GpuCache.h"

#include <vector>

namespace engine::gl {

namespace {

// Skips names that are zero and resets the struct, so a second call deletes nothing.
void Release(GpuMesh& m) {
  if (m.ibo) glDeleteBuffers(1, &m.ibo);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  m = GpuMesh{};
}

void Fill(GpuMesh& g, const Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& uv = mesh.uv();
  std::vector<float> data;
  data.reserve(v.size() * 8);
  for (size_t i = 0; i < v.size(); ++i) {
    // Missing normals face up and missing coordinates sample the corner, so odd meshes still draw.
    const Vec3 nrm = i < n.size() ? n[i] : Vector3::up;
    const Vec2 t = i < uv.size() ? uv[i] : Vec2(0.0f);
    data.insert(data.end(), {v[i].x, v[i].y, v[i].z, nrm.x, nrm.y, nrm.z, t.x, t.y});
  }
  // The names are made on the first fill and reused after it, so a changed mesh keeps its vertex
  // array.
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // The index buffer binding is stored in the bound vertex array, so this must come after
  // glBindVertexArray.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  const auto& idx = mesh.triangles();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)),
               idx.data(), GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  // Locations 0, 1 and 2 match the layout of the scene's vertex shader. The stride is 32 bytes,
  // with the normal at byte 12 and the coordinates at byte 24.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  g.indexCount = static_cast<GLsizei>(idx.size());
}

}  // namespace

GpuCache::GpuCache() {
  const uint8_t px[4] = {255, 255, 255, 255};
  white_.id = Upload(1, 1, px);
}

GpuCache::~GpuCache() {
  for (auto& [key, e] : meshes_) Release(e.gpu);
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.gpu.id);
  glDeleteTextures(1, &white_.id);
}

GLuint GpuCache::Upload(int width, int height, const uint8_t* rgba, GLuint reuse) {
  GLuint id = reuse;
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Texture rows run bottom up, as GL reads them: no flip.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The default minifying filter wants mip levels, and just level 0 is uploaded; without this line
  // the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

const GpuMesh* GpuCache::Get(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh || mesh->triangles().empty()) return nullptr;
  auto& e = meshes_[mesh.get()];
  // The address alone does not identify a mesh: a new one may be allocated where a dead one lay
  // before Sweep ran. Its owner then differs, and the entry is refilled. A newly made entry has an
  // empty owner and is stale in the same way.
  const bool stale = e.owner.lock() != mesh || e.revision != mesh->revision() || !e.gpu.vao;
  if (stale) {
    Fill(e.gpu, *mesh);
    e.owner = mesh;
    e.revision = mesh->revision();
  }
  // Adding entries does not move this one, as unordered_map keeps its elements in place. The
  // pointer lasts until Sweep erases the entry.
  return &e.gpu;
}

const GpuTexture& GpuCache::Get(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width() == 0 || texture->height() == 0) return white_;
  auto& e = textures_[texture.get()];
  if (e.owner.lock() != texture || e.revision != texture->revision() || !e.gpu.id) {
    const auto& px = texture->pixels();
    e.gpu.id = Upload(texture->width(), texture->height(), px.data(), e.gpu.id);
    e.gpu.translucent = false;
    // Alpha is every fourth byte, from index 3; the first one below 255 settles it.
    for (size_t i = 3; i < px.size(); i += 4) {
      if (px[i] < 255) {
        e.gpu.translucent = true;
        break;
      }
    }
    e.owner = texture;
    e.revision = texture->revision();
  }
  return e.gpu;
}

GpuSprite GpuCache::Get(const Sprite* sprite) {
  const Texture* texture = sprite ? sprite->texture().get() : nullptr;
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {white_.id};
  const float tw = static_cast<float>(texture->width());
  const float th = static_cast<float>(texture->height());
  // A 64 x 64 rectangle at (64, 32) in a 256 x 128 texture becomes (0.25, 0.25, 0.25, 0.5).
  const Rect& r = sprite->rect();
  return {Get(sprite->texture()).id, {r.x / tw, r.y / th, r.width / tw, r.height / th}, true};
}

void GpuCache::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.owner.expired()) {
      ++it;
      continue;
    }
    // The entry does not free its GL names when erased, so they are deleted first.
    Release(it->second.gpu);
    it = meshes_.erase(it);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->second.owner.expired()) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.gpu.id);
    it = textures_.erase(it);
  }
}

}  // namespace engine::gl
