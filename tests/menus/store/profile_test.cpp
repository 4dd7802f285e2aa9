// The profile panel: the counters as the settings store holds them, the win ratio, the time
// played, and the name the player types, kept in the real settings file.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/store/ProfileUI.h"
#include "game/state/Profile.h"
#include "tests/menus/store/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace menus_test {
namespace {

using game::Profile;
using game::ProfileUI;

// The tests write counters through Profile and read them back as the text a ProfileUI displays,
// first in the hub's real panel and then in a bare component built for each row of a table. The
// last test goes the other way, from keys typed into the name field to a settings file on disk.
// Values shown are taken when the panel starts, so the counters are stored before that happens.
constexpr const char* kPanel = "ChapterLevelSelect Canvas/ProfilePanel";

// An unset link reads as "(none)", so a field the panel failed to wire shows up as a mismatch
// instead of a crash.
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "(none)"; }

class ProfileTest : public StoreTest {
 protected:
  // Needs the hub to be open. Null means the panel did not appear; a failed tap ends only the Tap
  // helper, so callers must check the result before using it.
  ProfileUI* OpenPanel() {
    Tap("ChapterLevelSelect Canvas/TopBar/ProfileButton");
    tw.Step(1);
    engine::GameObject* panel = engine::GameObject::Find(kPanel);
    return panel && panel->activeInHierarchy() ? panel->GetComponent<ProfileUI>() : nullptr;
  }
};

TEST_F(ProfileTest, ThePanelShowsTheStoredCountersAsTheyStand) {
  Profile::UserName("Mara");
  Profile::DistanceTravelled(4210);
  Profile::WinCount(2);
  Profile::LoseCount(1);
  Profile::TimeSpent(3725);
  Profile::CarsOwned(3);
  Profile::SignalsBroken(4);
  Profile::Crashes(5);
  Profile::RevivesUsed(6);
  BootAndOpenHub();
  EXPECT_FALSE(engine::GameObject::Find(kPanel)) << "hidden until the profile button is tapped";
  ProfileUI* ui = OpenPanel();
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->usernameInput->text(), "Mara");
  EXPECT_EQ(TextOf(ui->usernamePlaceholder), "Mara");
  EXPECT_EQ(TextOf(ui->DistanceDriven), "4210miles");
  // Two wins in three games: 2 * 100 / 3 is 66 in whole numbers, with the remainder dropped and
  // not rounded up to 67.
  EXPECT_EQ(TextOf(ui->WinPercentage), "66%");
  // 3725 seconds are 3600 for the hour, 120 for two minutes and 5 left over; the parts are not
  // padded with zeros.
  EXPECT_EQ(TextOf(ui->TimeSpend), "1h:2m:5s");
  EXPECT_EQ(TextOf(ui->CarsOwned), "3");
  EXPECT_EQ(TextOf(ui->ChallangesCompleted), "0/25");
  EXPECT_EQ(TextOf(ui->SignalsBroken), "4");
  EXPECT_EQ(TextOf(ui->Crash), "5");
  EXPECT_EQ(TextOf(ui->RevivesUsed), "6");
  EXPECT_EQ(TextOf(ui->GameProgressPercentage), "0%");
  EXPECT_FLOAT_EQ(ui->GameProgress->fillAmount(), 0.0f);

  Tap(std::string(kPanel) + "/Box/CloseButton");
  EXPECT_FALSE(engine::GameObject::Find(kPanel));

  // Opened again, the back key closes it and leaves the hub where it is.
  ASSERT_TRUE(OpenPanel());
  engine::Input::Script().TapKey(engine::KeyCode::Escape);
  tw.Step(2);
  EXPECT_FALSE(engine::GameObject::Find(kPanel));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("ChapterLevelSelect"));
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Intro"));
}

TEST_F(ProfileTest, WinsCountBeforeTheDivisionAndTimeReadsInHoursMinutesAndSeconds) {
  struct Case {
    int wins, losses, seconds;
    const char* ratio;
    const char* time;
  };
  // The rows cover the edges: no games at all must give 0% without dividing by zero, and hours run
  // past a day, as 90061 is 25 * 3600 + 60 + 1. Dividing before multiplying would turn 2 of 3 into
  // 0%.
  const Case cases[] = {
      {0, 3, 0, "0%", "0h:0m:0s"},
      {0, 0, 59, "0%", "0h:0m:59s"},
      {2, 1, 3725, "66%", "1h:2m:5s"},
      {1, 2, 3600, "33%", "1h:0m:0s"},
      {3, 0, 90061, "100%", "25h:1m:1s"},
      // A damaged count reads as none, with a warning.
      {5, 0, -20, "100%", "0h:0m:0s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wins) + " of " + std::to_string(c.wins + c.losses));
    Profile::WinCount(c.wins);
    Profile::LoseCount(c.losses);
    Profile::TimeSpent(c.seconds);
    engine::GameObject* go = engine::GameObject::Create("Profile");
    // No hub is opened here. Just the two texts under test are linked, before the step in which
    // the component first runs, so it also has to cope with its other links being empty.
    auto* ui = go->AddComponent<ProfileUI>();
    ui->WinPercentage = engine::GameObject::Create("Win")->AddComponent<engine::Text>();
    ui->TimeSpend = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
    // Cleared after the set-up, so the warning count below covers only what the step itself logs.
    log.Clear();
    tw.Step(1);
    EXPECT_EQ(TextOf(ui->WinPercentage), c.ratio);
    EXPECT_EQ(TextOf(ui->TimeSpend), c.time);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.seconds < 0 ? 1 : 0);
  }
}

TEST_F(ProfileTest, ATypedNameIsKeptInTheSettingsFileAndAnEmptyOneIsRefused) {
  // Declared outside the inner block so that the directory outlives the store that keeps its file
  // there.
  testing_support::TempDir dir;
  const std::string file = (dir.Path() / "settings.db").string();
  {
    engine::SqliteStore store(file);
    // Settings go to the file from here on. This comes before the boot, so the hub and the panel
    // read and write the same store.
    engine::Prefs::Use(&store);
    BootAndOpenHub();
    ProfileUI* ui = OpenPanel();
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->usernameInput->text(), "Player");
    // Tapped, emptied, typed and ended with the return key, as a player does.
    Tap(std::string(kPanel) + "/Box/usernameInput");
    ASSERT_TRUE(ui->usernameInput->isFocused());
    // Clears the name already in the field, so that the typed letters alone make up the new one.
    ui->usernameInput->text("");
    engine::Input::Script().TypeText("Ada K");
    tw.Step(1);
    engine::Input::Script().TapKey(engine::KeyCode::Return);
    tw.Step(2);
    EXPECT_FALSE(ui->usernameInput->isFocused());
    EXPECT_EQ(Profile::UserName(), "Ada K");

    // Emptied and left: the name stays and the field shows it again.
    Tap(std::string(kPanel) + "/Box/usernameInput");
    ui->usernameInput->text("");
    // Ends the edit without the return key, the other way a player can leave the field; the
    // refusal of an empty name must hold here too.
    ui->usernameInput->DeactivateInputField();
    tw.Step(1);
    EXPECT_EQ(Profile::UserName(), "Ada K");
    EXPECT_EQ(ui->usernameInput->text(), "Ada K");
    // Prefs was handed the address of a store local to this block, so it has to point back to the
    // fixture's store before that one is destroyed.
    engine::Prefs::Use(&tw.store());
  }
  // As the next start of the game reads it.
  EXPECT_EQ(engine::SqliteStore(file).GetString("UserName", ""), "Ada K");
}

}  // namespace
}  // namespace menus_test
