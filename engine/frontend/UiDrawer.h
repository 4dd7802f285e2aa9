#pragma once

#include <array>
#include <vector>

#include "engine/frontend/FontAtlas.h"
#include "engine/frontend/GlProgram.h"
#include "engine/frontend/GpuCache.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class ParticleSystem;
class RawImage;
class Text;
}  // namespace engine

namespace engine::gl {

// Draws every canvas over the world, in the UI model's draw order (sorting order, then
// hierarchy), clipped by masks: images (sprite or plain colour, with fill and preserved
// aspect), raw images and texts. Each graphic fills the screen quadrilateral of its rectangle,
// so rotated and scaled widgets (the steering wheel) draw as they are laid out; text is set in
// the canvas scale, at the font size times the rectangle's screen scale. Particle systems under
// a canvas draw in the same order, each particle a square of its size in canvas units round its
// position (UI world space is the screen), showing the renderer's sprite in the particle's
// colour.
class UiDrawer {
 public:
  UiDrawer(GpuCache& cache, Fonts& fonts);
  ~UiDrawer();
  UiDrawer(const UiDrawer&) = delete;
  UiDrawer& operator=(const UiDrawer&) = delete;

  void Draw(int width, int height);

  // Graphics and particle systems drawn by the last Draw, for tests.
  int drawnLastFrame() const { return drawn_; }

 private:
  // Screen corners: lower left, upper left, upper right, lower right.
  using Corners = std::array<Vec2, 4>;
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };

  void DrawImage(const Image& image, const Corners& c, const Color& color);
  void DrawRawImage(const RawImage& image, const Corners& c, const Color& color);
  void DrawText(const Text& text, const Corners& c, const Color& color, float canvasScale);
  void DrawParticles(const ParticleSystem& system, float canvasScale);
  // A convex polygon in the unit square of the corners, with texture coordinates spanning uv.
  void Fan(const std::vector<Vec2>& unit, const Corners& c, const Rect& uv, const Color& color,
           GLuint texture);
  void Quad(const Corners& c, const Rect& uv, const Color& color, GLuint texture);
  void Use(GLuint texture);
  void Flush();

  GpuCache& cache_;
  Fonts& fonts_;
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, sampler_ = 0;
  GLint uScreen_ = -1, uTex_ = -1;
  GLuint texture_ = 0;
  std::vector<Vertex> batch_;
  int drawn_ = 0;
};

}  // namespace engine::gl
