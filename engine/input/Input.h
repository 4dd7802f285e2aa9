/*
 * Gives game code static access to input by passing each call to the InputModule of the current
 * world. No state is kept here: M() asks World::Current() again on each call, so a read follows
 * whichever world is current at that moment. Reads report what the module settled when its frame
 * began, while changes made through Script() are queued there and show up only at a later frame
 * start.
 */
#pragma once

#include <string_view>

#include "engine/input/InputModule.h"

namespace engine {

// The current world's input (see InputModule), read the way game code reads it:
// Input::GetKeyDown(KeyCode::Escape), Input::GetTouch(0), Input::GetAxis("Horizontal").
class Input {
 public:
  static bool GetKey(KeyCode key) { return M().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return M().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return M().GetKeyUp(key); }
  static bool GetMouseButton(int button) { return M().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return M().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return M().GetMouseButtonUp(button); }
  static Vec2 mousePosition() { return M().mousePosition(); }
  static int touchCount() { return M().touchCount(); }
  // The reference points into the module's touch list, which is rebuilt when a frame begins, so
  // copy the Touch to keep it longer.
  static const Touch& GetTouch(int index) { return M().GetTouch(index); }
  static const std::vector<Touch>& touches() { return M().touches(); }
  static float GetAxis(std::string_view name) { return M().GetAxis(name); }
  static float GetAxisRaw(std::string_view name) { return M().GetAxisRaw(name); }
  static bool GetButton(std::string_view name) { return M().GetButton(name); }
  static bool GetButtonDown(std::string_view name) { return M().GetButtonDown(name); }
  static bool GetButtonUp(std::string_view name) { return M().GetButtonUp(name); }
  static Vec3 acceleration() { return M().acceleration(); }
  static const std::string& inputString() { return M().inputString(); }

  // Where the window and tests script input.
  static InputModule& Script() { return M(); }

 private:
  static InputModule& M() { return World::Current().Module<InputModule>(); }
};

}  // namespace engine
