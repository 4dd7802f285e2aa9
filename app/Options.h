#pragma once

#include <string>

namespace app {

inline constexpr const char* kUsage =
    "usage: tollmere [--frames N] [--scene NAME]\n"
    "  --frames N    frames to run headless (default 90, three seconds)\n"
    "  --scene NAME  scene to load instead of the boot scene\n";

struct Options {
  int frames = 90;
  std::string scene;
  bool help = false;
  std::string error;  // non-empty when the command line was not understood
};

Options ParseOptions(int argc, char** argv);

}  // namespace app
