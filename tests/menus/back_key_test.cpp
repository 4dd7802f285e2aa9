/*
 * Checks what a press of the back key does, first as a plain decision and then in the running
 * game. The table test fills BackKeyView values by hand and compares what DecideBackKey returns,
 * with no scene involved. The BackKeyTest cases boot the game, load a scene and hand a FakeScreen
 * over through the static BackKeyScreens records, with VornGameConstants flags saying what is
 * open. Back() plays the press, and the tests read the recorded calls, flags, log and active
 * scene. Flags and hand-overs carry over from one press to the next, so the order of steps within
 * a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/menus/backkey/BackKeyRules.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/backkey/VornBackButtonHelper.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/startup/PNSManager.h"
#include "game/menus/startup/PopupScript.h"
#include "game/state/EventManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/StartupFixture.h"

namespace menus_test {
namespace {

using game::BackKeyAction;
using game::BackKeyDecision;
using game::BackKeyScreens;
using game::BackKeyView;
using game::GameMode;
using A = BackKeyAction;
using V = game::VornGameConstants;

// Everything the rules after the overlays look at, open at once on `scene`.
void Everything(BackKeyView& v, const char* scene) {
  // The four overlay flags stay off here, since any of them would win before the scene is looked
  // at. rewardsOpen stays off too, because on the results screen it turns the fuel panel's action
  // into Nothing; the row that needs it sets it itself.
  v.activeScene = scene;
  v.updatePopUp = v.chapterUnlockPopUpActive = v.freeCoinsPopupShown = true;
  v.gameOverFuelPanelShown = v.feedbackPanelActive = true;
  v.garageFuelPanelShown = v.carLockedOrNotEnoughCoinsActive = true;
  v.garageFromLevelSelect = v.garageFromLevelEnd = true;
  v.interimFuelPanelShown = true;
}

// Each rule in order: a row sets what is open, and every row but the first also holds what the
// rules after its own would match, so a rule out of order shows.
TEST(BackKeyRulesTest, TheFirstMatchingRuleAppliesInOrder) {
  // The setters are lambdas without captures, which convert to plain function pointers; a row that
  // captured a local would not compile.
  struct Row {
    const char* what;
    void (*set)(BackKeyView&);
    BackKeyDecision want;
  };
  // The number in each wanted decision is the rule that matched. Rules 1 to 4 are the overlays, 5
  // to 8 the hub, end screen, garage and results screen, and 0 means that no rule took the press.
  const Row rows[] = {
      {"no-internet pop-up over all",
       [](BackKeyView& v) {
         v.noInternetShown = v.rewardInterface = v.settingsOpen = v.storeLoaded = true;
         v.activeScene = "ChapterLevelSelect";
         v.updatePopUp = true;
       },
       {1, A::HideNoInternetPopup}},
      {"free gift over settings and store",
       [](BackKeyView& v) { v.rewardInterface = v.settingsOpen = v.storeLoaded = true; },
       {2, A::RewardsGoback}},
      {"settings over the store",
       [](BackKeyView& v) { v.settingsOpen = v.storeLoaded = true; },
       {3, A::SettingsGoBack}},
      {"store over the hub",
       [](BackKeyView& v) {
         v.storeLoaded = true;
         v.activeScene = "ChapterLevelSelect";
       },
       {4, A::LeaveStore}},
      // The hub's own cases.
      {"hub: update pop-up",
       [](BackKeyView& v) {
         v.activeScene = "ChapterLevelSelect";
         // Four things are open on the hub at once and the update pop-up wins. The next rows drop
         // the winner each time, so each shows which one is next in line.
         v.updatePopUp = v.chapterUnlockPopUpActive = v.rewardsOpen = v.freeCoinsPopupShown = true;
       },
       {5, A::HubUpdateLater}},
      {"hub: chapter unlock pop-up",
       [](BackKeyView& v) {
         v.activeScene = "ChapterLevelSelect";
         v.chapterUnlockPopUpActive = v.rewardsOpen = v.freeCoinsPopupShown = true;
       },
       {5, A::HideChapterUnlockPopUp}},
      {"hub: free gift open",
       [](BackKeyView& v) {
         v.activeScene = "ChapterLevelSelect";
         // An open free gift still matches the hub's rule but swallows the press, so the free
         // coins pop-up beneath it stays as it is.
         v.rewardsOpen = v.freeCoinsPopupShown = true;
       },
       {5, A::Nothing}},
      {"hub: free coins pop-up",
       [](BackKeyView& v) {
         v.activeScene = "ChapterLevelSelect";
         v.freeCoinsPopupShown = true;
       },
       {5, A::HideFreeCoinsPopup}},
      {"hub: profile panel",
       [](BackKeyView& v) {
         v.activeScene = "ChapterLevelSelect";
         v.profilePanelShown = true;
       },
       {5, A::HideProfilePanel}},
      {"hub: nothing open",
       [](BackKeyView& v) { v.activeScene = "ChapterLevelSelect"; },
       {5, A::LoadIntro}},
      // The end screen's.
      {"end: free gift open",
       [](BackKeyView& v) {
         v.activeScene = "GameOver";
         // The gift blocks the press even with a fuel panel open, the same order as on the results
         // screen but the reverse of nothing being checked: rule 6 is still reported, with no
         // action.
         v.rewardsOpen = v.gameOverFuelPanelShown = v.feedbackPanelActive = v.freeDrive = true;
       },
       {6, A::Nothing}},
      {"end: fuel panel",
       [](BackKeyView& v) {
         v.activeScene = "GameOver";
         v.gameOverFuelPanelShown = v.feedbackPanelActive = v.freeDrive = true;
       },
       {6, A::GameOverToggleFuelPanel}},
      {"end: feedback panel",
       [](BackKeyView& v) {
         v.activeScene = "GameOver";
         // Free drive is set as well, to show that it only blocks the way to the hub and not the
         // closing of a panel.
         v.feedbackPanelActive = v.freeDrive = true;
       },
       {6, A::HideFeedbackPanel}},
      {"end: free drive",
       [](BackKeyView& v) {
         v.activeScene = "GameOver";
         v.freeDrive = true;
       },
       {6, A::Nothing}},
      {"end: nothing open",
       [](BackKeyView& v) { v.activeScene = "GameOver"; },
       {6, A::GameOverToHub}},
      // The garage's.
      {"garage: fuel panel",
       [](BackKeyView& v) { Everything(v, "Garage"); },
       {7, A::GarageToggleFuelPanel}},
      {"garage: locked car",
       [](BackKeyView& v) {
         Everything(v, "Garage");
         // Everything() opened the fuel panel, which comes first in the garage, so it has to be
         // shut again for the locked car to be reached.
         v.garageFuelPanelShown = false;
       },
       {7, A::GarageLater}},
      {"garage: from a level page",
       [](BackKeyView& v) {
         v.activeScene = "Garage";
         // With both origin flags set, the level page wins over the level's end; the next row
         // leaves only the second flag on.
         v.garageFromLevelSelect = v.garageFromLevelEnd = true;
       },
       {7, A::GarageBackFromLevelSelect}},
      {"garage: from a level's end",
       [](BackKeyView& v) {
         v.activeScene = "Garage";
         v.garageFromLevelEnd = true;
       },
       {7, A::GarageBackFromLevelEnd}},
      {"garage: from the hub",
       [](BackKeyView& v) { v.activeScene = "Garage"; },
       {7, A::GarageBackFromChapterSelect}},
      // The results screen's.
      {"results: fuel panel",
       [](BackKeyView& v) { Everything(v, "InterimScreen"); },
       {8, A::InterimToggleFuelPanel}},
      {"results: fuel panel under the free gift",
       [](BackKeyView& v) {
         // Compared with the row above, rewardsOpen is the one difference, and it alone changes
         // the action from InterimToggleFuelPanel to Nothing.
         Everything(v, "InterimScreen");
         v.rewardsOpen = true;
       },
       {8, A::Nothing}},
      {"results: nothing open",
       [](BackKeyView& v) { v.activeScene = "InterimScreen"; },
       {8, A::Nothing}},
      {"the title", [](BackKeyView& v) { Everything(v, "Intro"); }, {0, A::Nothing}},
      {"a level", [](BackKeyView& v) { Everything(v, "City1_Day"); }, {0, A::Nothing}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // A fresh view for each row keeps flags of one row out of the next. Rows that set only the
    // scene rely on the view starting with nothing open.
    BackKeyView v;
    r.set(v);
    const BackKeyDecision got = game::DecideBackKey(v);
    // The rule is compared as well as the action, because Nothing is a valid answer of rules 0, 5,
    // 6 and 8 and would not tell them apart.
    EXPECT_EQ(got.rule, r.want.rule);
    EXPECT_EQ(got.action, r.want.action);
  }
}

// A screen the back key works on, as a screen hands itself over: it records what it was asked.
struct FakeScreen : engine::Behaviour {
  std::vector<std::string> calls;
  // Returns a callback that adds `name` to calls. The pointer is kept, not the characters, so pass
  // a string literal or something else that outlives the callback.
  std::function<void()> Record(const char* name) {
    // The callback holds a Ref and tests it when it runs, so one left in BackKeyScreens after its
    // screen is destroyed does nothing instead of writing to a dead component.
    engine::Ref<FakeScreen> self(this);
    return [self, name] {
      if (self) self->calls.push_back(name);
    };
  }
};

// The back key in the running game: the boot scene's helper and no-internet pop-up, on screens
// handed over as the real ones do.
class BackKeyTest : public StartupTest {
 protected:
  // Booting first gives every test the helper that hears the key and the pop-up that PopupShown()
  // reads through its instance.
  void SetUp() override { Boot(); }
  // The active scene, loaded alone, with a stand-in screen component in it.
  FakeScreen* Screen(const char* scene) {
    if (!engine::SceneManager::Exists(scene)) {
      engine::SceneManager::Register(scene, [](engine::Scene&) {});
    }
    engine::SceneManager::LoadScene(scene);
    tw.Step();
    return engine::GameObject::Create("Screen")->AddComponent<FakeScreen>();
  }
  // Call this after Screen(), because the panel is created in whichever scene is active and
  // loading another one alone would take it away.
  engine::GameObject* Panel(const char* name, bool shown) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(shown);
    return go;
  }
  bool PopupShown() const { return game::PopupScript::instance->PopupShown(); }
};

TEST_F(BackKeyTest, OnTheHubItClosesOnlyTheNoInternetPopupThenTheUpdatePopupThenLeaves) {
  FakeScreen* hub = Screen("ChapterLevelSelect");
  // The owner ties the handed-over operations to a living component. Without it the hub counts as
  // having no screen, the case tested further down.
  BackKeyScreens::hub.owner = hub;
  BackKeyScreens::hub.UpdateLater = hub->Record("UpdateLater");
  V::UpdatePopUp = true;
  // The pop-up is raised through the event, as the game raises it, so this also proves that the
  // pop-up from the boot scene is still listening after the scene change.
  game::EventManager::NoInternetEvent.Invoke(true, V::NoInternetText);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(game::PopupScript::instance->popupText->text(), V::NoInternetText);

  Back();
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(hub->calls.empty()) << "one rule a press";
  Back();
  EXPECT_EQ(hub->calls, std::vector<std::string>{"UpdateLater"});
  // The recorder only notes the call and changes nothing, so the flag has to be cleared by hand;
  // left on, the third press would ask for UpdateLater again instead of leaving.
  V::UpdatePopUp = false;
  Back();
  // One more frame after the press gives the requested scene load time to finish before the active
  // scene is read.
  tw.Step();
  EXPECT_EQ(ActiveScene(), "Intro");
}

// The garage flags are consumed by the press whether or not the scene changes. Free drive keeps
// the player in the garage only when a level page or a level's end was the origin; with neither
// flag set the press leaves for the hub.
TEST_F(BackKeyTest, InTheGarageDuringAFreeDriveTheFlagsClearAndTheGarageStays) {
  struct Case {
    bool fromLevelSelect, fromLevelEnd, freeDrive;
    bool leaves;
  };
  const Case cases[] = {
      {true, false, true, false}, {false, true, true, false}, {false, false, true, true},
      {true, false, false, true}, {false, true, false, true},
  };
  for (const Case& c : cases) {
    // The trace joins the three flags as digits, so the first case, from a level page during a
    // free drive, reads 101.
    SCOPED_TRACE(std::to_string(c.fromLevelSelect) + std::to_string(c.fromLevelEnd) +
                 std::to_string(c.freeDrive));
    FakeScreen* garage = Screen("Garage");
    BackKeyScreens::garage.owner = garage;
    V::GarageFromLevelSelect = c.fromLevelSelect;
    V::GarageFromLevelEnd = c.fromLevelEnd;
    // Set in every case to see which flag the press used up. It survives when one of the other two
    // was on, and is cleared only in the third case, where the hub is the sole origin left.
    V::GarageFromChapterSelect = true;
    V::gameMode(c.freeDrive ? GameMode::FREE_DRIVE : GameMode::Chapter2);
    Back();
    tw.Step();
    EXPECT_FALSE(V::GarageFromLevelSelect);
    EXPECT_FALSE(V::GarageFromLevelEnd);
    EXPECT_EQ(V::GarageFromChapterSelect, c.fromLevelSelect || c.fromLevelEnd);
    EXPECT_EQ(ActiveScene(), c.leaves ? "ChapterLevelSelect" : "Garage");
  }
}

TEST_F(BackKeyTest, EachScreensPanelsAndOperationsAreTheOnesItHandedOver) {
  // The garage: a locked car's pop-up closes through both of the garage's "later" operations.
  FakeScreen* garage = Screen("Garage");
  BackKeyScreens::garage.owner = garage;
  // The fuel panel is handed over hidden, since a shown one would take the press before the locked
  // car's pop-up.
  BackKeyScreens::garage.fuelRefillPanel = Panel("fuelRefillPanel", false);
  BackKeyScreens::garage.carLockedPopUp = Panel("CarLockedPopUp", true);
  BackKeyScreens::garage.LaterCar = garage->Record("LaterCar");
  BackKeyScreens::garage.LaterColorSlider = garage->Record("LaterColorSlider");
  Back();
  // One press calls both operations, in this order; the pop-up itself is not checked, because the
  // recorders do not hide it.
  EXPECT_EQ(garage->calls, (std::vector<std::string>{"LaterCar", "LaterColorSlider"}));
  EXPECT_EQ(ActiveScene(), "Garage");

  // The end screen: its feedback panel, then back to the hub with the garage flag cleared.
  FakeScreen* end = Screen("GameOver");
  BackKeyScreens::gameOver.owner = end;
  engine::GameObject* feedback = Panel("FeedbackPanel", true);
  BackKeyScreens::gameOver.feedbackPanel = feedback;
  Back();
  // No operation was handed over for this panel, so the press hides the object directly, and the
  // next press finds nothing open.
  EXPECT_FALSE(feedback->activeSelf());
  V::GarageFromLevelSelect = true;
  Back();
  tw.Step();
  EXPECT_FALSE(V::GarageFromLevelSelect);
  EXPECT_EQ(ActiveScene(), "ChapterLevelSelect");

  // The results screen: its fuel panel, unless the free gift is open above it.
  FakeScreen* results = Screen("InterimScreen");
  BackKeyScreens::interim.owner = results;
  BackKeyScreens::interim.fuelRefillPanel = Panel("fuelRefillPanel", true);
  BackKeyScreens::interim.ToggleFuelpanel = results->Record("ToggleFuelpanel");
  V::RewardsOpen = true;
  Back();
  // The fuel panel is shown the whole time; only RewardsOpen changes between the two presses, so
  // the single call recorded below comes from the second one.
  EXPECT_TRUE(results->calls.empty());
  V::RewardsOpen = false;
  Back();
  EXPECT_EQ(results->calls, std::vector<std::string>{"ToggleFuelpanel"});
}

TEST_F(BackKeyTest, OverlaysAnswerBeforeTheScenesRule) {
  FakeScreen* hub = Screen("ChapterLevelSelect");
  BackKeyScreens::hub.owner = hub;
  // The store: the flag clears, the banner stays off over the hub, and its back button runs.
  FakeScreen* store = engine::GameObject::Create("Store")->AddComponent<FakeScreen>();
  BackKeyScreens::store.owner = store;
  BackKeyScreens::store.BackButton = store->Record("BackButton");
  V::isStoreLoaded = true;
  // Cleared so that the banner line found below can only come from this press.
  log.Clear();
  Back();
  EXPECT_FALSE(V::isStoreLoaded);
  EXPECT_EQ(store->calls, std::vector<std::string>{"BackButton"});
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "HIDE BANNER false"));
  EXPECT_EQ(ActiveScene(), "ChapterLevelSelect");

  // Settings: its GoBack while it lives; a flag left behind by a closed overlay does nothing.
  FakeScreen* settings = engine::GameObject::Create("Settings")->AddComponent<FakeScreen>();
  BackKeyScreens::settings.owner = settings;
  BackKeyScreens::settings.GoBack = settings->Record("GoBack");
  // The recorder does not reset this flag, so it stays on for the rest of the test, and the two
  // steps that follow depend on that.
  V::SettingsOpen = true;
  Back();
  EXPECT_EQ(settings->calls, std::vector<std::string>{"GoBack"});
  engine::Destroy(&settings->gameObject());
  // A frame passes so that the destruction is complete and the owner is gone before the next
  // press.
  tw.Step();
  Back();
  tw.Step();
  // Had the press fallen through to the hub's rule, with nothing open there, it would have loaded
  // Intro.
  EXPECT_EQ(ActiveScene(), "ChapterLevelSelect")
      << "the settings rule still applies, doing nothing";

  // A free-gift screen comes before the settings flag.
  FakeScreen* gift = engine::GameObject::Create("Rewards")->AddComponent<FakeScreen>();
  // The living owner is enough to make the gift answer; no flag is set for it, and SettingsOpen is
  // still on from above.
  BackKeyScreens::rewards.owner = gift;
  BackKeyScreens::rewards.Goback = gift->Record("Goback");
  Back();
  EXPECT_EQ(gift->calls, std::vector<std::string>{"Goback"});
}

TEST_F(BackKeyTest, AScreenWithoutItsComponentSaysSoAndTakesTheSceneWayOut) {
  Screen("ChapterLevelSelect");
  // The hub's controller gone, its scene left: nothing handed over lives.
  if (game::ChapterSelect* hub = game::ChapterSelect::_inst.get()) engine::Destroy(hub);
  tw.Step();
  log.Clear();
  Back();
  tw.Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no ChapterSelect"));
  EXPECT_EQ(ActiveScene(), "Intro");
}

TEST_F(BackKeyTest, TheStartUpHoldersKeepTheirFirstCopies) {
  auto* helper = game::VornBackButtonHelper::instance.get();
  auto* popup = game::PopupScript::instance.get();
  auto* pns = game::PNSManager::instance.get();
  ASSERT_TRUE(helper && popup && pns);
  // The second launch builds the boot scene again and with it a second set of holders. The counts
  // below show that the new copies are gone, not merely ignored.
  Boot();
  EXPECT_EQ(game::VornBackButtonHelper::instance.get(), helper);
  EXPECT_EQ(engine::FindObjectsOfType<game::VornBackButtonHelper>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<game::PopupScript>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<game::PNSManager>().size(), 1u);
  // The later pop-up never listened: one event shows one pop-up.
  game::EventManager::NoInternetEvent.Invoke(true, "offline");
  EXPECT_EQ(game::EventManager::NoInternetEvent.Count(), 1u);
  EXPECT_TRUE(popup->PopupShown());

  // Push registration: off until switched on, then recorded.
  ASSERT_TRUE(pns->pnsScript);
  EXPECT_FALSE(pns->pnsScript->enabled());
  EXPECT_EQ(game::PNSManager::PNSActivated(), 0);
  pns->EnablePNSScript();
  EXPECT_TRUE(pns->pnsScript->enabled());
  EXPECT_EQ(engine::Prefs::GetInt("PNSActivated"), 1);
}

TEST_F(BackKeyTest, TheConnectionIsLookedAtAgainWhenTheGameComesBack) {
  using engine::NetworkReachability;
  EXPECT_TRUE(game::PopupScript::isInternetOn);
  engine::Device::SetReachability(NetworkReachability::NotReachable);
  // Losing focus leaves the old answer standing even though the device is already offline;
  // regaining it refreshes both flags.
  tw.world().SetApplicationFocus(false);
  EXPECT_TRUE(game::PopupScript::isInternetOn) << "only the return looks";
  tw.world().SetApplicationFocus(true);
  EXPECT_FALSE(game::PopupScript::isInternetOn);
  EXPECT_FALSE(game::PopupScript::wasInternetOn);
}

}  // namespace
}  // namespace menus_test
