#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/frontend/FontAtlas.h"
#include "engine/frontend/GpuCache.h"
#include "engine/frontend/SceneDrawer.h"
#include "engine/frontend/UiDrawer.h"

namespace engine::gl {

// Draws the current world's render and UI models into an offscreen frame of the screen's size,
// which the window then shows and a screenshot reads back. Needs a current GL 3.3 context.
// It keeps GPU copies and nothing else: every frame is drawn from the model as it stands.
class GlDrawer {
 public:
  GlDrawer();
  ~GlDrawer();
  GlDrawer(const GlDrawer&) = delete;
  GlDrawer& operator=(const GlDrawer&) = delete;

  // Draws the world, then the canvases, at Screen::width() x Screen::height().
  void Draw();
  // Copies the last frame to the window's framebuffer of the given size.
  void Present(int windowWidth, int windowHeight);
  // The last frame as RGB rows, top row first (the order image files use).
  std::vector<uint8_t> ReadPixels(int& width, int& height) const;

  // Where to look from in worlds without a camera, asked at each draw with the screen's aspect
  // (none by default: such a frame is black).
  using ViewProvider = std::function<std::optional<ViewPose>(float aspect)>;
  void fallbackView(ViewProvider provider) { fallback_ = std::move(provider); }
  // Waits for the GPU at the end of each Draw, so that timing Draw measures the drawing.
  void finishEachFrame(bool value) { finish_ = value; }

  int width() const { return width_; }
  int height() const { return height_; }
  const SceneDrawer& scene() const { return *scene_; }
  const UiDrawer& ui() const { return *ui_; }

 private:
  void Resize(int width, int height);

  GpuCache cache_;
  Fonts fonts_;
  std::unique_ptr<SceneDrawer> scene_;
  std::unique_ptr<UiDrawer> ui_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  ViewProvider fallback_;
  bool finish_ = false;
  uint64_t frames_ = 0;
};

// Phase 7 of the frame: the world's drawing module calls the attached drawer. Without one
// (headless runs) it does nothing.
class GlDrawModule final : public WorldModule {
 public:
  int Order() const override { return 1000; }
  void OnDraw() override;

  void Attach(GlDrawer* drawer) { drawer_ = drawer; }
  GlDrawer* drawer() const { return drawer_; }
  // Seconds the last draw took.
  double lastDrawSeconds() const { return lastSeconds_; }

 private:
  GlDrawer* drawer_ = nullptr;
  double lastSeconds_ = 0.0;
};

}  // namespace engine::gl
