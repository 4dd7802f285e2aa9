#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

// Works the UI as a finger would, for tests and scripted headless runs: finds a widget by its
// object path ("Canvas/Panel/Button", as GameObject::Find takes it), and presses, drags and
// releases at its centre through the input and the same pointer routing a player's touch
// takes, so whatever covers the widget gets the touch instead. Each step runs one frame.
class UiTestDriver {
 public:
  explicit UiTestDriver(int fingerId = 0, float frameTime = 1.0f / 30.0f)
      : finger_(fingerId), dt_(frameTime) {}

  // The screen centre of the active widget at `path`; none, with an error, when there is none.
  static std::optional<Vec2> CenterOf(std::string_view path);

  // Finger down on the widget's centre; false (and nothing pressed) when it is not found.
  bool Press(std::string_view path);
  void PressAt(Vec2 screenPoint);
  // Moves the held finger by `delta` in `steps` equal moves, one frame each.
  void DragBy(Vec2 delta, int steps = 1);
  void DragTo(Vec2 screenPoint, int steps = 1);
  // Lifts the finger where it is.
  void Release();
  // Press and release on the widget.
  bool Tap(std::string_view path);
  void TapAt(Vec2 screenPoint);

  bool down() const { return down_; }
  Vec2 position() const { return position_; }

 private:
  void Frame();

  int finger_;
  float dt_;
  bool down_ = false;
  Vec2 position_{0.0f};
};

}  // namespace engine
