/*
 * Carries the command line from ParseOptions to main as plain values, with the usage text that
 * describes it. main keeps the result const and reads it for the whole run. It checks error before
 * help, so a non-empty error prints the usage to stderr and ends the run with 2, whatever help
 * says.
 */
#pragma once

#include <string>
#include <vector>

#include "app/ScriptedTouches.h"

namespace app {

// main prints this through %s or fputs, not as a format, so a percent sign in it needs no
// doubling. The defaults quoted here repeat those in Options and must change with them.
inline constexpr const char* kUsage =
    "usage: tollmere [--frames N] [--scene NAME] [--headless] [--size WxH] [--data-dir DIR]\n"
    "                [--screenshot FILE.png] [--list-widgets] [--profile]\n"
    "                [--tap WIDGET | --hold WIDGET | --release WIDGET | --wait N]...\n"
    "  --frames N       frames to run (default 90, three seconds of game time, headless or\n"
    "                   with --screenshot; otherwise the window runs until closed)\n"
    "  --scene NAME     go straight to this scene after the boot scene (a level comes with its\n"
    "                   city); without it the boot scene goes on to the title screen\n"
    "  --headless       no window, even with a display\n"
    "  --size WxH       window size in pixels (default 1280x720)\n"
    "  --data-dir DIR   keep the settings in DIR instead of the data folder below (made when\n"
    "                   missing; a new folder starts as a first run)\n"
    "  --screenshot F   draw the frames (90 unless --frames) in the window, then write the\n"
    "                   last one to F (PNG)\n"
    "  --list-widgets   at the end of the run, list the widgets that take touches, by path,\n"
    "                   shown or hidden\n"
    "  --tap WIDGET     tap the widget of that name or path once it shows\n"
    "  --hold WIDGET    put a finger on the widget and keep it there\n"
    "  --release WIDGET lift the finger that holds the widget\n"
    "  --wait N         let N frames pass before the next touch\n"
    "                   (touches run in their order; a run ends with its frames)\n"
    "  --profile        at the end, print the time spent in each phase of the frame\n";

struct Options {
  // The frame spent on the boot scene counts too: with another scene asked for, 90 leaves 89
  // frames from the loading one on.
  int frames = 90;
  // The number alone cannot tell --frames 90 from the default: given, it ends a window run after
  // 90 frames; not given, the window plays on.
  bool framesGiven = false;
  std::string scene;
  bool headless = false;
  int width = 1280;
  int height = 720;
  std::string dataDir;
  std::string screenshot;
  bool listWidgets = false;
  std::vector<TouchStep> touches;
  bool profile = false;
  bool help = false;
  std::string error;  // non-empty when the command line was not understood

  // A window plays until it is closed only when no frame count applies: a screenshot has its
  // own default, since nobody may be there to close the window (a private Xvfb).
  bool untilClosed() const { return !framesGiven && screenshot.empty(); }
};

Options ParseOptions(int argc, char** argv);

}  // namespace app
