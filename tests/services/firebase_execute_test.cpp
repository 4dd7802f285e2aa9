// The service start-up over scripted SDKs: when the kit starts, where the analytics events go,
// what the second analytics SDK's key does, and what push messaging may leave behind.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/MetricaSdk.h"
#include "engine/store/Store.h"
#include "game/services/FireAnalyticUtils.h"
#include "game/services/FirebaseExecute.h"
#include "game/services/MetricaUtils.h"
#include "game/services/PimletUtils.h"
#include "game/services/TestKit.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/services/quenda/KitConfig.h"
#include "tests/support/FakeAppPlatformSdk.h"
#include "tests/support/FakeMetricaSdk.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DependencyStatus;
using engine::LogLevel;
using engine::Prefs;
using game::FirebaseExecute;
using game::Quenda::BaseQuendaManager;
using testing_support::FakeAppPlatformSdk;
using testing_support::FakeMetricaSdk;
using AppEvent = testing_support::FakeAppPlatformSdk::Event;
using MetricaEvent = testing_support::FakeMetricaSdk::Event;

// Every value written to the store, kept beside the store the test world gave.
class RecordingStore : public engine::Store {
 public:
  explicit RecordingStore(engine::Store& inner) : inner_(inner) {}
  bool HasKey(const std::string& key) const override { return inner_.HasKey(key); }
  int32_t GetInt(const std::string& key, int32_t d) const override { return inner_.GetInt(key, d); }
  float GetFloat(const std::string& key, float d) const override { return inner_.GetFloat(key, d); }
  std::string GetString(const std::string& key, const std::string& d) const override {
    return inner_.GetString(key, d);
  }
  void SetInt(const std::string& key, int32_t v) override {
    written.push_back(key + "=" + std::to_string(v));
    inner_.SetInt(key, v);
  }
  void SetFloat(const std::string& key, float v) override {
    written.push_back(key + "=" + std::to_string(v));
    inner_.SetFloat(key, v);
  }
  void SetString(const std::string& key, const std::string& v) override {
    written.push_back(key + "=" + v);
    inner_.SetString(key, v);
  }
  void DeleteKey(const std::string& key) override { inner_.DeleteKey(key); }
  void DeleteAll() override { inner_.DeleteAll(); }
  void Save() override { inner_.Save(); }

  std::vector<std::string> written;

 private:
  engine::Store& inner_;
};

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::SetString("DEBUG", "true");
    // No remote-settings request: the kit's start is what is watched here.
    Prefs::SetString("IGN_DF_CFG", "1");
  }

  FirebaseExecute* Boot(const char* name = "FirebaseExecute") {
    return engine::GameObject::Create(name)->AddComponent<FirebaseExecute>();
  }
  // The kit counts the launch as it starts.
  static bool KitStarted() { return Prefs::HasKey("PLAYED"); }

  bool Called(const std::vector<std::string>& calls, const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  testing_support::TestWorld tw;
  std::shared_ptr<FakeAppPlatformSdk> app = FakeAppPlatformSdk::Install();
  std::shared_ptr<FakeMetricaSdk> metrica = FakeMetricaSdk::Install();
  engine::LogCapture log;
};

TEST_F(StartupTest, TheKitStartsAtTheFirstPollThatFindsTheSdkSettled) {
  struct Case {
    const char* what;
    std::optional<float> dependencyAt;  // none: the check never answers
    DependencyStatus status;
    std::optional<float> fetchAt;  // none: the fetch never ends
    bool testCrash;
    float startsAt;
    int countAtStart;
    int initied;
  };
  const std::vector<Case> cases = {
      {"ready at 2.5 s, fetch done at 3.2 s", 2.5f, DependencyStatus::Available, 3.2f, false, 4.0f,
       3, 1},
      {"dependency failing at once", 0.1f, DependencyStatus::UnavailableMissing, std::nullopt,
       false, 1.0f, 0, -1},
      {"dependency failing at 2.5 s", 2.5f, DependencyStatus::UnavailableUpdating, std::nullopt,
       false, 3.0f, 2, -1},
      {"fetch never ending", 0.1f, DependencyStatus::Available, std::nullopt, false, 11.0f, 10, 0},
      {"dependency check never answering", std::nullopt, DependencyStatus::Available, std::nullopt,
       false, 11.0f, 10, 0},
      {"test crash", 0.1f, DependencyStatus::Available, 0.5f, true, 11.0f, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld world;
    app = FakeAppPlatformSdk::Install();
    metrica = FakeMetricaSdk::Install();
    SetUp();
    app->dependencyStatus = c.status;
    if (c.testCrash) Prefs::SetString("TEST_CRASH", "true");
    engine::LogCapture caseLog;
    Boot();
    float now = 0.0f;
    std::optional<float> startedAt;
    int countAtStart = -1;
    while (now < 12.5f) {
      world.Step(1, 0.05f);
      now += 0.05f;
      if (c.dependencyAt && now >= *c.dependencyAt) app->CompleteDependencyCheck();
      if (c.fetchAt && now >= *c.fetchAt) app->CompleteFetch();
      if (!startedAt && KitStarted()) {
        startedAt = now;
        countAtStart = FirebaseExecute::count;
      }
    }
    ASSERT_TRUE(startedAt.has_value());
    EXPECT_NEAR(*startedAt, c.startsAt, 0.11f);
    EXPECT_EQ(countAtStart, c.countAtStart);
    EXPECT_EQ(FirebaseExecute::count, c.countAtStart);
    EXPECT_EQ(FirebaseExecute::IsFirebaseInitied, c.initied);
    EXPECT_EQ(Prefs::GetString("PLAYED"), "1");
    // Each retried poll says so with the count before it grew.
    for (int i = 0; i < c.countAtStart; ++i) {
      EXPECT_TRUE(caseLog.Contains(LogLevel::Info,
                                   "Checking again in 1 sec | total time: " + std::to_string(i)));
    }
    EXPECT_FALSE(caseLog.Contains(
        LogLevel::Info, "Checking again in 1 sec | total time: " + std::to_string(c.countAtStart)));
    EXPECT_TRUE(
        caseLog.Contains(LogLevel::Info, "========InitSDK Callback done AdsTestMode: false"));
    if (c.status != DependencyStatus::Available) {
      EXPECT_TRUE(caseLog.Contains(
          LogLevel::Error, "FIREBASE TEST --> Could not resolve all Firebase dependencies: " +
                               std::string(engine::DependencyStatusName(c.status))));
      // Neither analytics nor push messaging in this run.
      EXPECT_FALSE(Called(app->calls, "SetAnalyticsCollectionEnabled"));
      EXPECT_FALSE(Called(app->calls, "SubscribeMessaging"));
    }
    if (c.testCrash) {
      EXPECT_TRUE(caseLog.Contains(LogLevel::Info, "Firebase TestCrash 2 "));
      EXPECT_EQ(app->crashReports, std::vector<std::string>{"(ignore) this is a test crash"});
      EXPECT_FALSE(Called(app->calls, "FetchRemoteConfig"));
    } else {
      EXPECT_TRUE(app->crashReports.empty());
    }
  }
}

TEST_F(StartupTest, WakingKeepsTheScreenOnMarksThePlatformAndKeepsOneInstance) {
  FirebaseExecute* first = Boot();
  Boot("FirebaseExecute again");
  EXPECT_EQ(Prefs::GetString("XPLATFORM"), "ANDROID");
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
  EXPECT_TRUE(engine::Application::runInBackground());
  tw.Step(1);
  EXPECT_EQ(FirebaseExecute::instance.get(), first);
  EXPECT_FALSE(engine::GameObject::Find("FirebaseExecute again"));
  // The second one started nothing of its own.
  EXPECT_EQ(std::count(app->calls.begin(), app->calls.end(), "CheckDependencies"), 1);
  EXPECT_EQ(metrica->apiKeys.size(), 1u);
}

TEST_F(StartupTest, EventsReachBothListenersInRegistrationOrder) {
  Boot();
  tw.Step(1);
  // Before the dependency check: the second SDK alone hears the first launch.
  EXPECT_EQ(
      metrica->events,
      (std::vector<MetricaEvent>{{"Ads", {{"action", "FistLoad"}, {"message", "FirstMenu"}}}}));
  EXPECT_TRUE(app->events.empty());
  ASSERT_TRUE(app->CompleteDependencyCheck());
  EXPECT_TRUE(app->collectionEnabled);
  ASSERT_TRUE(app->CompleteFetch());
  tw.StepSeconds(1.0f);
  ASSERT_TRUE(KitStarted());
  const auto& listeners = BaseQuendaManager::Instance().analyticListenerList;
  ASSERT_EQ(listeners.size(), 2u);
  EXPECT_TRUE(dynamic_cast<game::AnalyticListenner*>(listeners[0].get()));
  EXPECT_TRUE(dynamic_cast<game::FireAnalyticUtils::FBAnalyticListenner*>(listeners[1].get()));
  EXPECT_EQ(app->events, (std::vector<AppEvent>{{"Menu", "Played_1", "-Played_1"}}));
  EXPECT_EQ(metrica->events.back(),
            (MetricaEvent{"Ads", {{"action", "Menu"}, {"message", "Played_1"}}}));

  // An empty message gives the second SDK the action alone; each report is sent at once.
  metrica->calls.clear();
  BaseQuendaManager::Instance().LogEvent("OpenAdsRequest", "");
  EXPECT_EQ(metrica->events.back(), (MetricaEvent{"Ads", {{"action", "OpenAdsRequest"}}}));
  EXPECT_EQ(metrica->calls, (std::vector<std::string>{"ReportEvent", "SendEventsBuffer"}));
  EXPECT_EQ(app->events.back(), (AppEvent{"OpenAdsRequest", "", "-"}));
}

TEST_F(StartupTest, AThrowingSdkStopsNeitherTheOtherListenerNorTheCaller) {
  Boot();
  app->CompleteDependencyCheck();
  app->CompleteFetch();
  tw.StepSeconds(1.1f);
  ASSERT_EQ(BaseQuendaManager::Instance().analyticListenerList.size(), 2u);
  struct Case {
    const char* what;
    bool metricaThrows;
    bool appThrows;
  };
  for (const Case& c :
       {Case{"second SDK throws", true, false}, Case{"app-platform SDK throws", false, true},
        Case{"both throw", true, true}}) {
    SCOPED_TRACE(c.what);
    metrica->reportThrows = c.metricaThrows;
    app->eventThrows = c.appThrows;
    const size_t metricaBefore = metrica->events.size();
    const size_t appBefore = app->events.size();
    BaseQuendaManager::Instance().LogEvent("Inter_Show", "Inter");
    EXPECT_EQ(metrica->events.size(), metricaBefore + (c.metricaThrows ? 0 : 1));
    EXPECT_EQ(app->events.size(), appBefore + (c.appThrows ? 0 : 1));
    // The caller goes on: the ad facade still works and reports the next event.
    metrica->reportThrows = false;
    app->eventThrows = false;
    BaseQuendaManager::Instance().LogEvent("Inter_Click", "Inter");
    EXPECT_EQ(metrica->events.back().parameters.at("action"), "Inter_Click");
    EXPECT_EQ(app->events.back().name, "Inter_Click");
  }
}

TEST_F(StartupTest, TheSecondSdksKeyDecidesWhetherItRuns) {
  const std::string builtIn = game::Quenda::KitConfig::Get().metrickaId;
  struct Case {
    std::optional<std::string> value;
    std::optional<std::string> activatedWith;  // none: the SDK stays off
  };
  const std::vector<Case> cases = {
      {std::nullopt, builtIn},        {"", std::nullopt},
      {"disable", std::nullopt},      {" disable ", std::nullopt},
      {"k-7Fq2Lm9Wx", "k-7Fq2Lm9Wx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("(missing)"));
    testing_support::TestWorld world;
    app = FakeAppPlatformSdk::Install();
    metrica = FakeMetricaSdk::Install();
    SetUp();
    if (c.value) Prefs::SetString("METRICKA_ID", *c.value);
    engine::LogCapture caseLog;
    Boot();
    world.Step(1);
    engine::GameObject* object = engine::GameObject::Find("AppMetrica");
    if (c.activatedWith) {
      EXPECT_EQ(metrica->apiKeys, std::vector<std::string>{*c.activatedWith});
      ASSERT_TRUE(object);
      EXPECT_TRUE(object->GetComponent<engine::AppMetrica>());
      EXPECT_EQ(metrica->events.size(), 1u);  // "FistLoad"
      for (const auto& entry : caseLog.Entries()) {
        EXPECT_EQ(entry.text.find(*c.activatedWith), std::string::npos) << entry.text;
      }
    } else {
      EXPECT_TRUE(metrica->calls.empty());
      EXPECT_FALSE(object);
      EXPECT_TRUE(caseLog.Contains(LogLevel::Info, "MetricaUtils is disable."));
      // The first launch was reported to nobody.
      EXPECT_TRUE(BaseQuendaManager::Instance().analyticListenerList.empty());
    }
  }
}

TEST_F(StartupTest, FirstLoadOnlyOnAFirstLaunchAndMenuCarriesTheCountedLaunch) {
  struct Case {
    std::optional<std::string> played;
    bool firstLoad;
    std::string menu;
  };
  const std::vector<Case> cases = {
      {std::nullopt, true, "Played_1"},
      {"0", true, "Played_1"},
      {"3", false, "Played_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.played.value_or("(missing)"));
    testing_support::TestWorld world;
    app = FakeAppPlatformSdk::Install();
    metrica = FakeMetricaSdk::Install();
    SetUp();
    if (c.played) Prefs::SetString("PLAYED", *c.played);
    Boot();
    app->dependencyStatus = DependencyStatus::UnavailableOther;
    app->CompleteDependencyCheck();
    world.StepSeconds(1.1f);
    std::vector<std::string> actions;
    for (const auto& e : metrica->events) {
      actions.push_back(e.parameters.at("action") + "/" + e.parameters.at("message"));
    }
    std::vector<std::string> expected;
    if (c.firstLoad) expected.push_back("FistLoad/FirstMenu");
    expected.push_back("Menu/" + c.menu);
    EXPECT_EQ(actions, expected);
  }
}

TEST_F(StartupTest, PushMessagingLeavesNoTokenInTheLogOrTheStore) {
  const std::string token = "fcm-token-Zx81Qp0Lr7Ws2Nv6Km4Jd9Hb3Tg5";
  engine::Store& inner = Prefs::Get();
  RecordingStore store(inner);
  Prefs::Use(&store);
  Boot();
  app->CompleteDependencyCheck();
  ASSERT_TRUE(app->DeliverToken(token));
  ASSERT_TRUE(app->DeliverMessage({"sender-42", {{"k", "v"}}}));
  app->CompleteFetch();
  tw.StepSeconds(1.1f);
  Prefs::Use(&inner);
  ASSERT_TRUE(KitStarted());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnTokenReceived ...3Tg5"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Received a new message from: sender-42"));
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find(token.substr(0, 12)), std::string::npos) << entry.text;
  }
  EXPECT_FALSE(store.written.empty());
  for (const auto& written : store.written) {
    EXPECT_EQ(written.find(token.substr(0, 12)), std::string::npos) << written;
  }
}

TEST_F(StartupTest, AMessagingFailureIsLoggedAndStartUpGoesOn) {
  app->subscribeThrows = true;
  Boot();
  app->CompleteDependencyCheck();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Firebase Messaging messaging unavailable"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "InitializeFirebase END"));
  EXPECT_TRUE(app->fetchPending());
  EXPECT_TRUE(app->collectionEnabled);
}

TEST_F(StartupTest, DeveloperHooksCallTheAndroidSide) {
  EXPECT_EQ(game::PimletUtils::PrintHashKey(), engine::AndroidUtilityClass::kLocalHashKey);
  EXPECT_TRUE(log.Contains(
      LogLevel::Info, std::string("printHashKey: ") + engine::AndroidUtilityClass::kLocalHashKey));
  engine::GameObject::Create("TestKit")->AddComponent<game::TestKit>()->TestSomething();
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           std::string("infor: ") + engine::AndroidUtilityClass::kLocalHashKey));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
