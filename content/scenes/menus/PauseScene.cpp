// The "Pause" overlay: the pause panel with its buttons, the hand-side choice, the sensitivity
// and music sliders, and the two questions asked before leaving or restarting the level.

#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/OverlayWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/settings/Pause.h"
#include "game/menus/settings/SettingsButton.h"
#include "game/state/VornGameConstants.h"

namespace content::menus {

namespace {

using engine::Vec2;
using game::Pause;

// Switches the object off and hands it back, so a builder can create and hide it in one
// expression. The pointer is used at once and must not be null.
engine::GameObject* Hidden(engine::GameObject* go) {
  go->SetActive(false);
  return go;
}

// A hand-side button: the layout's picture above its words, gold while chosen.
engine::Button* HandButton(const std::string& name, engine::Transform* panel, Vec2 pos,
                           const std::string& words, engine::Ref<engine::Image>& picture,
                           std::function<void()> onClick) {
  // `pos` counts from the panel's middle. The two hand buttons are placed 210 apart and are 190
  // wide, which leaves 20 between them.
  engine::Button* button = ChoiceButton(name, panel, {{0.5f, 0.5f}, pos, {190, 130}}, onClick);
  engine::Transform* t = &button->transform();
  // Written through the reference straight into the caller's field, so Pause holds the image. It
  // starts without a sprite.
  picture = hud::Picture("Layout", t, {{0.5f, 0.5f}, {0, 12}, {160, 90}}, nullptr);
  engine::Text* title = hud::Label("Text", t, {{0.5f, 0}, {0, 16}, {190, 26}}, words, 18);
  // The component sits on the button's own object and gets the title with both ink colours: dark
  // ink for the chosen state, the usual ink for the other.
  auto* look = button->gameObject().AddComponent<game::SettingsButton>();
  look->buttonTitle = title;
  look->selectedColor = kDarkInk;
  look->deselectedColor = kInk;
  return button;
}

// A question with its two answers, hidden until asked.
engine::GameObject* Question(const std::string& name, engine::Transform* canvas,
                             const std::string& text, std::function<void()> yes,
                             std::function<void()> no) {
  // The stretched parent is what gets hidden and returned, so the box, the words and both answers
  // appear and vanish with it as one.
  engine::GameObject* panel = Hidden(hud::Stretch(name, canvas));
  engine::Transform* box =
      &Box("Box", &panel->transform(), {{0.5f, 0.5f}, {0, 0}, {640, 280}})->transform();
  hud::Label("Question", box, {{0.5f, 0.5f}, {0, 50}, {600, 110}}, text, 28);
  MenuButton("YesButton", box, {{0.5f, 0.5f}, {-130, -75}, {200, 64}}, "YES", std::move(yes));
  MenuButton("NoButton", box, {{0.5f, 0.5f}, {130, -75}, {200, 64}}, "NO", std::move(no));
  return panel;
}

// Builds everything under one root that stays off meanwhile. Pause is added before the widgets
// because their handlers bind to it and its fields are filled as each widget is made. The root may
// be switched on only after the last field is set.
void BuildPause() {
  engine::GameObject* root = OverlayCanvas("Pause Canvas", 5);
  // It wakes once its references are in place.
  root->SetActive(false);
  auto* pause = root->AddComponent<Pause>();
  engine::Transform* t = &root->transform();
  hud::Backdrop("Dim", t, engine::Color(0.0f, 0.0f, 0.0f, 0.55f));

  // A child of its own rather than the root itself, so the panel can be switched off while the
  // questions, which hang from the canvas, stay usable.
  pause->pausePanel = hud::Stretch("pausePanel", t);
  engine::Transform* box =
      &Box("Box", &pause->pausePanel->transform(), {{0.5f, 0.5f}, {0, 0}, {900, 620}})->transform();
  hud::Label("Title", box, {{0.5f, 0.5f}, {0, 262}, {500, 60}}, "PAUSED", 40);

  // Ties a button's object name and caption to the Pause method it calls, so the column is laid
  // out by one loop.
  struct Row {
    const char* name;
    const char* caption;
    void (Pause::*handler)();
  };
  const Row rows[] = {{"ResumeButton", "RESUME", &Pause::Resume},
                      {"RestartButton", "RESTART", &Pause::Restart},
                      {"SettingsButton", "SETTINGS", &Pause::OpenSettings},
                      {"LevelsButton", "LEVELS", &Pause::LevelSelect},
                      {"GarageButton", "GARAGE", &Pause::Garage},
                      {"HomeButton", "HOME", &Pause::Home}};
  // Rows run down from 180 in steps of 80: 180, 100, 20, -60, -140, -220. Buttons 64 high leave 16
  // between them. The bound is written by hand, so it must follow the table's length, and a
  // seventh row at -300 would reach past the box's lower edge at -310.
  for (int i = 0; i < 6; ++i) {
    MenuButton(rows[i].name, box,
               {{0.5f, 0.5f}, {-225, 180.0f - 80.0f * static_cast<float>(i)}, {300, 64}},
               rows[i].caption, On(pause, rows[i].handler));
  }

  hud::Label("ControlsCaption", box, {{0.5f, 0.5f}, {225, 205}, {380, 30}}, "CONTROLS", 22);
  // SelectLHC and SelectRHC take an argument, which On cannot supply, so a lambda passes it and
  // Bind guards the call.
  pause->LHC = HandButton("LHC", box, {120, 115}, "LEFT HAND", pause->leftHandControlImage,
                          Bind(pause, [](Pause& p) { p.SelectLHC(true); }));
  pause->RHC = HandButton("RHC", box, {330, 115}, "RIGHT HAND", pause->rightHandControlImage,
                          Bind(pause, [](Pause& p) { p.SelectRHC(true); }));
  // One sprite for each of three schemes and two hands; `true` picks the left-hand layout. They
  // belong to the pictures that HandButton left empty.
  pause->leftHandSteering = LayoutSprite(Scheme::Steering, true);
  pause->rightHandSteering = LayoutSprite(Scheme::Steering, false);
  pause->leftHandButtons = LayoutSprite(Scheme::Buttons, true);
  pause->rightHandButtons = LayoutSprite(Scheme::Buttons, false);
  pause->leftTilt = LayoutSprite(Scheme::Tilt, true);
  pause->rightTilt = LayoutSprite(Scheme::Tilt, false);

  // One slider, standing for the free-drive one in free drive; the overlay listens to it.
  engine::Slider* sensitivity = MenuSlider(
      "sensitivitySlider", box, {{0.5f, 0.5f}, {225, 0}, {380, 24}}, "TILT SENSITIVITY", 0,
      static_cast<float>(game::VornGameConstants::sensitivity.size() - 1), true, nullptr);
  // Just one of the two fields is set, and the mode is read once, while the scene is built. The
  // slider moves in whole steps over the indices of the sensitivity table, so five entries would
  // give 0 to 4; the table needs at least one entry.
  if (game::VornGameConstants::gameMode() == game::GameMode::FREE_DRIVE) {
    pause->sensitivitySliderFreeDrive = sensitivity;
  } else {
    pause->sensitivitySlider = sensitivity;
  }
  // Unlike the sensitivity slider, this one moves smoothly from 0 to 6 and reports each change of
  // the player's to UpdateMusic.
  pause->musicSlider = MenuSlider("musicSlider", box, {{0.5f, 0.5f}, {225, -100}, {380, 24}},
                                  "MUSIC VOLUME", 0, 6, false, On(pause, &Pause::UpdateMusic));
  MenuButton("MusicButton", box, {{0.5f, 0.5f}, {225, -180}, {260, 56}}, "MUSIC ON / OFF",
             On(pause, &Pause::toggleMusic), 20);

  // Both questions are made after the pause panel on the same canvas, so as later children they
  // are drawn over it.
  pause->reallyWantToQuitPanel =
      Question("reallyWantToQuitPanel", t, "Leave this level?\nIts progress will be lost.",
               On(pause, &Pause::Yes), On(pause, &Pause::No));
  pause->reallyWantToRestartPanel =
      Question("reallyWantToRestartPanel", t, "Restart this level from the beginning?",
               On(pause, &Pause::RestartYes), On(pause, &Pause::RestartNo));
  root->SetActive(true);
}

}  // namespace

// Hands over the builder under the scene's name; no object is made here. The scene argument goes
// unused because BuildPause creates its own root.
void RegisterPauseScene() {
  engine::SceneManager::Register("Pause", [](engine::Scene&) { BuildPause(); });
}

}  // namespace content::menus
