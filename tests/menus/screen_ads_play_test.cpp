// The ads of the menus played through the real screens with the local mediation simulation: the
// results screen's coin doubling by video and the end screen's interstitial; and the launch's
// road to the mediation start, whatever the remote settings server does.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/sim/SimulatedAdMediationSdk.h"
#include "engine/store/Store.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/menus/rewards/RewardSystem.h"
#include "game/services/VornAdHelper.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/services/quenda/KitConfig.h"
#include "game/services/quenda/StorePref.h"
#include "tests/menus/endscreen/EndScreenFixture.h"
#include "tests/menus/results/ResultsFixture.h"
#include "tests/support/FakeAdMediationSdk.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/QuickSplash.h"

namespace menus_test {
namespace {

using game::InterimScreen;
using game::Quenda::BaseQuendaManager;
using game::Quenda::StorePref;
using Sim = engine::SimulatedAdMediationSdk;

// The simulation as the game's SDK, in place before the boot scene's kit start runs.
struct SimulatedAds {
  SimulatedAds() { engine::AdMediationSdk::Install(sdk); }
  ~SimulatedAds() { engine::AdMediationSdk::Install(nullptr); }

  // Steps until the kit has started and `ready` holds.
  template <typename Ready>
  static bool StepUntilReady(testing_support::TestWorld& tw, Ready ready) {
    return testing_support::StepUntil(tw, [&ready] {
      return BaseQuendaManager::Exists() && ready(BaseQuendaManager::Instance());
    });
  }
  // Runs the shown ad to its end and closes it.
  static bool WatchToTheEnd(testing_support::TestWorld& tw, engine::AdKind kind) {
    const double seconds =
        kind == engine::AdKind::Rewarded ? Sim::kRewardedAdSeconds : Sim::kShortAdSeconds;
    tw.StepSeconds(static_cast<float>(seconds) + 0.2f);
    engine::UiTestDriver finger;
    if (!finger.Tap("AdOverlay/AdCloseButton")) return false;
    tw.Step(1);
    return true;
  }

  std::shared_ptr<Sim> sdk = std::make_shared<Sim>();
};

class DoubleCoinsVideoTest : public ResultsTest, public SimulatedAds {};

TEST_F(DoubleCoinsVideoTest, AWatchedVideoDoublesTheCoinsOnce) {
  ASSERT_TRUE(StepUntilReady(tw, [](BaseQuendaManager& kit) { return kit.RewardVideoIsReady(); }));
  ASSERT_TRUE(game::RewardSystem::instance);
  game::RewardSystem::instance->isRewardAvailable(false);
  InterimScreen::rightHandPopupCounter = 2;
  Balance(1150);  // the 150 of the win are in
  Won(2, 150);
  Open();
  ASSERT_TRUE(Shown("DoubleCoinPopUp"));

  ASSERT_TRUE(Tap("DoubleCoinPopUp/DoubleCoinCollectButton"));
  tw.Step(1);
  ASSERT_TRUE(sdk->showing());
  EXPECT_TRUE(tw.world().gameHeld());
  EXPECT_EQ(game::ScoreManager::CoinBalance(), 1150) << "nothing is paid before the ad's end";
  ASSERT_TRUE(WatchToTheEnd(tw, engine::AdKind::Rewarded));
  EXPECT_FALSE(sdk->showing());
  EXPECT_EQ(game::ScoreManager::CoinBalance(), 1300);
  EXPECT_EQ(TextOf("Earnings/CoinsEarnedText"), "300");
  EXPECT_FALSE(Shown("DoubleCoinPopUp/DoubleCoinCollectButton"));
  EXPECT_TRUE(Shown("DoubleCoinPopUp/DoubleCoinCollectedText"));

  // The offer is gone: with the next video loaded, asking again shows and pays nothing.
  ASSERT_TRUE(StepUntilReady(tw, [](BaseQuendaManager& kit) { return kit.RewardVideoIsReady(); }));
  EXPECT_FALSE(Tap("DoubleCoinPopUp/DoubleCoinCollectButton"));
  InterimScreen::instance->WatchVideoToDoubleCoin();
  tw.Step(1);
  EXPECT_FALSE(sdk->showing());
  EXPECT_EQ(game::ScoreManager::CoinBalance(), 1300);
}

// The end screen's interstitial on a local clock the test moves.
class EndScreenInterstitialTest : public EndScreenTest, public SimulatedAds {
 protected:
  EndScreenInterstitialTest() {
    engine::Device::SetClock([this] { return now; });
  }
  void Advance(int seconds) { now += std::chrono::seconds(seconds); }

  std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1799064000);
  const LevelEnd lost{game::GameMode::Chapter1, 4, 5, false, 0};
};

TEST_F(EndScreenInterstitialTest, ShowsWhenAllowedHoldsTheScreenAndLetsItGoOnOnClose) {
  ASSERT_TRUE(
      StepUntilReady(tw, [](BaseQuendaManager& kit) { return kit.InterstitialAvailable(); }));
  StorePref::LevelShowAds(3);
  StorePref::CurrentLevel(2);
  Open(lost);
  EXPECT_FALSE(sdk->showing()) << "below the level gate";

  StorePref::CurrentLevel(3);
  Open(lost);
  ASSERT_TRUE(sdk->showing());
  EXPECT_TRUE(tw.world().gameHeld());
  const float gameTime = engine::Time::timeSinceLevelLoad();
  const size_t mark = loaded.size();
  engine::UiTestDriver finger;
  finger.TapAt(
      Widget("Buttons/ReplayButton")->GetComponent<engine::RectTransform>()->WorldCenter());
  tw.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), gameTime);
  EXPECT_TRUE(LoadedSince(mark).empty()) << "the ad takes the touch";

  ASSERT_TRUE(WatchToTheEnd(tw, engine::AdKind::Interstitial));
  EXPECT_FALSE(sdk->showing());
  EXPECT_FALSE(tw.world().gameHeld());
  Tap("Buttons/ReplayButton");
  tw.StepSeconds(0.5f);
  ASSERT_FALSE(LoadedSince(mark).empty());
  EXPECT_EQ(LoadedSince(mark).front(), "Loading");

  // Within the least gap after the last one, and past it.
  ASSERT_TRUE(
      StepUntilReady(tw, [](BaseQuendaManager& kit) { return kit.InterstitialAvailable(); }));
  Advance(StorePref::TimeShowAds() - 2);
  Open(lost);
  EXPECT_FALSE(sdk->showing()) << "within the gap";
  Advance(3);
  Open(lost);
  EXPECT_TRUE(sdk->showing()) << "past the gap";
  ASSERT_TRUE(WatchToTheEnd(tw, engine::AdKind::Interstitial));
}

TEST_F(EndScreenInterstitialTest, OfflineNothingIsShown) {
  ASSERT_TRUE(
      StepUntilReady(tw, [](BaseQuendaManager& kit) { return kit.InterstitialAvailable(); }));
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  Open(lost);
  tw.Step(2);
  EXPECT_FALSE(sdk->showing());
  EXPECT_EQ(engine::GameObject::Find("AdOverlay"), nullptr);
  EXPECT_TRUE(Shown("Buttons/ReplayButton"));
}

// The banner a screen asks for once the kit has started, over the simulation: a strip that
// says it is a banner at the top centre, gone when the screen hides it.
TEST(SimulatedBannerTest, AScreensBannerShowsAndHidesOnceTheKitHasStarted) {
  testing_support::TestWorld tw;
  SimulatedAds ads;
  engine::Prefs::SetString("DISABLE_BANNER_ADS", "false");
  game::Quenda::MaxAdsManager::isshowdedFirst = true;  // past the launch's app-open window
  game::Quenda::QuendaManager::InitSDK([](bool) {});
  ASSERT_TRUE(ads.StepUntilReady(tw, [](BaseQuendaManager& kit) { return kit.isBannerLoaded; }));
  const std::string unit = BaseQuendaManager::Instance().BannerAdUnitId;
  game::VornAdHelper::ToggleBanner(true);
  tw.Step(1);
  engine::GameObject* strip = ads.sdk->BannerStrip(unit);
  ASSERT_NE(strip, nullptr);
  const auto corners = strip->GetComponent<engine::RectTransform>()->GetWorldCorners();
  EXPECT_NEAR((corners[0].x + corners[2].x) / 2, engine::Screen::width() / 2.0f, 0.5f);
  EXPECT_NEAR(corners[2].y, static_cast<float>(engine::Screen::height()), 0.5f);
  engine::Transform* label = strip->transform().Find("AdBannerLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text(), "Banner ad");
  EXPECT_FALSE(tw.world().gameHeld());
  game::VornAdHelper::ToggleBanner(false);
  tw.Step(1);
  EXPECT_EQ(ads.sdk->BannerStrip(unit), nullptr);
}

// From launch to the mediation start with the remote settings on a local server: a fresh run
// (test world, data folder, store) for each case.
TEST(LaunchMediationStartTest, TheStartReachesTheMediationWhateverTheSettingsServerDoes) {
  using Response = testing_support::HttpTestServer::Response;
  struct Case {
    const char* what;
    Response reply;
    bool online;
    bool stored;  // the reply's key was stored before the mediation start
  };
  const Case cases[] = {
      {"answers well", Response::Ok("PROOF_KEY=1"), true, true},
      {"answers garbage", Response::Garbage("PROOF_KEY=1 \x01\x02"), true, false},
      {"offline", Response::Ok("PROOF_KEY=1"), false, false},
      {"hangs past the limit", Response::Hang(), true, false},
  };
  testing_support::HttpTestServer server;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld tw;
    testing_support::TempDir data;
    engine::SetDataFolderOverride(data.Path());
    content::RegisterAll();
    auto config = game::Quenda::KitConfig::Get();
    config.builtInConfigUrl = server.Url("/settings");
    game::Quenda::KitConfig::Set(config);
    auto sdk = testing_support::FakeAdMediationSdk::Install();
    BaseQuendaManager::SetTimeOut(1);
    engine::Prefs::SetString("DEBUG", "true");  // the kit's own log lines
    server.Route("/settings", c.reply);
    const size_t requestsBefore = server.Requests().size();
    engine::Device::SetReachability(c.online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
    engine::LogCapture log;
    // What had happened when the mediation start was first seen.
    std::optional<bool> storedAtStart;
    bool failedAtStart = false;
    testing_support::QuickSplash();
    engine::SceneManager::LoadScene(content::kBootScene);
    const bool started = testing_support::StepUntil(
        tw,
        [&] {
          if (sdk->CountOf("InitializeSdk") == 0) return false;
          if (!storedAtStart) {
            storedAtStart = engine::Prefs::HasKey("PROOF_KEY");
            failedAtStart = log.Contains(engine::LogLevel::Info, "get configuration file failed");
          }
          return true;
        },
        20.0);
    engine::SetDataFolderOverride({});
    ASSERT_TRUE(started);
    EXPECT_EQ(sdk->CountOf("InitializeSdk"), 1);
    EXPECT_EQ(*storedAtStart, c.stored);
    EXPECT_EQ(server.Requests().size() - requestsBefore, c.online ? 1u : 0u);
    EXPECT_EQ(failedAtStart, c.online && !c.stored) << "the request ends before the start";
  }
}

}  // namespace
}  // namespace menus_test
