#pragma once

#include <string>
#include <vector>

namespace engine {
class InputModule;
}

namespace app {

// Touches given on the command line, for scripted runs (screenshots of a level in play, smoke
// runs): each --tap taps the active widget of that name or path once, in order, a few frames
// apart, waiting up to three seconds for it to appear; then each --hold keeps a finger on its
// widget for the rest of the run. A widget that never appears is logged and skipped.
class ScriptedTouches {
 public:
  static constexpr int kFirstFinger = 90;
  static constexpr int kGapFrames = 6;
  static constexpr int kWaitFrames = 90;

  ScriptedTouches(std::vector<std::string> taps, std::vector<std::string> holds)
      : taps_(std::move(taps)), holds_(std::move(holds)) {}

  // Scripts the touches for the coming frame.
  void Apply(engine::InputModule& input);
  bool done() const { return next_ >= taps_.size() && held_; }

 private:
  std::vector<std::string> taps_, holds_;
  size_t next_ = 0;
  int waited_ = 0;
  int gap_ = 0;
  bool down_ = false;
  bool held_ = false;
};

}  // namespace app
