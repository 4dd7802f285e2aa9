#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace game {

// The feedback form of the end screen: a text, the player's age and gender. The submit button
// takes a tap once the text holds a letter; a submitted form is kept on the device only, as one
// line of "feedback.txt" in the data folder (see SavedLine), and the panel says so. The banner
// hides while the form is open.
class FeedbackScript : public engine::Behaviour {
 public:
  inline static engine::Ref<FeedbackScript> feedbackScript;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { feedbackScript.reset(); }};

  inline static const char* kSavedText = "THANK YOU! YOUR FEEDBACK IS SAVED.";
  inline static const char* kNotSavedText = "SORRY, YOUR FEEDBACK COULD NOT BE SAVED.";

  engine::Ref<engine::InputField> feedbackText;
  engine::Ref<engine::Button> submitButton;
  engine::Ref<engine::Text> SubmitButtonText;
  engine::Ref<engine::Dropdown> age, gender;
  // Shows whether the last submit was saved.
  engine::Ref<engine::Text> savedText;
  bool hasOneKey = false;

  // The file the forms are appended to.
  static std::filesystem::path FeedbackFile();
  // One form as it is stored: UTC time, age, gender and text, separated by tabs; tabs and line
  // breaks in the text become spaces.
  static std::string SavedLine(const std::string& when, const std::string& age,
                               const std::string& gender, const std::string& text);
  // Whether `text` holds a letter (any character beyond ASCII counts as one).
  static bool HasLetter(const std::string& text);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // The submit button: appends the form to FeedbackFile and clears the text.
  void feedback();
  void HideFeedBackPanel();

 private:
  void ShowSubmittable(bool on);
};

}  // namespace game
