/*
 * Brings up analytics, messaging, remote config and the ad kit at launch along two paths that meet
 * in IsFirebaseInitied. Awake starts a one-second poll and the SDK's dependency check; the check
 * leads through OnDependencies and InitializeFirebase to the remote-config fetch, whose end sets
 * the flag. The poll starts the kit once the flag leaves 0 or its retries run out. The flag and
 * the retry count are static, and ResetStatics clears them.
 */
#include "game/services/FirebaseExecute.h"

#include <exception>

#include "engine/core/LongLived.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/services/FireAnalyticUtils.h"
#include "game/services/MetricaUtils.h"
#include "game/services/Network.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/services/quenda/KitConfig.h"
#include "game/services/quenda/LogUtils.h"
#include "game/services/quenda/StorePref.h"

namespace game {

using Quenda::LogUtils;
using Quenda::StorePref;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void FirebaseExecute::Awake() {
  // These two settings come before the instance test, so a duplicate applies them as well; the
  // rest runs for the first instance alone.
  engine::Screen::sleepTimeout(engine::Screen::kNeverSleep);
  engine::Application::runInBackground(true);
  if (!engine::KeepFirstInstance(this, instance)) return;
  engine::Prefs::SetString(StorePref::kXPlatform, "ANDROID");
  // Scheduled before the dependency check, so the kit still starts if that check never answers.
  Invoke("CheckIfFirebaseHasInited", 1.0f, [this] { CheckIfFirebaseHasInited(); });
  engine::Ref<FirebaseExecute> self(this);
  engine::AppPlatformSdk::Current().CheckDependencies([self](engine::DependencyStatus status) {
    if (self) self->OnDependencies(status);
  });
  // Registers the second SDK's listener, unless its key turns it off, before the first-launch
  // event below is logged.
  SetUpAppMetricka();
  Network::IsAvailableLoop();
  if (StorePref::Played() <= 0)
    Quenda::BaseQuendaManager::Instance().LogEvent("FistLoad", "FirstMenu");
}

void FirebaseExecute::CheckIfFirebaseHasInited() {
  // count runs from 0 to 9, so the polls at 1 to 10 s can retry and the one at 11 s goes on
  // regardless; -1 also goes on, without further waiting.
  if (IsFirebaseInitied == 0 && count <= 9) {
    LogUtils::Log(
        "FIREBASE TEST --> FirebaseHelper CheckIfFirebaseHasInited Firebase hasn't inited yet. "
        "Checking again in 1 sec | total time: " +
        std::to_string(count));
    ++count;
    Invoke("CheckIfFirebaseHasInited", 1.0f, [this] { CheckIfFirebaseHasInited(); });
    return;
  }
  LogUtils::Log(std::string("FIREBASE TEST --> Starting the kit | DEBUG: ") +
                StorePref::Text(StorePref::kDebug, "false") +
                " IgnoreAdsEditor: " + TrueFalse(StorePref::IsIgnoreAdsEditor()) +
                " IgnoreDefaultConfig: " + TrueFalse(StorePref::IsIgnoreDefaultConfig()) +
                " TEST_CRASH: " + StorePref::Text(StorePref::kTestCrash, "false") +
                " Firebase inited: " + TrueFalse(IsFirebaseInitied > 0));
  Quenda::QuendaManager::InitSDK([](bool) {
    LogUtils::Log("========InitSDK Callback done AdsTestMode: " +
                  StorePref::Text(StorePref::kTestAds, "false") +
                  " Debug: " + TrueFalse(StorePref::IsDebug()) + "=============");
  });
  Quenda::BaseQuendaManager::Instance().LogEvent("Menu",
                                                 "Played_" + std::to_string(StorePref::Played()));
}

void FirebaseExecute::OnDependencies(engine::DependencyStatus status) {
  if (status != engine::DependencyStatus::Available) {
    IsFirebaseInitied = -1;
    LogUtils::LogError(
        std::string("FIREBASE TEST --> Could not resolve all Firebase dependencies: ") +
        std::string(engine::DependencyStatusName(status)));
    return;
  }
  LogUtils::Log("FIREBASE TEST --> Firebase was inited");
  InitializeFirebase();
  LogUtils::Log("===============FIREBASE TEST --> FetchDataAsync=============");
  // The result is ignored: a failed fetch also sets 1, since the poll waits only for the fetch to
  // end.
  Quenda::FirebaseRemoteConfig::FetchDataAsync([](bool) { IsFirebaseInitied = 1; });
}

void FirebaseExecute::InitializeFirebase() {
  LogUtils::Log("Enabling data collection.");
  FireAnalyticUtils::Init();
  engine::Ref<FirebaseExecute> self(this);
  // A messaging error is logged here and goes no further, so the remote-config fetch after this
  // method can still run.
  try {
    engine::AppPlatformSdk::Current().SubscribeMessaging(
        [self](const engine::PushMessage& message) {
          if (self) self->OnMessageReceived(message);
        },
        [self](const std::string& token) {
          if (self) self->OnTokenReceived(token);
        });
  } catch (const std::exception& e) {
    LogUtils::LogWarning(std::string("Firebase Messaging ") + e.what());
  } catch (...) {
    LogUtils::LogWarning("Firebase Messaging unknown error");
  }
  // TestCrash throws outside the try above, so OnDependencies is left before the fetch and
  // IsFirebaseInitied stays 0.
  if (StorePref::FlagText(StorePref::kTestCrash, true)) {
    LogUtils::Log("Firebase TestCrash 2 ");
    FireAnalyticUtils::TestCrash();
  } else {
    LogUtils::Log(
        "----------------------------- InitializeFirebase END -----------------------------");
  }
}

void FirebaseExecute::SetUpAppMetricka() {
  // The configured id is passed as the default for the stored one.
  MetricaUtils::Init(StorePref::Text(StorePref::kMetrickaId, Quenda::KitConfig::Get().metrickaId));
}

void FirebaseExecute::OnMessageReceived(const engine::PushMessage& message) {
  LogUtils::Log("Received a new message from: " + message.from);
}

void FirebaseExecute::OnTokenReceived(const std::string& token) {
  // The token identifies the device: only its masked tail reaches the log.
  LogUtils::Log("OnTokenReceived " + LogUtils::Masked(token));
}

}  // namespace game
