#include "app/FrontEnd.h"

#include <chrono>

#include "app/Screenshot.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"

namespace app {

std::unique_ptr<FrontEnd> FrontEnd::Open(const engine::gl::WindowOptions& options,
                                         std::string& error) {
  std::unique_ptr<FrontEnd> fe(new FrontEnd());
  fe->window_ = engine::gl::Window::Open(options, error);
  if (!fe->window_) return nullptr;
  fe->drawer_ = std::make_unique<engine::gl::GlDrawer>();
  engine::World::Current().Module<engine::gl::GlDrawModule>().Attach(fe->drawer_.get());
  return fe;
}

FrontEnd::~FrontEnd() {
  if (engine::World::Exists()) {
    engine::World& world = engine::World::Current();
    if (auto* m = world.FindModule<engine::gl::GlDrawModule>()) {
      // Another drawer may have been attached since; only our own is taken out.
      if (m->drawer() == drawer_.get()) m->Attach(nullptr);
    }
    // Keys and buttons held when the window goes are never let go by the player: lift their
    // touches, so the world is left with nothing pressed.
    if (auto* input = world.FindModule<engine::InputModule>()) {
      keys_.OnFocusLost();
      input->ReleaseAll();
    }
  }
  // GL objects go before the context that holds them.
  drawer_.reset();
  window_.reset();
}

bool FrontEnd::Frame(float dt) {
  engine::World& world = engine::World::Current();
  engine::InputModule& input = world.Module<engine::InputModule>();
  // Events come first, so that a key pressed since the last frame already acts as a touch in this
  // one.
  if (!window_->Pump(input, &keys_)) return false;
  keys_.Apply(input, dt);
  world.RunFrame(dt);
  const auto start = std::chrono::steady_clock::now();
  int w = 0, h = 0;
  window_->DrawableSize(w, h);
  drawer_->Present(w, h);
  window_->Swap();
  // Counts Present and Swap, with any wait inside them, but not the drawing done in RunFrame.
  presentSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return true;
}

bool FrontEnd::SaveScreenshot(const std::string& path) const {
  int w = 0, h = 0;
  const std::vector<uint8_t> rgb = drawer_->ReadPixels(w, h);
  int ww = 0, wh = 0;
  window_->DrawableSize(ww, wh);
  if (w <= 0 || h <= 0 || ww <= 0 || wh <= 0 || (ww == w && wh == h)) {
    return WritePng(path, rgb, w, h);
  }
  // The game renders below the window's size: the shot is the picture as the window shows it,
  // stretched the same way.
  std::vector<uint8_t> shown(static_cast<size_t>(ww) * wh * 3);
  for (int y = 0; y < wh; ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y) * h / wh);
    for (int x = 0; x < ww; ++x) {
      const int sx = static_cast<int>(static_cast<long long>(x) * w / ww);
      const size_t from = (static_cast<size_t>(sy) * w + sx) * 3;
      const size_t to = (static_cast<size_t>(y) * ww + x) * 3;
      shown[to] = rgb[from];
      shown[to + 1] = rgb[from + 1];
      shown[to + 2] = rgb[from + 2];
    }
  }
  return WritePng(path, shown, ww, wh);
}

double FrontEnd::lastDrawSeconds() const {
  const auto* m = engine::World::Current().FindModule<engine::gl::GlDrawModule>();
  return m ? m->lastDrawSeconds() : 0.0;
}

}  // namespace app
