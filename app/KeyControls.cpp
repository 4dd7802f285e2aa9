#include "app/KeyControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace app {

using engine::KeyCode;

std::vector<KeyBinding> DefaultKeyBindings() {
  using Kind = KeyBinding::Kind;
  auto press = [](std::vector<KeyCode> keys, std::vector<std::string> widgets) {
    KeyBinding b;
    b.kind = Kind::Press;
    b.keys = std::move(keys);
    b.widgets = std::move(widgets);
    return b;
  };
  KeyBinding steer;
  steer.kind = Kind::Steer;
  steer.leftKeys = {KeyCode::LeftArrow, KeyCode::A};
  steer.keys = {KeyCode::RightArrow, KeyCode::D};
  steer.widgets = {"steeringWheel"};
  // In the garage the same keys step between cars, and up and down between categories.
  steer.leftButtons = {"TurnLeftButton", "Garage Canvas/CarArrows/PreviousButton"};
  steer.rightButtons = {"TurnRightButton", "Garage Canvas/CarArrows/NextButton"};
  // The widget names are the screens' object names (the HUD's after its fields).
  return {
      press({KeyCode::UpArrow, KeyCode::W}, {"acc", "Garage Canvas/CategoryStrip/CategoryUpBtn"}),
      press({KeyCode::DownArrow, KeyCode::S},
            {"brakes", "Garage Canvas/CategoryStrip/CategoryDownBtn"}),
      steer,
      press({KeyCode::Q}, {"leftBlinkerButton"}),
      press({KeyCode::E}, {"rightBlinkerButton"}),
      press({KeyCode::H}, {"honkButton"}),
      press({KeyCode::C}, {"FrontCamButton"}),
      press({KeyCode::V}, {"RearCamButton"}),
      press({KeyCode::X}, {"SideCamButton"}),
      press({KeyCode::Tab}, {"Pause"}),
      press({KeyCode::N}, {"engineStartButton"}),
      press({KeyCode::B}, {"seatBeltButton"}),
      press({KeyCode::L}, {"headlightButton"}),
      press({KeyCode::G}, {"manualGearButton"}),
      // The title screen's full-screen tap.
      press({KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}, {"TapToContinue"}),
  };
}

// An object without a RectTransform is passed over, so callers may use that component without a
// null check.
engine::GameObject* FindWidget(const std::vector<std::string>& pathsOrNames) {
  for (const std::string& p : pathsOrNames) {
    engine::GameObject* go = engine::GameObject::Find(p);
    if (go && go->GetComponent<engine::RectTransform>()) return go;
  }
  return nullptr;
}

// lines_ takes its size from the member bindings_, which is declared first and so already filled;
// swapping the two members would break this.
KeyControls::KeyControls(std::vector<KeyBinding> bindings)
    : bindings_(std::move(bindings)), lines_(bindings_.size()) {}

bool KeyControls::OnKey(KeyCode key, bool down) {
  bool bound = false;
  for (size_t i = 0; i < bindings_.size(); ++i) {
    const KeyBinding& b = bindings_[i];
    Line& l = lines_[i];
    const bool right = std::find(b.keys.begin(), b.keys.end(), key) != b.keys.end();
    const bool left = std::find(b.leftKeys.begin(), b.leftKeys.end(), key) != b.leftKeys.end();
    if (!right && !left) continue;
    bound = true;
    std::set<KeyCode>& held = right ? l.held : l.heldLeft;
    if (down) {
      held.insert(key);
      (right ? l.tapped : l.tappedLeft) = true;
    } else {
      held.erase(key);
    }
  }
  return bound;
}

void KeyControls::OnFocusLost() {
  // The window cancels every finger in the input model; the lines just forget theirs.
  for (Line& l : lines_) {
    if (l.tilt != 0.0f) levelDevice_ = true;
    l = Line{};
  }
}

void KeyControls::Apply(engine::InputModule& input, float dt) {
  if (levelDevice_) {
    input.SetAcceleration(engine::Vec3(0.0f, 0.0f, -1.0f));
    levelDevice_ = false;
  }
  for (size_t i = 0; i < bindings_.size(); ++i) {
    if (bindings_[i].kind == KeyBinding::Kind::Press) {
      ApplyPress(i, input);
    } else {
      ApplySteer(i, input, dt);
    }
    lines_[i].tapped = lines_[i].tappedLeft = false;
  }
}

// Called on every frame without a wanted press; fingerDown keeps it from sending a second TouchUp.
void KeyControls::Lift(size_t i, engine::InputModule& input) {
  Line& l = lines_[i];
  if (l.fingerDown) input.TouchUp(Finger(i));
  l.fingerDown = l.onWheel = false;
  l.buttonSide = 0;
  l.angle = 0.0f;
}

void KeyControls::ApplyPress(size_t i, engine::InputModule& input) {
  Line& l = lines_[i];
  // A key pressed and let go between two frames leaves held empty but tapped true: this frame puts
  // the finger down, the next finds both clear and lifts it.
  const bool want = !l.held.empty() || l.tapped;
  if (!want) {
    Lift(i, input);
    return;
  }
  if (l.fingerDown) return;
  engine::GameObject* w = FindWidget(bindings_[i].widgets);
  if (!w) return;
  // The finger lands where a player's would, so whatever covers the widget gets it instead.
  input.TouchDown(Finger(i), w->GetComponent<engine::RectTransform>()->WorldCenter());
  l.fingerDown = true;
}

void KeyControls::ApplySteer(size_t i, engine::InputModule& input, float dt) {
  const KeyBinding& b = bindings_[i];
  Line& l = lines_[i];
  const int side =
      ((!l.held.empty() || l.tapped) ? 1 : 0) - ((!l.heldLeft.empty() || l.tappedLeft) ? 1 : 0);
  if (side == 0 || (l.buttonSide != 0 && l.buttonSide != side)) Lift(i, input);
  // A tilt held or on its way back level; a finger on a control holds the device level.
  if (l.tilt != 0.0f) Tilt(l, input, l.fingerDown ? 0 : side, dt);
  if (side == 0) return;

  if (!l.fingerDown) {
    if (engine::GameObject* wheel = FindWidget(b.widgets)) {
      const auto corners = wheel->GetComponent<engine::RectTransform>()->GetWorldCorners();
      const float halfW = glm::length(corners[3] - corners[0]) * 0.5f;
      const float halfH = glm::length(corners[1] - corners[0]) * 0.5f;
      l.centre = wheel->GetComponent<engine::RectTransform>()->WorldCenter();
      // Grip the rim inside the wheel, then turn at a radius well past the wheel's dead zone
      // round its centre (20 points); moving straight out turns nothing.
      const float grip = 0.6f * std::min(halfW, halfH);
      l.radius = std::max(grip, 60.0f);
      l.angle = 0.0f;
      input.TouchDown(Finger(i), l.centre + engine::Vec2(0.0f, grip));
      l.fingerDown = l.onWheel = true;
      return;
    }
    engine::GameObject* button = FindWidget(side < 0 ? b.leftButtons : b.rightButtons);
    if (!button) {
      // Nothing on the screen steers: the keys tilt the device, as a player steers by tilt.
      if (l.tilt == 0.0f) Tilt(l, input, side, dt);
      return;
    }
    input.TouchDown(Finger(i), button->GetComponent<engine::RectTransform>()->WorldCenter());
    l.fingerDown = true;
    l.buttonSide = side;
    return;
  }
  if (!l.onWheel) return;
  l.angle =
      std::clamp(l.angle + static_cast<float>(side) * kSteerRate * dt, -kSteerLimit, kSteerLimit);
  const float a = l.angle * engine::kDeg2Rad;
  // Clockwise from the top of the wheel: a positive angle turns right.
  input.TouchMove(Finger(i), l.centre + l.radius * engine::Vec2(std::sin(a), std::cos(a)));
}

void KeyControls::Tilt(Line& l, engine::InputModule& input, int side, float dt) {
  const float target = static_cast<float>(side) * kTiltLimit;
  const float rate = side != 0 ? kTiltRate : kLevelRate;
  const float before = l.tilt;
  l.tilt = engine::Mathf::MoveTowards(l.tilt, target, rate * dt);
  if (l.tilt == before) return;
  // Gravity seen by a device lying flat, screen up, rolled by the tilt about its long axis.
  const float a = l.tilt * engine::kDeg2Rad;
  input.SetAcceleration(engine::Vec3(std::sin(a), 0.0f, -std::cos(a)));
}

}  // namespace app
