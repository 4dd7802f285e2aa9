#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game::Corvel {

// The star pop-up. The stars are the children of `starsHolder`, each named with a prefix, "_"
// and its 0-based number, each with its filled image as first child. The buttons are bound to
// the handlers by the template; the object's animator has a "Close" trigger, and the length of
// the state playing when the pop-up closes is how long it takes to go.
class RateStar : public engine::Behaviour {
 public:
  static constexpr const char* kFirstShowKey = "FirstShow";
  // "FirstShow" holding this: the player sent a rating or chose never to be asked again.
  static constexpr int kNeverShow = 2;
  static constexpr const char* kCloseTrigger = "Close";
  // The pop-up's layer goes this long after the close is reported.
  static constexpr float kDestroyAfterClose = 0.1f;

  engine::Ref<engine::Text> mainText;
  engine::Ref<engine::GameObject> sendButton, notNowButton, neverButton;
  engine::Ref<engine::Transform> starsHolder;
  engine::Ref<engine::Button> send;
  // The send button's picture once a star is chosen; none keeps the one it has.
  std::shared_ptr<engine::Sprite> sendSpriteButton;
  // The settings key of the never-again choice.
  std::string firstShowFile = kFirstShowKey;
  // The chosen rating is high enough to open the store.
  bool openUrl = false;

  void Start() override;

  void StarClicked(engine::GameObject* star);
  void SendButtonClick();
  void NotNowButton();
  void NeverButton();
  void ClosePopup();
  void CloseEvent();

  static bool IsNeverShowPopup();

 private:
  // Set by the first close; later taps while the pop-up animates out do nothing.
  bool closing_ = false;
};

}  // namespace game::Corvel
