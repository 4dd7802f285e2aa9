/*
 * Plays the level-up part of the results screen: Start compares the whole XP level with the one
 * saved under a preference key and, if it has risen, works out the bonus and opens the XP panel.
 * The panel enables StartXPAnim, which reaches the manager through _inst and starts the bar
 * coroutine; that coroutine shows the OK button when it ends. GiveBonus then pays the bonus,
 * counts the coins up and closes the panel after a delay, and closing hands over to CoinFlow. The
 * stored XP values are shared state, so Start reads the old ones before it overwrites them.
 */
#include "game/menus/results/InterimScreenXPManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/store/Store.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/results/CoinFlow.h"
#include "game/menus/results/InterimScreen.h"
#include "game/menus/results/ParticleSpawner.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ClampedSum.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "game/state/XPLevel.h"

namespace game {

namespace {

using VGC = VornGameConstants;

constexpr char kCurrentXPValue[] = "currentXPValue";
constexpr int kCountStep = 10;
// With a step of zero the counting loop below would never use up its coins and never end.
static_assert(kCountStep > 0);

int CurrentCarBonus() {
  if (!CarDynamicData::carDynamicData) return 0;
  return CarDynamicData::carDynamicData->FindCar(VGC::CurrentCar())._CarBonus;
}

}  // namespace

void InterimScreenXPManager::Awake() {
  if (!_inst) _inst = this;
}

void InterimScreenXPManager::Start() {
  carBonus = CurrentCarBonus();
  // The counter opens at the balance without this win: a balance of 1500 with 300 level coins and
  // a car bonus of 200 shows 1000.
  SetText(TotalCoinsDisplay,
          std::to_string(ScoreManager::CoinBalance() - VGC::totallevelCoinsEarned() - carBonus));
  // Read before the level-up branch replaces it, so the slider opens at the old fill.
  xpLevelInc = VGC::previousXPFloat();
  if (XPFillSlider) XPFillSlider->value(xpLevelInc);
  xpLevel = xp::Current();
  xp::StoreCount();
  xpLevelUP = xp::WholeLevel(xpLevel);

  // With nothing saved, level 0 opens no panel and level 1 does. A win from 2 to 4 opens it once,
  // because 4 is saved below.
  const int shownBefore = engine::Prefs::GetInt(kCurrentXPValue, 0);
  const bool levelUp = shownBefore < xpLevelUP;
  Show(BonusCoinsText, levelUp);
  if (levelUp) {
    VGC::isIntroXPAnimPlayed = true;
    // Only the fraction past the last whole level stays on the bar, however many levels the
    // win spanned.
    VGC::previousXPFloat(
        xp::AdvanceFill(VGC::previousXPFloat(), xpLevel - VGC::previousXP(), true));
    VGC::previousXP(xpLevel);
    if (auto* car = engine::FindObjectOfType<VehicleControl>()) {
      interimCar = &car->gameObject();
      car->gameObject().SetActive(false);
    }
    bonusCoinsValue = xp::LevelUpBonus(VGC::XPBonusMultiplier(),
                                       ClampedSum({carBonus, VGC::totallevelCoinsEarned()}));
    SetText(BonusCoinsText, std::to_string(bonusCoinsValue));
    // Last, so that a bar started by the panel's opening sees the stored values.
    Show(XPPanel, true);
  } else {
    VGC::isIntroXPAnimPlayed = false;
  }
  engine::Prefs::SetInt(kCurrentXPValue, xpLevelUP);
  engine::Prefs::Save();
  // Whole levels count from 0 but are shown from 1, so 0 reads "1".
  SetText(XPLevelText, std::to_string(xpLevelUP + 1));
  CheckForChapterUnlock();
  CheckForCarUnlock();
}

void InterimScreenXPManager::StartXPAnim() {
  VGC::isIntroXPAnimPlayed = true;
  StartCoroutine(XPProgress(xpLevel - VGC::previousXP()));
}

engine::Routine InterimScreenXPManager::XPProgress(float target) {
  Show(XPBarGlow, true);
  xp::BarMotion bar;
  bar.Start(target, xpLevel);
  float t = 0.0f;
  // Time is summed from frame times, so the bar takes about duration seconds at any frame rate. A
  // duration of 0 skips the loop and shows the button at once.
  while (t < static_cast<float>(duration)) {
    bool wrapped = false;
    const float v = bar.At(t, wrapped);
    xpLevelInc = v;
    if (wrapped) SetText(XPLevelText, std::to_string(xpLevelUP + 1));
    if (XPFillSlider) XPFillSlider->value(v);
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
  Show(XPBarGlow, false);
  Show(okButton, true);
  // The flag is set on a level-up and cleared here, so despite its name it marks a bar that is
  // waiting or still moving.
  VGC::isIntroXPAnimPlayed = false;
}

void InterimScreenXPManager::GiveBonus() {
  // The button stays up while the coins fly; later taps pay nothing.
  if (bonusPaid_) return;
  bonusPaid_ = true;
  if (auto* spawner = engine::FindObjectOfType<ParticleSpawner>()) {
    if (spawner->spawnedParticle) engine::Destroy(spawner->spawnedParticle);
  }
  if (CoinAnimation) CoinAnimation->Play();
  // The count takes its starting figure from CoinBalance, so it is started before the bonus is
  // added; otherwise it would begin and end one bonus too high.
  StartCoroutine(TotalCoinUpdateAnimation(bonusCoinsValue));
  ScoreManager::UpdateCoinBalance(bonusCoinsValue);
  VGC::CoinsEarned(ClampedSum({VGC::CoinsEarned(), bonusCoinsValue}));
  Invoke("CloseXpPanel", 3.0f, [this] { CloseXpPanel(); });
}

// Adds 10 a frame while the coin effect emits, capped at the target: 25 coins on 1000 show 1010,
// 1020, 1025. The sums are 64-bit so that they cannot overflow an int.
engine::Routine InterimScreenXPManager::TotalCoinUpdateAnimation(int coins) {
  int64_t shown =
      static_cast<int64_t>(ScoreManager::CoinBalance()) - VGC::totallevelCoinsEarned() - carBonus;
  const int64_t target = shown + coins;
  while (coins > 0) {
    coins -= kCountStep;
    shown = std::min(shown + kCountStep, target);
    SetText(TotalCoinsDisplay, std::to_string(shown));
    if (CoinAnimation && CoinAnimation->isEmitting()) {
      co_await engine::NextFrame();
      continue;
    }
    // With no coins flying the text jumps to the total. The remaining passes still run, but each
    // ends on the target within its frame.
    SetText(TotalCoinsDisplay, std::to_string(target));
    if (CoinAnimation) CoinAnimation->Stop();
    co_await engine::NextFrame();
  }
}

// Brings back the car that Start hid; interimCar is unset when there was no level-up or no car was
// found.
void InterimScreenXPManager::OK() { Show(interimCar, true); }

void InterimScreenXPManager::CloseXpPanel() {
  Show(XPPanel, false);
  InterimScreen* screen = InterimScreen::instance.get();
  const bool rateUsUp = screen && screen->rateUsPanel && screen->rateUsPanel->activeSelf();
  // While the rate-us panel is up, the earned-coins count is not started from here.
  if (rateUsUp) return;
  if (CoinFlow::instance) {
    CoinFlow::instance->StartEarnedCoinAnimation(VGC::totallevelCoinsEarned());
  } else {
    engine::Log::Warning("InterimScreenXPManager: no CoinFlow to count the earned coins up");
  }
}

void InterimScreenXPManager::CheckForChapterUnlock() { xp::CheckForChapterUnlock(); }

void InterimScreenXPManager::CheckForCarUnlock() { xp::CheckForCarUnlock(); }

void StartXPAnim::StartXPAnimation() {
  if (InterimScreenXPManager::_inst) InterimScreenXPManager::_inst->StartXPAnim();
}

void StartXPAnim::OnEnable() { StartXPAnimation(); }

}  // namespace game
