/*
 * Forwards the static calls of Time, Application and Screen to the current world, so these classes
 * hold no state of their own. A call needs a living world, because World::Current() asserts that
 * one exists. When another world becomes current, the same calls read and write that one's clocks
 * and settings.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

float Time::deltaTime() { return World::Current().deltaTime(); }
float Time::unscaledDeltaTime() { return World::Current().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return World::Current().fixedDeltaTime(); }
float Time::timeScale() { return World::Current().timeScale(); }
void Time::timeScale(float value) { World::Current().timeScale(value); }
// The clock is narrowed to float for callers. Past 131072 seconds neighbouring floats lie 1/64 s
// apart, so differences between late readings are coarse.
float Time::time() { return static_cast<float>(World::Current().time()); }
float Time::unscaledTime() { return static_cast<float>(World::Current().unscaledTime()); }
float Time::fixedTime() { return static_cast<float>(World::Current().fixedTime()); }
float Time::timeSinceLevelLoad() {
  return static_cast<float>(World::Current().timeSinceLevelLoad());
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(World::Current().realtimeSinceStartup());
}
uint64_t Time::frameCount() { return World::Current().frameCount(); }

int Application::targetFrameRate() { return World::Current().targetFrameRate; }
void Application::targetFrameRate(int fps) { World::Current().targetFrameRate = fps; }
// Only raises a flag; the code after the call still runs, and the frame is not cut short.
void Application::Quit() { World::Current().quitRequested = true; }
bool Application::quitRequested() { return World::Current().quitRequested; }
bool Application::isPaused() { return World::Current().paused; }
bool Application::runInBackground() { return World::Current().runInBackground; }
void Application::runInBackground(bool value) { World::Current().runInBackground = value; }

int Screen::width() { return World::Current().screenWidth; }
int Screen::height() { return World::Current().screenHeight; }
float Screen::dpi() { return World::Current().screenDpi; }
void Screen::SetResolution(int width, int height, bool fullScreen) {
  World& w = World::Current();
  w.screenWidth = width;
  w.screenHeight = height;
  w.screenFullScreen = fullScreen;
  // WindowResized reads this flag and from then on leaves the chosen size alone.
  w.screenResolutionSet = true;
}
bool Screen::fullScreen() { return World::Current().screenFullScreen; }
void Screen::WindowResized(int width, int height) {
  World& w = World::Current();
  // Example: after SetResolution(1280, 720), a window resized to 1920 by 1080 still leaves the
  // screen at 1280 by 720.
  if (w.screenResolutionSet) return;
  w.screenWidth = width;
  w.screenHeight = height;
}
void Screen::dpi(float value) { World::Current().screenDpi = value; }
int Screen::sleepTimeout() { return World::Current().sleepTimeout; }
void Screen::sleepTimeout(int value) { World::Current().sleepTimeout = value; }

}  // namespace engine
