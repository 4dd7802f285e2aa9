#pragma once

#include <string>
#include <vector>

namespace app {

inline constexpr const char* kUsage =
    "usage: tollmere [--frames N] [--scene NAME] [--headless] [--size WxH]\n"
    "                [--screenshot FILE.png] [--tap WIDGET]... [--hold WIDGET]...\n"
    "  --frames N       frames to run (default 90, three seconds, headless or with\n"
    "                   --screenshot; otherwise the window runs until closed)\n"
    "  --scene NAME     scene to load after the boot scene\n"
    "  --headless       no window, even with a display\n"
    "  --size WxH       window size in pixels (default 1280x720)\n"
    "  --screenshot F   draw the frames (90 unless --frames) in the window, then write the\n"
    "                   last one to F (PNG)\n"
    "  --tap WIDGET     tap the widget of that name or path once it shows (in order)\n"
    "  --hold WIDGET    after the taps, keep a finger on the widget\n";

struct Options {
  int frames = 90;
  bool framesGiven = false;
  std::string scene;
  bool headless = false;
  int width = 1280;
  int height = 720;
  std::string screenshot;
  std::vector<std::string> taps, holds;
  bool help = false;
  std::string error;  // non-empty when the command line was not understood

  // A window plays until it is closed only when no frame count applies: a screenshot has its
  // own default, since nobody may be there to close the window (a private Xvfb).
  bool untilClosed() const { return !framesGiven && screenshot.empty(); }
};

Options ParseOptions(int argc, char** argv);

}  // namespace app
