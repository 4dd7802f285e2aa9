#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/frontend/Window.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class InputModule;
}  // namespace engine

namespace app {

// One line of the key map. A Press line puts a finger on the centre of its widget while one
// of its keys is held (a tap between two frames still gives a one-frame press, so the widget is
// clicked); a Steer line grips its wheel widget and turns it round its centre while a key of
// either side is held, or, when no wheel is shown, holds that side's arrow button instead, and
// when neither is shown (the tilt scheme) tilts the device's accelerometer to that side.
// Widgets are found by object path or name ("acc", "HUD Canvas/Pause"); the first active one
// of a line's list is used, and a line whose widgets are all absent does nothing.
struct KeyBinding {
  enum class Kind { Press, Steer };
  Kind kind = Kind::Press;
  std::vector<engine::KeyCode> keys;  // Steer: the right-hand keys
  std::vector<std::string> widgets;   // Steer: the wheel
  // Steer only.
  std::vector<engine::KeyCode> leftKeys;
  std::vector<std::string> leftButtons, rightButtons;
};

// The game's keys: arrows or WASD for the pedals and the wheel, letters for the HUD's buttons,
// Enter or Space for the title screen's tap.
std::vector<KeyBinding> DefaultKeyBindings();

// Works on-screen controls from the keyboard through the same touches a finger gives: each
// line has its own finger, so pedals, wheel and buttons can be held together and with the
// mouse. Keys of the map are kept from the input model (the game sees the touch, not the key);
// every other key goes through.
class KeyControls final : public engine::gl::KeyListener {
 public:
  // The first finger id the lines use; fingers of the mouse and the screen stay below it.
  static constexpr int kFirstFinger = 100;
  // How fast a held key turns the wheel, degrees a second, and how far at most.
  static constexpr float kSteerRate = 300.0f;
  static constexpr float kSteerLimit = 220.0f;
  // How fast a held key tilts the device, degrees a second, how far at most, and how fast it
  // comes back level once let go.
  static constexpr float kTiltRate = 90.0f;
  static constexpr float kTiltLimit = 45.0f;
  static constexpr float kLevelRate = 180.0f;

  explicit KeyControls(std::vector<KeyBinding> bindings = DefaultKeyBindings());

  bool OnKey(engine::KeyCode key, bool down) override;
  void OnFocusLost() override;
  // Turns the keys held now into touches for the coming frame.
  void Apply(engine::InputModule& input, float dt);

  const std::vector<KeyBinding>& bindings() const { return bindings_; }

 private:
  struct Line {
    std::set<engine::KeyCode> held, heldLeft;
    bool tapped = false, tappedLeft = false;
    bool fingerDown = false;
    // Steer: the grip on the wheel, or the arrow button held instead (side -1 or 1).
    bool onWheel = false;
    int buttonSide = 0;
    engine::Vec2 centre{0.0f};
    float radius = 0.0f;
    float angle = 0.0f;
    // Steer: how far the device is tilted to the right, in degrees.
    float tilt = 0.0f;
  };
  void ApplyPress(size_t i, engine::InputModule& input);
  void ApplySteer(size_t i, engine::InputModule& input, float dt);
  void Lift(size_t i, engine::InputModule& input);
  void Tilt(Line& l, engine::InputModule& input, int side, float dt);
  int Finger(size_t i) const { return kFirstFinger + static_cast<int>(i); }

  std::vector<KeyBinding> bindings_;
  std::vector<Line> lines_;
  // Focus went while the device was tilted: it lies flat again at the next frame.
  bool levelDevice_ = false;
};

// The first active widget of the list with a rectangle; none when all are absent.
engine::GameObject* FindWidget(const std::vector<std::string>& pathsOrNames);

}  // namespace app
