#include "game/services/ToastUtils.h"

#include "engine/core/Log.h"

namespace game {

ToastUtils& ToastUtils::Instance() {
  static engine::Ref<ToastUtils> instance;
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("ToastUtils");
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<ToastUtils>();
  }
  return *instance;
}

void ToastUtils::ShowMessage(const std::string& msg, Position, Time) {
  engine::Log::Info("toast: {}", msg);
}
void ToastUtils::ShowMessageQuue(const std::string& msg, Position position, Time time) {
  ShowMessage(msg, position, time);
}
void ToastUtils::showToast(const std::string& message) {
  ShowMessage(message, Position::bottom, Time::twoSecond);
}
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
void ToastUtils::RemoveClone(engine::GameObject* toast, Time) { engine::Destroy(toast); }

}  // namespace game
