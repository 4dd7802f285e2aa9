/*
 * Edits UTF-8 text from each frame's keyboard input while the field is focused. A click gives
 * focus; Return, deselection or disabling ends it and reports the final text. Set enforces the
 * character limit, refreshes the display and only then notifies, so listeners find the field
 * already up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// In UTF-8, bytes after a character's first have the form 10xxxxxx; counting only the others makes
// a two-byte "é" one character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CharacterCount(const std::string& s) {
  size_t n = 0;
  for (char c : s) {
    if (!IsContinuation(c)) ++n;
  }
  return n;
}

void PopCharacter(std::string& s) {
  while (!s.empty() && IsContinuation(s.back())) s.pop_back();
  if (!s.empty()) s.pop_back();
}
}  // namespace

void InputField::Start() { Show(); }

void InputField::textComponent(Text* t) {
  textComponent_ = t;
  Show();
}

void InputField::placeholder(Graphic* g) {
  placeholder_ = g;
  Show();
}

void InputField::Set(std::string value, bool notify) {
  if (characterLimit_ > 0) {
    while (CharacterCount(value) > static_cast<size_t>(characterLimit_)) PopCharacter(value);
  }
  // Compared after trimming, so a value cut back to the current text changes nothing and notifies
  // nobody.
  if (value == text_) return;
  text_ = std::move(value);
  Show();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent_.get()) t->text(text_);
  if (Graphic* p = placeholder_.get()) p->enabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so a nested call returns at the check above and the end is
  // reported once.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnDisable() {
  // At teardown nobody is left to hear the end of the edit.
  if (World::Current().shuttingDown()) focused_ = false;
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    DeactivateInputField();
    if (EventSystem::current().currentSelectedGameObject() == &gameObject()) {
      EventSystem::current().SetSelectedGameObject(nullptr);
    }
    return;
  }
  std::string next = text_;
  if (Input::GetKeyDown(KeyCode::Backspace)) PopCharacter(next);
  for (char c : Input::inputString()) {
    // Control characters arrive as keys, not as text.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
    // Continuation bytes pass even at the limit, so the last accepted character is completed
    // rather than cut in half.
    if (characterLimit_ > 0 && !IsContinuation(c) &&
        CharacterCount(next) >= static_cast<size_t>(characterLimit_)) {
      break;
    }
    next += c;
  }
  text(std::move(next));
}

}  // namespace engine
