#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace app {

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames" && hasValue) {
      const std::string_view v = argv[++i];
      int n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc() || p != v.data() + v.size() || n < 0) {
        o.error = "--frames needs a whole number, not '" + std::string(v) + "'";
      }
      o.frames = n;
    } else if (a == "--scene" && hasValue) {
      o.scene = argv[++i];
    } else {
      o.error = "unknown option '" + std::string(a) + "'";
    }
  }
  return o;
}

}  // namespace app
