#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The boot scene's splash bar. It fills over `duration` seconds of game time ("LOADING_TIME"
// when that holds a usable number), finishes at the pace of a 3-second bar once the launch's
// app-open ad has loaded, and on completion ends the launch's app-open window
// (`MaxAdsManager::isshowdedFirst`), then loads `SceneToLoad` or, when that is empty, removes
// its own object. The first splash survives scene loads; a later one removes itself, and with
// `showOnlyOne` so does any splash once one has run in this app run.
class LoadingCircle : public engine::Behaviour {
 public:
  inline static engine::Ref<LoadingCircle> instance;
  inline static bool hasShowed = false;

  engine::Ref<engine::Text> loadingPercentage;
  engine::Ref<engine::Image> LoadingBarFill;
  bool showOnlyOne = false;
  bool checkOpenAds = true;
  std::string SceneToLoad;
  float duration = 15.0f;

  bool startLoadingAnim = false;
  float time = 0.0f;
  float rate = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // For a run that starts straight in a scene other than the title: as after a splash, a
  // `showOnlyOne` splash that wakes removes itself, and the launch's app-open window is closed.
  static void PassLaunch();

  static void ResetStatics() {
    instance.reset();
    hasShowed = false;
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  void Complete();

  // The duration the scene set, kept for a "LOADING_TIME" that cannot be used.
  float sceneDuration_ = 15.0f;
  bool announcedOpenAd_ = false;
};

}  // namespace game
