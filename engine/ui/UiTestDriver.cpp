/*
 * Feeds a scripted finger to the InputModule one event at a time and steps the world once after
 * each, so the UI handles an event before the next arrives. The held flag and the last position
 * carry over between calls, which is why a drag needs a press before it. Taps and absolute drags
 * are built from the same press, move and release calls.
 */
#include "engine/ui/UiTestDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vec2> UiTestDriver::CenterOf(std::string_view path) {
  GameObject* go = GameObject::Find(path);
  const RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!rt) {
    Log::Error("UiTestDriver: no active widget at '{}'", path);
    return std::nullopt;
  }
  return rt->WorldCenter();
}

void UiTestDriver::Frame() { World::Current().Step(1, dt_); }

bool UiTestDriver::Press(std::string_view path) {
  const std::optional<Vec2> c = CenterOf(path);
  if (!c) return false;
  PressAt(*c);
  return true;
}

void UiTestDriver::PressAt(Vec2 p) {
  InputModule& input = World::Current().Module<InputModule>();
  // A finger still down is lifted in a frame of its own, so its touch ends before the new one
  // begins.
  if (down_) {
    input.TouchUp(finger_);
    Frame();
  }
  position_ = p;
  down_ = true;
  input.TouchDown(finger_, p);
  Frame();
}

void UiTestDriver::DragBy(Vec2 delta, int steps) {
  if (!down_) {
    Log::Error("UiTestDriver: drag without a press");
    return;
  }
  steps = std::max(1, steps);
  InputModule& input = World::Current().Module<InputModule>();
  const Vec2 start = position_;
  for (int i = 1; i <= steps; ++i) {
    // Measured from the start, not summed, so the last step lands on the target: 90 in 3 steps
    // gives 30, 60, 90.
    position_ = start + delta * (static_cast<float>(i) / static_cast<float>(steps));
    input.TouchMove(finger_, position_);
    Frame();
  }
}

void UiTestDriver::DragTo(Vec2 p, int steps) { DragBy(p - position_, steps); }

void UiTestDriver::Release() {
  if (!down_) return;
  down_ = false;
  World::Current().Module<InputModule>().TouchUp(finger_);
  Frame();
}

bool UiTestDriver::Tap(std::string_view path) {
  if (!Press(path)) return false;
  Release();
  return true;
}

void UiTestDriver::TapAt(Vec2 p) {
  PressAt(p);
  Release();
}

}  // namespace engine
