#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A line of text the player types. A click focuses it; while focused it takes the characters
// typed each frame (up to the character limit, counted in characters; 0 is no limit),
// backspace removes the last character, and return ends the edit. Leaving it (a press
// elsewhere, or DeactivateInputField) ends the edit too. Value-changed fires on every change of
// the text, end-edit with the text when an edit ends. The placeholder shows while the text is
// empty.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  const std::string& text() const { return text_; }
  void text(std::string value) { Set(std::move(value), true); }
  void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
  int characterLimit() const { return characterLimit_; }
  void characterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
  Text* textComponent() const { return textComponent_.get(); }
  void textComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.get(); }
  void placeholder(Graphic* g);
  Event<const std::string&>& onValueChanged() { return onValueChanged_; }
  Event<const std::string&>& onEndEdit() { return onEndEdit_; }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void OnDeselect() override;

 private:
  void Set(std::string value, bool notify);
  void Show();

  std::string text_;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Event<const std::string&> onValueChanged_;
  Event<const std::string&> onEndEdit_;
  bool focused_ = false;
};

}  // namespace engine
