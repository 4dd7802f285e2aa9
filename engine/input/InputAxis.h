#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

// A named virtual axis: keys that push it towards -1 and +1, or the mouse's motion. Key axes
// ramp towards the pressed direction at `sensitivity` units a second, fall back to 0 at
// `gravity`, and with `snap` jump to 0 first when the opposite direction is pressed. The mouse
// axes read the pointer's motion this frame times `mouseScale`.
struct InputAxis {
  enum class Source { Keys, MouseX, MouseY };

  std::string name;
  std::vector<KeyCode> negative;
  std::vector<KeyCode> positive;
  Source source = Source::Keys;
  float gravity = 3.0f;
  float sensitivity = 3.0f;
  float dead = 0.001f;
  bool snap = true;
  float mouseScale = 0.1f;

  float value = 0.0f;  // smoothed value of the current frame
  float raw = 0.0f;    // -1, 0 or 1 from the keys; the scaled motion for mouse axes
};

// The axes and buttons every run starts with: "Horizontal" (left and right arrows, A and D),
// "Vertical" (down and up arrows, S and W), "Mouse X", "Mouse Y", and the buttons "Jump"
// (space), "Submit" (return, keypad enter), "Cancel" (escape), "Fire1" (left control, primary
// mouse button), "Fire2" (left alt, secondary button), "Fire3" (left shift, middle button).
std::vector<InputAxis> DefaultInputAxes();

}  // namespace engine
