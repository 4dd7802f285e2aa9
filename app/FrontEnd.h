#pragma once

#include <memory>
#include <string>

#include "app/KeyControls.h"
#include "engine/frontend/GlDrawer.h"
#include "engine/frontend/Window.h"

namespace app {

// The window front end of the current world: the window, the drawer hooked into the frame's
// drawing phase, and the keyboard's on-screen controls. It holds no game state; closing it
// leaves the world as it was.
class FrontEnd {
 public:
  // None, with the reason in `error`, when no window can be opened.
  static std::unique_ptr<FrontEnd> Open(const engine::gl::WindowOptions& options,
                                        std::string& error);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // One frame of `dt` seconds: the window's events become input, held keys press their
  // widgets, the world runs its frame (drawing in its drawing phase) and the picture is shown.
  // False, without running the frame, once the window has been closed.
  bool Frame(float dt);
  // The last frame drawn, as a PNG file of the window's size (the frame stretched to it, as the
  // window shows it).
  bool SaveScreenshot(const std::string& path) const;

  engine::gl::Window& window() { return *window_; }
  engine::gl::GlDrawer& drawer() { return *drawer_; }
  KeyControls& keys() { return keys_; }
  // Seconds the last frame's drawing took (scene and canvases), and its showing in the window.
  double lastDrawSeconds() const;
  double lastPresentSeconds() const { return presentSeconds_; }

 private:
  FrontEnd() = default;

  std::unique_ptr<engine::gl::Window> window_;
  std::unique_ptr<engine::gl::GlDrawer> drawer_;
  KeyControls keys_;
  double presentSeconds_ = 0.0;
};

}  // namespace app
