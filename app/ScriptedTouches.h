#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class InputModule;
}

namespace app {

// One step of a scripted run's touches, as the command line gives them.
struct TouchStep {
  enum class Kind { Tap, Hold, Release, Wait };
  Kind kind = Kind::Tap;
  std::string widget;  // name or path; empty for a wait
  int frames = 0;      // a wait's length
};

// Touches given on the command line, for scripted runs (screenshots of a level in play, smoke
// runs), played in their order: a tap taps the active widget of that name or path once and
// leaves a few frames before the next step; a hold puts a finger on its widget and keeps it
// there until a release of that widget lifts it (or the run ends); a wait lets frames pass.
// A tap or hold waits up to three seconds for its widget to appear, and then up to twenty more
// while something else (the launch splash, a pop-up) is the top widget under its centre; one
// that never appears or stays covered, like a release of a widget not held, is logged and
// skipped.
class ScriptedTouches {
 public:
  static constexpr int kFirstFinger = 90;
  static constexpr int kGapFrames = 6;
  static constexpr int kWaitFrames = 90;
  // Longer than the splash's full bar.
  static constexpr int kCoveredFrames = 600;

  explicit ScriptedTouches(std::vector<TouchStep> steps) : steps_(std::move(steps)) {}

  // Scripts the touches for the coming frame.
  void Apply(engine::InputModule& input);
  bool done() const { return next_ >= steps_.size() && !down_ && gap_ == 0; }

 private:
  std::vector<TouchStep> steps_;
  size_t next_ = 0;
  int waited_ = 0;
  int covered_ = 0;
  int gap_ = 0;
  bool down_ = false;
  int nextHoldFinger_ = kFirstFinger + 1;
  std::map<std::string, int> held_;  // widget -> finger
};

}  // namespace app
