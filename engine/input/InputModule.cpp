/*
 * Turns a queue of scripted changes into a fixed picture of the input for one frame. The scripting
 * methods only append to pending_; OnFrameBegin clears the one-frame state, applies the queue
 * through Apply until a change has to wait, then derives touches, pointer and axes. The read
 * methods work on that result, so they answer the same throughout a frame. Fingers and mouse
 * buttons are stored apart and joined only where they are reported, in the key reads and in
 * touches_.
 */
#include "engine/input/InputModule.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Rejects None (0) and anything from Count up, which keeps the value within the key bitsets.
bool ValidKey(KeyCode key) {
  const int i = static_cast<int>(key);
  return i > 0 && i < kKeyCodeCount;
}
}  // namespace

InputModule::InputModule() : axes_(DefaultInputAxes()) {}

// ---------------------------------------------------------------------------------------------
// The frame.

void InputModule::OnFrameBegin() {
  // Only the edges are cleared; held_ carries over until a release is applied.
  down_.reset();
  up_.reset();
  inputString_.clear();
  // Taken before the queue runs, so BuildTouchesAndPointer can tell the first finger landing from
  // one that was already down.
  const bool fingersBefore = std::any_of(fingers_.begin(), fingers_.end(), [](const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  });
  // Fingers that lifted last frame are gone; the rest stand still until a move says otherwise.
  std::erase_if(fingers_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : fingers_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
  }

  FrameMarks marks;
  // Changes are applied strictly in order and the first refusal stops the loop. For a TapKey,
  // KeyDown is applied, KeyUp finds its key already marked, and it stays at the front of the queue
  // for the next frame with all that follows it.
  size_t applied = 0;
  while (applied < pending_.size() && Apply(pending_[applied], marks)) ++applied;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));

  // Must come before UpdateAxes, which reads mouseDelta_ and, through GetKey, the button state the
  // fingers produce.
  BuildTouchesAndPointer(fingersBefore);
  UpdateAxes(World::Current().unscaledDeltaTime());
}

// True also covers changes that are dropped, such as a move for a finger that is not down.
// Refusing those would block the queue for good, because the same change would be refused again
// each frame.
bool InputModule::Apply(const Change& c, FrameMarks& marks) {
  switch (c.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp: {
      if (marks.keys.contains(c.id)) return false;
      // The mouse buttons are the last keys before Count, so one comparison picks them out.
      const bool isMouse = c.id >= static_cast<int>(KeyCode::Mouse0);
      if (isMouse) marks.mouseButtonChanged = true;
      marks.keys.insert(c.id);
      ApplyKey(c);
      return true;
    }
    case Kind::MouseMove:
      // A move scripted after a press belongs to the next frame, so the press lands where the
      // pointer was.
      if (marks.mouseButtonChanged) return false;
      // Several moves in one frame collapse into the last position.
      mouse_ = Vec2(c.value);
      return true;
    case Kind::TouchDown: {
      if (marks.fingers.contains(c.id)) return false;
      if (FindFinger(c.id)) {
        Log::Warning("Input: finger {} is already down", c.id);
        return true;
      }
      marks.fingers.insert(c.id);
      fingers_.push_back({c.id, Vec2(c.value), Vec2(0.0f), TouchPhase::Began, 1});
      return true;
    }
    case Kind::TouchMove: {
      // A finger that landed this frame keeps its Began phase; its first move shows in the next
      // frame.
      if (marks.fingers.contains(c.id)) return false;
      Touch* t = FindFinger(c.id);
      if (!t) return true;
      const Vec2 to(c.value);
      // Deltas add up over a frame: moves from x = 10 to 14 and then to 20 give 4 + 6 = 10.
      t->deltaPosition += to - t->position;
      t->position = to;
      t->phase = TouchPhase::Moved;
      return true;
    }
    case Kind::TouchUp:
    case Kind::TouchCancel: {
      Touch* t = FindFinger(c.id);
      // A lift right after a move waits, so the move is seen as a move first.
      if (marks.fingers.contains(c.id) || (t && t->phase == TouchPhase::Moved)) return false;
      if (!t) return true;
      // The mark makes a new TouchDown with this id wait until OnFrameBegin has erased the lifted
      // entry.
      marks.fingers.insert(c.id);
      t->phase = c.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
    }
    case Kind::Accel: acceleration_ = c.value; return true;
    case Kind::Text: inputString_ += c.text; return true;
  }
  return true;
}

// An edge is recorded only when the held state really changes, so repeated presses of a held key
// do not give a second down.
void InputModule::ApplyKey(const Change& c) {
  const size_t i = static_cast<size_t>(c.id);
  if (c.kind == Kind::KeyDown && !held_[i]) {
    held_[i] = true;
    down_[i] = true;
  } else if (c.kind == Kind::KeyUp && held_[i]) {
    held_[i] = false;
    up_[i] = true;
  }
}

// The pointer goes stale once fingers_ grows or shrinks, so use it only within the current change.
Touch* InputModule::FindFinger(int fingerId) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  return it == fingers_.end() ? nullptr : &*it;
}

void InputModule::BuildTouchesAndPointer(bool fingersBefore) {
  const size_t primary = static_cast<size_t>(KeyCode::Mouse0);
  touches_ = fingers_;
  if (!fingers_.empty()) {
    // Fingers drive the mouse: the primary button is held while any finger is down.
    const bool fingersNow = std::any_of(fingers_.begin(), fingers_.end(), [](const Touch& t) {
      return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    // The edges belong to the fingers as a group: a second finger landing while the first is down
    // gives no new press, and the release comes when the last one lifts.
    fingerMouseDown_ = fingersNow && !fingersBefore;
    fingerMouseUp_ = !fingersNow && fingersBefore;
    fingerMouseHeld_ = fingersNow;
    // This overwrites the mouse's own position, so the pointer stays where the finger left it
    // until the next move.
    mouse_ = fingers_.front().position;
  } else {
    fingerMouseHeld_ = fingerMouseDown_ = fingerMouseUp_ = false;
    // The mouse acts as touch 0 while its primary button is held, and in the frame it lifts.
    if (held_[primary] || up_[primary]) {
      Touch t;
      t.fingerId = 0;
      t.position = mouse_;
      // The pointer may have travelled to the press point in this same frame; that motion is not
      // part of the touch.
      t.deltaPosition = down_[primary] ? Vec2(0.0f) : mouse_ - lastMousePosition_;
      t.phase = down_[primary]                  ? TouchPhase::Began
                : up_[primary]                  ? TouchPhase::Ended
                : t.deltaPosition != Vec2(0.0f) ? TouchPhase::Moved
                                                : TouchPhase::Stationary;
      touches_.push_back(t);
    }
  }
  mousePosition_ = mouse_;
  mouseDelta_ = mousePosition_ - lastMousePosition_;
  // Updated last, because the touch delta and mouseDelta_ both need the previous frame's position.
  lastMousePosition_ = mousePosition_;
}

void InputModule::UpdateAxes(float dt) {
  for (InputAxis& a : axes_) {
    if (a.source != InputAxis::Source::Keys) {
      // Motion is already a per-frame amount, so dt plays no part: 8 pixels at a scale of 0.1 give
      // 0.8.
      a.raw =
          (a.source == InputAxis::Source::MouseX ? mouseDelta_.x : mouseDelta_.y) * a.mouseScale;
      a.value = a.raw;
      continue;
    }
    const bool neg =
        std::any_of(a.negative.begin(), a.negative.end(), [this](KeyCode k) { return GetKey(k); });
    const bool pos =
        std::any_of(a.positive.begin(), a.positive.end(), [this](KeyCode k) { return GetKey(k); });
    // Opposite keys held together cancel to 0, and the value then falls back by gravity.
    a.raw = (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
    if (a.raw != 0.0f) {
      // A negative product means the value still leans the other way. From 0.6 with raw -1,
      // sensitivity 3 and dt 0.02, snapping gives -0.06 in this frame, where a plain ramp would
      // give 0.54.
      if (a.snap && a.value * a.raw < 0.0f) a.value = 0.0f;
      a.value = Mathf::MoveTowards(a.value, a.raw, a.sensitivity * dt);
    } else {
      a.value = Mathf::MoveTowards(a.value, 0.0f, a.gravity * dt);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Reads.

bool InputModule::GetKey(KeyCode key) const {
  if (!ValidKey(key)) return false;
  // Fingers never write to held_, so their button is added here; axes and buttons bound to Mouse0
  // pick it up as well.
  return held_[static_cast<size_t>(key)] || (key == KeyCode::Mouse0 && fingerMouseHeld_);
}

bool InputModule::GetKeyDown(KeyCode key) const {
  if (!ValidKey(key)) return false;
  return down_[static_cast<size_t>(key)] || (key == KeyCode::Mouse0 && fingerMouseDown_);
}

bool InputModule::GetKeyUp(KeyCode key) const {
  if (!ValidKey(key)) return false;
  return up_[static_cast<size_t>(key)] || (key == KeyCode::Mouse0 && fingerMouseUp_);
}

const Touch& InputModule::GetTouch(int index) const {
  // Static, so the returned reference stays valid after the call.
  static const Touch kNone{};
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input.GetTouch({}): there are {} touches", index, touchCount());
    return kNone;
  }
  return touches_[static_cast<size_t>(index)];
}

const InputAxis* InputModule::FindAxis(std::string_view name) const {
  for (const InputAxis& a : axes_) {
    if (a.name == name) return &a;
  }
  // emplace reports true only the first time a name is inserted, which limits the error to one
  // line per name. The set is mutable because the reads are const.
  if (unknownAxes_.emplace(name).second) Log::Error("Input axis '{}' is not set up", name);
  return nullptr;
}

float InputModule::GetAxis(std::string_view name) const {
  const InputAxis* a = FindAxis(name);
  if (!a) return 0.0f;
  // The dead zone hides small values from the reader only; the stored value keeps ramping from
  // where it is.
  return std::fabs(a->value) < a->dead ? 0.0f : a->value;
}

float InputModule::GetAxisRaw(std::string_view name) const {
  const InputAxis* a = FindAxis(name);
  return a ? a->raw : 0.0f;
}

// Keys on both sides count, so "Horizontal" is pressed with A as well as with D. Mouse axes have
// no keys and give false.
bool InputModule::GetButton(std::string_view name) const {
  const InputAxis* a = FindAxis(name);
  if (!a) return false;
  auto any = [this](const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return GetKey(k); });
  };
  return any(a->positive) || any(a->negative);
}

// Each key's edge counts by itself: pressing Mouse0 while LeftControl is held reports "Fire1" down
// again.
bool InputModule::GetButtonDown(std::string_view name) const {
  const InputAxis* a = FindAxis(name);
  if (!a) return false;
  auto any = [this](const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return GetKeyDown(k); });
  };
  return any(a->positive) || any(a->negative);
}

bool InputModule::GetButtonUp(std::string_view name) const {
  const InputAxis* a = FindAxis(name);
  if (!a) return false;
  auto any = [this](const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return GetKeyUp(k); });
  };
  return any(a->positive) || any(a->negative);
}

// ---------------------------------------------------------------------------------------------
// Scripting.

void InputModule::PressKey(KeyCode key) {
  // Filtering here matters because ApplyKey uses the queued id as a bitset index without another
  // check.
  if (!ValidKey(key)) return;
  pending_.push_back({Kind::KeyDown, static_cast<int>(key)});
}

void InputModule::ReleaseKey(KeyCode key) {
  if (!ValidKey(key)) return;
  pending_.push_back({Kind::KeyUp, static_cast<int>(key)});
}

void InputModule::TapKey(KeyCode key) {
  PressKey(key);
  ReleaseKey(key);
}

void InputModule::MoveMouse(Vec2 position) {
  pending_.push_back({Kind::MouseMove, 0, Vec3(position, 0.0f)});
}

void InputModule::PressMouse(int button) {
  // Checked before MouseKey, since button -1 would map to KeypadEnter, which ValidKey accepts.
  if (button < 0 || button > 2) return;
  PressKey(MouseKey(button));
}

void InputModule::ReleaseMouse(int button) {
  if (button < 0 || button > 2) return;
  ReleaseKey(MouseKey(button));
}

void InputModule::TouchDown(int fingerId, Vec2 position) {
  pending_.push_back({Kind::TouchDown, fingerId, Vec3(position, 0.0f)});
}

void InputModule::TouchMove(int fingerId, Vec2 position) {
  pending_.push_back({Kind::TouchMove, fingerId, Vec3(position, 0.0f)});
}

void InputModule::TouchUp(int fingerId) { pending_.push_back({Kind::TouchUp, fingerId}); }

void InputModule::TouchCancel(int fingerId) { pending_.push_back({Kind::TouchCancel, fingerId}); }

void InputModule::SetAcceleration(Vec3 g) { pending_.push_back({Kind::Accel, 0, g}); }

void InputModule::TypeText(std::string text) {
  pending_.push_back({Kind::Text, 0, Vec3(0.0f), std::move(text)});
}

// Queues ordinary releases and cancels instead of clearing the state, so readers still get the up
// edges and the Canceled phase. It looks at what is held at the time of the call.
void InputModule::ReleaseAll() {
  for (int i = 1; i < kKeyCodeCount; ++i) {
    if (held_[static_cast<size_t>(i)]) ReleaseKey(static_cast<KeyCode>(i));
  }
  for (const Touch& t : fingers_) {
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) TouchCancel(t.fingerId);
  }
}

}  // namespace engine
