#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

namespace game {

// Short messages at the top or bottom of the screen, drawn above every other layer for one to
// three seconds of real time. Any thread may ask for one: the display is handed to the main
// thread's action queue.
class ToastUtils : public engine::Behaviour {
 public:
  enum class Position { top = 0, bottom = 1 };
  enum class Time { threeSecond = 0, twoSecond = 1, oneSecond = 2 };

  // The template a toast is a copy of: a UI layer whose first child is the panel that is
  // positioned, with the text as the first child of the panel's first child.
  static constexpr const char* kTemplate = "Message";

  static engine::Ref<ToastUtils> _instance;

  // The component: the known one, else the first in the loaded scenes, else a new object
  // "ToastUtils" that survives scene loads.
  static ToastUtils& Instance();

  static void ShowMessage(const std::string& msg, Position position, Time time);
  static void ShowMessageQuue(const std::string& msg, Position position, Time time);
  // `message` at the bottom for two seconds.
  static void showToast(const std::string& message);
  // `message` alone, at the bottom for two seconds.
  static void showAlert(const std::string& title, const std::string& message,
                        const std::string& positiveButton);
  static void showAlert(const std::string& title, const std::string& message,
                        const std::string& positiveButton, const std::string& negativeButton);
  // `b` at the bottom for two seconds.
  static void ShowMessage(const std::string& a, const std::string& b, const std::string& c);
  static void askForReview(int, int, int, const std::string&, const std::string&, int) {}

  // Anchors a toast's panel in the middle of the top or bottom edge, 100 units in.
  static void SetPosition(engine::RectTransform& rect, Position position);
  // Seconds of real time a toast of this duration stays.
  static float Seconds(Time time);

  // Starts the timed removal of a shown toast.
  void RemoveClone(engine::GameObject* toast, Time time);

  // The first component takes the slot, survives scene loads and shows the game's alerts.
  void Awake() override;
  void OnDestroy() override;

 private:
  // The display step, on the main thread.
  static void Display(const std::string& msg, Position position, Time time);
  engine::Routine RemoveAfter(engine::Ref<engine::GameObject> toast, float seconds);
};

}  // namespace game
