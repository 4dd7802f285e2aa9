/*
 * Registers the builder of the rate-us pop-up under the template name that the game code uses. The
 * builder makes the canvas, puts a RateStar and an Animator on the dimmed backdrop, and fills
 * RateStar's public references with the widgets as they are made. Taps on the stars and the
 * buttons go straight to RateStar, and its close trigger drives the small state machine that times
 * the pop-up's end.
 */
#include "content/services/RatePopup.h"

#include <memory>
#include <string>

#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/corvel/Corvel.h"
#include "game/services/corvel/RateStar.h"

namespace content {

namespace {

using game::Corvel::RateStar;
using hud::Place;

constexpr int kStars = 5;
// kStarGap is measured from centre to centre, so 88 wide stars have 16 units between them. Five
// take 4 * 104 + 88 = 504 of the 540 wide holder; a sixth would need 608 and outgrow it.
constexpr float kStarSize = 88.0f;
constexpr float kStarGap = 104.0f;
// The pop-up comes in, waits and goes in this long; the close lasts as long as the state the
// pop-up is in when it starts, so all three take the same time.
constexpr float kAnimSeconds = 0.25f;

const engine::Color kPopupCard(0.1f, 0.2f, 0.42f, 1.0f);

// Open runs into Shown by itself at its end, and the trigger leads to Close from either. Nothing
// leads out of Close, so the machine rests there. The clips get only a name and a length here, so
// the states set the timing and no motion.
std::shared_ptr<const engine::AnimatorController> PopupController() {
  auto c = std::make_shared<engine::AnimatorController>("RatePopupBlue");
  // The name comes from RateStar, so the class and the controller cannot come to use different
  // triggers.
  c->AddTrigger(RateStar::kCloseTrigger);
  engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");
  base.AddState("Open", std::make_shared<engine::AnimationClip>("Open", kAnimSeconds));
  base.AddState("Shown", std::make_shared<engine::AnimationClip>("Shown", kAnimSeconds, true));
  base.AddState("Close", std::make_shared<engine::AnimationClip>("Close", kAnimSeconds));
  base.AddTransition("Open", "Shown").ExitTime(1.0f);
  // Lets a close asked for in the first quarter of a second start at once, without passing through
  // Shown.
  base.AddTransition("Open", "Close").If(RateStar::kCloseTrigger);
  base.AddTransition("Shown", "Close").If(RateStar::kCloseTrigger);
  return c;
}

// RateStar and the Animator sit on the child "Popup", but the canvas above it is what is returned,
// as the root of the whole template.
engine::GameObject* BuildRatePopup() {
  engine::Canvas* canvas = menus::ScreenCanvas(game::Corvel::Corvel::kTemplate, 0);
  engine::GameObject* popup = hud::Backdrop("Popup", &canvas->transform(), menus::kDim);
  auto* rate = popup->AddComponent<RateStar>();
  popup->AddComponent<engine::Animator>()->runtimeAnimatorController(PopupController());
  // The star callbacks capture this reference and test it before use, so a tap that arrives after
  // the pop-up is gone does nothing.
  const engine::Ref<RateStar> ref(rate);

  engine::Transform* card =
      &hud::Picture("Panel", &popup->transform(), {{0.5f, 0.5f}, {0, 0}, {640, 400}},
                    menus::WhiteSprite(), kPopupCard, true)
           ->transform();
  rate->mainText = menus::Bold(
      hud::Label("mainText", card, {{0.5f, 1.0f}, {0, -50}, {580, 48}}, "ENJOYING THE GAME?", 32));
  hud::Label("Hint", card, {{0.5f, 1.0f}, {0, -96}, {580, 32}}, "Tap a star to rate it", 22);

  engine::GameObject* holder = hud::Node("Stars", card, {{0.5f, 0.5f}, {0, 10}, {540, 100}});
  rate->starsHolder = &holder->transform();
  for (int i = 0; i < kStars; ++i) {
    // Centres the row on the holder: for five stars the middle index is 2, giving -208, -104, 0,
    // 104 and 208. Dividing by 2.0f keeps the half for an even count, where four stars have their
    // middle at 1.5.
    const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * kStarGap;
    engine::Button* star = hud::TapButton("Star_" + std::to_string(i), &holder->transform(),
                                          {{0.5f, 0.5f}, {x, 0}, {kStarSize, kStarSize}},
                                          hud::HudSprite("starEmpty"), "", nullptr);
    // A child the same size as the button, so the filled look can be shown or hidden without
    // touching the empty star beneath.
    hud::Picture("Fill", &star->transform(), {{0.5f, 0.5f}, {0, 0}, {kStarSize, kStarSize}},
                 hud::HudSprite("starSprite"));
    const engine::Ref<engine::GameObject> starObject(&star->gameObject());
    star->onClick().Subscribe([ref, starObject] {
      // RateStar is told which star by its object and not by a number.
      if (ref && starObject) ref->StarClicked(starObject.get());
    });
  }

  // White, so that the sprite set below keeps its own colours.
  engine::Button* send =
      menus::FlatButton("SendButton", card, {0, -95}, {240, 64}, engine::Color::White(), "SEND", 26,
                        menus::On(rate, &RateStar::SendButtonClick));
  // Quiet until a star is chosen, then the accent colour.
  send->gameObject().GetComponent<engine::Image>()->sprite(menus::MenuSprite("buttonQuiet"));
  rate->send = send;
  rate->sendButton = &send->gameObject();
  rate->sendSpriteButton = menus::MenuSprite("buttonAccent");
  rate->notNowButton =
      &menus::FlatButton("NotNowButton", card, {-150, -165}, {220, 50}, menus::kLink, "NOT NOW", 20,
                         menus::On(rate, &RateStar::NotNowButton))
           ->gameObject();
  rate->neverButton = &menus::FlatButton("NeverButton", card, {150, -165}, {220, 50}, menus::kLink,
                                         "NEVER", 20, menus::On(rate, &RateStar::NeverButton))
                           ->gameObject();
  return &canvas->gameObject();
}

}  // namespace

void RegisterRatePopup() {
  // The function is passed uncalled, and BuildRatePopup names its canvas with the same constant.
  engine::Resources::RegisterTemplate(game::Corvel::Corvel::kTemplate, BuildRatePopup);
}

}  // namespace content
