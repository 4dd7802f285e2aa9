#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/HubHandOver.h"

namespace game {

// The hub "ChapterLevelSelect": a row of pages, one per GameMode (Chapter1 to Chapter8, then
// free drive), under a bar of chapter tabs. Showing a page makes its chapter the current one.
// It opens on Chapter1, or on `currentChapterToShow` when the screen that opened it set
// VornGameConstants::clickedLevelSelectBtn. It also shows the app-update pop-up while the
// running version is behind (three hub visits at most) and pays the free-coins video.
class ChapterSelect : public engine::Behaviour {
 public:
  // The first live hub controller.
  inline static engine::Ref<ChapterSelect> _inst;
  // The page to open on when the hub comes back from a level (a GameMode value).
  inline static int& currentChapterToShow = HubHandOver::currentChapterToShow;

  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::GameObject> updateGamePopup;
  engine::Ref<engine::GameObject> garageBtn;
  // One, two and three stars; the level buttons show them.
  std::vector<std::shared_ptr<engine::Sprite>> medalSprites;
  engine::Ref<engine::GameObject> freeCoinsReceivedPopup;
  engine::Ref<engine::Text> freeCoinsAmount;
  int currChap = 0;
  int prevChap = 0;

  void Awake() override;
  void Start() override;

  // Makes page `num` the current chapter; a page that is no GameMode changes nothing but hides
  // the background and the garage button.
  void SelectChapter(int num);
  void SetHomePage();
  void SetProperPage();
  // Starts a day free drive when online and free drive is unlocked.
  void OpenFreeDrive();
  // "Loading", then a free drive of FreeDriveModes value `mode` (variant B).
  void StartFreeModeScene(int mode);
  void OpenSettings();
  void BacktoIntro();
  // The store tab to open on; the store button itself opens the store.
  void OpenStore();
  void StoreLocked();
  void ShowUpdatePopup();
  void UpdateNow();
  void UpdateLater(int);
  void WatchVideoFreeCoins();
  void RewardVideoFreeCoins();

  static void ResetStatics() { _inst.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  void ShowPage(int page);
  void HideUpdatePopup();
};

}  // namespace game
