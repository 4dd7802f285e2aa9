#pragma once

#include <cstdint>

namespace engine {

// The clocks of the current world. Inside FixedUpdate deltaTime is the fixed step.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void timeScale(float value);
  static float time();
  static float unscaledTime();
  static float fixedTime();
  static float timeSinceLevelLoad();
  static float realtimeSinceStartup();
  static uint64_t frameCount();
};

// Application-wide switches and events of the current world.
class Application {
 public:
  static int targetFrameRate();
  static void targetFrameRate(int fps);
  // Asks the main loop to end after this frame; the quit hooks run then.
  static void Quit();
  static bool quitRequested();
  static bool isPaused();
  // Whether the game keeps running while the app is in the background.
  static bool runInBackground();
  static void runInBackground(bool value);
};

// The screen in pixels: the size the game renders at, and its density. It follows the window
// until the game sets a resolution; from then on the window's size no longer changes it and
// the front end stretches the picture to the window.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void SetResolution(int width, int height, bool fullScreen = false);
  static bool fullScreen();
  // The window's drawable size, from the front end: the screen's size unless the game has set
  // a resolution of its own.
  static void WindowResized(int width, int height);
  static void dpi(float value);
  // Seconds without input before the screen dims; kNeverSleep keeps it on, kSystemSetting
  // leaves it to the device.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static int sleepTimeout();
  static void sleepTimeout(int value);
};

}  // namespace engine
