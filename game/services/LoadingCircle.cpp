#include "game/services/LoadingCircle.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/quenda/MaxAdsManager.h"
#include "game/services/quenda/StorePref.h"

namespace game {

namespace {

using Quenda::MaxAdsManager;
using Quenda::StorePref;

constexpr float kOpenAdDuration = 3.0f;
constexpr float kFullAt = 0.98f;

}  // namespace

void LoadingCircle::Awake() {
  if (showOnlyOne && hasShowed) {
    engine::Destroy(&gameObject());
    return;
  }
  engine::KeepFirstInstance(this, instance);
}

void LoadingCircle::Start() {
  hasShowed = true;
  engine::Time::timeScale(1.0f);
  startLoadingAnim = true;
  sceneDuration_ = duration;
  const std::string text =
      StorePref::TrimmedText(StorePref::kLoadingTime, std::to_string(duration));
  // The kit's decimal reader: "inf", "nan" and values out of a float's range do not parse.
  const std::optional<float> parsed = StorePref::ParseFloat(text);
  if (!parsed) {
    engine::Log::Warning("LoadingCircle: \"{}\" = \"{}\" is not a number; the bar takes {} s",
                         StorePref::kLoadingTime, text, duration);
    return;
  }
  const float value = *parsed;
  // A negative value holds the bar until the app-open ad loads; without one to wait for it
  // would hold it for ever.
  if (value < 0.0f && !checkOpenAds) {
    engine::Log::Warning(
        "LoadingCircle: \"{}\" = \"{}\" waits for an app-open ad that is not checked; the bar "
        "takes {} s",
        StorePref::kLoadingTime, text, duration);
    return;
  }
  // "-0" is 0: an infinite negative rate would hold the bar even after an app-open ad.
  duration = value == 0.0f ? 0.0f : value;
}

void LoadingCircle::Update() {
  if (!startLoadingAnim) return;
  if (duration < 0.0f && MaxAdsManager::openAdsUnavailable && !MaxAdsManager::INITED) {
    engine::Log::Warning("LoadingCircle: no app-open ad is coming; the bar takes {} s from now",
                         sceneDuration_);
    duration = sceneDuration_;
    time = std::max(time, 0.0f);
  }
  rate = 1.0f / duration;
  const float dt = engine::Time::deltaTime();
  // A zero duration gives an infinite rate: a frame that takes no time adds nothing rather than
  // the NaN of infinity times zero.
  if (dt > 0.0f) time += rate * dt;
  const float fill = std::clamp(time, 0.0f, 1.0f);
  if (LoadingBarFill) LoadingBarFill->fillAmount(fill);
  if (loadingPercentage) {
    loadingPercentage->text(std::to_string(static_cast<int>(fill * 100.0f)) + "%");
  }
  if (MaxAdsManager::INITED && checkOpenAds) {
    if (!announcedOpenAd_) engine::Log::Info("=========LOAD ADS OPEN =========");
    announcedOpenAd_ = true;
    duration = kOpenAdDuration;
  }
  if (fill >= kFullAt) Complete();
}

void LoadingCircle::PassLaunch() {
  hasShowed = true;
  MaxAdsManager::isshowdedFirst = true;
}

void LoadingCircle::Complete() {
  MaxAdsManager::isshowdedFirst = true;
  engine::Log::Info("Loading percent is 100%. Going to load Intro now");
  if (LoadingBarFill) LoadingBarFill->fillAmount(1.0f);
  if (loadingPercentage) loadingPercentage->text("100%");
  startLoadingAnim = false;
  if (SceneToLoad.empty()) {
    engine::Destroy(&gameObject());
  } else {
    engine::SceneManager::LoadScene(SceneToLoad);
  }
}

}  // namespace game
