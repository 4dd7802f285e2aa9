/*
 * Keeps one level button in step with the stored progress and passes its click on to the level
 * page. Awake finds the parts and derives the level number, Start draws the first state and hooks
 * up the click and the unlock event, and OnEnable and OnDisable renew and drop the event
 * subscription. Every refresh goes through CheckLevelStatus, which picks Unlock or Lock; the medal
 * pictures come from ChapterSelect.
 */
#include "game/menus/hub/LevelStatus.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/store/Store.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/LevelSelect.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/EventManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// Stored once the first offline start of level 1 was reported.
const std::string kFtueTapLevel1 = "ftue_tap_level_1";

// Null when either the child or its component is missing, so a button may lack parts; users of the
// result test it first.
template <typename T>
T* ChildComponent(const engine::Transform& parent, const char* name) {
  engine::Transform* child = parent.Find(name);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void LevelStatus::Awake() {
  const engine::Transform& t = transform();
  if (engine::Transform* lock = t.Find("LockIcon")) lockImg = &lock->gameObject();
  levelNum = ChildComponent<engine::Text>(t, "LevelNum");
  lvlBadge = ChildComponent<engine::Image>(t, "RewardBadge");
  if (engine::Transform* mark = t.Find("Tick")) tick = &mark->gameObject();
  // The sibling index counts from 0, so the first button is level 1. Reordering the buttons in the
  // scene renumbers their levels.
  currentLevelNumber = t.GetSiblingIndex() + 1;
  _levelbutton = GetComponent<engine::Button>();
  // Has to come after _levelbutton is set, because ButtonImage prefers the button's target
  // graphic. Lock puts this picture back later.
  if (engine::Image* image = ButtonImage()) disenableSprite = image->sprite();
}

void LevelStatus::Start() {
  CheckLevelStatus();
  // Set only here, so an OnEnable that comes before Start neither subscribes nor refreshes.
  started_ = true;
  Listen();
  if (_levelbutton) {
    engine::Ref<LevelStatus> self(this);
    _levelbutton->onClick().Subscribe(this, [self] {
      if (self) self->StartLevel();
    });
  }
  if (levelNum) levelNum->text(std::to_string(currentLevelNumber));
}

void LevelStatus::OnEnable() {
  // A page shown again listens again; the first time, Start does.
  if (started_) {
    Listen();
    CheckLevelStatus();
  }
}

void LevelStatus::OnDisable() {
  ScoreManager::LevelUnlockCheckEvent.Unsubscribe(listening_);
  // Listen takes 0 as "not subscribed"; a stale token would keep a page shown again from hearing
  // the event.
  listening_ = 0;
}

void LevelStatus::Listen() {
  if (listening_ != 0) return;
  engine::Ref<LevelStatus> self(this);
  listening_ = ScoreManager::LevelUnlockCheckEvent.Subscribe(this, [self] {
    if (self) self->CheckLevelStatus();
  });
}

engine::Image* LevelStatus::ButtonImage() const {
  if (_levelbutton) {
    if (auto* image = dynamic_cast<engine::Image*>(_levelbutton->targetGraphic())) return image;
  }
  return GetComponent<engine::Image>();
}

void LevelStatus::CheckLevelStatus() {
  if (ScoreManager::IsLevelUnlocked(VGC::gameMode(), currentLevelNumber)) {
    Unlock();
  } else {
    Lock();
  }
}

void LevelStatus::Unlock() {
  if (_levelbutton) _levelbutton->interactable(true);
  Show(lockImg, false);
  // Hidden for now; the last line shows it again when there is a medal.
  Show(tick, false);
  if (levelNum) levelNum->color(levelNumEnableColor);
  if (engine::Image* image = ButtonImage(); image && enableSprite) image->sprite(enableSprite);
  const bool freeDrive = VGC::gameMode() == GameMode::FREE_DRIVE;
  int stars = freeDrive ? 0 : ScoreManager::GetStarsFor(currentLevelNumber);
  if (stars > 3) {
    engine::Log::Warning("Level {} has {} stars stored; its medal shows three", currentLevelNumber,
                         stars);
    stars = 3;
  }
  const ChapterSelect* hub = ChapterSelect::_inst.get();
  // Two stars need at least two sprites and use index 1. Without a hub or enough sprites, neither
  // badge nor tick appears.
  const bool medal = stars > 0 && hub && static_cast<int>(hub->medalSprites.size()) >= stars;
  // Free drive has no medals: a badge left from another mode is hidden too.
  if (lvlBadge) {
    lvlBadge->gameObject().SetActive(medal);
    if (medal) lvlBadge->sprite(hub->medalSprites[static_cast<size_t>(stars - 1)]);
  }
  Show(tick, medal);
}

void LevelStatus::Lock() {
  Show(lockImg, true);
  if (_levelbutton) _levelbutton->interactable(false);
  if (lvlBadge) lvlBadge->gameObject().SetActive(false);
  if (levelNum) levelNum->color(levelNumDisableColor);
  if (engine::Image* image = ButtonImage(); image && disenableSprite)
    image->sprite(disenableSprite);
  if (VGC::gameMode() != GameMode::FREE_DRIVE) Show(tick, false);
}

void LevelStatus::StartLevel() {
  LevelSelect* select = LevelSelect::instance.get();
  if (!select) {
    engine::Log::Warning("Level {}: no level page to start it from", currentLevelNumber);
    return;
  }
  const int n = currentLevelNumber;
  // The offline branch is narrower than the check in LevelSelect::StartLevel, which looks at the
  // level number but not at the chapter.
  if (VGC::IsInternetAvailable()) {
    select->StartLevel(n);
    VGC::currentLevelNumber = n;
  } else if (VGC::gameMode() == GameMode::Chapter1 && n <= VGC::Grace_plays()) {
    // The level scene hands its own number over when it wakes.
    select->StartLevel(n);
    // The stored flag makes this a one-time mark: later offline starts of level 1 write nothing.
    if (n == 1 && !ArrayPrefs::GetBool(kFtueTapLevel1)) {
      ArrayPrefs::SetBool(kFtueTapLevel1, true);
      engine::Prefs::Save();
    }
  } else {
    EventManager::NoInternetEvent.Invoke(true, VGC::NoInternetText);
  }
}

}  // namespace game
