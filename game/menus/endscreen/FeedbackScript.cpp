/*
 * Runs the feedback form: it checks the typed text, dims or frees the submit button, and appends
 * each submitted form to a local text file. Update polls the input field every frame and passes
 * the result to ShowSubmittable, while feedback() repeats the same check before it writes. The ad
 * banner is tied to the component's enabled state, so whatever disables the form brings the banner
 * back.
 */
#include "game/menus/endscreen/FeedbackScript.h"

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/services/VornAdHelper.h"

namespace game {

namespace {

// Gives an empty string for a missing dropdown or an index outside the options, so the saved line
// keeps its four columns either way.
std::string Option(const engine::Ref<engine::Dropdown>& dropdown) {
  if (!dropdown) return "";
  const auto& options = dropdown->options();
  const int v = dropdown->value();
  return v >= 0 && v < static_cast<int>(options.size()) ? options[static_cast<size_t>(v)].text : "";
}

}  // namespace

std::filesystem::path FeedbackScript::FeedbackFile() {
  return engine::DataFolder() / "feedback.txt";
}

std::string FeedbackScript::SavedLine(const std::string& when, const std::string& age,
                                      const std::string& gender, const std::string& text) {
  // Only the free text can hold separators, as age and gender come from the fixed options filled
  // in by Start. A Windows line break becomes two spaces: "a\r\nb" is stored as "a  b".
  std::string flat = text;
  for (char& c : flat) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return when + "\t" + age + "\t" + gender + "\t" + flat + "\n";
}

bool FeedbackScript::HasLetter(const std::string& text) {
  for (const char c : text) {
    // Plain char may be signed, in which case a UTF-8 byte such as 0xC3 would be negative and fail
    // the >= 0x80 test. "123 !" has no letter, while a lone accented character passes.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return true;
  }
  return false;
}

void FeedbackScript::Awake() {
  feedbackScript = this;
  VornAdHelper::ToggleBanner(false);
}

void FeedbackScript::OnEnable() {
  VornAdHelper::ToggleBanner(false);
  // Clears the message of an earlier submit, so a reopened form doesn't claim that something was
  // just saved.
  if (savedText) savedText->text("");
}

void FeedbackScript::OnDisable() { VornAdHelper::ToggleBanner(true); }

void FeedbackScript::Start() {
  ShowSubmittable(false);
  if (gender) {
    // Clearing first keeps options already in the dropdown from mixing with these. Index 0 is the
    // "<CHOOSE>" entry, and it is stored as such if the player never picks one.
    gender->ClearOptions();
    gender->AddOptions({"<CHOOSE>", "Girl", "Boy"});
    gender->value(0);
  }
  if (age) {
    age->ClearOptions();
    age->AddOptions({"<CHOOSE>", "Below 13", "13 - 16", "17 - 20", "Above 21"});
    age->value(0);
  }
}

void FeedbackScript::Update() {
  hasOneKey = feedbackText && HasLetter(feedbackText->text());
  ShowSubmittable(hasOneKey);
}

void FeedbackScript::ShowSubmittable(bool on) {
  const float alpha = on ? 1.0f : 0.25f;
  if (submitButton) {
    submitButton->interactable(on);
    if (auto* image = submitButton->gameObject().GetComponent<engine::Image>()) {
      image->color(engine::Color(1.0f, 1.0f, 1.0f, alpha));
    }
  }
  if (SubmitButtonText) SubmitButtonText->color(engine::Color(0.0f, 0.0f, 0.0f, alpha));
}

void FeedbackScript::feedback() {
  // The button's state is only as fresh as the last Update, so the text is checked again here.
  if (!feedbackText || !HasLetter(feedbackText->text())) return;
  const std::filesystem::path file = FeedbackFile();
  // Append mode keeps earlier forms and creates the file if needed; binary mode keeps "\n" a
  // single byte on every platform.
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << SavedLine(engine::Device::NowUtcText(), Option(age), Option(gender), feedbackText->text());
  // Closing flushes the buffer, so a write that fails only at that point still shows in the stream
  // state tested next.
  out.close();
  if (!out) {
    engine::Log::Warning("Feedback: could not write {}", file.string());
    if (savedText) savedText->text(kNotSavedText);
    // The typed text stays in the field after a failure, so the player can submit it again.
    return;
  }
  engine::Log::Info("Feedback: saved to {}", file.string());
  if (savedText) savedText->text(kSavedText);
  // With the field empty, the next Update disables the submit button, so a further tap doesn't
  // store the same form twice.
  feedbackText->text("");
}

void FeedbackScript::HideFeedBackPanel() { gameObject().SetActive(false); }

}  // namespace game
