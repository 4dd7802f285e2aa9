#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class InputModule;
}

namespace engine::gl {

struct WindowOptions {
  std::string title = "Tollmere";
  int width = 1280;
  int height = 720;
  bool resizable = true;
};

// Keys as the window sees them, before they reach the input model: the front end uses this to
// work on-screen controls from the keyboard. Returning true keeps the key from the model.
class KeyListener {
 public:
  virtual ~KeyListener() = default;
  virtual bool OnKey(KeyCode key, bool down) = 0;
  // Focus went away: whatever the listener holds must let go.
  virtual void OnFocusLost() {}
};

// The SDL window with its OpenGL 3.3 core context. Events are turned into the world's input:
// the primary mouse button and screen fingers are touches (so presses, drags and releases go
// through the UI routing), the other buttons mouse buttons, keys keys, the window's back key
// (Escape) the device back key, typed text text. A new size goes to Screen::WindowResized at
// once, so the canvases scale to it in the next frame (unless the game set a resolution of its
// own, which the picture keeps, stretched to the window); losing focus lets go of everything;
// minimising pauses the application and restoring resumes it.
class Window {
 public:
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // None, with the reason in `error`, when SDL or the GL context cannot start.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  // A display to open a window on: DISPLAY or WAYLAND_DISPLAY is set.
  static bool DisplayAvailable();

  // Handles every waiting event; false once the window was asked to close.
  bool Pump(InputModule& input, KeyListener* keys);
  void Swap();
  // The size in pixels that GL draws.
  void DrawableSize(int& width, int& height) const;
  // "Mesa, llvmpipe (...)": who draws.
  std::string RendererName() const;
  SDL_Window* sdl() const { return window_; }

 private:
  Window() = default;
  void Handle(const SDL_Event& e, InputModule& input, KeyListener* keys);
  Vec2 ToScreen(float windowX, float windowY) const;
  int FingerSlot(long long sdlFinger, bool create);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool closed_ = false;
  bool minimised_ = false;
  std::map<long long, int> fingers_;
};

// The key an SDL key symbol stands for; KeyCode::None for keys the game does not know.
KeyCode KeyFromSdl(int sdlKey);

}  // namespace engine::gl
