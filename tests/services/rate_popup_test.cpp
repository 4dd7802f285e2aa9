// The rate-us kit as the player meets it: the star pop-up over a screen, its buttons, the
// never-again choice on the real store, the store link a remote setting names, and the menus'
// rate-us button.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/services/ServiceTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/Resources.h"
#include "engine/store/AutoSave.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "game/menus/hub/StarsRequired.h"
#include "game/menus/widgets/RateUsButton.h"
#include "game/services/corvel/Corvel.h"
#include "game/services/corvel/RateStar.h"
#include "game/services/quenda/KitConfig.h"
#include "game/state/GameConstants.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::LogLevel;
using engine::Prefs;
using game::Corvel::Corvel;
using game::Corvel::RateStar;

constexpr const char* kPopup = "RatePopupBlue/Popup";
constexpr const char* kMarketPage = "market://details?id=com.vornplay.tollmere";
constexpr const char* kLinkKey = "Android_Rate_com_vornplay_tollmere";

// The pop-up's layers on screen.
std::vector<engine::Canvas*> PopupLayers() {
  std::vector<engine::Canvas*> out;
  for (engine::Canvas* layer : engine::FindObjectsOfType<engine::Canvas>()) {
    if (layer->gameObject().name() == Corvel::kTemplate) out.push_back(layer);
  }
  return out;
}

std::string StarPath(int n) {
  return std::string(kPopup) + "/Panel/Stars/Star_" + std::to_string(n);
}

// The pages opened, in order.
std::vector<std::string> Opened(const engine::LogCapture& log) {
  std::vector<std::string> out;
  const std::string prefix = "Opening web page ";
  for (const auto& e : log.Entries()) {
    if (e.text.rfind(prefix, 0) == 0) out.push_back(e.text.substr(prefix.size()));
  }
  return out;
}

class RatePopupTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::UiTestDriver finger;
  engine::LogCapture log;
  int closed = 0;

  RatePopupTest() {
    content::RegisterServiceTemplates();
    // A screen under the pop-up, as the results screen is.
    engine::GameObject::Create("Screen")->AddComponent<engine::Canvas>()->sortingOrder(5);
  }
  ~RatePopupTest() override { content::RegisterServiceTemplates(); }

  std::function<void()> CountClosed() {
    return [this] { ++closed; };
  }

  void Show() {
    Corvel::Instance().ShowRatePopup(4, CountClosed());
    tw.Step(2);
  }

  bool Tap(const std::string& path) {
    const bool tapped = finger.Tap(path);
    tw.Step(1);
    return tapped;
  }

  // The stars whose filled image shows.
  static std::vector<int> Filled() {
    std::vector<int> out;
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* fill = engine::GameObject::Find(StarPath(i) + "/Fill");
      if (fill && fill->activeInHierarchy()) out.push_back(i);
    }
    return out;
  }
  static engine::Button* SendButton() {
    engine::GameObject* go = engine::GameObject::Find(std::string(kPopup) + "/Panel/SendButton");
    return go ? go->GetComponent<engine::Button>() : nullptr;
  }

  // Lets the close animation run out and the pop-up go.
  void Settle() { tw.StepSeconds(1.0f); }
};

// Stars chosen in turn, then sent, with four stars needed: the fills up to the last star show,
// and only four or five stars open the store, yet any sending ends the asking.
TEST_F(RatePopupTest, StarsChosenThenSent) {
  struct Case {
    std::vector<int> stars;
    std::vector<int> filled;
    bool opens;
  };
  const std::vector<Case> cases = {
      {{0}, {0}, false},
      {{2}, {0, 1, 2}, false},
      {{3}, {0, 1, 2, 3}, true},
      {{4}, {0, 1, 2, 3, 4}, true},
      {{4, 1}, {0, 1}, false},  // a lower star takes the fills and the store back
      {{1, 3}, {0, 1, 2, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.stars));
    Prefs::DeleteKey(RateStar::kFirstShowKey);
    log.Clear();
    Show();
    ASSERT_EQ(PopupLayers().size(), 1u);
    ASSERT_NE(SendButton(), nullptr);
    EXPECT_TRUE(Filled().empty());
    EXPECT_FALSE(SendButton()->interactable()) << "nothing to send before a star";
    for (int star : c.stars) ASSERT_TRUE(Tap(StarPath(star)));
    EXPECT_EQ(Filled(), c.filled);
    EXPECT_TRUE(SendButton()->interactable());
    EXPECT_EQ(SendButton()->gameObject().GetComponent<engine::Image>()->sprite(),
              SendButton()->gameObject().GetComponentInParent<RateStar>()->sendSpriteButton);
    ASSERT_TRUE(Tap(std::string(kPopup) + "/Panel/SendButton"));
    EXPECT_EQ(Prefs::GetInt(RateStar::kFirstShowKey), RateStar::kNeverShow);
    EXPECT_EQ(Opened(log),
              c.opens ? std::vector<std::string>{kMarketPage} : std::vector<std::string>{});
    Settle();
    EXPECT_TRUE(PopupLayers().empty());
  }
  EXPECT_EQ(closed, static_cast<int>(cases.size()));
}

// Not now asks again next time; never stops the asking, and the closing action then runs at once;
// the forced show still shows.
TEST_F(RatePopupTest, NotNowAsksAgainNeverStopsAskingButTheForcedShowStillShows) {
  Prefs::SetInt(RateStar::kFirstShowKey, 1);
  Show();
  ASSERT_TRUE(Tap(std::string(kPopup) + "/Panel/NotNowButton"));
  Settle();
  EXPECT_EQ(Prefs::GetInt(RateStar::kFirstShowKey), 1);
  EXPECT_EQ(closed, 1);

  Show();
  ASSERT_EQ(PopupLayers().size(), 1u) << "shown again after not now";
  ASSERT_TRUE(Tap(std::string(kPopup) + "/Panel/NeverButton"));
  Settle();
  EXPECT_EQ(Prefs::GetInt(RateStar::kFirstShowKey), RateStar::kNeverShow);
  EXPECT_TRUE(Opened(log).empty());
  EXPECT_EQ(closed, 2);

  Corvel::Instance().ShowRatePopup(4, CountClosed());
  EXPECT_EQ(closed, 3) << "closed at once";
  EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "Ignore, Rate is never show"));
  tw.Step(2);
  EXPECT_TRUE(PopupLayers().empty());

  Corvel::Instance().ForceShowRatePopup(2, CountClosed());
  tw.Step(2);
  ASSERT_EQ(PopupLayers().size(), 1u);
  EXPECT_EQ(Corvel::minStarsToSend, 2);
  ASSERT_TRUE(Tap(StarPath(1)));
  ASSERT_TRUE(Tap(std::string(kPopup) + "/Panel/SendButton"));
  EXPECT_EQ(Opened(log), std::vector<std::string>{kMarketPage}) << "two stars were enough";
  Settle();
  EXPECT_EQ(closed, 4);
}

// The closing action runs once, when the close animation has played, and the pop-up goes just
// after; taps while it animates out change nothing.
TEST_F(RatePopupTest, ClosedRunsOnceAfterTheAnimation) {
  Show();
  auto* animator = engine::GameObject::Find(kPopup)->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  tw.StepSeconds(1.0f);  // well into the shown state
  const float length = animator->GetCurrentAnimatorStateInfo(0).length;
  ASSERT_GT(length, 0.05f);

  ASSERT_TRUE(finger.Tap(std::string(kPopup) + "/Panel/NotNowButton"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Close"));
  tw.StepSeconds(length - 0.05f);
  EXPECT_EQ(closed, 0) << "not before the animation has played";
  // The never button still shows during the close; its tap must not count.
  ASSERT_TRUE(finger.Tap(std::string(kPopup) + "/Panel/NeverButton"));
  tw.StepSeconds(0.05f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Prefs::HasKey(RateStar::kFirstShowKey));
  tw.StepSeconds(0.2f);
  EXPECT_TRUE(PopupLayers().empty());
  tw.StepSeconds(1.0f);
  EXPECT_EQ(closed, 1);
}

// The pop-up's layer lands above every loaded layer, or at 2 over none.
TEST_F(RatePopupTest, ThePopupLayerLiesAboveEveryOther) {
  Show();
  ASSERT_EQ(PopupLayers().size(), 1u);
  EXPECT_EQ(PopupLayers()[0]->sortingOrder(), 6);
  ASSERT_TRUE(Tap(std::string(kPopup) + "/Panel/NotNowButton"));
  Settle();

  engine::Destroy(engine::GameObject::Find("Screen"));
  tw.Step(1);
  Show();
  ASSERT_EQ(PopupLayers().size(), 1u);
  EXPECT_EQ(PopupLayers()[0]->sortingOrder(), 2);
}

// Without its template the pop-up counts as closed, so the caller goes on.
TEST_F(RatePopupTest, AMissingTemplateClosesAtOnce) {
  engine::Resources::RegisterTemplate(Corvel::kTemplate,
                                      [] { return static_cast<engine::GameObject*>(nullptr); });
  Corvel::Instance().ShowRatePopup(4, CountClosed());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "RatePopupBlue"));
}

// What the store-link setting holds decides what opens: only an https address or a package name.
TEST_F(RatePopupTest, TheStoreLinkOpensOnlyHttpsOrAPackagePage) {
  EXPECT_EQ(Corvel::StoreLinkKey(), kLinkKey);
  struct Case {
    std::optional<std::string> value;  // nullopt: absent
    std::optional<std::string> opened;
    std::string logged;  // a line at Info level, or a warning's part when nothing opens
  };
  const std::vector<Case> cases = {
      {std::nullopt, kMarketPage, "OpenURL from Rate iosRate: com.vornplay.tollmere"},
      {"", std::nullopt, "disable open: "},
      {"disable", std::nullopt, "disable open: disable"},
      {" disable ", std::nullopt, "disable open: disable"},
      {"https://play.example.com/store/apps?id=x", "https://play.example.com/store/apps?id=x",
       "OpenURL from Rate iosRate: https://play.example.com/store/apps?id=x"},
      {"com.vornplay.other", "market://details?id=com.vornplay.other",
       "OpenURL from Rate iosRate: com.vornplay.other"},
      {"http://play.example.com/x", std::nullopt, "only https"},
      {"httpfoo", std::nullopt, "only https"},
      {"javascript:alert(1)", std::nullopt, "neither a web address nor a package"},
      {"market://details?id=x", std::nullopt, "neither a web address nor a package"},
      {"not a package", std::nullopt, "neither a web address nor a package"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("(absent)"));
    Prefs::DeleteKey(kLinkKey);
    if (c.value) Prefs::SetString(kLinkKey, *c.value);
    log.Clear();
    Corvel::Instance().OpenUrl();
    EXPECT_EQ(Opened(log),
              c.opened ? std::vector<std::string>{*c.opened} : std::vector<std::string>{});
    if (c.opened || c.logged.rfind("disable", 0) == 0) {
      EXPECT_TRUE(log.ContainsExact(LogLevel::Info, c.logged)) << c.logged;
      EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    } else {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.logged;
    }
  }
}

// The never-again choice is on disk once the game is paused or quits, with the store the game
// uses and no save of its own.
TEST(RatePopupStoreTest, NeverReachesTheDiskOnPauseAndOnQuit) {
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    testing_support::TempDir dir;
    const std::string file = (dir.Path() / "settings.db").string();
    {
      testing_support::TestWorld tw;
      content::RegisterServiceTemplates();
      engine::SqliteStore store(file);
      Prefs::Use(&store);
      engine::SaveOnPauseAndQuit(tw.world(), store);
      engine::UiTestDriver finger;
      Corvel::Instance().ShowRatePopup(4, nullptr);
      tw.Step(2);
      ASSERT_TRUE(finger.Tap(std::string(kPopup) + "/Panel/NeverButton"));
      if (quit) {
        tw.world().ApplicationQuit();
      } else {
        tw.world().SetApplicationPaused(true);
      }
      Prefs::Use(&tw.store());
    }
    EXPECT_EQ(engine::SqliteStore(file).GetInt(RateStar::kFirstShowKey), RateStar::kNeverShow);
  }
}

// The menus' rate-us button goes, with the scene's first stars label, when the switch is off or
// the player rated from a level.
TEST(RateUsButtonTest, HidesWhenTheSwitchIsOffOrThePlayerRated) {
  struct Case {
    bool switchOn;
    bool rated;
    bool shown;
  };
  const Case cases[] = {
      {true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "switch " << c.switchOn << ", rated " << c.rated);
    testing_support::TestWorld tw;
    game::GameConstants::dynamic_rateus(c.switchOn);
    if (c.rated) Prefs::SetInt("rated", 1);
    engine::GameObject* first = engine::GameObject::Create("Label1");
    first->AddComponent<game::StarsRequired>();
    engine::GameObject* second = engine::GameObject::Create("Label2");
    second->AddComponent<game::StarsRequired>();
    engine::GameObject* button = engine::GameObject::Create("RateUs");
    button->AddComponent<game::RateUsButton>();
    tw.Step(1);
    EXPECT_EQ(button->activeSelf(), c.shown);
    // Whichever label the scene finds first goes; the other stays.
    EXPECT_EQ(first->activeSelf() + second->activeSelf(), c.shown ? 2 : 1);
  }
}

}  // namespace
