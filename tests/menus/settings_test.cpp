/*
 * Plays the settings overlay by touch, over a running level, over the pause and outside a level,
 * and checks what each control changes. A choice is followed from the tapped widget to its stored
 * value, read through VGC or Prefs, and on to the HUD, the game manager or the audio that uses it.
 * Stored values and the statics Settings::settings and Pause::pause outlive a single step, so the
 * tests set or delete keys before the overlay reads them. Loading or closing an overlay is
 * followed by a step of the world before its result is checked.
 */
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/scenes/menus/MenuArt.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/settings/ABSDragSlider.h"
#include "game/menus/settings/ControlMusic.h"
#include "game/menus/settings/ControlSelect.h"
#include "game/menus/settings/SettingsButton.h"
#include "game/menus/startup/PopupScript.h"
#include "game/state/CarDynamicData.h"
#include "game/state/EventManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/OverlayTestScene.h"
#include "tests/support/game/QuickSplash.h"

namespace menus_test {
namespace {

using engine::Time;
using game::AllDrives;
using game::Pause;
using game::Settings;
using VGC = game::VornGameConstants;

// Gives null both when the path finds no object and when the object has no T. Some checks read
// that null as "not shown", so dereference the result only for a widget whose page is open.
template <typename T>
T* Find(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  return go ? go->GetComponent<T>() : nullptr;
}

// The settings overlay over whatever is loaded, as the hub or the HUD opens it.
void OpenSettings(testing_support::TestWorld& tw) {
  // The additive load keeps the scene below alive, which the overlay needs in order to act on a
  // level's HUD.
  engine::SceneManager::LoadScene("Settings", engine::LoadSceneMode::Additive);
  tw.Step(1);
  // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // as well.
  ASSERT_NE(Settings::settings.get(), nullptr);
}

// Follows the whole way from pause to settings and back. The settings take the pause overlay's
// place, and isSettingsFromPause is what tells the way back from that of settings opened on the
// HUD.
TEST_F(OverlayTest, SettingsFromThePauseComeBackToTheFrozenLevel) {
  PlayLevel();
  // The car is set moving first: a car at rest would pass the frozen-level check even if time ran
  // on.
  ASSERT_TRUE(hand.Press("HUD Canvas/onScreenUIPanel/acc"));
  tw.Step(30);
  hand.Release();
  TapPause();
  Tap(kPausePanel + "SettingsButton");
  tw.Step(1);
  EXPECT_TRUE(Loaded("Settings"));
  EXPECT_FALSE(Loaded("Pause"));
  EXPECT_TRUE(VGC::isSettingsFromPause);
  EXPECT_TRUE(VGC::SettingsOpen);
  EXPECT_FALSE(Shown(ui->onScreenUIPanel));
  // Taken with the settings already open and compared again after the pause has returned, so one
  // position covers both overlays.
  const engine::Vec3 at = CarAt();
  tw.Step(60);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(CarAt(), at) << "the level stays frozen under the settings";

  // A sub-page first goes back to the first page.
  Tap(kHome + "ControlsButton");
  Tap(kControls + "BackButton");
  EXPECT_TRUE(Shown(Settings::settings->settingsHome));
  Tap(kHome + "BackButton");
  tw.Step(1);
  EXPECT_FALSE(Loaded("Settings"));
  EXPECT_FALSE(VGC::SettingsOpen);
  EXPECT_FALSE(VGC::isSettingsFromPause);
  ASSERT_TRUE(Loaded("Pause"));
  ASSERT_NE(Pause::pause.get(), nullptr);
  EXPECT_TRUE(Shown(Pause::pause->pausePanel));
  EXPECT_EQ(Time::timeScale(), 0.0f) << "the pause overlay is back over a paused level";
  EXPECT_TRUE(game::UIManager::IsEscapePause);
  tw.Step(30);
  EXPECT_EQ(CarAt(), at);

  // Time runs again only here, when the pause itself is left; closing the settings must not have
  // done it.
  BackKey();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Shown(ui->onScreenUIPanel));
}

TEST_F(OverlayTest, SettingsOverARunningLevelGiveItsControlsBack) {
  PlayLevel();
  Tap("HUD Canvas/onScreenUIPanel/settingsButton");
  tw.Step(1);
  EXPECT_TRUE(Loaded("Settings"));
  EXPECT_FALSE(Shown(ui->onScreenUIPanel));
  EXPECT_EQ(Time::timeScale(), 1.0f) << "the HUD's settings leave the level running";
  Tap(kHome + "BackButton");
  tw.Step(1);
  EXPECT_FALSE(Loaded("Settings"));
  // With no pause to return to, closing must not bring one up, or the running level would stop.
  EXPECT_FALSE(Loaded("Pause"));
  EXPECT_TRUE(Shown(ui->onScreenUIPanel));

  // The back key closes them as their back button does.
  Tap("HUD Canvas/onScreenUIPanel/settingsButton");
  tw.Step(1);
  ASSERT_TRUE(Loaded("Settings"));
  BackKey();
  EXPECT_FALSE(Loaded("Settings"));
  EXPECT_FALSE(Loaded("Pause"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Shown(ui->onScreenUIPanel));
}

// The HUD, the pause and the settings each read the stored hand themselves, so each is given the
// same raw value and must come to the same side.
TEST_F(OverlayTest, OneStoredHandForTheHudThePauseAndTheSettings) {
  PlayLevel();
  // 2 is the right hand, every other value the left; nothing stored is the right hand.
  const std::pair<std::optional<int>, bool> cases[] = {
      {std::nullopt, false}, {1, true}, {2, false}, {3, true}};
  for (const auto& [drive, left] : cases) {
    SCOPED_TRACE(drive ? std::to_string(*drive) : "none stored");
    // The pause and settings of the round before may have written the key, and "none stored" needs
    // it gone.
    engine::Prefs::DeleteKey("drive");
    if (drive) engine::Prefs::SetInt("drive", *drive);
    ui->UpdateDrive();
    // This local hides the fixture's hand, the one that presses and releases, until the end of the
    // loop body.
    const AllDrives hand = left ? AllDrives::LEFT_HAND : AllDrives::RIGHT_HAND;
    ASSERT_EQ(gm->currentDrive, hand);

    TapPause();
    EXPECT_EQ(gm->currentDrive, hand) << "the pause overlay keeps the HUD's hand";
    EXPECT_EQ(VGC::drive(), left ? 1 : 2);
    // The chosen button is the one that takes no taps, so a left hand means LHC is not
    // interactable and RHC is.
    EXPECT_EQ(!Pause::pause->LHC->interactable(), left) << "its chosen button";
    EXPECT_EQ(!Pause::pause->RHC->interactable(), !left);
    Tap(kPausePanel + "ResumeButton");

    // Puts the raw value back before the settings open: for a stored 3, drive() has just read 1,
    // and the settings must be tested on the 3.
    engine::Prefs::DeleteKey("drive");
    if (drive) engine::Prefs::SetInt("drive", *drive);
    Tap("HUD Canvas/onScreenUIPanel/settingsButton");
    tw.Step(1);
    EXPECT_EQ(Settings::settings->flipControlsToggle->isOn(), left);
    EXPECT_EQ(VGC::drive(), left ? 1 : 2);
    EXPECT_EQ(gm->currentDrive, hand);
    Tap(kHome + "BackButton");
    tw.Step(1);
  }
}

TEST_F(OverlayTest, EachHandChoiceIsStoredAndLaysTheHudOut) {
  PlayLevel();
  // The chooser is built by hand with just the two buttons that the checks read, and no scene is
  // loaded for it.
  engine::GameObject* chooser = engine::GameObject::Create("ControlSelect");
  auto* select = chooser->AddComponent<game::ControlSelect>();
  select->LHC =
      engine::CreateUiObject("LHC", &chooser->transform())->AddComponent<engine::Button>();
  select->RHC =
      engine::CreateUiObject("RHC", &chooser->transform())->AddComponent<engine::Button>();
  struct Case {
    const char* what;
    // The opposite of the hand the case chooses, so that a choice which does nothing fails the
    // checks: "pause, left hand" starts from 2 and must end at 1.
    int before;
    // Kept as a function and run later, because Pause::pause and Settings::settings are set only
    // once the case's overlay is open.
    std::function<void()> choose;
    bool left;
  };
  const Case cases[] = {
      {"pause, left hand", 2, [this] { Pause::pause->SelectLHC(true); }, true},
      {"pause, right hand", 1, [this] { Pause::pause->SelectRHC(true); }, false},
      {"settings toggle on", 2, [] { Settings::settings->flipControlsToggle->isOn(true); }, true},
      {"settings toggle off", 1, [] { Settings::settings->flipControlsToggle->isOn(false); },
       false},
      {"chooser, right hand", 1, [select] { select->SelectRHC(); }, false},
      {"chooser, left hand", 2, [select] { select->SelectLHC(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VGC::drive(c.before);
    // Brings the HUD and the game manager to the starting hand, since writing the key alone is not
    // relied on to do so.
    ui->UpdateDrive();
    const std::string what = c.what;
    // The first word of the label decides which overlay is opened; the chooser cases open none.
    if (what.starts_with("pause")) TapPause();
    if (what.starts_with("settings")) {
      ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
    }
    c.choose();
    EXPECT_EQ(VGC::drive(), c.left ? 1 : 2);
    EXPECT_EQ(gm->currentDrive, c.left ? AllDrives::LEFT_HAND : AllDrives::RIGHT_HAND);
    // The wheel sits on the hand's side of the screen.
    const float x = ui->steeringWheel->GetComponent<engine::RectTransform>()->WorldCenter().x;
    EXPECT_EQ(x < 640.0f, c.left);
    if (what.starts_with("chooser")) {
      EXPECT_EQ(!select->LHC->interactable(), c.left);
      EXPECT_EQ(!select->RHC->interactable(), !c.left);
    }
    // At most one of the two overlays is open here, and neither in the chooser cases, hence the
    // null checks. Closing it lets the next case open its own.
    if (Pause::pause) Pause::pause->Resume();
    if (Settings::settings) Settings::settings->GoBack();
    tw.Step(1);
  }
  select->OnContinue();
  EXPECT_FALSE(chooser->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(OverlayTest, TheSchemeButtonsChooseTheHudsSteering) {
  PlayLevel();
  Tap("HUD Canvas/onScreenUIPanel/settingsButton");
  tw.Step(1);
  Settings& s = *Settings::settings;
  // Open, leave and open again: the choice buttons still follow the choices.
  Tap(kHome + "ControlsButton");
  Tap(kControls + "BackButton");
  Tap(kHome + "ControlsButton");
  struct Case {
    const char* button;
    int control;
    game::AllDrivesLocal steering;
  };
  // Touch, Tilt, Steering: the numbers are the stored CurrentControl values and do not follow the
  // order of the list. Steering comes last, so the gearbox part runs with the wheel chosen.
  const Case cases[] = {{"Touch", 1, game::AllDrivesLocal::BUTTONS},
                        {"Tilt", 2, game::AllDrivesLocal::ACCELEROMETER},
                        {"Steering", 0, game::AllDrivesLocal::STEERING}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Tap(kControls + c.button);
    EXPECT_EQ(VGC::CurrentControl(), c.control);
    EXPECT_EQ(gm->currentDriveLocal, c.steering);
    // Tilt also takes the place of the left or right hand in currentDrive; the other two are
    // checked by currentDriveLocal alone.
    if (c.control == 2) {
      EXPECT_EQ(gm->currentDrive, AllDrives::ACCELEROMETER);
    }
    // All three buttons are looked at after each tap, since the new choice must also free the one
    // before it.
    for (const char* name : {"Steering", "Touch", "Tilt"}) {
      const bool chosen = std::string(name) == c.button;
      auto* button = Find<engine::Button>(kControls + name);
      EXPECT_EQ(!button->interactable(), chosen) << name;
      EXPECT_EQ(Find<engine::Text>(kControls + name + "/SelectedText") != nullptr, chosen)
          << name << " says SELECTED only while chosen";
    }
  }
  // The gearbox button looks chosen while the manual gearbox is.
  auto* gearboxTitle = Find<engine::Text>(kControls + "GearboxButton/Text");
  // Read before the first tap, while the gearbox is not manual, so the colour can be compared both
  // when it changes and when it comes back.
  const engine::Color free = gearboxTitle->color();
  Tap(kControls + "GearboxButton");
  EXPECT_TRUE(VGC::IsManualTransmission());
  EXPECT_TRUE(Shown(s.Manual_on));
  EXPECT_TRUE(ui->manualGearButton->activeSelf()) << "the HUD has its gear button";
  EXPECT_NE(gearboxTitle->color(), free);
  Tap(kControls + "GearboxButton");
  EXPECT_FALSE(VGC::IsManualTransmission());
  EXPECT_EQ(gearboxTitle->color(), free);
}

TEST_F(OverlayTest, ControlMusicPlaysAtTheStoredMusicVolume) {
  engine::GameObject* go = engine::GameObject::Create("Music");
  auto* source = go->AddComponent<engine::AudioSource>();
  auto* music = go->AddComponent<game::ControlMusic>();
  struct Case {
    std::optional<float> stored;
    std::optional<int> state;
    float volume;
  };
  // 6 is full volume; the music is on unless its state is 0.
  const Case cases[] = {{std::nullopt, std::nullopt, 1.0f},
                        {3.0f, 1, 0.5f},
                        {6.0f, 0, 0.0f},
                        {0.0f, 5, 0.0f},
                        {1.5f, std::nullopt, 0.25f}};
  // The volume is the stored music divided by 6, or 0 when the state is 0. So 1.5 with no state
  // gives 1.5 / 6 = 0.25, and 3 with state 1 gives 0.5. State 5 counts as on, but its stored 0 is
  // silent anyway.
  for (const Case& c : cases) {
    // Both keys go first, so an empty field in the case really tests the default and not the value
    // of the case before.
    engine::Prefs::DeleteKey("music");
    engine::Prefs::DeleteKey("MUSIC_STATE");
    if (c.stored) engine::Prefs::SetFloat("music", *c.stored);
    if (c.state) engine::Prefs::SetInt("MUSIC_STATE", *c.state);
    music->UpdateVolume();
    EXPECT_FLOAT_EQ(source->volume(), c.volume);
  }
  tw.Step(1);

  // The overlays' switches and sliders update every music source.
  engine::Prefs::DeleteKey("MUSIC_STATE");
  engine::SceneManager::LoadScene("Pause", engine::LoadSceneMode::Additive);
  tw.Step(1);
  Tap(kPausePanel + "MusicButton");
  EXPECT_EQ(VGC::MUSIC_STATE(), 0);
  EXPECT_EQ(source->volume(), 0.0f);
  // Switched on again before the slider moves; while off, the source would stay at 0 whatever the
  // slider said.
  Tap(kPausePanel + "MusicButton");
  Pause::pause->musicSlider->value(3.0f);
  EXPECT_EQ(VGC::music(), 3.0f);
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  Pause::pause->Resume();
  tw.Step(1);

  ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
  EXPECT_EQ(Settings::settings->musicSlider->value(), 3.0f) << "the slider shows the stored music";
  auto* musicImage = Find<engine::Image>(kHome + "musicButton");
  EXPECT_EQ(musicImage->sprite(), content::menus::SoundOnSprite());
  Tap(kHome + "musicButton");
  EXPECT_EQ(VGC::MUSIC_STATE(), 0);
  EXPECT_EQ(source->volume(), 0.0f);
  EXPECT_EQ(musicImage->sprite(), content::menus::SoundOffSprite());
  // Moving the slider while the music is off stores the new value but must not sound. The next tap
  // on the switch then brings it in: 6 / 6 = 1.
  Settings::settings->musicSlider->value(6.0f);
  EXPECT_EQ(VGC::music(), 6.0f);
  EXPECT_EQ(source->volume(), 0.0f) << "still off";
  Tap(kHome + "musicButton");
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(OverlayTest, TheSoundSwitchHasItsOwnKey) {
  testing_support::QuickBoot(tw);
  ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
  auto* soundImage = Find<engine::Image>(kHome + "audioButton");
  Tap(kHome + "audioButton");
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(VGC::SOUND_STATE(), 0);
  // Looks for the key itself and not its value, because a missing MUSIC_STATE also reads as on.
  EXPECT_FALSE(engine::Prefs::HasKey("MUSIC_STATE")) << "the music is not switched with it";
  EXPECT_EQ(soundImage->sprite(), content::menus::SoundOffSprite());
  EXPECT_EQ(Find<engine::Image>(kHome + "musicButton")->sprite(), content::menus::SoundOnSprite());

  // Opened again, the switch shows its key.
  Settings::settings->GoBack();
  tw.Step(1);
  ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
  // Looked up again, since soundImage belonged to the overlay that was closed.
  EXPECT_EQ(Find<engine::Image>(kHome + "audioButton")->sprite(), content::menus::SoundOffSprite());
  Tap(kHome + "audioButton");
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_EQ(VGC::SOUND_STATE(), 1);
}

// The parameter is the SOUND_STATE stored before launch; an empty one means that nothing is
// stored.
class LaunchTest : public OverlayTest, public ::testing::WithParamInterface<std::optional<int>> {};

TEST_P(LaunchTest, TheListenerVolumeComesBackFromTheSoundSwitch) {
  // Must come before the boot, which is when the listener's volume is set from the key.
  if (GetParam()) engine::Prefs::SetInt("SOUND_STATE", *GetParam());
  testing_support::QuickBoot(tw);
  // An empty optional is not equal to 0, so a launch with nothing stored expects full volume.
  EXPECT_EQ(engine::AudioListener::volume(), GetParam() == 0 ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Settings, LaunchTest,
                         ::testing::Values(std::nullopt, std::optional<int>(0),
                                           std::optional<int>(1)));

TEST_F(OverlayTest, TheAbsSliderSetsTheDragAndInALevelTheAbs) {
  // With inverse set, the drag factor is 1 less the slider's value: 0.25 gives 0.75. In a level
  // the ABS follows that factor: on at 0.98, off at 0.99. That is why an inverse 0.01, giving
  // 0.99, turns it off. In the hub absAfter equals absBefore.
  struct Case {
    bool inLevel, inverse;
    float value;
    bool absBefore, absAfter;
    float drag;
  };
  const Case cases[] = {
      // In the hub only the drag factor and the words change.
      {false, false, 0.99f, true, true, 0.99f}, {false, false, 0.3f, false, false, 0.3f},
      {true, false, 0.99f, true, false, 0.99f}, {true, false, 0.98f, false, true, 0.98f},
      {true, true, 0.25f, false, true, 0.75f},  {true, true, 0.01f, true, false, 0.99f},
  };
  testing_support::QuickBoot(tw);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.inLevel ? "level " : "hub ") << c.value << (c.inverse ? " inverse" : ""));
    // The level is started once, at the first case that needs one, and stays for the rest. The hub
    // cases must therefore come first in the list.
    if (c.inLevel && !gm) PlayLevel();
    ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
    Tap(kHome + "ControlsButton");
    auto* drag = Find<game::ABSDragSlider>(kControls + "TurnDragSlider");
    ASSERT_NE(drag, nullptr);
    // Inverse and the ABS are set before the value, because setting the value is what works out
    // the drag factor and the ABS.
    drag->Inverse = c.inverse;
    VGC::ABSOn(c.absBefore);
    drag->TurnDragSlider->value(c.value);
    EXPECT_EQ(VGC::ABSOn(), c.absAfter);
    EXPECT_FLOAT_EQ(game::CarDynamicData::carDynamicData->dragfactor, c.drag);
    // The words show the slider's own value and not the inverted factor: an inverse 0.25 reads
    // "0.25" while the drag is 0.75.
    EXPECT_EQ(drag->DragValue->text(), fmt::format("{:.2f}", c.value));
    // The first call goes from the controls page to the first page, the second closes the overlay.
    Settings::settings->GoBack();
    Settings::settings->GoBack();
    tw.Step(1);
  }
  // The next opening shows the drag factor.
  ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
  Tap(kHome + "ControlsButton");
  tw.Step(1);
  // The last case left the slider at 0.01 and the factor at 0.99, so 0.99 here proves that the
  // factor is shown and not the old slider position.
  EXPECT_FLOAT_EQ(Find<engine::Slider>(kControls + "TurnDragSlider")->value(), 0.99f);
  EXPECT_EQ(Find<engine::Text>(kControls + "DragValue")->text(), "0.99");
}

TEST_F(OverlayTest, TheAbsSwitchShowsAndStoresTheAbs) {
  // Stored before the overlay opens, so the toggle's first state is known and the two taps give
  // on, then off.
  VGC::ABSOn(false);
  testing_support::QuickBoot(tw);
  ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
  auto* toggle = Find<engine::Toggle>(kHome + "absToggle");
  EXPECT_FALSE(toggle->isOn());
  Tap(kHome + "absToggle");
  EXPECT_TRUE(VGC::ABSOn());
  Tap(kHome + "absToggle");
  EXPECT_FALSE(VGC::ABSOn());
}

// Relies on no instructor being stored at the start: the continue button is blocked only until the
// first choice, and a stored choice frees it at the next opening.
TEST_F(OverlayTest, TheFirstInstructorChoiceFreesTheContinueButton) {
  PlayLevel();
  Tap("HUD Canvas/onScreenUIPanel/settingsButton");
  tw.Step(1);
  const std::string panel = "Settings Canvas/selectInstructorPanel/Box/";
  Tap(kHome + "InstructorButton");
  auto* next = Find<engine::Button>(panel + "ContinueCharacterSelection");
  auto* words = Find<engine::Text>(panel + "ContinueCharacterSelection/Text");
  EXPECT_FALSE(next->interactable());
  EXPECT_FLOAT_EQ(words->color().a, 0.25f) << "dimmed before any choice";
  Tap(panel + "BeckieButton");
  EXPECT_EQ(VGC::CurrentlyChosenCharacter(), "Beckie");
  EXPECT_TRUE(next->interactable());
  EXPECT_FLOAT_EQ(words->color().a, 1.0f);
  // All four are checked, so a tick left on another instructor would fail too.
  for (const char* who : {"Katie", "Owen", "Beckie", "Lucas"}) {
    EXPECT_EQ(engine::GameObject::Find(panel + who + "Button/Tick") != nullptr,
              std::string(who) == "Beckie")
        << who;
  }
  // The HUD takes the new faces while the settings are still open, not only after they close.
  EXPECT_EQ(ui->happyFace->texture()->name(), "Char/Beckie_happy") << "the HUD's faces follow";
  Tap(panel + "ContinueCharacterSelection");
  EXPECT_FALSE(Shown(Settings::settings->selectInstructorPanel));

  // Opened again, the stored choice is ticked and the continue button is free.
  Settings::settings->GoBack();
  tw.Step(1);
  Tap("HUD Canvas/onScreenUIPanel/settingsButton");
  tw.Step(1);
  Tap(kHome + "InstructorButton");
  EXPECT_NE(engine::GameObject::Find(panel + "BeckieButton/Tick"), nullptr);
  EXPECT_TRUE(Find<engine::Button>(panel + "ContinueCharacterSelection")->interactable());
}

TEST_F(OverlayTest, TheHowToPlayPagesTurnOneAtATime) {
  testing_support::QuickBoot(tw);
  ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
  Tap(kHome + "HowToPlayButton");
  const std::string pages = "Settings Canvas/Box/tutorialsPanel/";
  auto* prev = Find<engine::Button>(pages + "PrevButton");
  auto* next = Find<engine::Button>(pages + "NextButton");
  // Writes the numbers of the pages found side by side as digits: page 2 alone gives 2, pages 1
  // and 2 together give 12, none gives 0. One comparison thus also proves that no second page is
  // left showing.
  auto shown = [&] {
    int page = 0;
    for (int i = 1; i <= 4; ++i) {
      if (engine::GameObject::Find(pages + "Page" + std::to_string(i))) page = page * 10 + i;
    }
    return page;
  };
  EXPECT_EQ(shown(), 1);
  EXPECT_FALSE(prev->interactable());
  // Taps on a button that takes none change nothing.
  const std::vector<std::pair<const char*, int>> taps = {
      {"NextButton", 2}, {"NextButton", 3}, {"NextButton", 4}, {"NextButton", 4},
      {"PrevButton", 3}, {"PrevButton", 2}, {"PrevButton", 1}, {"PrevButton", 1}};
  // Goes one tap past each end: the fourth NextButton tap stays on 4 and the last PrevButton tap
  // stays on 1. The matching button must be blocked exactly there.
  for (const auto& [button, page] : taps) {
    Tap(pages + button);
    EXPECT_EQ(shown(), page) << button;
    EXPECT_EQ(next->interactable(), page < 4);
    EXPECT_EQ(prev->interactable(), page > 1);
  }
  Tap(pages + "BackButton");
  EXPECT_TRUE(Shown(Settings::settings->settingsHome));
}

TEST_F(OverlayTest, OutsideALevelTheSettingsCloseWithoutAPause) {
  testing_support::QuickBoot(tw);
  // Set by hand, as if a pause had been left behind. With no level loaded the way back must ignore
  // the flag, and must also clear it so that it cannot affect a later opening.
  VGC::isSettingsFromPause = true;
  ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
  EXPECT_TRUE(VGC::SettingsOpen);
  Tap(kHome + "BackButton");
  tw.Step(1);
  EXPECT_FALSE(Loaded("Settings"));
  EXPECT_FALSE(Loaded("Pause"));
  EXPECT_FALSE(VGC::isSettingsFromPause);
  EXPECT_FALSE(VGC::SettingsOpen);
}

TEST_F(OverlayTest, OfflineTheLinksRaiseTheNoInternetPopUp) {
  testing_support::QuickBoot(tw);
  ASSERT_NO_FATAL_FAILURE(OpenSettings(tw));
  std::vector<std::pair<bool, std::string>> raised;
  game::EventManager::NoInternetEvent.Subscribe(
      [&raised](bool on, std::string text) { raised.emplace_back(on, std::move(text)); });
  // The online round repeats the same taps and expects no event, which shows that the pop-up comes
  // from being offline and not from the links themselves.
  for (auto reach : {engine::NetworkReachability::NotReachable,
                     engine::NetworkReachability::ViaLocalAreaNetwork}) {
    engine::Device::SetReachability(reach);
    raised.clear();
    // The boot scene's pop-up covers the screen once raised: put it away between the links.
    auto dismiss = [] {
      if (game::PopupScript::instance && game::PopupScript::instance->noInternetPopup)
        game::PopupScript::instance->noInternetPopup->SetActive(false);
    };
    Tap(kHome + "PrivacyPolicyButton");
    dismiss();
    Tap(kHome + "MoreGamesButton");
    dismiss();
    const bool offline = reach == engine::NetworkReachability::NotReachable;
    // Two links, one event each: a tap that raised none or two would change the count.
    EXPECT_EQ(raised.size(), offline ? 2u : 0u);
    for (const auto& [on, text] : raised) {
      EXPECT_TRUE(on);
      EXPECT_EQ(text, VGC::NoInternetText);
    }
  }
}

}  // namespace
}  // namespace menus_test
