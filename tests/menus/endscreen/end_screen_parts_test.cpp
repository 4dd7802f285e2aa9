/*
 * Checks the smaller parts of the end screen: the rotating offers, the rate button, the feedback
 * form and the fuel refill panel. Each test sets the saved or device state first, then opens the
 * real scene through the fixture, because much of the screen is decided as it opens, and after
 * that taps widgets by their path. Results are read from the widgets, the store, the recorded
 * no-internet messages and the feedback file. The offers and the refill run as parameterized
 * cases, the rest as single tests.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/menus/endscreen/FeedbackScript.h"
#include "game/menus/results/ScreenFuel.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "tests/menus/endscreen/EndScreenFixture.h"
#include "tests/support/TempDir.h"

namespace menus_test {
namespace {

using game::FeedbackScript;
using game::GameMode;

// The position in this list is the index that ShownCycle() returns and that the cases name, so {2}
// means the feedback offer.
const char* kCycle[] = {"GarageOfferButton", "StoreOfferButton", "FeedbackOfferButton"};
constexpr const char* kIndexKey = "CycleList_cycleenableindex";

// The cycle list's buttons that show, by index.
std::vector<int> ShownCycle() {
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    // Looks at each button's own switch, not at whether its parents show. The end screen must be
    // open, since the widget is used without a null check.
    if (EndScreenTest::Widget(std::string("ChapterPanel/CycleList/") + kCycle[i])->activeSelf())
      shown.push_back(i);
  }
  return shown;
}

// One level end and the index stored before it, with the offers that should show and the index
// expected afterwards.
struct CycleCase {
  const char* what;
  GameMode mode;
  int level;
  bool won;
  int storedBefore;
  std::vector<int> shown;
  int storedAfter;
};

class CycleTest : public EndScreenTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleTest, OneOfferShowsPerWonLevelInTurn) {
  const CycleCase& c = GetParam();
  // Stored before the screen opens, because opening it both picks the offer and moves the index
  // on.
  engine::Prefs::SetInt(kIndexKey, c.storedBefore);
  Open({c.mode, c.level, c.level + 1, c.won, c.won ? 3 : 0});
  EXPECT_EQ(ShownCycle(), c.shown);
  // The default of -1 keeps a missing key from passing as a stored 0.
  EXPECT_EQ(engine::Prefs::GetInt(kIndexKey, -1), c.storedAfter);
}

// In Chapter1 the offers are absent at level 4 and present at level 5, and a lost level shows
// none; where nothing shows, the index stays put. A stored 5, past the last offer, shows index 2
// and leaves 0. The case names become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EndScreen, CycleTest,
    ::testing::Values(CycleCase{"Chapter1_level_4_won", GameMode::Chapter1, 4, true, 0, {}, 0},
                      CycleCase{"Chapter1_level_5_won", GameMode::Chapter1, 5, true, 0, {0}, 1},
                      CycleCase{"wraps_round", GameMode::Chapter2, 1, true, 5, {2}, 0},
                      CycleCase{"lost", GameMode::Chapter2, 1, false, 1, {}, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EndScreenTest, RateUsShowsWhileTheSwitchIsOnAndGoesOffOffline) {
  game::GameConstants::dynamic_rateus(true);
  Open({GameMode::Chapter1, 5, 6, true, 3});
  EXPECT_TRUE(Shown("RightColumn/RateUsButton"));

  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  Open({GameMode::Chapter1, 5, 6, true, 3});
  EXPECT_FALSE(Shown("RightColumn/RateUsButton"));
  // Opening the screen offline turns the stored switch off as well, not just the button.
  EXPECT_FALSE(game::GameConstants::dynamic_rateus());
}

// The button opens the star pop-up above the screen, even after the player chose never to be
// asked; it stays away once the player rated from a level, and offline it only says so.
TEST_F(EndScreenTest, RateUsOpensTheStarsUnlessRatedOrOffline) {
  const auto popupShown = [] {
    engine::GameObject* popup = engine::GameObject::Find("RatePopupBlue/Popup");
    return popup && popup->activeInHierarchy();
  };
  game::GameConstants::dynamic_rateus(true);
  // This is the stored answer of a player who asked not to be asked again; a tap on the button
  // opens the stars all the same.
  engine::Prefs::SetInt("FirstShow", 2);
  Open({GameMode::Chapter1, 5, 6, true, 3});
  Tap("RightColumn/RateUsButton");
  EXPECT_TRUE(popupShown());
  EXPECT_TRUE(noInternet.empty());

  engine::Prefs::SetInt("rated", 1);
  Open({GameMode::Chapter1, 5, 6, true, 3});
  EXPECT_FALSE(Shown("RightColumn/RateUsButton"));

  engine::Prefs::DeleteKey("rated");
  Open({GameMode::Chapter1, 5, 6, true, 3});
  EXPECT_FALSE(popupShown()) << "the pop-up went with the last screen";
  // The connection is cut only after the screen opened, since opening it offline would hide the
  // button and leave nothing to tap.
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  Tap("RightColumn/RateUsButton");
  EXPECT_FALSE(popupShown());
  // The whole list is compared, so exactly one message was raised in the test, by this last tap.
  EXPECT_EQ(noInternet, std::vector<std::string>{V::NoInternetText});
}

class FeedbackTest : public EndScreenTest {
 protected:
  testing_support::TempDir data;
  FeedbackScript* form = nullptr;

  // The base fixture has already booted the game by now; what matters is that the folder is in
  // place before the form writes its file.
  FeedbackTest() { engine::SetDataFolderOverride(data.Path()); }
  ~FeedbackTest() override { engine::SetDataFolderOverride({}); }

  void OpenForm() {
    Open({GameMode::Chapter1, 5, 6, true, 3});
    Tap("RightColumn/FeedbackButton");
    // This points into the open scene and does not own the form. A failed check inside Tap() ends
    // only Tap(), so a test should make sure the pointer is set.
    form = FeedbackScript::feedbackScript.get();
  }
  void Type(const std::string& text) {
    // The tap gives the field the focus, without which the scripted typing would have nowhere to
    // go.
    Tap("FeedbackPanel/Box/feedbackText");
    engine::Input::Script().TypeText(text);
    tw.Step(2);
  }
  bool Submittable() const { return form->submitButton->interactable(); }
  std::string Saved() const {
    // A file that is not there yet reads as an empty string.
    std::ifstream in(data.Path() / "feedback.txt");
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

TEST_F(FeedbackTest, TheFormOffersItsChoicesAndTakesASubmitOnceTheTextHasALetter) {
  OpenForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->age->options().size(), 5u);
  EXPECT_EQ(form->age->options()[1].text, "Below 13");
  EXPECT_EQ(form->gender->options()[2].text, "Boy");
  EXPECT_EQ(form->age->value(), 0);
  EXPECT_FALSE(Submittable());
  EXPECT_FLOAT_EQ(form->SubmitButtonText->color().a, 0.25f);
  // Digits, a space and punctuation are not enough; the single letter typed next is what enables
  // the button.
  Type("12 !?");
  EXPECT_FALSE(Submittable());
  Type("a");
  EXPECT_TRUE(Submittable());
  EXPECT_FLOAT_EQ(form->SubmitButtonText->color().a, 1.0f);
}

TEST_F(FeedbackTest, ASubmittedFormIsKeptOnTheDeviceAndThePanelSaysSo) {
  // The clock is fixed so that the time at the start of the saved line can be compared as exact
  // text; it is written in UTC.
  engine::Device::SetClock([] { return std::chrono::system_clock::from_time_t(1700000000); });
  OpenForm();
  form->age->value(2);
  form->gender->value(1);
  Type("Great");
  // Pasted text may hold tabs and line breaks.
  form->feedbackText->text("Great\tgame\nreally");
  Tap("FeedbackPanel/Box/submitButton");
  EXPECT_EQ(Saved(), "2023-11-14T22:13:20Z\t13 - 16\tGirl\tGreat game really\n");
  EXPECT_EQ(TextOf("FeedbackPanel/Box/savedText"), FeedbackScript::kSavedText);
  EXPECT_EQ(form->feedbackText->text(), "");
  EXPECT_FALSE(Submittable());

  // A second form goes below the first; closing the panel brings the banner's place back.
  Type("More levels please");
  Tap("FeedbackPanel/Box/submitButton");
  // The leading line break in the searched text shows that the second form starts a line of its
  // own after the first. The age and gender are not chosen again, so submitting clears the text
  // but keeps those two.
  EXPECT_NE(Saved().find("\n2023-11-14T22:13:20Z\t13 - 16\tGirl\tMore levels please\n"),
            std::string::npos);
  Tap("FeedbackPanel/Box/CloseButton");
  EXPECT_FALSE(Shown("FeedbackPanel"));
}

TEST_F(FeedbackTest, AFileThatCannotBeWrittenIsReportedOnThePanel) {
  // A directory under the file's own name makes opening it for writing fail.
  std::filesystem::create_directory(data.Path() / "feedback.txt");
  OpenForm();
  Type("Hello");
  Tap("FeedbackPanel/Box/submitButton");
  EXPECT_EQ(TextOf("FeedbackPanel/Box/savedText"), FeedbackScript::kNotSavedText);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Feedback: could not write"));
  // The text stays in the field after a failure, unlike after a successful submit, so the player
  // does not lose it.
  EXPECT_EQ(form->feedbackText->text(), "Hello");
}

struct RefillCase {
  const char* what;
  int coins;
  bool buys;
};

class FuelRefillTest : public EndScreenTest, public ::testing::WithParamInterface<RefillCase> {};

// The add button opens the refill panel; coins buy one step of fuel when they pay for it.
TEST_P(FuelRefillTest, CoinsBuyAStepOfFuelWhenTheyPay) {
  const RefillCase& c = GetParam();
  const std::string car = game::ScreenFuel::Car();
  game::CarDynamicData::SetCarFuel(car, 2, 0);
  game::CarDynamicData::IsFuelOver(true);
  // The call takes a change and not a new balance, so the difference is passed: from 300 coins, a
  // case of 150 passes -150.
  game::ScoreManager::UpdateCoinBalance(c.coins - game::ScoreManager::CoinBalance());
  Open({GameMode::Chapter1, 5, 6, false, 0});
  Tap("TopBar/fuelAddButton");
  ASSERT_TRUE(Shown("fuelRefillPanel"));
  EXPECT_EQ(TextOf("fuelRefillPanel/Box/fuelRefillCoinsBtn"), "100");
  auto* coinsButton =
      Widget("fuelRefillPanel/Box/fuelRefillCoinsBtn")->GetComponent<engine::Button>();
  EXPECT_EQ(coinsButton->interactable(), c.buys);
  // The tap is made in both cases. With too few coins the button is showing but not interactable,
  // so fuel, coins and the open panel must all stay as they were.
  Tap("fuelRefillPanel/Box/fuelRefillCoinsBtn");
  EXPECT_EQ(game::CarDynamicData::GetCarFuel(car), c.buys ? 3 : 2);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), c.buys ? c.coins - 100 : c.coins);
  EXPECT_EQ(Shown("fuelRefillPanel"), !c.buys);
  EXPECT_EQ(game::CarDynamicData::IsFuelOver(), !c.buys);
}

// A step costs 100: with 150 coins the fuel goes from 2 to 3 and 50 coins are left, while 99 is
// one coin short and buys nothing.
INSTANTIATE_TEST_SUITE_P(EndScreen, FuelRefillTest,
                         ::testing::Values(RefillCase{"enough_coins", 150, true},
                                           RefillCase{"short_of_coins", 99, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace menus_test
