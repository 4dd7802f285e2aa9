#pragma once

#include <bitset>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputAxis.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace engine {

// The input of one world: keys, mouse, touches, axes, buttons, the accelerometer and typed
// text, as they stand for the current frame. The window (or a test) scripts changes at any
// time; they take effect when the next frame begins, so a key is "down" or "up" for exactly one
// frame and every reader in that frame sees the same thing. When one frame's changes would
// change the same key, button or finger twice (a tap scripted between two frames), the second
// change and everything after it wait for the next frame, so no press is lost.
//
// The mouse acts as one touch: while no finger is on the screen, the primary button held gives
// touch 0 at the mouse position. Fingers act as the mouse: the primary button is held while any
// finger is down, and the mouse position follows the first finger.
class InputModule final : public WorldModule {
 public:
  InputModule();

  int Order() const override { return -100; }
  void OnFrameBegin() override;

  // Reads for the current frame.
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
  bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
  bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }
  Vec2 mousePosition() const { return mousePosition_; }
  Vec2 mouseDelta() const { return mouseDelta_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // A default touch, with an error line, for an index out of range.
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // 0 (with one error line per name) for an axis that is not set up.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  // In g along the device axes; (0, 0, -1) is a device lying flat, screen up.
  Vec3 acceleration() const { return acceleration_; }
  // Text typed this frame (UTF-8); backspace and return arrive as keys.
  const std::string& inputString() const { return inputString_; }

  // Scripting, for the window and for tests. Mouse buttons are 0 (primary), 1 and 2.
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  // Down in the next frame, up in the one after.
  void TapKey(KeyCode key);
  void MoveMouse(Vec2 position);
  void PressMouse(int button = 0);
  void ReleaseMouse(int button = 0);
  void TouchDown(int fingerId, Vec2 position);
  void TouchMove(int fingerId, Vec2 position);
  void TouchUp(int fingerId);
  void TouchCancel(int fingerId);
  void SetAcceleration(Vec3 g);
  void TypeText(std::string text);
  // The window lost focus: every held key, button and finger lets go.
  void ReleaseAll();

 private:
  enum class Kind {
    KeyDown,
    KeyUp,
    MouseMove,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    Accel,
    Text
  };
  struct Change {
    Change(Kind k, int i = 0, Vec3 v = Vec3(0.0f), std::string t = {})
        : kind(k), id(i), value(v), text(std::move(t)) {}
    Kind kind;
    int id = 0;  // key code or finger id
    Vec3 value{0.0f};
    std::string text;
  };
  struct FrameMarks {
    std::set<int> keys;
    std::set<int> fingers;  // fingers that began, ended or were cancelled this frame
    bool mouseButtonChanged = false;
  };

  // False when the change must wait for the next frame.
  bool Apply(const Change& c, FrameMarks& marks);
  void ApplyKey(const Change& c);
  Touch* FindFinger(int fingerId);
  const InputAxis* FindAxis(std::string_view name) const;
  void UpdateAxes(float dt);
  void BuildTouchesAndPointer(bool fingersBefore);

  std::vector<Change> pending_;
  std::bitset<kKeyCodeCount> held_, down_, up_;
  std::vector<Touch> fingers_;  // scripted fingers, in the order they touched down
  std::vector<Touch> touches_;  // what the frame reports (fingers, or the mouse as touch 0)
  bool fingerMouseHeld_ = false, fingerMouseDown_ = false, fingerMouseUp_ = false;
  Vec2 mouse_{0.0f};
  Vec2 mousePosition_{0.0f};
  Vec2 mouseDelta_{0.0f};
  Vec2 lastMousePosition_{0.0f};
  Vec3 acceleration_{0.0f, 0.0f, -1.0f};
  std::string inputString_;
  std::vector<InputAxis> axes_;
  mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace engine
