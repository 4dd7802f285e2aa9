/*
 * Reads the command line from left to right into one Options value. Nothing here prints or exits:
 * a problem becomes text in error, the loop goes on, and a later problem replaces an earlier one.
 * The caller must therefore check error before it uses the other fields.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace app {

namespace {

// The whole text must be a number that fits an int, so "12a" and " 12" fail. out may have changed
// even when the result is false, as it does with "12a".
bool ParseInt(std::string_view v, int& out) {
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  return ec == std::errc() && p == v.data() + v.size();
}

// "1280x720"; both sides whole and at least 16 pixels.
bool ParseSize(std::string_view v, int& w, int& h) {
  const size_t x = v.find('x');
  if (x == std::string_view::npos) return false;
  return ParseInt(v.substr(0, x), w) && ParseInt(v.substr(x + 1), h) && w >= 16 && h >= 16;
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // An option whose value is missing at the end of the line matches no branch below and is
    // reported as unknown.
    const bool hasValue = i + 1 < argc;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames" && hasValue) {
      const std::string_view v = argv[++i];
      int n = 0;
      if (!ParseInt(v, n) || n < 0) {
        o.error = "--frames needs a whole number, not '" + std::string(v) + "'";
      }
      o.frames = n;
      o.framesGiven = true;
    } else if (a == "--scene" && hasValue) {
      o.scene = argv[++i];
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--size" && hasValue) {
      const std::string_view v = argv[++i];
      // Parsed into locals because ParseSize can fill one side and still fail, as with "800x"; the
      // size in o then stays as it was.
      int w = 0, h = 0;
      if (ParseSize(v, w, h)) {
        o.width = w;
        o.height = h;
      } else {
        o.error = "--size needs WIDTHxHEIGHT (at least 16x16), not '" + std::string(v) + "'";
      }
    } else if (a == "--screenshot" && hasValue) {
      o.screenshot = argv[++i];
    } else if (a == "--data-dir" && hasValue) {
      o.dataDir = argv[++i];
      if (o.dataDir.empty()) o.error = "--data-dir needs a folder";
    } else if (a == "--list-widgets") {
      o.listWidgets = true;
    } else if (a == "--tap" && hasValue) {
      o.touches.push_back({TouchStep::Kind::Tap, argv[++i]});
    } else if (a == "--hold" && hasValue) {
      o.touches.push_back({TouchStep::Kind::Hold, argv[++i]});
    } else if (a == "--release" && hasValue) {
      o.touches.push_back({TouchStep::Kind::Release, argv[++i]});
    } else if (a == "--wait" && hasValue) {
      const std::string_view v = argv[++i];
      int n = 0;
      if (!ParseInt(v, n) || n < 0) {
        o.error = "--wait needs a whole number of frames, not '" + std::string(v) + "'";
      }
      o.touches.push_back({TouchStep::Kind::Wait, "", n});
    } else if (a == "--profile") {
      o.profile = true;
    } else {
      o.error = "unknown option '" + std::string(a) + "'";
    }
  }
  // Checked after the loop, so the order of the two options does not matter, and only when no
  // other error is waiting to be shown.
  if (o.error.empty() && !o.screenshot.empty() && o.headless) {
    o.error = "--screenshot draws in a window and cannot be --headless";
  }
  return o;
}

}  // namespace app
