// The HUD's read-outs: instructor notifications and hints, the coin pop-up, the health bar with
// its damage remarks, speed, medal, level time and the instructor's faces.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarData.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// Invoke and CancelInvoke find the delayed hide by this name, so each use must pass the same
// string.
constexpr const char* kHideNotification = "HideNotificationPanel";

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

bool FreeDrive() { return VGC::gameMode() == GameMode::FREE_DRIVE; }

// Returns null for an empty list, which callers must check. The pointer leads into the caller's
// vector and holds only while that vector is unchanged.
const std::string* RandomLine(const std::vector<std::string>& lines) {
  if (lines.empty()) return nullptr;
  return &lines[engine::Random::Range(0, static_cast<int>(lines.size()))];
}

}  // namespace

// Falls back to 6 seconds without a game manager. MainParker writes notificationTime just before
// it reports, so the length can differ from one parking spot to the next.
int UIManager::NotificationSeconds() const {
  GameManager* gm = GameManager::gameManager.get();
  return gm ? gm->notificationTime : 6;
}

// The level's intro character with that face.
std::shared_ptr<engine::Sprite> UIManager::FaceSprite(CharacterFaceType face) const {
  return CharacterManager::GetCharacterSprite(face);
}

void UIManager::SetFace(CharacterFaceType face) {
  if (CharacterImage) CharacterImage->sprite(FaceSprite(face));
}

// Important messages stay one second longer than ordinary ones: with the default of 6 they last 5
// seconds, the others 4.
void UIManager::ShowNotificationPanel(const std::string& message, bool isImportant,
                                      CharacterFaceType face) {
  ShowNotificationPanel(message, isImportant, face,
                        static_cast<float>(NotificationSeconds() - (isImportant ? 1 : 2)));
}

void UIManager::ShowNotificationPanel(const std::string& message, bool isImportant,
                                      CharacterFaceType face, float seconds) {
  // Free drive has no instructor messages, and an empty text would only open a blank panel.
  if (message.empty() || FreeDrive()) return;
  // There is a single waiting place: a second ordinary message overwrites the first. The face
  // asked for is not kept, and HideNotificationPanel later shows the held line with the happy one.
  if (!isImportant && isShowingImportantNotifiacation) {
    // Waits for the important one; the face stays the one on screen.
    pendingNotification = message;
    return;
  }
  SetFace(face);
  // Drops the timer of the message being replaced; otherwise it would close the new one too early.
  CancelInvoke(kHideNotification);
  SetActive(notificationPanel, true);
  SetActive(notificationbox, true);
  if (notificationText) notificationText->text(message);
  Invoke(kHideNotification, seconds, [this] { HideNotificationPanel(); });
  isShowingImportantNotifiacation = isImportant;
  // Whatever is shown now also discards a line that was still waiting, for instance when one
  // important message follows another.
  pendingNotification.clear();
}

// Runs when the timer ends, and can be called early as well, which is why it cancels its own
// timer. A held message is shown straight after.
void UIManager::HideNotificationPanel() {
  ShowHealth(true);
  SetActive(notificationPanel, false);
  CancelInvoke(kHideNotification);
  // Must be cleared before the held line is shown, or ShowNotificationPanel would see an important
  // message still up and put the line back to wait.
  isShowingImportantNotifiacation = false;
  if (!pendingNotification.empty()) {
    // Moved into a local because ShowNotificationPanel takes the text by reference and clears
    // pendingNotification itself. The clear afterwards is needed since a moved-from string has no
    // guaranteed content.
    const std::string held = std::move(pendingNotification);
    pendingNotification.clear();
    ShowNotificationPanel(held, false, CharacterFaceType::Happy);
  }
}

void UIManager::ShowRewardPenaltyNotification(int reward, const std::string& reason) {
  SetActive(rewardPenaltyObj, true);
  if (coinsRewardText) {
    // A negative number brings its own minus sign, so -50 reads "-50 coins lost!!". Zero counts as
    // a gain and reads "+0 coins added!!".
    if (reward < 0) {
      coinsRewardText->color(redCoinsColor);
      coinsRewardText->text(std::to_string(reward) + " coins lost!!");
    } else {
      coinsRewardText->color(greenCoinsColor);
      coinsRewardText->text("+" + std::to_string(reward) + " coins added!!");
    }
  }
  if (rewardText) rewardText->text(reason);
  // A new pop-up gets its full three seconds.
  CancelInvoke("HideReward");
  Invoke("HideReward", 3.0f, [this] { HideReward(); });
}

void UIManager::HideReward() { SetActive(rewardPenaltyObj, false); }

// currentDamage holds the lives that are left, not the harm done: it counts down from maxDamage,
// and the bar, its colour and the remarks all follow from it.
void UIManager::UpdateDamage() {
  GameManager* gm = GameManager::gameManager.get();
  if (!gm) return;
  const float lives = gm->currentDamage;
  const int most = gm->maxDamage;
  // Clamps the lives to 0..maxDamage and rounds up. The inner max keeps the upper bound from
  // falling below zero, which std::clamp does not allow. With 1.5 lives h becomes 2, the
  // comparison below fails and nothing changes; with 2.0 the bar is set to 2.
  const int h =
      static_cast<int>(std::ceil(std::clamp(lives, 0.0f, static_cast<float>(std::max(most, 0)))));
  // A fractional count of lives leaves the bar where it is.
  if (!engine::Mathf::Approximately(lives, static_cast<float>(h))) return;
  if (healthSlider) {
    healthSlider->maxValue(static_cast<float>(most));
    healthSlider->value(static_cast<float>(h));
    engine::RectTransform* fill = healthSlider->fillRect();
    if (auto* image = fill ? fill->gameObject().GetComponent<engine::Image>() : nullptr) {
      // One life left is red, two are yellow, and any other count is green.
      image->sprite(h == 1 ? healthRed : h == 2 ? healthYellow : healthGreen);
    }
  }
  // A remark is due at the last life and right after the first loss: with four lives, at h = 1 and
  // h = 3. With two lives both fall on h = 1, and the routine treats that as the last life.
  if (h == 1 || h + 1 == most) StartCoroutine(ShowInGamePopup(h));
}

// Fills the notification panel directly instead of going through ShowNotificationPanel, and hides
// it after its own wait.
engine::Routine UIManager::ShowInGamePopup(int h) {
  if (FreeDrive()) co_return;
  const int most = GameManager::gameManager ? GameManager::gameManager->maxDamage : 0;
  const std::vector<std::string>* lines = nullptr;
  CharacterFaceType face = CharacterFaceType::Sad;
  if (h == 1) {
    lines = carData ? &carData->lastDamageText : nullptr;
  } else if (most >= 3 && most <= 6 && h + 1 == most) {
    // The first-damage remark is written for cars of three to six lives.
    face = CharacterFaceType::Happy;
    lines = carData ? &carData->firstDamageText : nullptr;
  }
  // No remark for this loss (the last life of a one-life car, a car of seven or more): showing
  // the panel would repeat whatever it said before.
  if (!lines) co_return;
  // Points into the car data's list; the text is copied to the panel before the wait, so the
  // pointer is not used after the routine resumes.
  const std::string* line = RandomLine(*lines);
  if (!line) {
    engine::Log::Warning("UIManager: the car data has no {} remark; none shown",
                         h == 1 ? "last-damage" : "first-damage");
    co_return;
  }
  SetFace(face);
  if (notificationText) notificationText->text(*line);
  SetActive(notificationPanel, true);
  co_await engine::Wait(static_cast<float>(NotificationSeconds() - 2));
  SetActive(notificationPanel, false);
}

// The closing words come from the last parking spot in the level's list; a missing spot or an
// empty text falls back to the fixed line. The coins shown are the sum of the car, level and
// reward amounts.
void UIManager::ShowLevelEnd() {
  GameManager* gm = GameManager::gameManager.get();
  std::string message;
  if (gm && !gm->allParkings.empty() && gm->allParkings.back()) {
    message = gm->allParkings.back()->notificationText;
  }
  if (levelEndText) levelEndText->text(message.empty() ? "Level complete!" : message);
  if (levelEndCoinsText) {
    const int coins = VGC::carBonusCoins + VGC::levelBonusCoins + VGC::rewardCoins;
    levelEndCoinsText->text("+" + std::to_string(coins));
  }
  UpdateStars(VGC::currentStarCount);
  SetActive(levelEndPanel, true);
}

// The read-out is twice the given value, held between 0 and the car's top speed: 30 with a
// maxSpeed of 50 shows 50, not 60. The gear letter and the speeding remark need a car and are
// worked out on the same call.
void UIManager::UpdateSpeed(short value) {
  GameManager* gm = GameManager::gameManager.get();
  VehicleControl* car = gm ? gm->myCar.get() : nullptr;
  if (speedText) {
    // Without a car the limit is the doubled value itself, so nothing is cut off at the top.
    const int top = car ? car->maxSpeed : 2 * value;
    speedText->text(std::to_string(std::clamp(2 * static_cast<int>(value), 0, std::max(top, 0))));
  }
  if (gearText && car) {
    const engine::Rigidbody* body = car->myRigidbody.get();
    // The dot product is the speed along the car's nose, negative when rolling back. The small
    // margin keeps a car that barely trembles at rest from flickering to R.
    const bool backwards =
        body && engine::Vector3::Dot(body->velocity(), car->transform().forward()) < -0.05f;
    gearText->text(backwards || car->reverseGearActive ? "R" : "D");
  }
  // Doubled like the read-out, so the limit is compared in the units the player sees.
  const bool over = car && car->speed * 2.0f > static_cast<float>(VGC::RashSpeedLimit);
  // True only on the call where the car goes from under the limit to over it. Staying fast gives
  // no further remark; the car must slow down and cross again.
  const bool crossed = over && !_isOverSpeedLimit;
  _isOverSpeedLimit = over;
  if (crossed && _rashDrivePopupCounter < _rashDrivePopupShownCount) {
    if (const std::string* line = RandomLine(RashDrivingTexts)) {
      ShowNotificationPanel(*line, false, CharacterFaceType::Sad);
    }
    // The crossing is counted even if there was no line to show or the message had to wait behind
    // an important one.
    ++_rashDrivePopupCounter;
  }
}

// 125 seconds become "02:05". Two digits are a minimum, so 6000 seconds become "100:00".
std::string UIManager::FormatTime(int seconds) {
  return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

// Three or more lives pick sprite 2, exactly two pick sprite 1 and the rest sprite 0; the size
// check keeps all three indexes valid. The time is static and is refreshed even without a game
// manager.
void UIManager::UpdateMedal() {
  GameManager* gm = GameManager::gameManager.get();
  if (medalImage && gm && medalSprites.size() >= 3) {
    const float lives = gm->currentDamage;
    medalImage->sprite(medalSprites[lives >= 3.0f ? 2 : lives == 2.0f ? 1 : 0]);
  }
  if (levelTime) levelTime->text(FormatTime(GameManager::levelTime));
}

void UIManager::ShowCustomNotification(const std::string& msg) {
  if (customNotificationText) customNotificationText->text(msg);
  SetActive(customNotificationPanel, true);
  // A repeated call restarts the five seconds instead of letting the first timer cut the new text
  // short.
  CancelInvoke("HideCustomNotification");
  Invoke("HideCustomNotification", 5.0f, [this] { HideCustomNotification(); });
}

void UIManager::HideCustomNotification() { SetActive(customNotificationPanel, false); }

// Without a game manager the right-hand notice is used. The timer later hides the panel around the
// notices, not the notices themselves.
void UIManager::ShowBlinkersNotification() {
  GameManager* gm = GameManager::gameManager.get();
  const bool left = gm && gm->currentDrive == AllDrives::LEFT_HAND;
  SetActive(left ? leftBlinkersNotification : rightBlinkersNotification, true);
  SetActive(blinkersNotificationPanel, true);
  CancelInvoke("HideBlinkersNotification");
  Invoke("HideBlinkersNotification", 5.0f, [this] { HideBlinkersNotification(); });
}

void UIManager::HideBlinkersNotification() { SetActive(blinkersNotificationPanel, false); }

void UIManager::ShowEngineStartNotification() {
  SetActive(noMapNotification, true);
  CancelInvoke("HideNoMap");
  Invoke("HideNoMap", 3.0f, [this] { HideNoMap(); });
}

// Cancels its own timer too, so an early call leaves no second hide behind.
void UIManager::HideNoMap() {
  CancelInvoke("HideNoMap");
  SetActive(noMapNotification, false);
}

// No timer is started here, so the panel stays up until something else hides it.
void UIManager::ShowNotificationFull(const std::string& msg) {
  if (FullNotificationText) FullNotificationText->text(msg);
  SetActive(notificationPanelFull, true);
}

// Builds both faces for the chosen character, then shows one by the lives left: happy above one
// life, stern at one or fewer or without a game manager. A texture that cannot be loaded logs a
// warning and leaves that face null.
void UIManager::UpdateCharacter() {
  const std::string name = "Char/" + VGC::CurrentlyChosenCharacter();
  auto face = [](const std::string& path) -> std::shared_ptr<engine::Sprite> {
    auto texture = engine::Resources::Load<engine::Texture>(path);
    if (!texture) {
      engine::Log::Warning("UIManager: no instructor face \"{}\"", path);
      return nullptr;
    }
    return engine::Sprite::Create(texture, engine::Vec2(0.5f, 0.5f), 100.0f);
  };
  happyFace = face(name + "_happy");
  angryFace = face(name + "_stern");
  GameManager* gm = GameManager::gameManager.get();
  const bool happy = gm && gm->currentDamage > 1.0f;
  if (instructorFace) instructorFace->sprite(happy ? happyFace : angryFace);
}

// Needs UpdateCharacter to have loaded the happy face; until then the present picture stays.
void UIManager::ShowHappyFace() {
  if (instructorFace && happyFace) instructorFace->sprite(happyFace);
}

}  // namespace game
