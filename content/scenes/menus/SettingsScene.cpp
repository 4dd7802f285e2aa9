// The "Settings" overlay: its first page (sound, music, sensitivity, ABS, the revive switch and
// the ways to the other pages), the controls page, the how-to-play pages and the instructor
// choice.

#include <string>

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
#include "engine/ui/Toggle.h"
#include "game/menus/settings/ABSDragSlider.h"
#include "game/menus/settings/ABSToggle.h"
#include "game/menus/settings/SelectInstructor.h"
#include "game/menus/settings/Settings.h"
#include "game/menus/settings/SettingsButton.h"
#include "game/menus/settings/Tutorials.h"
#include "game/state/VornGameConstants.h"

namespace content::menus {

namespace {

using engine::Vec2;
using game::Settings;

// Returns its argument so that a panel can be created, hidden and stored in one expression. The
// pages keep adding children to the panel after it has been hidden.
engine::GameObject* Hidden(engine::GameObject* go) {
  go->SetActive(false);
  return go;
}

// Each page gets its button at the same spot and they all call the one GoBack, so Settings has to
// work out from its own state which page to leave.
engine::Button* BackButton(Settings& s, engine::Transform* page) {
  return MenuButton("BackButton", page, {{0.5f, 0.5f}, {-340, -270}, {180, 56}}, "BACK",
                    On(&s, &Settings::GoBack));
}

// A scheme of the controls page: its layout picture, its name, and "SELECTED" while chosen.
engine::Button* SchemeButton(const std::string& name, engine::Transform* page, float x,
                             const std::string& words, engine::Ref<engine::Image>& picture,
                             std::function<void()> onClick) {
  // The button takes no picture of its own here. The layout image is returned through the picture
  // reference, so the caller's member in Settings is filled before this function returns the
  // button.
  engine::Button* button = ChoiceButton(name, page, {{0.5f, 0.5f}, {x, 95}, {250, 200}}, onClick);
  engine::Transform* t = &button->transform();
  picture = hud::Picture("Layout", t, {{0.5f, 0.5f}, {0, 25}, {192, 108}}, nullptr);
  engine::Text* title = hud::Label("Text", t, {{0.5f, 0.5f}, {0, -55}, {240, 28}}, words, 20);
  // Built visible for each scheme; the SettingsButton below receives the object as selectedText
  // and so can hide it on the schemes not chosen.
  engine::Text* selected =
      hud::Label("SelectedText", t, {{0.5f, 0.5f}, {0, -82}, {240, 20}}, "SELECTED", 14);
  selected->color(kDarkInk);
  auto* look = button->gameObject().AddComponent<game::SettingsButton>();
  look->buttonTitle = title;
  look->selectedText = &selected->gameObject();
  // The title is drawn in dark ink while the scheme is chosen and in the normal ink otherwise. The
  // SELECTED line has the dark ink fixed, as it is meant to be seen only in the chosen state.
  look->selectedColor = kDarkInk;
  look->deselectedColor = kInk;
  return button;
}

// Builds the page that shows first, the only one not hidden at creation. The buttons that lead to
// other pages stand in the left column, the switches and sliders on the right.
void HomePage(Settings& s, engine::Transform* box) {
  s.settingsHome = hud::Stretch("settingsHome", box);
  engine::Transform* page = &s.settingsHome->transform();
  struct Row {
    const char* name;
    const char* caption;
    std::function<void()> onClick;
  };
  const Row rows[] = {
      {"ControlsButton", "CONTROLS", On(&s, &Settings::ShowControlsPanel)},
      {"HowToPlayButton", "HOW TO PLAY", On(&s, &Settings::ShowTutorials)},
      {"InstructorButton", "INSTRUCTOR",
       Bind(&s, [](Settings& x) { x.ShowInstructorSelect(true); })},
      {"PrivacyPolicyButton", "PRIVACY POLICY", On(&s, &Settings::OpenPrivacyPolicy)},
      {"MoreGamesButton", "MORE GAMES", On(&s, &Settings::MoreGames)},
  };
  // The bound must equal the number of rows in the table above. The buttons go down in steps of
  // 80, y = 190, 110, 30, -50, -130, and being 60 high leave gaps of 20.
  for (int i = 0; i < 5; ++i) {
    MenuButton(rows[i].name, page,
               {{0.5f, 0.5f}, {-250, 190.0f - 80.0f * static_cast<float>(i)}, {300, 60}},
               rows[i].caption, rows[i].onClick, 22);
  }

  // Settings keeps both pictures, so it can exchange the one on the button without knowing how
  // they are made. The sound and music buttons both start with the "on" picture.
  s.audioOnButton = SoundOnSprite();
  s.audioMuteButton = SoundOffSprite();
  s.audioButton = hud::TapButton("audioButton", page, {{0.5f, 0.5f}, {70, 195}, {130, 56}},
                                 SoundOnSprite(), "SOUND", On(&s, &Settings::ShowAudioPanel));
  s.volumeController = MenuSlider("volumeController", page, {{0.5f, 0.5f}, {300, 185}, {240, 22}},
                                  "VOLUME", 0, 1, false, On(&s, &Settings::ChangeAudioVolume));
  s.musicButton = hud::TapButton("musicButton", page, {{0.5f, 0.5f}, {70, 105}, {130, 56}},
                                 SoundOnSprite(), "MUSIC", On(&s, &Settings::MuteMusic));
  // Runs from 0 to 6, unlike the volume slider's 0 to 1, so code that reads or sets it must use
  // that scale and not a fraction.
  s.musicSlider = MenuSlider("musicSlider", page, {{0.5f, 0.5f}, {300, 95}, {240, 22}},
                             "MUSIC VOLUME", 0, 6, false, On(&s, &Settings::UpdateMusic));
  // The slider's value is an index into the sensitivity table, hence the maximum of size - 1: a
  // table of five entries would give 0 to 4. The table must not be empty, because size() is
  // unsigned and 0 - 1 would wrap to a huge maximum.
  s.tiltSensitivitySlider = MenuSlider(
      "tiltSensitivitySlider", page, {{0.5f, 0.5f}, {200, 5}, {440, 22}}, "TILT SENSITIVITY", 0,
      static_cast<float>(game::VornGameConstants::sensitivity.size() - 1), true,
      On(&s, &Settings::ChangeSensitivity));

  // Nothing subscribes to the toggle here; the ABSToggle on the same object is given it and takes
  // care of the setting.
  engine::Toggle* abs = MenuToggle("absToggle", page, {{0.5f, 0.5f}, {2, -80}, {44, 44}}, "ABS");
  auto* absSwitch = abs->gameObject().AddComponent<game::ABSToggle>();
  absSwitch->absToggle = abs;
  absSwitch->Screenname = "setting_screen";

  // Red while off, green while on: the level keeps going when the health runs out.
  s.switchButton = hud::TapButton("switchButton", page, {{0.5f, 0.5f}, {2, -150}, {44, 44}},
                                  ButtonSprite(), "", On(&s, &Settings::SwitchRevive));
  s.switchButton->GetComponent<engine::Image>()->color(engine::Color(1, 0, 0, 1));
  // Anchored to the button's right edge. With its centre 170 away and a width of 300, the caption
  // begins 20 to the right of the button.
  hud::Label("Caption", &s.switchButton->transform(), {{1, 0.5f}, {170, 0}, {300, 44}},
             "KEEP DRIVING AT NO HEALTH", 20)
      ->alignment(engine::TextAnchor::MiddleLeft);

  BackButton(s, page);
}

// Builds the hidden controls page: three steering schemes, the left-hand switch, the gearbox
// button and the ABS drag slider. Settings gets a reference to each scheme button and to its
// layout picture.
void ControlsPage(Settings& s, engine::Transform* box) {
  s.controlsPanel = Hidden(hud::Stretch("controlsPanel", box));
  engine::Transform* page = &s.controlsPanel->transform();
  hud::Label("Caption", page, {{0.5f, 0.5f}, {0, 225}, {600, 30}}, "STEERING", 24);
  s.Steering = SchemeButton("Steering", page, -280, "STEERING WHEEL", s.steeringCongrolImage,
                            On(&s, &Settings::SelectSteering));
  s.Touch = SchemeButton("Touch", page, 0, "ARROW BUTTONS", s.buttonControlsImage,
                         On(&s, &Settings::SelectButtons));
  s.Tilt = SchemeButton("Tilt", page, 280, "TILT", s.tiltCongrolImage,
                        On(&s, &Settings::SelectAccelerometer));
  // Each scheme has a left-hand and a right-hand layout. The images above were created empty, so
  // Settings must put in the one that fits the chosen hand.
  s.leftSteering = LayoutSprite(Scheme::Steering, true);
  s.rightSteering = LayoutSprite(Scheme::Steering, false);
  s.leftButton = LayoutSprite(Scheme::Buttons, true);
  s.rightButton = LayoutSprite(Scheme::Buttons, false);
  s.leftTilt = LayoutSprite(Scheme::Tilt, true);
  s.rightTilt = LayoutSprite(Scheme::Tilt, false);

  s.flipControlsToggle = MenuToggle("flipControlsToggle", page,
                                    {{0.5f, 0.5f}, {-380, -60}, {44, 44}}, "LEFT-HAND CONTROLS");
  // The handler captures a Ref and tests it before the call, so a change reported after the
  // settings object is gone does nothing. Capturing s itself would leave a dangling reference.
  engine::Ref<Settings> ref(&s);
  s.flipControlsToggle->onValueChanged().Subscribe([ref](bool left) {
    if (ref) ref->FlipControls(left);
  });

  // The button's own caption is empty because two labels share its width of 360: the title covers
  // -170 to 0 and the gearbox state 0 to 170.
  engine::Button* gearbox = MenuButton("GearboxButton", page, {{0.5f, 0.5f}, {230, -60}, {360, 60}},
                                       "", On(&s, &Settings::MaultransmissionBtn));
  engine::Transform* g = &gearbox->transform();
  engine::Text* title = hud::Label("Text", g, {{0.5f, 0.5f}, {-85, 0}, {170, 50}}, "GEARBOX", 22);
  // MANUAL and AUTOMATIC occupy the same place, so just one of them may be active at a time.
  // Settings holds both objects to switch between them.
  s.Manual_on =
      &hud::Label("Manual_on", g, {{0.5f, 0.5f}, {85, 0}, {170, 50}}, "MANUAL", 22)->gameObject();
  s.Manual_off = &hud::Label("Manual_off", g, {{0.5f, 0.5f}, {85, 0}, {170, 50}}, "AUTOMATIC", 22)
                      ->gameObject();
  auto* look = gearbox->gameObject().AddComponent<game::SettingsButton>();
  look->buttonTitle = title;
  // Marks this SettingsButton as the gearbox one. It is given onObject in place of the
  // selectedText that the scheme buttons use.
  look->isManualTransmission = true;
  look->onObject = s.Manual_on;
  look->selectedColor = kChosenColor;

  // No change handler is passed, since the ABSDragSlider on the same object receives the slider
  // itself, along with the label for its value.
  engine::Slider* drag = MenuSlider("TurnDragSlider", page, {{0.5f, 0.5f}, {-110, -160}, {420, 22}},
                                    "ABS DRAG (ABS OFF ABOVE 0.98)", 0, 1, false, nullptr);
  auto* dragSlider = drag->gameObject().AddComponent<game::ABSDragSlider>();
  dragSlider->TurnDragSlider = drag;
  dragSlider->DragValue =
      hud::Label("DragValue", page, {{0.5f, 0.5f}, {170, -160}, {100, 30}}, "", 22);
  BackButton(s, page);
}

// Builds the hidden how-to-play panel. Its Tutorials component sits on the panel and turns the
// pages; the order of the table is the order in which they are read.
void TutorialPages(Settings& s, engine::Transform* box) {
  s.tutorialsPanel = Hidden(hud::Stretch("tutorialsPanel", box));
  engine::Transform* page = &s.tutorialsPanel->transform();
  auto* tutorials = s.tutorialsPanel->AddComponent<game::Tutorials>();
  const std::pair<const char*, const char*> pages[] = {
      {"DRIVING",
       "Hold the green pedal to drive and the red one to brake. Keep holding the brake "
       "once the car stands to back up."},
      {"STEERING",
       "Turn the on-screen wheel, hold the arrow buttons or tilt the device. Choose "
       "the way and the hand under CONTROLS."},
      {"PARKING",
       "Drive into the lit bay, stop inside it and face the way its arrow shows. "
       "Park in every bay to win."},
      {"THE RULES",
       "Stop at stop signs, wait for green, keep to the limit and indicate before "
       "you turn. A mistake costs coins or a life."},
  };
  // The bound must equal the number of entries above. Only the first page starts active, as the
  // pages lie on top of each other.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* p = hud::Stretch("Page" + std::to_string(i + 1), page);
    hud::Label("Title", &p->transform(), {{0.5f, 0.5f}, {0, 200}, {700, 44}}, pages[i].first, 32);
    hud::Label("Text", &p->transform(), {{0.5f, 0.5f}, {0, 80}, {720, 180}}, pages[i].second, 26);
    p->SetActive(i == 0);
    tutorials->tutorialPages.push_back(p);
  }
  tutorials->prevButton = MenuButton("PrevButton", page, {{0.5f, 0.5f}, {-150, -170}, {120, 56}},
                                     "<", On(tutorials, &game::Tutorials::ShowPrevTutorial));
  // Page one is showing at the start, so there is nothing to go back to. This has to agree with
  // the page left active in the loop.
  tutorials->prevButton->interactable(false);
  tutorials->nextButton = MenuButton("NextButton", page, {{0.5f, 0.5f}, {150, -170}, {120, 56}},
                                     ">", On(tutorials, &game::Tutorials::ShowNextTutorial));
  BackButton(s, page);
}

// Takes the canvas as parent, where the other pages take the settings box, so its dimming covers
// the settings box too.
void InstructorChoice(Settings& s, engine::Transform* canvas) {
  s.selectInstructorPanel = Hidden(hud::Stretch("selectInstructorPanel", canvas));
  engine::Transform* panel = &s.selectInstructorPanel->transform();
  hud::Backdrop("Dim", panel, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
  engine::Transform* box = &Box("Box", panel, {{0.5f, 0.5f}, {0, 0}, {800, 400}})->transform();
  hud::Label("Title", box, {{0.5f, 0.5f}, {0, 160}, {700, 40}}, "CHOOSE YOUR INSTRUCTOR", 30);
  auto* choice = s.selectInstructorPanel->AddComponent<game::SelectInstructor>();
  // One index ties three things together: the name in kInstructors, the argument of
  // SelectCharacter and the position in Chosen_CharacterTick. Changing the order of one means
  // changing the others.
  for (int i = 0; i < 4; ++i) {
    const std::string who = game::SelectInstructor::kInstructors[i];
    // The centres are x = -285, -95, 95 and 285. At a width of 170 the buttons leave gaps of 20
    // and reach 370 at most, inside the box's half width of 400.
    engine::Button* button =
        MenuButton(who + "Button", box,
                   {{0.5f, 0.5f}, {-285.0f + 190.0f * static_cast<float>(i), 25}, {170, 190}}, "",
                   Bind(choice, [i](game::SelectInstructor& c) { c.SelectCharacter(i); }));
    engine::Transform* t = &button->transform();
    hud::Picture("Face", t, {{0.5f, 0.5f}, {0, 20}, {110, 110}}, InstructorPicture(who));
    hud::Label("Text", t, {{0.5f, 0.5f}, {0, -65}, {160, 30}}, who, 22);
    engine::Image* tick = hud::Picture("Tick", t, {{1, 1}, {-18, -18}, {28, 28}}, WhiteSprite(),
                                       engine::Color(0.2f, 0.85f, 0.3f, 1.0f));
    tick->gameObject().SetActive(false);
    choice->Chosen_CharacterTick.push_back(&tick->gameObject());
  }
  // Bound to Settings and not to the choice component, because closing the panel is done by
  // ShowInstructorSelect. The instructor was already passed on when a face was tapped.
  choice->ContinueCharacterSelection =
      MenuButton("ContinueCharacterSelection", box, {{0.5f, 0.5f}, {0, -145}, {240, 56}},
                 "CONTINUE", Bind(&s, [](Settings& x) { x.ShowInstructorSelect(false); }));
  // The panel is already hidden at this point, so the search must take in inactive objects, which
  // is what the true asks for.
  choice->ContinueBtnText =
      choice->ContinueCharacterSelection->gameObject().GetComponentInChildren<engine::Text>(true);
}

// Layer 6 puts the overlay above the store (4), which can open it. The root is inactive during the
// build, so Settings does not wake with half its references empty.
void BuildSettings() {
  engine::GameObject* root = OverlayCanvas("Settings Canvas", 6);
  // It wakes once its references are in place.
  root->SetActive(false);
  auto* settings = root->AddComponent<Settings>();
  engine::Transform* t = &root->transform();
  hud::Backdrop("Dim", t, engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
  engine::Transform* box = &Box("Box", t, {{0.5f, 0.5f}, {0, 0}, {940, 660}})->transform();
  hud::Label("Title", box, {{0.5f, 0.5f}, {0, 290}, {500, 50}}, "SETTINGS", 36);
  HomePage(*settings, box);
  ControlsPage(*settings, box);
  TutorialPages(*settings, box);
  // Built after the box and on the canvas itself, so that it lies over the finished settings
  // pages.
  InstructorChoice(*settings, t);
  root->SetActive(true);
}

}  // namespace

void RegisterSettingsScene() {
  engine::SceneManager::Register("Settings", [](engine::Scene&) { BuildSettings(); });
}

}  // namespace content::menus

namespace content {

// Covers the pause and settings overlays only; the store and the rewards overlay have register
// functions of their own.
void RegisterMenuScenes() {
  menus::RegisterPauseScene();
  menus::RegisterSettingsScene();
}

}  // namespace content
