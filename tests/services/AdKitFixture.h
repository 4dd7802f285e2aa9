#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/services/ServiceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "tests/support/FakeAdMediationSdk.h"
#include "tests/support/TestWorld.h"

namespace services_test {

// Ids of the test's own; the kit reads them from its settings like remote values.
inline constexpr const char* kSdkKey = "sdk-key-Tq7Hn2Lw9Xc4Vb8Jm3Kd6Fr1Pz5Gs0Ye";
inline constexpr const char* kBanner = "banner-unit-4c9e1a77d0";
inline constexpr const char* kInter = "inter-unit-91b2f6c3a8";
inline constexpr const char* kReward = "reward-unit-0d5e8b7f42";
inline constexpr const char* kOpen = "open-unit-6a3c1e9d05";
inline constexpr const char* kIdfa = "5e2b8c71-0f4a-4d3e-9b6c-a17d2e90f8c4";

// The kit's analytics events as "action/message".
class RecordingListener : public game::Quenda::IAnalyticListener {
 public:
  void LogEvent(const std::string& action, const std::string& message) override {
    events.push_back(action + "/" + message);
  }
  std::vector<std::string> events;
};

// A test world with a scriptable mediation SDK, the kit's ids in the settings, a local clock
// the test sets, and a listener on the facade's analytics. A table makes one per case.
class AdKit {
 public:
  using Kind = engine::AdKind;
  using Clock = std::chrono::system_clock;

  AdKit() {
    content::RegisterServiceTemplates();
    sdk = testing_support::FakeAdMediationSdk::Install();
    for (const auto& [key, value] :
         std::vector<std::pair<const char*, const char*>>{{"MAX_SDK_KEY", kSdkKey},
                                                          {"MAX_BANNER_ID", kBanner},
                                                          {"MAX_INTER_ID", kInter},
                                                          {"MAX_REWARD_ID", kReward},
                                                          {"MAX_OPEN_ID", kOpen},
                                                          {"MAX_IDFA", kIdfa}}) {
      engine::Prefs::SetString(key, value);
    }
    engine::Device::SetClock([this] { return now; });
    Kit().addAnalyticListener(listener);
  }

  game::Quenda::BaseQuendaManager& Kit() { return game::Quenda::BaseQuendaManager::Instance(); }

  // The mediation layer started from the settings, and the SDK reporting itself ready.
  void StartAds() {
    Kit().InitMaxAdsManager();
    sdk->RaiseInitialized();
  }

  void Set(const char* key, const char* value) { engine::Prefs::SetString(key, value); }
  void Debug() { Set("DEBUG", "true"); }

  void Advance(double seconds) {
    now += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }

  std::vector<std::string> Events() const { return listener->events; }
  bool Reported(const std::string& event) const {
    return std::count(listener->events.begin(), listener->events.end(), event) > 0;
  }

  // Toasts on screen with `text`. Steps a frame first, since the display waits for the main
  // thread's queue.
  int Toasts(const std::string& text) {
    tw.Step(1);
    int drawn = 0;
    for (const engine::Text* label : engine::FindObjectsOfType<engine::Text>()) {
      drawn += label->text() == text ? 1 : 0;
    }
    return drawn;
  }

  testing_support::TestWorld tw;
  engine::LogCapture log;
  std::shared_ptr<testing_support::FakeAdMediationSdk> sdk;
  // 2027-01-04 12:00:00 UTC.
  Clock::time_point now = Clock::from_time_t(1799064000);
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

class AdKitTest : public ::testing::Test, public AdKit {};

}  // namespace services_test
