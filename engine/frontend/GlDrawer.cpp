/*
 * Renders each frame into an offscreen framebuffer, so the window and a pixel read-back can both
 * take the finished picture from it. Draw first matches the buffers to the screen size, then lets
 * the scene drawer and the UI drawer paint in that order. Present and ReadPixels use the size
 * stored by the last Resize, so they follow a Draw. A GL context must be current throughout,
 * destruction included.
 */
#include "engine/frontend/GlDrawer.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::gl {

GlDrawer::GlDrawer()
    : scene_(std::make_unique<SceneDrawer>(cache_)),
      ui_(std::make_unique<UiDrawer>(cache_, fonts_)) {}

GlDrawer::~GlDrawer() {
  // Both drawers were built on cache_, so they go while it still exists; cache_ deletes its own GL
  // objects after this body.
  ui_.reset();
  scene_.reset();
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

void GlDrawer::Resize(int width, int height) {
  // The fbo_ test lets the first call through whatever the size. Later calls keep the same GL
  // names and only replace their storage.
  if (width == width_ && height == height_ && fbo_) return;
  width_ = width;
  height_ = height;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("GL drawer: the {}x{} frame buffer is incomplete", width, height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDrawer::Draw() {
  // At least one pixel each way keeps the aspect division below away from zero.
  const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  Resize(w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  std::optional<ViewPose> fallback;
  if (fallback_) fallback = fallback_(static_cast<float>(w) / static_cast<float>(h));
  scene_->Draw(w, h, fallback ? &*fallback : nullptr);
  ui_->Draw(w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Copies of meshes and textures that were dropped go once a second or so.
  if (++frames_ % 30 == 0) cache_.Sweep();
  if (finish_) glFinish();
}

void GlDrawer::Present(int windowWidth, int windowHeight) {
  if (!fbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  if (windowWidth != width_ || windowHeight != height_) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> GlDrawer::ReadPixels(int& width, int& height) const {
  width = width_;
  height = height_;
  // Before the first Draw both sizes are 0, so the result is empty.
  std::vector<uint8_t> rgb(static_cast<size_t>(width_) * height_ * 3);
  if (!fbo_) return rgb;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // The default alignment of 4 would pad a 5 pixel row from 15 to 16 bytes and write past the end
  // of rows.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> rows(rgb.size());
  glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  const size_t stride = static_cast<size_t>(width_) * 3;
  for (int y = 0; y < height_; ++y) {
    // GL hands back the bottom row first: with a height of 3, output row 0 comes from row 2.
    std::copy_n(rows.data() + static_cast<size_t>(height_ - 1 - y) * stride, stride,
                rgb.data() + static_cast<size_t>(y) * stride);
  }
  return rgb;
}

void GlDrawModule::OnDraw() {
  if (!drawer_) return;
  const auto start = std::chrono::steady_clock::now();
  drawer_->Draw();
  lastSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine::gl
