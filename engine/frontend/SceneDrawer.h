#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/frontend/GlProgram.h"
#include "engine/frontend/GpuCache.h"
#include "engine/math/Bounds.h"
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
// its first material's colour and main texture, lit per pixel by the scene's ambient light, the
// directional lights (a default sun when the scene has none) and the point and spot lights that
// matter most to the view (the nearest to the camera of those in or near its frustum), and
// glowing in the material's "_EmissionColor" regardless of light. Opaque surfaces first, then
// the projectors' materials blended over the opaque surfaces in their view, then the particles
// of every particle system outside the canvases, each a camera-facing square of its size round
// its position, showing the renderer's sprite in the particle's colour, then translucent
// surfaces from far to near. The scene's fog, when on, mixes into all of them by distance.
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
  // Point and spot lights the last view was lit by.
  int lightsLastFrame() const { return lightCount_; }
  // The last view the last Draw drew from; none when it drew no view.
  const std::optional<ViewPose>& lastView() const { return lastView_; }

 private:
  static constexpr int kMaxLocalLights = 12;  // per view
  static constexpr int kMaxDirectional = 4;
  static constexpr int kMaxItemLights = 6;  // per item, of the view's
  // The programs by the number of point and spot lights each takes.
  static constexpr int kLightVariants[] = {0, 2, 4, kMaxItemLights};
  struct Item {
    const GpuMesh* mesh;
    Mat4 model;
    Color color;
    Color emission;
    const GpuTexture* texture;
    Vec4 uvTransform;  // scale xy, offset zw
    Bounds bounds;
    float distance;
    int lightCount;  // of the view's lights that reach it, in `lights`
    int variant;     // the program it is drawn with
    uint8_t lights[kMaxItemLights];
  };
  struct LocalLight {
    Vec3 position;
    float range;
    Vec3 color;  // times the intensity
    Vec3 direction;
    float cosInner, cosOuter;  // -1 and -2 for a point light, whose cone is everything
    float score;
  };
  struct Uniforms {
    GLint model = -1, normal = -1, viewProj = -1, color = -1, uv = -1, tex = -1, eye = -1, fog = -1,
          fogColor = -1;
    void Find(GLuint program);
  };
  struct LitProgram {
    std::unique_ptr<GlProgram> program;
    Uniforms u;
    GLint ambient = -1, lightDir = -1, lightColor = -1, emission = -1, itemPos = -1, itemColor = -1,
          itemDir = -1;
    int lights = 0;
  };
  void DrawView(const ViewPose& view, bool clearColor);
  void Collect(const ViewPose& view, const Mat4& viewProj);
  void ChooseLights(const ViewPose& view, const Mat4& viewProj);
  void AssignLights(Item& item) const;
  void SetLights(const LitProgram& lit) const;
  void DrawItem(const Item& item);
  void DrawProjectors();
  void DrawParticles(const ViewPose& view, const Mat4& viewProj);
  void SetFrame(const Uniforms& u, const Mat4& viewProj, const ViewPose& view) const;

  GpuCache& cache_;
  std::vector<std::unique_ptr<LitProgram>> lit_;  // as kLightVariants
  const LitProgram* current_ = nullptr;
  GLuint sampler_ = 0, clampSampler_ = 0;
  std::vector<Item> opaque_, translucent_;
  std::vector<LocalLight> lights_;
  // The view's directional lights (or the default sun), unused slots dark.
  Vec3 sunDirs_[kMaxDirectional], sunColors_[kMaxDirectional];
  int lightCount_ = 0;
  GlProgram projectorProgram_;
  Uniforms projectorUniforms_;
  GLint uProjector_ = -1, uProjectorDir_ = -1;
  struct ParticleVertex {
    float x, y, z, u, v, r, g, b, a;
  };
  GlProgram particleProgram_;
  Uniforms particleUniforms_;
  GLuint particleVao_ = 0, particleVbo_ = 0;
  std::vector<ParticleVertex> particleBatch_;
  int drawn_ = 0;
  std::optional<ViewPose> lastView_;
};

}  // namespace engine::gl
