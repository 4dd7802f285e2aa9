#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/services/ServiceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "game/services/ConnectionManager.h"
#include "game/services/Network.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Reachability.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestWorld.h"

namespace {

using game::Network;
using game::InternetAvailability::ConnectionManager;
using game::InternetAvailability::ConnectionResult;
using testing_support::HttpTestServer;
using testing_support::Online;
using testing_support::StepUntil;
using Response = HttpTestServer::Response;

// The banners on screen.
std::vector<engine::Canvas*> Banners() {
  std::vector<engine::Canvas*> out;
  for (engine::Canvas* layer : engine::FindObjectsOfType<engine::Canvas>()) {
    if (layer->gameObject().name() == ConnectionManager::kBannerTemplate) out.push_back(layer);
  }
  return out;
}

engine::GameObject* Banner() {
  return ConnectionManager::instance ? ConnectionManager::instance->internetPopupCanvas.get()
                                     : nullptr;
}

// Steps for a while in real time, for answers that should not come.
void Linger(testing_support::TestWorld& tw, double seconds = 0.4) {
  StepUntil(
      tw, [] { return false; }, seconds);
}

class ConnectionTest : public ::testing::Test {
 protected:
  ConnectionTest() { content::RegisterServiceTemplates(); }
};

// The remote switches against a real server: whether the loop runs, what it asks, and what the
// first check leaves on screen.
TEST_F(ConnectionTest, TheCheckInternetSettingsDecideTheBanner) {
  struct Case {
    const char* name;
    std::optional<std::string> checkInternet, checkUrl;
    bool online;
    Response a, b;
    bool bannerBefore;  // a banner is up when the first check runs
    bool bannerAfter;
    int minRequests, maxRequests;
  };
  const Response ok = Response::Ok("<html></html>", "text/html");
  const Response down = Response::Status(500, "down");
  const std::vector<Case> cases = {
      {"setting missing", std::nullopt, std::nullopt, true, ok, ok, false, false, 0, 0},
      {"\"false\"", "false", std::nullopt, false, ok, ok, false, false, 0, 0},
      {"\"TRUE\" is not \"true\"", "TRUE", std::nullopt, false, ok, ok, false, false, 0, 0},
      {"\" true\" is not \"true\"", " true", std::nullopt, false, ok, ok, false, false, 0, 0},
      {"offline", "true", std::nullopt, false, ok, ok, false, true, 0, 0},
      {"both sites answer", "true", std::nullopt, true, ok, ok, true, false, 1, 2},
      {"one site down, the other answers", "true", std::nullopt, true, down, ok, true, false, 1, 2},
      {"both sites down", "true", std::nullopt, true, Response::Garbage("nope"),
       Response::Status(404), true, true, 2, 2},
      {"web test off, online", "true", "false", true, down, down, false, false, 0, 0},
      {"web test off, offline", "true", "false", false, ok, ok, false, true, 0, 0},
      {"only \"false\" turns the web test off", "true", "False", true, down, down, false, true, 2,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld tw;
    HttpTestServer server;
    server.Route("/a", c.a);
    server.Route("/b", c.b);
    if (c.checkInternet) engine::Prefs::SetString("CHECK_INTERNET", *c.checkInternet);
    if (c.checkUrl) engine::Prefs::SetString("CHECK_INTERNET_URL", *c.checkUrl);
    Online(c.online);
    engine::LogCapture log;

    Network::IsAvailableLoop();
    if (c.checkInternet != "true") {
      EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "ignore check network plugin"));
      EXPECT_FALSE(ConnectionManager::instance);
      tw.StepSeconds(9.0f);
      EXPECT_TRUE(Banners().empty());
      EXPECT_EQ(server.RequestCount(), 0);
      continue;
    }
    ASSERT_TRUE(ConnectionManager::instance);
    ConnectionManager& manager = *ConnectionManager::instance;
    manager.websitesToPing = {server.Url("/a"), server.Url("/b")};
    if (c.bannerBefore) manager.LoadPopup();
    engine::GameObject* before = Banner();

    tw.StepSeconds(2.9f);
    EXPECT_EQ(manager.generation(), 0u) << "checked before 3 s";
    ASSERT_TRUE(StepUntil(
        tw, [&] { return manager.generation() == 1; }, 2.0));
    if (c.bannerAfter) {
      EXPECT_TRUE(StepUntil(tw, [&] { return Banner() && Banner() != before; }));
    } else if (c.bannerBefore) {
      EXPECT_TRUE(StepUntil(tw, [&] { return !Banner(); }));
    } else {
      Linger(tw);
      EXPECT_FALSE(Banner());
    }
    tw.Step(1);
    EXPECT_EQ(Banners().size(), c.bannerAfter ? 1u : 0u);
    EXPECT_GE(server.RequestCount(), c.minRequests);
    EXPECT_LE(server.RequestCount(), c.maxRequests);
  }
}

// Offline the banner comes 3 s after the start and is rebuilt at every check, 5 s apart, above
// every other layer and never twice; the manager outlives scene loads. When the network is back
// and a site answers, the next check removes it.
TEST_F(ConnectionTest, OfflineTheBannerIsRebuiltEveryCheckUntilASiteAnswers) {
  testing_support::TestWorld tw;
  HttpTestServer server;
  server.Route("/ok", Response::Ok("hello"));
  engine::SceneManager::Register("ConnectionTestScene", [](engine::Scene&) {});
  engine::GameObject::Create("Screen")->AddComponent<engine::Canvas>()->sortingOrder(10);
  engine::Prefs::SetString("CHECK_INTERNET", "true");
  Online(false);

  Network::IsAvailableLoop();
  ConnectionManager& manager = ConnectionManager::Instance();
  manager.websitesToPing = {server.Url("/ok"), server.Url("/ok")};
  // The period was fixed when the loop began.
  manager.repeatTime = 1.0f;
  Network::IsAvailableLoop();  // a second start changes nothing

  tw.StepSeconds(2.95f);
  EXPECT_FALSE(Banner());
  tw.StepSeconds(0.1f);
  engine::GameObject* first = Banner();
  ASSERT_TRUE(first);
  ASSERT_EQ(Banners().size(), 1u);
  EXPECT_EQ(Banners()[0]->sortingOrder(), 11);

  tw.StepSeconds(4.8f);
  EXPECT_EQ(Banner(), first);
  tw.StepSeconds(0.2f);
  engine::GameObject* second = Banner();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  ASSERT_EQ(Banners().size(), 1u);
  EXPECT_EQ(Banners()[0]->sortingOrder(), 11);

  // A new screen alone: the banner goes with the old one, the checks go on.
  engine::SceneManager::LoadScene("ConnectionTestScene");
  tw.Step(1);
  EXPECT_TRUE(ConnectionManager::instance);
  EXPECT_EQ(&ConnectionManager::Instance(), &manager);
  tw.StepSeconds(5.0f);
  ASSERT_EQ(Banners().size(), 1u);
  EXPECT_EQ(Banners()[0]->sortingOrder(), 2);
  EXPECT_EQ(manager.generation(), 3u);
  EXPECT_EQ(server.RequestCount(), 0);

  Online(true);
  tw.StepSeconds(4.0f);
  EXPECT_TRUE(Banner());
  EXPECT_TRUE(StepUntil(tw, [] { return !Banner(); }));
  EXPECT_EQ(manager.generation(), 4u);
  tw.Step(1);
  EXPECT_TRUE(Banners().empty());
  EXPECT_GE(server.RequestCount(), 1);
}

// Answers that arrive after a newer check has begun belong to no one: a late success does not
// undo the newer result, and late failures do not count against the newer check.
TEST_F(ConnectionTest, AnswersOfAnEarlierCheckAreIgnored) {
  testing_support::TestWorld tw;
  HttpTestServer server;
  server.Route("/ok", Response::Ok("hello"));
  server.Route("/down", Response::Status(503));
  server.Route("/hang", Response::Hang());
  ConnectionManager& manager = ConnectionManager::Instance();
  manager.repeatTime = 1.0f;
  std::vector<ConnectionResult> first, second;

  manager.websitesToPing = {server.Url("/ok"), server.Url("/ok")};
  manager.CheckConnection([&](ConnectionResult r) { first.push_back(r); });
  Online(false);
  manager.CheckConnection([&](ConnectionResult r) { second.push_back(r); });
  EXPECT_EQ(second, std::vector<ConnectionResult>{ConnectionResult::NetorkCardDisabled});
  ASSERT_TRUE(StepUntil(tw, [&] { return server.RequestCount() == 2; }));
  Linger(tw);
  EXPECT_TRUE(first.empty());

  first.clear();
  second.clear();
  Online(true);
  manager.websitesToPing = {server.Url("/down"), server.Url("/down")};
  manager.CheckConnection([&](ConnectionResult r) { first.push_back(r); });
  manager.websitesToPing = {server.Url("/hang"), server.Url("/hang")};
  manager.CheckConnection([&](ConnectionResult r) { second.push_back(r); });
  ASSERT_TRUE(StepUntil(
      tw, [&] { return !second.empty(); }, 5.0));
  EXPECT_EQ(second, std::vector<ConnectionResult>{ConnectionResult::CannotReachWebsite});
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(server.RequestCount("/down"), 2);
}

// Each request's limit is under the check period, so a site that never answers fails its check
// before the next one starts.
TEST_F(ConnectionTest, ARequestEndsWithinTheCheckPeriod) {
  HttpTestServer server;
  server.Route("/hang", Response::Hang());
  server.Route("/down", Response::Status(500));
  testing_support::TestWorld tw;
  ConnectionManager& manager = ConnectionManager::Instance();
  for (float period : {5.0f, 1.0f, 0.25f}) {
    manager.repeatTime = period;
    EXPECT_GT(manager.RequestTimeLimit(), 0.0f);
    EXPECT_LT(manager.RequestTimeLimit(), period);
  }
  std::vector<ConnectionResult> results;
  manager.repeatTime = 1.0f;
  manager.websitesToPing = {server.Url("/hang"), server.Url("/down")};
  manager.CheckConnection([&](ConnectionResult r) { results.push_back(r); });
  ASSERT_TRUE(StepUntil(
      tw, [&] { return !results.empty(); }, 5.0));
  EXPECT_EQ(results, std::vector<ConnectionResult>{ConnectionResult::CannotReachWebsite});
}

// A loop period that is not positive falls back to 5 s, with a warning.
TEST_F(ConnectionTest, ALoopPeriodThatIsNotPositiveFallsBack) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  ConnectionManager& fresh = ConnectionManager::Instance();
  fresh.repeatTime = 0.0f;
  fresh.CheckConnectionLoop();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not positive"));
  EXPECT_LT(fresh.RequestTimeLimit(), 5.0f);
  EXPECT_GT(fresh.RequestTimeLimit(), 1.0f);
}

// With the check off, a single check answers Working at once; on and offline, it answers at once
// that the network is off.
TEST_F(ConnectionTest, ASingleCheckAnswersAtOnceWhenOffOrOffline) {
  testing_support::TestWorld tw;
  std::vector<ConnectionResult> results;
  engine::LogCapture log;
  Online(false);
  Network::IsAvailable([&](ConnectionResult r) { results.push_back(r); });
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "ignore check network plugin"));
  EXPECT_FALSE(ConnectionManager::instance);
  engine::Prefs::SetString("CHECK_INTERNET", "true");
  Network::IsAvailable([&](ConnectionResult r) { results.push_back(r); });
  EXPECT_EQ(results, (std::vector<ConnectionResult>{ConnectionResult::Working,
                                                    ConnectionResult::NetorkCardDisabled}));
  EXPECT_TRUE(ConnectionManager::instance);
}

}  // namespace
