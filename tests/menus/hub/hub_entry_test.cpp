#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "game/menus/hub/ChapterUnlockPopup.h"
#include "game/menus/startup/Intro.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"

namespace menus_test {
namespace {

using game::ChapterSelect;
using V = game::VornGameConstants;

class HubEntryTest : public HubTest {
 protected:
  // One press of the device back key: the frame that sees it down, and the next.
  void Back() {
    engine::Input::Script().TapKey(engine::KeyCode::Escape);
    tw.Step(2);
  }
  static std::string ActiveScene() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }
};

TEST_F(HubEntryTest, TheTitlesTapOpensTheHubAndTheBackKeyTakesItBackToTheTitle) {
  Boot();
  ASSERT_EQ(ActiveScene(), "Intro");
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Tap("TitleCanvas/TapToContinue"));
  tw.Step(1);
  tw.StepSeconds(1.0f);
  ASSERT_EQ(ActiveScene(), "ChapterLevelSelect");
  ASSERT_NE(ChapterSelect::_inst.get(), nullptr) << "the real hub, not a stand-in";
  ASSERT_NE(Button(0, 1), nullptr);
  EXPECT_TRUE(Button(0, 1)->gameObject().activeInHierarchy()) << "Chapter1's buttons shown";

  Back();
  EXPECT_EQ(ActiveScene(), "Intro");
  EXPECT_NE(engine::FindObjectOfType<game::Intro>(), nullptr);
  EXPECT_FALSE(ChapterSelect::_inst);
}

// The hub's pop-ups, as the hub and its unlock pop-up handed them over when they woke: each
// press closes one, in the back key's order, and only the press after the last leaves.
TEST_F(HubEntryTest, EachPressClosesOneOfTheHubsPopUpsBeforeOneLeavesForTheTitle) {
  engine::Device::SetApplicationVersion("1.0");
  V::LatestAppVersion(1.5f);
  BootAndOpenHub();
  ChapterSelect* hub = ChapterSelect::_inst.get();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->updateGamePopup->activeSelf());
  // Chapter2's lock, as its overlay asks (the update pop-up above it takes the taps).
  hub->SelectChapter(1);
  game::ChapterUnlockPopup* unlock = game::ChapterUnlockPopup::Instance();
  ASSERT_NE(unlock, nullptr);
  EXPECT_FALSE(unlock->isCurrentChapterUnlocked());
  ASSERT_TRUE(unlock->PopUp->activeSelf());
  hub->RewardVideoFreeCoins();
  ASSERT_TRUE(hub->freeCoinsReceivedPopup->activeSelf());

  Back();
  EXPECT_FALSE(hub->updateGamePopup->activeSelf()) << "the update pop-up first";
  EXPECT_FALSE(V::UpdatePopUp);
  EXPECT_TRUE(unlock->PopUp->activeSelf());
  Back();
  EXPECT_FALSE(unlock->PopUp->activeSelf());
  EXPECT_TRUE(hub->freeCoinsReceivedPopup->activeSelf());
  // The free gift open over the hub keeps the hub and its pop-up.
  V::RewardsOpen = true;
  Back();
  EXPECT_TRUE(hub->freeCoinsReceivedPopup->activeSelf());
  V::RewardsOpen = false;
  Back();
  EXPECT_FALSE(hub->freeCoinsReceivedPopup->activeSelf());
  EXPECT_EQ(ActiveScene(), "ChapterLevelSelect");
  Back();
  EXPECT_EQ(ActiveScene(), "Intro");
}

// The results screen's main button leads on to the end screen.
TEST_F(HubEntryTest, TheResultsScreenLeadsToTheEndScreen) {
  Boot();
  engine::SceneManager::LoadScene("InterimScreen");
  tw.Step(1);
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Tap("InterimCanvas/Buttons/ContinueButton"));
  tw.Step(2);
  EXPECT_EQ(ActiveScene(), "GameOver");
}

}  // namespace
}  // namespace menus_test
