// The profile panel the hub's profile button shows: the player's name, which a tap lets the
// player change, the game's progress and the counters of the player's driving.

#include <string>

#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/OverlayWidgets.h"
#include "content/scenes/menus/StoreWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/menus/store/ProfileUI.h"

namespace content::menus {

namespace {

using engine::Vec2;

// Shared by the name field and the track under the progress bar.
const engine::Color kField(0.14f, 0.17f, 0.26f, 1.0f);
const engine::Color kHint(0.6f, 0.64f, 0.72f, 1.0f);
const engine::Color kProgress(0.3f, 0.75f, 0.45f, 1.0f);

// The longest name the input field accepts, in characters.
constexpr int kNameLimit = 16;

// A counter's caption on the left of its row and its value on the right.
engine::Text* Row(engine::Transform* box, const std::string& name, const std::string& caption,
                  float x, float y) {
  // `x` is a point between caption and value, not an edge: the row runs from x - 170 to x + 175.
  // With columns at -200 and 200 that gives -370 to -25 and 30 to 375, inside a box that reaches
  // 410 to each side.
  engine::Text* label =
      hud::Label(name + "Caption", box, {{0.5f, 0.5f}, {x - 60, y}, {220, 34}}, caption, 20);
  label->alignment(engine::TextAnchor::MiddleLeft);
  engine::Text* value = hud::Label(name, box, {{0.5f, 0.5f}, {x + 110, y}, {130, 34}}, "", 22);
  // Right alignment keeps values of different lengths flush at the row's outer edge.
  value->alignment(engine::TextAnchor::MiddleRight);
  return value;
}

}  // namespace

// Builds the panel once and returns it switched off. The caller shows it by switching it on, and
// the close button switches it off again without destroying it, so the same object serves each
// visit.
engine::GameObject* ProfilePanel(engine::Transform* canvas) {
  engine::GameObject* panel = hud::Backdrop("ProfilePanel", canvas, kDim);
  // It wakes, and shows the counters as they stand, when it is first shown.
  panel->SetActive(false);
  // Added while the panel is off, so all its references can be filled before it wakes.
  auto* ui = panel->AddComponent<game::ProfileUI>();
  engine::Transform* box =
      &Box("Box", &panel->transform(), {{0.5f, 0.5f}, {0, 0}, {820, 560}})->transform();
  hud::Label("Title", box, {{0.5f, 0.5f}, {0, 240}, {500, 50}}, "PROFILE", 36);

  // The last argument makes the picture take touches, which the input field on the same object
  // needs to notice a tap.
  engine::Image* field = hud::Picture("usernameInput", box, {{0.5f, 0.5f}, {0, 170}, {420, 56}},
                                      PanelSprite(), kField, true);
  auto* input = field->gameObject().AddComponent<engine::InputField>();
  input->characterLimit(kNameLimit);
  // The typed text and the hint have the same place and size, since they stand in for one another.
  // Both start empty.
  engine::Text* typed =
      hud::Label("Text", &field->transform(), {{0.5f, 0.5f}, {0, 0}, {390, 56}}, "", 26);
  engine::Text* hint =
      hud::Label("Placeholder", &field->transform(), {{0.5f, 0.5f}, {0, 0}, {390, 56}}, "", 26);
  hint->color(kHint);
  input->textComponent(typed);
  input->placeholder(hint);
  ui->usernameInput = input;
  ui->usernamePlaceholder = hint;
  // The listeners hold a Ref, not the bare pointer, and check it, so an event after the component
  // is gone does nothing. They ignore the string passed in; ProfileUI has the field itself in
  // usernameInput.
  engine::Ref<game::ProfileUI> self(ui);
  input->onEndEdit().Subscribe([self](const std::string&) {
    if (self) self->EditNameEndEdit();
  });
  input->onValueChanged().Subscribe([self](const std::string&) {
    if (self) self->EditNameValueChanged();
  });

  // The game's progress: a bar that fills from the left, its percentage beside it.
  hud::Picture("GameProgressTrack", box, {{0.5f, 0.5f}, {-40, 100}, {520, 22}}, PillSprite(),
               kField);
  // Same place and size as the track and made after it, so it covers the track exactly where it is
  // filled.
  engine::Image* progress = hud::Picture("GameProgress", box, {{0.5f, 0.5f}, {-40, 100}, {520, 22}},
                                         PillSprite(), kProgress);
  // A filled image is cut off at its fill amount instead of being squeezed: at one half, 260 of
  // the 520 units show and the track stays visible beyond them.
  progress->type(engine::Image::Type::Filled);
  progress->fillMethod(engine::Image::FillMethod::Horizontal);
  ui->GameProgress = progress;
  ui->GameProgressPercentage =
      hud::Label("GameProgressPercentage", box, {{0.5f, 0.5f}, {280, 100}, {100, 34}}, "", 22);

  // `text` points at the field of ProfileUI that receives the value's label, which lets the loop
  // assign eight different members.
  struct Counter {
    const char* name;
    const char* caption;
    engine::Ref<engine::Text>* text;
  };
  const Counter counters[] = {
      {"DistanceDriven", "Distance driven", &ui->DistanceDriven},
      {"WinPercentage", "Levels won", &ui->WinPercentage},
      {"TimeSpend", "Time played", &ui->TimeSpend},
      {"CarsOwned", "Cars owned", &ui->CarsOwned},
      {"ChallangesCompleted", "Challenges", &ui->ChallangesCompleted},
      {"SignalsBroken", "Signals broken", &ui->SignalsBroken},
      {"Crash", "Crashes", &ui->Crash},
      {"RevivesUsed", "Revives used", &ui->RevivesUsed},
  };
  // The first four counters go left and the others right, with i % 4 as the row. For i = 5 that
  // gives x = 200 and y = 40 - 50 = -10. The bound must match the table, and a ninth entry would
  // need a new layout, as i = 8 falls on the place of i = 4.
  for (int i = 0; i < 8; ++i) {
    const float x = i < 4 ? -200.0f : 200.0f;
    const float y = 40.0f - 50.0f * static_cast<float>(i % 4);
    *counters[i].text = Row(box, counters[i].name, counters[i].caption, x, y);
  }
  engine::Ref<engine::GameObject> shown(panel);
  MenuButton("CloseButton", box, {{0.5f, 0.5f}, {0, -220}, {240, 64}}, "CLOSE", [shown] {
    if (shown) shown->SetActive(false);
  });
  return panel;
}

}  // namespace content::menus
