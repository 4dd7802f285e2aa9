/*
 * Turns a message from any thread into a timed copy of the toast template. The showToast and
 * showAlert forms all end in ShowMessage, which posts Display to the main thread; Display builds
 * and fills the copy, and RemoveClone starts the routine that destroys it. Toasts do not wait for
 * one another: each has its own copy and timer, and a later one is layered above those still
 * showing. The component itself is needed only to run the removal routine and to serve the
 * showAlertToast hook.
 */
#include "game/services/ToastUtils.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/MainThread.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ScreenLayers.h"
#include "game/services/ServiceInstance.h"
#include "game/state/StateHooks.h"

namespace game {

namespace {

// Empties the slot for a new run, so that Instance() looks for a component again or creates one.
const engine::RunStateReset instanceReset{engine::RunScope::Run,
                                          [] { ToastUtils::_instance = {}; }};

// Accepts null and returns null for it, so lookups can be nested without a test at each level.
engine::Transform* FirstChild(engine::Transform* t) {
  return t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

}  // namespace

engine::Ref<ToastUtils> ToastUtils::_instance;

ToastUtils& ToastUtils::Instance() { return FindOrCreateService(_instance, "ToastUtils"); }

void ToastUtils::Awake() {
  // A duplicate must not go on to install the hook.
  if (!engine::KeepFirstInstance(this, _instance)) return;
  StateHooks::Get().showAlertToast = [](const std::string& title, const std::string& message,
                                        const std::string& button) {
    showAlert(title, message, button);
  };
}

void ToastUtils::OnDestroy() {
  // Only the component in the slot takes the hook away; a duplicate being destroyed leaves the
  // first one's hook in place.
  if (_instance.get() == this) StateHooks::Get().showAlertToast = nullptr;
}

void ToastUtils::ShowMessage(const std::string& msg, Position position, Time time) {
  // Only the main thread may touch objects, and this may be called from any thread.
  engine::MainThread::Post([msg, position, time] { Display(msg, position, time); });
}

// Keeps no queue of its own; it behaves exactly like ShowMessage.
void ToastUtils::ShowMessageQuue(const std::string& msg, Position position, Time time) {
  ShowMessage(msg, position, time);
}

void ToastUtils::showToast(const std::string& message) {
  ShowMessage(message, Position::bottom, Time::twoSecond);
}

// A toast has no title or buttons, so those arguments are dropped.
void ToastUtils::showAlert(const std::string&, const std::string& message, const std::string&) {
  showToast(message);
}

void ToastUtils::showAlert(const std::string&, const std::string& message, const std::string&,
                           const std::string&) {
  showToast(message);
}

void ToastUtils::ShowMessage(const std::string&, const std::string& b, const std::string&) {
  showToast(b);
}

// Both anchors sit on one point of the edge, and the position is an offset from it with y pointing
// up: -100 moves down from the top, 100 up from the bottom. The x offset of 0.5 is half a unit,
// not a fraction of the width.
void ToastUtils::SetPosition(engine::RectTransform& rect, Position position) {
  const float y = position == Position::top ? 1.0f : 0.0f;
  rect.anchorMin({0.5f, y});
  rect.anchorMax({0.5f, y});
  rect.anchoredPosition({0.5f, position == Position::top ? -100.0f : 100.0f});
}

// The enumerators' values are not seconds: threeSecond is 0 and is served by the default branch.
float ToastUtils::Seconds(Time time) {
  switch (time) {
    case Time::oneSecond: return 1.0f;
    case Time::twoSecond: return 2.0f;
    default: return 3.0f;
  }
}

void ToastUtils::Display(const std::string& msg, Position position, Time time) {
  engine::Canvas* canvas =
      InstantiateAboveAll(kTemplate, "Toast", fmt::format("toast not shown: {}", msg));
  if (!canvas) return;
  engine::GameObject* toast = &canvas->gameObject();
  engine::Transform* panelT = FirstChild(&toast->transform());
  auto* panel = panelT ? panelT->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  // Follows root, panel, the panel's first child, then the text; a missing level ends as a null
  // `text`, caught below.
  engine::Transform* textT = FirstChild(FirstChild(panelT));
  auto* text = textT ? textT->gameObject().GetComponent<engine::Text>() : nullptr;
  if (!panel || !text) {
    engine::Log::Warning("Toast template \"{}\" lacks its panel or text; toast not shown: {}",
                         kTemplate, msg);
    engine::Destroy(toast);
    return;
  }
  engine::Log::Info("Toast: {}", msg);
  text->text(msg);
  SetPosition(*panel, position);
  // May create the component if there is none yet, so a toast works without one placed in a scene.
  Instance().RemoveClone(toast, time);
}

void ToastUtils::RemoveClone(engine::GameObject* toast, Time time) {
  if (!toast) return;
  if (!StartCoroutine(RemoveAfter(engine::Ref<engine::GameObject>(toast), Seconds(time)))) {
    // No routine can run on an inactive object; a toast that never went would stay for good.
    engine::Log::Warning("ToastUtils is inactive; toast removed at once");
    engine::Destroy(toast);
  }
}

// The reference is taken by value so that the suspended routine keeps its own copy. It is tested
// after the wait because the toast may already be gone by then.
engine::Routine ToastUtils::RemoveAfter(engine::Ref<engine::GameObject> toast, float seconds) {
  co_await engine::WaitRealtime(seconds);
  if (toast) engine::Destroy(toast.get());
}

}  // namespace game
