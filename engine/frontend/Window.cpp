/*
 * Opens an SDL window with an OpenGL context and turns SDL's events into calls on the input model,
 * Screen and the World. Open sets the GL attributes, makes the window and then its context, and
 * reports the first drawable size. From then on Pump drains the event queue and hands each event
 * to Handle, which may set closed_, the flag that Pump answers with. Mouse and finger positions
 * are both scaled to the current Screen size with y counted upwards, so they share one space.
 * fingers_ maps SDL's finger ids to small slots until the finger lifts or the focus goes.
 */
#include "engine/frontend/Window.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/frontend/GlApi.h"
#include "engine/input/InputModule.h"

namespace engine::gl {

namespace {
// The mouse is finger 0; screen fingers take the next slots.
constexpr int kMouseFinger = 0;
}  // namespace

// A variable that is set but empty counts as no display, hence the test of the first character.
bool Window::DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video does not start: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The drawer renders offscreen with its own depth buffer; the window only shows the result.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // With high DPI allowed, the drawable can have more pixels than the window has units; GL sizes
  // therefore come from DrawableSize, while mouse events are measured against SDL_GetWindowSize.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!w->window_) {
    error = std::string("the window does not open: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;  // the destructor closes the window
  }
  // The main loop keeps the frame rate itself.
  SDL_GL_SetSwapInterval(0);
  // Typed characters arrive as SDL_TEXTINPUT events, apart from the key events, and SDL sends them
  // only while text input is on.
  SDL_StartTextInput();
  // Screen gets its first size here; later ones come through the size event in Handle.
  int dw = 0, dh = 0;
  w->DrawableSize(dw, dh);
  Screen::WindowResized(dw, dh);
  return w;
}

// Also runs when Open gives up at the context, so each handle is tested first. The context goes
// before the window it was made for.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last SDL user also lets go of what SDL holds for the whole process (its D-Bus link).
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void Window::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

// glGetString answers null without a current context; a question mark then stands in for that
// part.
std::string Window::RendererName() const {
  const auto* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::string(vendor ? vendor : "?") + ", " + (renderer ? renderer : "?");
}

// Scales by screen size over window size, then flips y. With a 1280x720 window and a 640x360
// screen, the point (320, 180) is halved to (160, 90) and becomes (160, 270). A window size of 0
// gives a scale of 1 instead of a division by zero.
Vec2 Window::ToScreen(float x, float y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  // In the model's screen, which the game may have set smaller than the window (the picture
  // is stretched to fit); window rows run down from the top, screen points up from the bottom.
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  const float sx = ww > 0 ? sw / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? sh / static_cast<float>(wh) : 1.0f;
  return {x * sx, sh - y * sy};
}

// Gives a known finger its slot; an unknown one gets a new slot if create is set, else -1. The
// search takes the lowest number from 1 up that no finger holds: with 1 and 3 in use, 1 is taken,
// 2 is free, and 2 is returned.
int Window::FingerSlot(long long sdlFinger, bool create) {
  auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  int slot = 1;
  for (bool taken = true; taken; ++slot) {
    taken = false;
    for (const auto& [id, s] : fingers_) taken = taken || s == slot;
    if (!taken) break;
  }
  fingers_[sdlFinger] = slot;
  return slot;
}

bool Window::Pump(InputModule& input, KeyListener* keys) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, input, keys);
  return !closed_;
}

void Window::Handle(const SDL_Event& e, InputModule& input, KeyListener* keys) {
  switch (e.type) {
    case SDL_QUIT:
      // Whatever is held as the window closes is let go, as the player's hands leave it.
      if (keys) keys->OnFocusLost();
      input.ReleaseAll();
      fingers_.clear();
      // The queue is still emptied after this; Pump returns false only once no event is left.
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          int w = 0, h = 0;
          DrawableSize(w, h);
          Screen::WindowResized(w, h);
          break;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (keys) keys->OnFocusLost();
          input.ReleaseAll();
          // A finger still on the glass is forgotten here, so its later motion and lift find no
          // slot and are dropped until it touches down anew.
          fingers_.clear();
          World::Current().SetApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: World::Current().SetApplicationFocus(true); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // SDL also reports a restore when a maximised window returns to normal size; the flag
          // keeps pause and resume in pairs.
          if (!minimised_) {
            minimised_ = true;
            World::Current().SetApplicationPaused(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
          if (minimised_) {
            minimised_ = false;
            World::Current().SetApplicationPaused(false);
          }
          break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key sends repeated key-down events; only the first one counts as a press.
      if (e.key.repeat) break;
      const KeyCode key = KeyFromSdl(e.key.keysym.sym);
      if (key == KeyCode::None) break;
      const bool down = e.type == SDL_KEYDOWN;
      // The listener is asked on press and on release alike, and a key it claims never reaches the
      // model.
      if (keys && keys->OnKey(key, down)) break;
      if (down) {
        input.PressKey(key);
      } else {
        input.ReleaseKey(key);
      }
      break;
    }
    case SDL_TEXTINPUT: input.TypeText(e.text.text); break;
    case SDL_MOUSEMOTION: {
      // A touch screen's own events come below; its copies as mouse events are dropped.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const Vec2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input.MoveMouse(p);
      // The pointer moves in any case, but it drags the touch only while the left button is held.
      if (e.motion.state & SDL_BUTTON_LMASK) input.TouchMove(kMouseFinger, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The position is set before the button, so the press counts at the place of the click even
      // if no motion event came first.
      input.MoveMouse(p);
      if (e.button.button == SDL_BUTTON_LEFT) {
        if (down) {
          input.TouchDown(kMouseFinger, p);
        } else {
          input.TouchUp(kMouseFinger);
        }
      } else {
        // Right is button 1; each remaining button, the middle one included, becomes 2.
        const int button = e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        if (down) {
          input.PressMouse(button);
        } else {
          input.ReleaseMouse(button);
        }
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window from its top left. On a 1280x720
      // screen, (0.25, 0.25) becomes (320, 540).
      const Vec2 p{e.tfinger.x * static_cast<float>(Screen::width()),
                   (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
      // Only a touch-down may claim a slot; motion or lift of an unknown finger yields -1 and is
      // ignored.
      const int slot =
          FingerSlot(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      if (slot < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        input.TouchDown(slot, p);
      } else if (e.type == SDL_FINGERMOTION) {
        input.TouchMove(slot, p);
      } else {
        input.TouchUp(slot);
        // Erased after TouchUp has used the slot, which is then free for the next finger.
        fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
      }
      break;
    }
    default: break;
  }
}

}  // namespace engine::gl
