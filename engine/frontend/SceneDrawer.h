#pragma once

#include <optional>
#include <vector>

#include "engine/frontend/GlProgram.h"
#include "engine/frontend/GpuCache.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace engine::gl {

// A view to draw the world from: a pose in our frame and a perspective.
struct ViewPose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float aspect = 16.0f / 9.0f;
  Color background{0.19f, 0.30f, 0.47f, 1.0f};

  static ViewPose Of(const Camera& camera);
};

// The GL projection of a view: our left-handed +Z-forward camera space is mirrored into GL's
// -Z-forward eye space here, at the very end, and nowhere else.
Mat4 ViewMatrix(const ViewPose& v);
Mat4 ProjectionMatrix(const ViewPose& v);

// Draws the 3D world: every enabled camera in depth order (the first clears to its background
// colour, later ones draw over it), each showing every enabled mesh renderer in its view with
// its first material's colour and main texture, lit by an ambient term and the directional
// lights (a default sun when the scene has none). Opaque surfaces first, then translucent ones
// from far to near. Between the two, the particles of every particle system outside the
// canvases, each a camera-facing square of its size round its position, showing the renderer's
// sprite in the particle's colour, blended over the opaque world.
class SceneDrawer {
 public:
  explicit SceneDrawer(GpuCache& cache);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // Draws into the bound framebuffer of `width` x `height`. With no camera in the world the
  // fallback view is used when given, else the frame is cleared to black.
  void Draw(int width, int height, const ViewPose* fallback);

  // Renderers drawn by the last Draw (after culling), for tests and the benchmark.
  int drawnLastFrame() const { return drawn_; }
  // The last view the last Draw drew from; none when it drew no view.
  const std::optional<ViewPose>& lastView() const { return lastView_; }

 private:
  struct Item {
    const GpuMesh* mesh;
    Mat4 model;
    Color color;
    const GpuTexture* texture;
    Vec4 uvTransform;  // scale xy, offset zw
    float distance;
  };
  void DrawView(const ViewPose& view, bool clearColor);
  void Collect(const ViewPose& view, const Mat4& viewProj);
  void DrawItem(const Item& item);
  void DrawParticles(const ViewPose& view, const Mat4& viewProj);

  GpuCache& cache_;
  GlProgram program_;
  GLuint sampler_ = 0;
  GLint uModel_ = -1, uNormal_ = -1, uViewProj_ = -1, uColor_ = -1, uUv_ = -1, uAmbient_ = -1,
        uLightDir_ = -1, uLightColor_ = -1, uLightCount_ = -1, uTex_ = -1;
  std::vector<Item> opaque_, translucent_;
  struct ParticleVertex {
    float x, y, z, u, v, r, g, b, a;
  };
  GlProgram particleProgram_;
  GLuint particleVao_ = 0, particleVbo_ = 0;
  GLint uParticleViewProj_ = -1, uParticleTex_ = -1;
  std::vector<ParticleVertex> particleBatch_;
  int drawn_ = 0;
  std::optional<ViewPose> lastView_;
};

}  // namespace engine::gl
