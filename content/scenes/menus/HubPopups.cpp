// The hub's pop-ups, drawn above the pages: the chapter-unlock pop-up, the app-update pop-up,
// the free coins received and the offline notice of the level buttons.

#include <functional>
#include <string>

#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/HubParts.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/ChapterUnlockPopup.h"
#include "game/menus/hub/LevelSelect.h"

namespace content::menus {

using hud::Label;
using hud::Node;
using hud::Picture;
using hud::TapButton;

namespace {

// A dimmed screen that stops touches, with a panel in the middle; hidden until shown.
engine::Transform* Dialog(const std::string& name, engine::Transform* parent, engine::Vec2 size) {
  // The dimmed backdrop is the dialog's root and the panel is its child. The panel is what comes
  // back, as callers fill it, so whoever shows or hides the dialog has to go through
  // `panel->parent()`.
  engine::GameObject* go = hud::Backdrop(name, parent, kDim);
  engine::Image* panel = Picture("Panel", &go->transform(), {{0.5f, 0.5f}, {0, 0}, size},
                                 MenuSprite("panel"), engine::Color::White(), true);
  go->SetActive(false);
  return &panel->transform();
}

// Expects a panel returned by Dialog and switches off its parent, since hiding the panel alone
// would leave the dimmed layer catching touches. The handler holds a Ref and does nothing once the
// dialog is gone.
std::function<void()> Hide(engine::Transform* dialogPanel) {
  engine::Ref<engine::GameObject> dialog(&dialogPanel->parent()->gameObject());
  return [dialog] {
    if (dialog) dialog->SetActive(false);
  };
}

// Unlike the other pop-ups, this one has a holder that stays active while its "PopUp" child is
// hidden. The component sits on the holder, so it is not switched off together with what it shows.
void UnlockPopup(engine::Transform* canvas) {
  engine::GameObject* holder = hud::Stretch("ChapterUnlockPopup", canvas);
  // The pop-up's first child is the panel it shows.
  engine::Transform* panel = Dialog("PopUp", &holder->transform(), {680, 440});
  auto* popup = holder->AddComponent<game::ChapterUnlockPopup>();

  engine::Image* openWorld =
      Picture("OpenWorldImage", panel, {{0.5f, 1}, {0, -40}, {260, 44}}, MenuSprite("openWorld"));
  Label("Text", &openWorld->transform(), {{0.5f, 0.5f}, {0, 0}, {260, 44}}, "OPEN WORLD", 20);
  popup->openWorldImage = &openWorld->gameObject();
  // Empty here, like the captions of the video and try-now buttons below; the wording depends on
  // the state in which the pop-up is shown.
  popup->Message = Label("Message", panel, {{0.5f, 0.5f}, {0, 70}, {600, 150}}, "", 24);
  popup->WatchVideoAdButton =
      TapButton("WatchVideoAdButton", panel, {{0.5f, 0.5f}, {0, -40}, {460, 56}},
                MenuSprite("button"), "", nullptr);
  Label("Text", &popup->WatchVideoAdButton->transform(), {{0.5f, 0.5f}, {0, 0}, {460, 56}}, "", 19);
  // Made without a handler, as is the video button. The component gets the buttons themselves
  // through its fields.
  popup->TryNowButton = TapButton("TryNowButton", panel, {{0.5f, 0}, {-140, 60}, {240, 64}},
                                  MenuSprite("buttonAccent"), "", nullptr);
  Label("Text", &popup->TryNowButton->transform(), {{0.5f, 0.5f}, {0, 0}, {240, 64}}, "", 18);
  // Centred at 140 to the right, with "try now" at 140 to the left: both are 240 wide, so 40 units
  // stay between them.
  popup->LaterButton =
      TapButton("LaterButton", panel, {{0.5f, 0}, {140, 60}, {240, 64}}, MenuSprite("buttonQuiet"),
                "LATER", On(popup, &game::ChapterUnlockPopup::Later));
  // Covers -120 to 120 and so overlaps both buttons of the pair above; it is an alternative to
  // them. It runs the same Later method as "LATER".
  popup->okButton =
      TapButton("OKButton", panel, {{0.5f, 0}, {0, 60}, {240, 64}}, MenuSprite("buttonAccent"),
                "OK", On(popup, &game::ChapterUnlockPopup::Later));
}

void UpdatePopup(engine::Transform* canvas, const HubWiring& w) {
  engine::Transform* panel = Dialog("UpdateGamePopup", canvas, {620, 320});
  // The hub gets the outer object, so activating it brings up the dimmed screen and the panel
  // together.
  w.hub->updateGamePopup = &panel->parent()->gameObject();
  Label("Title", panel, {{0.5f, 1}, {0, -45}, {560, 40}}, "UPDATE AVAILABLE", 28);
  Label("Message", panel, {{0.5f, 0.5f}, {0, 20}, {560, 80}},
        "A newer version of the game is out.\nUpdate to get the latest levels.", 20);
  TapButton("UpdateNowButton", panel, {{0.5f, 0}, {-140, 60}, {240, 64}},
            MenuSprite("buttonAccent"), "UPDATE NOW",
            On(w.hub.get(), &game::ChapterSelect::UpdateNow));
  // UpdateLater takes an argument, so a lambda supplies it. It copies the Ref and checks it before
  // the call, because the button may outlive the hub.
  TapButton("UpdateLaterButton", panel, {{0.5f, 0}, {140, 60}, {240, 64}},
            MenuSprite("buttonQuiet"), "LATER", [hub = w.hub] {
              if (hub) hub->UpdateLater(0);
            });
}

void FreeCoinsPopup(engine::Transform* canvas, const HubWiring& w) {
  engine::Transform* panel = Dialog("FreeCoinsReceivedPopup", canvas, {560, 280});
  w.hub->freeCoinsReceivedPopup = &panel->parent()->gameObject();
  Label("Title", panel, {{0.5f, 1}, {0, -45}, {500, 40}}, "FREE COINS", 28);
  // The hub keeps this label to write the amount into; the dialog itself knows no number.
  w.hub->freeCoinsAmount = Label("Amount", panel, {{0.5f, 0.5f}, {0, 10}, {500, 50}}, "", 24);
  // Closing needs nothing from the hub, so the button just hides its own dialog.
  TapButton("OKButton", panel, {{0.5f, 0}, {0, 55}, {200, 60}}, MenuSprite("buttonAccent"), "OK",
            Hide(panel));
}

void OfflinePopup(engine::Transform* canvas, const HubWiring& w) {
  engine::Transform* panel = Dialog("NoInternetPopup", canvas, {600, 300});
  // This dialog goes to LevelSelect, not to the hub component, because the level buttons are what
  // need a connection.
  w.levels->noInternetPopup = &panel->parent()->gameObject();
  Label("Title", panel, {{0.5f, 1}, {0, -45}, {540, 40}}, "NO INTERNET CONNECTION", 26);
  Label("Message", panel, {{0.5f, 0.5f}, {0, 15}, {540, 60}},
        "Please switch on your internet to continue playing", 20);
  TapButton("OKButton", panel, {{0.5f, 0}, {0, 55}, {200, 60}}, MenuSprite("buttonAccent"), "OK",
            Hide(panel));
}

}  // namespace

// Both Refs in `w` must be set by now, since the dialogs are stored straight into those components
// without a check. Building the pop-ups after the pages and bars keeps them on top.
void BuildPopups(engine::Transform* canvas, const HubWiring& w) {
  UnlockPopup(canvas);
  UpdatePopup(canvas, w);
  FreeCoinsPopup(canvas, w);
  OfflinePopup(canvas, w);
}

}  // namespace content::menus
