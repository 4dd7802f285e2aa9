/*
 * Drives the toast service through its static requests and reads the results back from the scene's
 * canvas layers, not from the service. A request only queues; a step of the test world turns it
 * into a layer, so the tests step before they look and then step on to see the toast expire.
 * Helpers turn the live layers into plain values, which the tests compare for text, edge and
 * order. The fixture registers the shared templates around each test, while the world is built
 * inside the test or anew for each case. Later tests cover the hook through which the game's own
 * alerts arrive, and the service's life across scene loads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes/menus/StartupObjects.h"
#include "content/services/ServiceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/startup/WebLinks.h"
#include "game/services/ToastUtils.h"
#include "game/state/GameConstants.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace {

using game::ToastUtils;
using Position = ToastUtils::Position;
using Time = ToastUtils::Time;

// Serves both as an input to showAlert and as the text expected from the game's own alerts, so it
// has to match their wording exactly.
constexpr const char* kOffline = "YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.";

// A toast on screen, read the way the player meets it.
struct Shown {
  std::string text;
  engine::Vec2 anchorMin, anchorMax, anchoredPosition;
  int order = 0;
};

// The toasts on screen, oldest first.
std::vector<Shown> Toasts() {
  // Copies values out of the scene, so a list taken earlier stays readable after its toasts have
  // gone.
  std::vector<Shown> out;
  for (engine::Canvas* layer : engine::FindObjectsOfType<engine::Canvas>()) {
    if (layer->gameObject().name() != ToastUtils::kTemplate) continue;
    // Walks the template by position: the layer's first child is the panel, and the text sits two
    // first children below it. Nothing here checks for null, so reordering or adding children in
    // the template means changing this walk too.
    engine::Transform* panel = layer->transform().GetChild(0);
    const auto* rect = panel->gameObject().GetComponent<engine::RectTransform>();
    const auto* text = panel->GetChild(0)->GetChild(0)->gameObject().GetComponent<engine::Text>();
    out.push_back({text->text(), rect->anchorMin(), rect->anchorMax(), rect->anchoredPosition(),
                   layer->sortingOrder()});
  }
  return out;
}

std::vector<std::string> Texts() {
  std::vector<std::string> out;
  for (const Shown& s : Toasts()) out.push_back(s.text);
  return out;
}

class ToastTest : public ::testing::Test {
 protected:
  // Runs before a test creates any world, so the registration has to outlast the worlds that are
  // built and dropped afterwards.
  ToastTest() { content::RegisterServiceTemplates(); }
  // A test may have broken the template.
  ~ToastTest() override { content::RegisterServiceTemplates(); }
};

// Every form of the request: what it shows, at which edge, for how long.
TEST_F(ToastTest, EachRequestShowsItsTextAtItsEdgeForItsTime) {
  struct Case {
    const char* name;
    std::function<void()> request;
    std::string text;
    Position position;
    float seconds;
  };
  // The forms that take no position or time are all expected at the bottom for two seconds. The
  // trailing space in one text shows that the message is passed on untrimmed.
  const std::vector<Case> cases = {
      {"top, one second", [] { ToastUtils::ShowMessage("Saved", Position::top, Time::oneSecond); },
       "Saved", Position::top, 1.0f},
      {"bottom, three seconds",
       [] { ToastUtils::ShowMessage("Saved", Position::bottom, Time::threeSecond); }, "Saved",
       Position::bottom, 3.0f},
      {"queue form", [] { ToastUtils::ShowMessageQuue("Next", Position::top, Time::twoSecond); },
       "Next", Position::top, 2.0f},
      {"a time out of range lasts three seconds",
       [] { ToastUtils::ShowMessage("Odd", Position::bottom, static_cast<Time>(7)); }, "Odd",
       Position::bottom, 3.0f},
      {"showToast", [] { ToastUtils::showToast("Rwarsrd "); }, "Rwarsrd ", Position::bottom, 2.0f},
      {"alert shows the message alone",
       [] { ToastUtils::showAlert("NO INTERNET CONNECTION.", kOffline, "OK"); }, kOffline,
       Position::bottom, 2.0f},
      {"alert with two buttons", [] { ToastUtils::showAlert("Title", "Body", "Yes", "No"); },
       "Body", Position::bottom, 2.0f},
      {"three texts show the second", [] { ToastUtils::ShowMessage("a", "b", "c"); }, "b",
       Position::bottom, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps an earlier toast out of the count of one below.
    testing_support::TestWorld world;
    c.request();
    EXPECT_TRUE(Toasts().empty()) << "shown before the main thread's turn";
    world.Step(1);
    const std::vector<Shown> shown = Toasts();
    ASSERT_EQ(shown.size(), 1u);
    // Anchors run from 0 at the bottom to 1 at the top. Equal minimum and maximum pin the panel to
    // one point, and the offset then moves it inwards: -100 from the top, 100 from the bottom.
    const float edge = c.position == Position::top ? 1.0f : 0.0f;
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_EQ(shown[0].anchorMin, engine::Vec2(0.5f, edge));
    EXPECT_EQ(shown[0].anchorMax, engine::Vec2(0.5f, edge));
    EXPECT_EQ(shown[0].anchoredPosition,
              engine::Vec2(0.5f, c.position == Position::top ? -100.0f : 100.0f));
    // Brackets the lifetime by a tenth of a second on each side: a one-second toast must be there
    // at about 0.9 s and gone at about 1.1 s.
    world.StepSeconds(c.seconds - 0.1f);
    EXPECT_EQ(Toasts().size(), 1u) << "gone too early";
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Toasts().empty()) << "still there";
  }
}

// Paused, the game's clock stands still; toasts count real time. They never replace each
// other: each lands above everything on screen, the newest on top.
TEST_F(ToastTest, ToastsStackNewestOnTopAndExpireOnRealTimeAtTimeScaleZero) {
  testing_support::TestWorld tw;
  engine::Canvas* screen = engine::GameObject::Create("Screen")->AddComponent<engine::Canvas>();
  screen->sortingOrder(40);
  engine::Time::timeScale(0.0f);
  ToastUtils::ShowMessage("one", Position::top, Time::oneSecond);
  ToastUtils::ShowMessage("three", Position::bottom, Time::threeSecond);
  ToastUtils::ShowMessage("two", Position::top, Time::twoSecond);
  tw.Step(1);
  std::vector<Shown> shown = Toasts();
  ASSERT_EQ(shown.size(), 3u);
  // The middle toast has the longest time and another edge, so this order can only follow the
  // requests, not duration or position.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "three", "two"}));
  EXPECT_EQ(shown[0].order, 41);
  EXPECT_EQ(shown[1].order, 42);
  EXPECT_EQ(shown[2].order, 43);

  // Past the first toast's second, which leaves the layers at 42 and 43. The next toast must take
  // 44: an order worked out from the number of toasts would give 43 and tie with "two".
  tw.StepSeconds(1.05f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"three", "two"}));
  ToastUtils::showToast("late");
  tw.Step(1);
  shown = Toasts();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].text, "late");
  EXPECT_EQ(shown[2].order, 44);

  // About 2.05 s in, "two" has run out, while "late", which also lasts two seconds, is only one
  // second old.
  tw.StepSeconds(1.0f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"three", "late"}));
  tw.StepSeconds(1.0f);
  EXPECT_TRUE(Toasts().empty());
  // The game clock never moved, so the expiries above can't have come from it.
  EXPECT_EQ(engine::Time::time(), 0.0);
}

// The layer rule: the highest order of the live layers + 1, or 2 with none; hidden layers do
// not count.
TEST_F(ToastTest, TheToastsLayerGoesAboveEveryLiveLayer) {
  struct Case {
    std::vector<int> orders;
    int hiddenOrder;  // 0: no hidden layer
    int expected;
  };
  // {5, 100, 30} gives 101, so the highest counts and not the last made. {0} gives 1 and {-7}
  // gives -6, so the 2 is only for an empty screen and not a lower limit.
  for (const Case& c : {Case{{}, 0, 2}, Case{{0}, 0, 1}, Case{{5, 100, 30}, 0, 101},
                        Case{{-7}, 0, -6}, Case{{5}, 500, 6}}) {
    SCOPED_TRACE(::testing::PrintToString(c.orders));
    testing_support::TestWorld world;
    for (int order : c.orders) {
      engine::GameObject::Create("Layer")->AddComponent<engine::Canvas>()->sortingOrder(order);
    }
    if (c.hiddenOrder != 0) {
      engine::GameObject* hidden = engine::GameObject::Create("Hidden");
      hidden->AddComponent<engine::Canvas>()->sortingOrder(c.hiddenOrder);
      hidden->SetActive(false);
    }
    ToastUtils::showToast("hello");
    world.Step(1);
    const std::vector<Shown> shown = Toasts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].order, c.expected);
  }
}

// Requests from other threads only queue; the main thread builds every toast.
TEST_F(ToastTest, RequestsFromOtherThreadsAllShowOnTheMainThread) {
  testing_support::TestWorld tw;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by value because the loop changes it while earlier threads may
    // still be running.
    threads.emplace_back([t] {
      for (int i = 0; i < 10; ++i) {
        ToastUtils::ShowMessage("t" + std::to_string(t) + "." + std::to_string(i), Position::top,
                                Time::oneSecond);
      }
    });
  }
  // Once all threads are joined, the 40 requests are waiting, so the single step below has to
  // empty the whole queue and not take one request per frame.
  for (auto& thread : threads) thread.join();
  EXPECT_TRUE(Toasts().empty());
  tw.Step(1);
  const std::vector<std::string> texts = Texts();
  ASSERT_EQ(texts.size(), 40u);
  // Threads may interleave in any way, so only the order within each thread is checked, by picking
  // out its own prefix.
  for (int t = 0; t < 4; ++t) {
    std::vector<std::string> mine;
    for (const std::string& text : texts) {
      if (text.rfind("t" + std::to_string(t) + ".", 0) == 0) mine.push_back(text);
    }
    ASSERT_EQ(mine.size(), 10u);
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(mine[i], "t" + std::to_string(t) + "." + std::to_string(i));
  }
  tw.StepSeconds(1.1f);
  EXPECT_TRUE(Toasts().empty());
}

// Content that lacks the template's parts shows nothing and says why; the game goes on.
TEST_F(ToastTest, ABrokenTemplateIsLoggedAndShowsNothing) {
  struct Case {
    const char* name;
    engine::Template::Builder builder;
  };
  // Each builder fails at a later point: no object at all, an object without a canvas, then a
  // canvas whose panel has no children to hold the text.
  const std::vector<Case> cases = {
      {"builds nothing", [] { return static_cast<engine::GameObject*>(nullptr); }},
      {"no layer", [] { return engine::GameObject::Create(ToastUtils::kTemplate); }},
      {"no text",
       [] {
         engine::GameObject* root = engine::GameObject::Create(ToastUtils::kTemplate);
         root->AddComponent<engine::Canvas>();
         engine::CreateUiObject("Panel", &root->transform());
         return root;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld world;
    engine::Resources::RegisterTemplate(ToastUtils::kTemplate, c.builder);
    engine::LogCapture log;
    ToastUtils::showToast("lost");
    world.Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "toast not shown: lost"));
    // Looks the copy up by name, since Toasts() would miss a root without a canvas and would walk
    // into children that the last case lacks.
    EXPECT_FALSE(engine::GameObject::Find(ToastUtils::kTemplate)) << "a broken copy was left";
  }
}

// The game's existing offline alerts reach the player as toasts once the service is alive, and
// stop reaching it when the service goes.
TEST_F(ToastTest, TheGamesOfflineAlertsBecomeToasts) {
  struct Case {
    const char* name;
    // Called twice, with the service alive and again after it has gone, so the expectations inside
    // must hold both times.
    std::function<void()> alert;
  };
  const std::vector<Case> cases = {
      {"no-network check", [] { EXPECT_FALSE(game::GameConstants::isNetConnected()); }},
      {"no-internet pop-up", [] { game::VornGameConstants::ShowNoInternetPopup(); }},
      {"title screen link", [] { EXPECT_FALSE(game::web_links::OpenWhenOnline("https://a.b")); }},
      {"title screen alert", [] { game::web_links::ShowOfflineAlert(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld world;
    engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
    // Called for its effect alone: it brings the service to life, which fills the hook the alerts
    // go through.
    ToastUtils::Instance();
    c.alert();
    world.Step(1);
    const std::vector<Shown> shown = Toasts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, kOffline);
    EXPECT_EQ(shown[0].anchorMin.y, 0.0f);
    world.StepSeconds(1.9f);
    EXPECT_EQ(Toasts().size(), 1u);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Toasts().empty());

    // Removing the service must also empty the hook, and each alert must then cope with finding
    // none.
    engine::Destroy(&ToastUtils::Instance().gameObject());
    world.Step(1);
    EXPECT_FALSE(game::StateHooks::Get().showAlertToast);
    c.alert();
    world.Step(1);
    EXPECT_TRUE(Toasts().empty());
  }
}

// The boot scene's run-long objects carry the service, so alerts are toasts from the start.
TEST_F(ToastTest, TheStartupObjectsCarryTheToastService) {
  testing_support::TestWorld tw;
  content::BuildStartupObjects();
  // Reads the field before calling Instance(), which makes a service on demand and would hide that
  // the startup objects lacked one. No step is taken, so the hook must be set as soon as they are
  // built.
  ASSERT_TRUE(ToastUtils::_instance);
  EXPECT_EQ(ToastUtils::_instance->gameObject().name(), "ToastUtils");
  EXPECT_EQ(&ToastUtils::Instance(), ToastUtils::_instance.get());
  EXPECT_TRUE(game::StateHooks::Get().showAlertToast);
}

// One service for the run: it outlives scene loads, and a second component removes itself.
TEST_F(ToastTest, OneServiceOutlivesSceneLoadsAndKeepsCountingItsToasts) {
  testing_support::TestWorld tw;
  engine::SceneManager::Register("ToastTestScene", [](engine::Scene&) {});
  ToastUtils& first = ToastUtils::Instance();
  // The component added second is the one that must go; the reference taken above has to stay
  // valid to the end.
  engine::GameObject::Create("Another")->AddComponent<ToastUtils>();
  ToastUtils::ShowMessage("across", Position::top, Time::twoSecond);
  tw.Step(1);
  // Kept across the load, so that only the service's routine can take it away.
  engine::GameObject* toast = engine::GameObject::Find(ToastUtils::kTemplate);
  ASSERT_TRUE(toast);
  engine::DontDestroyOnLoad(toast);
  engine::SceneManager::LoadScene("ToastTestScene");
  tw.Step(1);
  EXPECT_EQ(&ToastUtils::Instance(), &first);
  EXPECT_FALSE(engine::GameObject::Find("Another"));
  EXPECT_EQ(Toasts().size(), 1u);
  // Together with the steps already taken this passes the toast's two seconds, so the count begun
  // before the load must have carried on.
  tw.StepSeconds(2.0f);
  EXPECT_TRUE(Toasts().empty());
}

}  // namespace
