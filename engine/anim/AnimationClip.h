#pragma once

#include <any>
#include <string>
#include <vector>

namespace engine {

// A call that a clip makes when its playback passes `time` (seconds into the clip): the handler
// registered under `functionName` (Component::RegisterMessage) on the components of the
// animated object receives `parameter`.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::any parameter;
};

// An animation asset: a name, a length in seconds, whether it loops and its events in time
// order. There is no curve data: the model plays clips for their timing, events and root
// motion only.
class AnimationClip {
 public:
  // A length that is not positive becomes one frame at 30 per second, with a warning.
  AnimationClip(std::string name, float length, bool loop = false);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<AnimationEvent>& events() const { return events_; }
  // Keeps the events in time order; a time outside the clip is clamped to it, with a warning.
  void AddEvent(AnimationEvent e);
  void AddEvent(float time, std::string functionName, std::any parameter = {}) {
    AddEvent(AnimationEvent{time, std::move(functionName), std::move(parameter)});
  }

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
