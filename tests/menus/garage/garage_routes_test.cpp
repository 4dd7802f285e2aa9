// The ways into the garage and out of it: the origin each opener leaves, where DRIVE and Back
// lead from every origin, and the flags they leave for the next visit.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/platform/Device.h"
#include "game/garage/GarageButton.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/state/ScoreManager.h"
#include "game/state/StateHooks.h"
#include "tests/menus/garage/GarageFixture.h"

namespace menus_test {
namespace {

using game::GameMode;

// One mark for each way into the garage, all false by default, so {} means no origin. The member
// order is relied on by GetFlags and by the positional rows of the opener test; a reordering here
// would silently swap their meanings.
struct Flags {
  bool levelEnd = false, levelSelect = false, pause = false, chapterSelect = false, store = false;
};

// Writes all five marks, including the false ones, so nothing left by an earlier row or by the
// garage itself leaks into the next check.
void SetFlags(const Flags& f) {
  using V = game::VornGameConstants;
  V::GarageFromLevelEnd = f.levelEnd;
  V::GarageFromLevelSelect = f.levelSelect;
  V::GarageFromPause = f.pause;
  V::GarageFromChapterSelect = f.chapterSelect;
  V::GarageFromStore = f.store;
}

// The values are matched to the members by position, so this list must keep the order of the
// struct.
Flags GetFlags() {
  using V = game::VornGameConstants;
  return {V::GarageFromLevelEnd, V::GarageFromLevelSelect, V::GarageFromPause,
          V::GarageFromChapterSelect, V::GarageFromStore};
}

// Turns the marks into words so that a failed comparison prints which are set: pause and store
// give "pause store", and none gives an empty string. It also spares Flags a comparison operator,
// as the tests compare these strings.
std::string Describe(const Flags& f) {
  return std::string(f.levelEnd ? "end " : "") + (f.levelSelect ? "select " : "") +
         (f.pause ? "pause " : "") + (f.chapterSelect ? "hub " : "") + (f.store ? "store" : "");
}

class GarageRoutesTest : public GarageTest {
 protected:
  // Some rows go offline, and reachability is set on the device, outside the fixture's own
  // members. Restoring it in the destructor also covers a test that stops early at a failed
  // assertion.
  ~GarageRoutesTest() override {
    engine::Device::SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  }
  // The mark is the size of the load list taken earlier, so just the scenes loaded after it count.
  // rfind from position 0 tests for a beginning, which means Chapter1_Level_1 also matches level
  // 10: a replay of level 10 would show up as level 1.
  bool LoadedAny(size_t mark, const std::string& prefix) const {
    for (const std::string& s : LoadedSince(mark)) {
      if (s.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
};

// Starting with all marks set shows both halves of the rule at once: an opener has to clear the
// other origins as well as set its own. The OTHER row has no mark of its own, so just the pause
// mark remains.
TEST_F(GarageRoutesTest, EachOpenerLeavesItsOriginAndKeepsThePauseMark) {
  Boot();
  struct Case {
    game::GameStates from;
    Flags after;
  };
  // Every flag set before the button; the pause mark survives every button.
  const Flags before{true, true, true, true, true};
  const std::vector<Case> cases = {
      {game::GameStates::CHAPTER_SELECT, {false, false, true, true, false}},
      {game::GameStates::LEVEL_SELECT, {false, true, true, false, false}},
      {game::GameStates::STORE, {false, false, true, false, true}},
      {game::GameStates::GAME_END, {true, false, true, false, false}},
      {game::GameStates::OTHER, {false, false, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    engine::GameObject* go = engine::GameObject::Create("Opener");
    auto* button = go->AddComponent<game::GarageButton>();
    button->GarageFrom = c.from;
    SetFlags(before);
    button->OpenGarage();
    // Read before the next step, while the marks are still as the button left them and the garage
    // has not yet run a frame.
    const Flags f = GetFlags();
    EXPECT_EQ(Describe(f), Describe(c.after));
    engine::Destroy(go);
    tw.Step(1);
    ASSERT_EQ(Active(), "Garage");
  }
}

// Uses the buttons placed in the real scenes, where the test above builds its own opener; this
// catches a button whose GarageFrom is set wrongly. The second visit also shows that the hub's
// mark from the first is cleared.
TEST_F(GarageRoutesTest, TheHubAndTheEndScreenOpenItAsTheirOrigin) {
  BootAndOpenHub();
  Tap("ChapterLevelSelect Canvas/TopBar/GarageButton");
  tw.Step(1);
  EXPECT_EQ(Active(), "Garage");
  EXPECT_TRUE(V::GarageFromChapterSelect);
  EXPECT_FALSE(V::GarageFromLevelEnd);

  engine::SceneManager::LoadScene("GameOver");
  tw.Step(2);
  Tap("GameOver Canvas/Buttons/GarageButton");
  tw.Step(1);
  EXPECT_EQ(Active(), "Garage");
  EXPECT_TRUE(V::GarageFromLevelEnd);
  EXPECT_FALSE(V::GarageFromChapterSelect);
}

TEST_F(GarageRoutesTest, DriveGoesWhereTheOriginSays) {
  // The bus is a Chapter 1 car of its category; the hatchback belongs to Chapter 2.
  const std::string bus = "ts_bus_017", hatch = "hm_hbk_003";
  // A row names only what differs from the usual: the bus in Chapter 1 at level 1 with a locked
  // level 2 next, online; neither the hub, a level nor free drive loads and no flag is left.
  struct Case {
    const char* name;
    Flags flags = {};
    GameMode mode = GameMode::Chapter1;
    bool hatch = false;
    int current = 1, next = 2;
    bool nextUnlocked = false, online = true;
    // Pages count from zero, so the bus of Chapter 1 leads to page 0 and the hatchback of Chapter
    // 2 to page 1. That is why -1, and not 0, has to mean no hub.
    int hubPage = -1;        // -1: not the hub
    int level = 0;           // level loaded, 0: none
    bool freeDrive = false;  // free drive restarted
    bool offlinePanel = false;
    // Empty unless a row says otherwise, since DRIVE is expected to use up the origin it acts on.
    Flags after = {};
  };
  const Flags fromEnd{.levelEnd = true}, fromSelect{.levelSelect = true}, fromPause{.pause = true};
  // With current 1 and next 2, a level end leads to level 2 if it is open and replays level 1 if
  // not. From level select an open next level loads nothing and the player stays in the garage. A
  // car of another chapter goes to the hub on its own page, even with the next level open.
  const std::vector<Case> cases = {
      {.name = "no origin", .hubPage = 0},
      {.name = "no origin, the car's chapter", .hatch = true, .hubPage = 1},
      {.name = "level end, last level", .flags = fromEnd, .current = 10, .next = 11, .hubPage = 0},
      {.name = "level end, next open", .flags = fromEnd, .nextUnlocked = true, .level = 2},
      {.name = "level end, next locked", .flags = fromEnd, .level = 1},
      {.name = "level end, offline past the free plays",
       .flags = fromEnd,
       .current = 3,
       .next = 4,
       .nextUnlocked = true,
       .online = false,
       .offlinePanel = true},
      {.name = "level end, offline within them",
       .flags = fromEnd,
       .nextUnlocked = true,
       .online = false,
       .level = 2},
      {.name = "level end, free drive",
       .flags = fromEnd,
       .mode = GameMode::FREE_DRIVE,
       .freeDrive = true},
      {.name = "level end, other chapter's car",
       .flags = fromEnd,
       .hatch = true,
       .nextUnlocked = true,
       .hubPage = 1},
      {.name = "level select, next locked", .flags = fromSelect, .level = 1},
      {.name = "level select, next open", .flags = fromSelect, .nextUnlocked = true},
      {.name = "level select, other chapter's car",
       .flags = fromSelect,
       .hatch = true,
       .hubPage = 1},
      {.name = "pause", .flags = fromPause, .current = 2, .next = 3, .level = 2},
      {.name = "pause, other chapter's car",
       .flags = fromPause,
       .hatch = true,
       .current = 2,
       .next = 3,
       .hubPage = 1},
      {.name = "pause, free drive",
       .flags = fromPause,
       .mode = GameMode::FREE_DRIVE,
       .freeDrive = true},
      // The first flag decides; the hub's and the store's marks are not DRIVE's to read.
      {.name = "level end before pause",
       .flags = {.levelEnd = true, .pause = true, .store = true},
       .nextUnlocked = true,
       .level = 2,
       .after = {.store = true}},
  };
  Boot();
  // The hatchback is unlocked up front so that DRIVE accepts it in its rows; the bus is the
  // starter car and needs no such step.
  game::CarDynamicData::UnlockCar(hatch);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& car = c.hatch ? hatch : bus;
    // The car and the mode go in before the scene loads so that the garage opens on that car. The
    // marks and level numbers go in after it, so that whatever the garage does on starting cannot
    // alter them.
    V::CurrentCar(car);
    V::gameMode(c.mode);
    engine::SceneManager::LoadScene("Garage");
    tw.Step(1);
    ASSERT_EQ(Shown(), car);
    SetFlags(c.flags);
    V::currentLevelNumber = c.current;
    V::nextLevelNumber = c.next;
    const std::string key = "Chapter1" + V::KEY_ISLEVELUNLOCKED + std::to_string(c.next);
    // Written as 0 or 1 in each row, because the value stays in the settings and an open level
    // would otherwise carry over to the rows that expect it locked.
    engine::Prefs::SetInt(key, c.nextUnlocked ? 1 : 0);
    engine::Device::SetReachability(c.online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
    V::clickedLevelSelectBtn = false;
    // No row expects page 5, so a hub page that DRIVE forgot to set fails the check instead of
    // passing on an old value.
    game::ChapterSelect::currentChapterToShow = 5;
    // Taken after the garage itself has loaded, so that load is not counted among those DRIVE
    // causes.
    const size_t mark = loaded.size();

    // Pressed as its button does (a level's loading overlay may still cover the screen).
    Garage()->SelectCar();
    tw.StepSeconds(0.5f);
    EXPECT_EQ(V::CurrentCar(), car);
    EXPECT_EQ(LoadedAny(mark, "ChapterLevelSelect"), c.hubPage >= 0);
    if (c.hubPage >= 0) {
      EXPECT_EQ(game::ChapterSelect::currentChapterToShow, c.hubPage) << "the car's chapter";
      // The page number doubles as the chapter's GameMode value, so one number in the row checks
      // both the page shown and the mode switched to.
      EXPECT_EQ(V::gameMode(), static_cast<GameMode>(c.hubPage));
    }
    // Tries all three levels, not just the expected one, so a wrong level is caught; rows with
    // level 0 require that none of them loads.
    for (int level = 1; level <= 3; ++level) {
      EXPECT_EQ(LoadedAny(mark, "Chapter1_Level_" + std::to_string(level)), c.level == level)
          << level;
    }
    EXPECT_EQ(LoadedAny(mark, "FreeDrive_"), c.freeDrive);
    if (c.offlinePanel) {
      EXPECT_TRUE(On(Garage()->noInternelLevelPanel));
      EXPECT_TRUE(LoadedSince(mark).empty()) << "nothing loads";
    }
    EXPECT_EQ(Describe(GetFlags()), Describe(c.after));
    if (LoadedSince(mark).empty()) {
      // Still in the garage: the chosen car's button says so.
      EXPECT_EQ(ButtonText(Panel()->SelectCurrentCar), "DRIVING");
    }
  }
  // Gone with its scene, the garage no longer takes the current car's selection.
  engine::SceneManager::LoadScene("ChapterLevelSelect");
  tw.Step(1);
  // The hook points at the garage while it lives, so it has to be empty once the scene is gone, or
  // a later car selection would call into a destroyed object.
  EXPECT_FALSE(game::StateHooks::Get().garageVehicleSelected);
}

// hub says whether the first press leaves the garage, clicked what the hub finds in
// clickedLevelSelectBtn as it loads, and after which marks remain. With no origin at all, Back
// sets the hub's own mark; the store's mark outlives the press.
TEST_F(GarageRoutesTest, BackGoesToTheHubAsTheOriginSays) {
  struct Case {
    const char* name;
    Flags flags;
    GameMode mode;
    bool hub;
    bool clicked;
    Flags after;
  };
  const std::vector<Case> cases = {
      {"level select", {.levelSelect = true}, GameMode::Chapter1, true, true, {}},
      {"level select, free drive", {.levelSelect = true}, GameMode::FREE_DRIVE, false, false, {}},
      {"level end", {.levelEnd = true, .levelSelect = true}, GameMode::Chapter1, true, true, {}},
      {"level end, free drive", {.levelEnd = true}, GameMode::FREE_DRIVE, false, false, {}},
      {"hub", {.chapterSelect = true}, GameMode::Chapter1, true, true, {}},
      {"store", {.store = true}, GameMode::Chapter1, true, true, {.store = true}},
      {"pause", {.pause = true, .chapterSelect = true}, GameMode::Chapter1, true, true, {}},
      {"none", {}, GameMode::Chapter1, true, false, {.chapterSelect = true}},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V::gameMode(c.mode);
    engine::SceneManager::LoadScene("Garage");
    tw.Step(1);
    SetFlags(c.flags);
    V::clickedLevelSelectBtn = false;
    // An arbitrary page that must still be there afterwards: unlike DRIVE, Back does not choose a
    // chapter for the hub.
    game::ChapterSelect::currentChapterToShow = 4;
    const size_t mark = loaded.size();
    // What the hub reads when it starts, which clears it.
    bool clicked = false;
    // The load event fires inside the tap, so the value is caught there, before the hub clears it.
    // The handler holds a reference to this row's local variable, hence the Unsubscribe before the
    // row ends. If nothing loads, clicked stays false, as the free drive rows expect.
    const int sub = engine::SceneManager::sceneLoaded().Subscribe(
        [&clicked](engine::Scene*, engine::LoadSceneMode) { clicked = V::clickedLevelSelectBtn; });
    Tap("Garage Canvas/TopBar/BackButton");
    engine::SceneManager::sceneLoaded().Unsubscribe(sub);
    EXPECT_EQ(clicked, c.clicked);
    EXPECT_EQ(Describe(GetFlags()), Describe(c.after));
    EXPECT_EQ(V::gameMode(), c.mode) << "Back changes no chapter";
    EXPECT_EQ(game::ChapterSelect::currentChapterToShow, 4);
    tw.Step(1);
    EXPECT_EQ(LoadedAny(mark, "ChapterLevelSelect"), c.hub);
    if (!c.hub) {
      // Free drive: the first press only cleared the flag; the second leaves for the hub.
      Tap("Garage Canvas/TopBar/BackButton");
      tw.Step(1);
      EXPECT_TRUE(LoadedAny(mark, "ChapterLevelSelect"));
    }
  }
}

TEST_F(GarageRoutesTest, AnOldOriginNeverReplaysALevelOnALaterVisit) {
  Boot();
  V::gameMode(GameMode::Chapter1);
  V::currentLevelNumber = 2;
  // Opened from the pause overlay, left for the store's garage, then the hub's.
  V::GarageFromPause = true;
  // Two origins at once, to show that leaving the garage drops the pause mark even when another
  // mark could have decided where Back leads.
  V::GarageFromLevelEnd = true;
  engine::SceneManager::LoadScene("Garage");
  tw.Step(1);
  Tap("Garage Canvas/TopBar/BackButton");
  tw.Step(1);
  ASSERT_EQ(Active(), "ChapterLevelSelect");
  EXPECT_FALSE(V::GarageFromPause) << "the garage took its origin away with it";
  Tap("ChapterLevelSelect Canvas/TopBar/GarageButton");
  tw.Step(1);
  ASSERT_EQ(Active(), "Garage");
  const size_t mark = loaded.size();
  Tap("Garage Canvas/DetailsPanel/SelectCurrentCar");
  tw.StepSeconds(0.5f);
  // The whole list is compared, not a prefix: one load, the hub, and so no replay of level 2,
  // which is still the current level number.
  EXPECT_EQ(LoadedSince(mark), std::vector<std::string>{"ChapterLevelSelect"});
}

TEST_F(GarageRoutesTest, TheNewCarMarkerShowsUntilTheGarageOpens) {
  BootAndOpenHub();
  engine::GameObject* button =
      engine::GameObject::Find("ChapterLevelSelect Canvas/TopBar/GarageButton");
  ASSERT_NE(button, nullptr);
  engine::Transform* mark = button->transform().Find("Blip");
  ASSERT_NE(mark, nullptr);
  engine::GameObject* blip = &mark->gameObject();
  EXPECT_FALSE(blip->activeSelf());
  // Coins enough for a locked car raise the marker, and the button follows at once.
  game::ScoreManager::UpdateCoinBalance(3000);
  ASSERT_TRUE(V::CarUnlockBlip());
  EXPECT_TRUE(blip->activeSelf());
  Tap("ChapterLevelSelect Canvas/TopBar/GarageButton");
  tw.Step(1);
  EXPECT_FALSE(V::CarUnlockBlip()) << "seen in the garage";
}

TEST_F(GarageRoutesTest, TheBackKeyClosesThePanelsFirstThenLeaves) {
  Boot();
  engine::SceneManager::LoadScene("Garage");
  tw.Step(2);
  engine::InputModule& input = tw.world().Module<engine::InputModule>();
  const auto back = [&] {
    // The key is tapped and then three frames run, so the press is handled and a scene change it
    // causes is finished before the checks.
    input.TapKey(engine::KeyCode::Escape);
    tw.Step(3);
  };
  Garage()->ToggleFuelPanel();
  back();
  EXPECT_FALSE(On(Garage()->fuelRefillPanel));
  Garage()->CarLockedPopUp->SetActive(true);
  // Both pop-ups are open at once and a single press has to close both while the garage stays.
  // Just the next press, with nothing open, leaves for the hub.
  Garage()->NotEnoughCoinsSlider->SetActive(true);
  back();
  EXPECT_FALSE(On(Garage()->CarLockedPopUp));
  EXPECT_FALSE(On(Garage()->NotEnoughCoinsSlider));
  EXPECT_EQ(Active(), "Garage");
  V::GarageFromPause = true;
  back();
  EXPECT_EQ(Active(), "ChapterLevelSelect");
  EXPECT_FALSE(V::GarageFromPause) << "gone with the garage";
}

}  // namespace
}  // namespace menus_test
