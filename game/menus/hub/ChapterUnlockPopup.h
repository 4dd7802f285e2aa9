#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/ChapterConfig.h"

namespace game {

// The hub's chapter-unlock pop-up, for the current chapter: enough XP unlocks it for free
// (congratulations), enough coins offers to buy it, otherwise it offers to open the store on
// its coins tab. For free drive the remaining rewarded videos unlock it too. Waking, it opens
// Chapter1 (always open) and becomes `instance`.
class ChapterUnlockPopup : public engine::Behaviour {
 public:
  inline static engine::Ref<ChapterUnlockPopup> instance;
  // `instance`, else the pop-up of the loaded scenes; none without one.
  static ChapterUnlockPopup* Instance();

  engine::Ref<engine::GameObject> PopUp;  // the first child: the panel that shows
  engine::Ref<engine::Text> Message;
  engine::Ref<engine::Button> LaterButton;
  engine::Ref<engine::Button> TryNowButton;  // labelled by the text among its children
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> WatchVideoAdButton;
  engine::Ref<engine::GameObject> openWorldImage;
  std::shared_ptr<ChapterConfig> _chapterdata;
  bool isFreeDrive = false;

  // {0} is the coin price, {1} the XP needed.
  std::string lMessage = "Unlock this chapter with {0} coins\nor\nLevel up to XP {1}";
  std::string uMessage = "Unlock this chapter with {0} coins\nor\nLevel up to XP {1}";
  std::string lTrynowLabel = "BUY COINS";
  std::string uTrynowLabel = "UNLOCK NOW";
  std::string cMessage = "You have unlocked this chapter";
  std::string cTrynowLabel = "DRIVE NOW";

  void Awake() override;

  // True when the current chapter is open and the current car fits it (nothing shows). An open
  // chapter the car does not fit reloads the hub with a car that does; a locked one shows the
  // pop-up its player can use.
  bool isCurrentChapterUnlocked();
  // True when free drive is open; otherwise shows how to open it (or opens it).
  bool IsFreeDriveUnlocked();
  void ShowCongratsPopup();
  void ShowUnlockedPopup();
  void ShowLockedPopup();
  void UnlockNowbyCoins();
  void UnlockChapterDefaultCar();
  void TryCar();
  void Later();
  void WatchVideoFreeDriveUnlock();

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  void Bind(const engine::Ref<engine::Button>& button, std::function<void()> fn);
  void ShowPopUp();
  void SetTexts(const std::string& message, const std::string& tryLabel);
};

}  // namespace game
