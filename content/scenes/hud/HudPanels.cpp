// The "HUD" overlay's notifications, hints and pop-ups, and the full-screen panels that sit
// above the controls (instructions, fuel refill, revive). Read-only texts let touches
// through, so a notification never blocks a pedal.

#include "content/audio/Sounds.h"
#include "content/scenes/hud/HudParts.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/hud/UIManager.h"

namespace content::hud {

namespace {

using engine::Vec2;
using game::UIManager;

// Both boxes and backdrops are part transparent: 0.6 alpha over a full screen leaves 40% of the
// level's brightness behind the panel, while 0.85 on the small boxes gives text a nearly solid
// ground.
const engine::Color kDim(0.0f, 0.0f, 0.0f, 0.6f);
const engine::Color kBox(0.08f, 0.1f, 0.16f, 0.85f);

// Wraps a call on the HUD as a button callback. The closure keeps a Ref rather than the reference
// it was given and tests it at each press, so a press that finds the Ref empty does nothing. `f`
// is held by copy in a non-mutable lambda, so it must be callable as const; the small lambdas
// passed below are.
template <typename F>
std::function<void()> Bind(UIManager& ui, F f) {
  engine::Ref<UIManager> ref(&ui);
  return [ref, f] {
    if (ref) f(*ref);
  };
}

// Hands back the object it was given, so a panel can be made, hidden and stored in its HUD field
// in one expression. Children added afterwards still stay out of sight, because their parent is
// inactive.
engine::GameObject* Hidden(engine::GameObject* go) {
  go->SetActive(false);
  return go;
}

// A coin button's words: what it buys above, a coin and the price (filled in by the HUD) below.
engine::Text* PriceOn(engine::Button* button, const std::string& name, const std::string& what) {
  engine::Transform* t = &button->transform();
  Label("What", t, {{0.5f, 0.5f}, {0, 18}, {210, 30}}, what, 20);
  Picture("Coin", t, {{0.5f, 0.5f}, {-30, -14}, {30, 30}}, HudSprite("coin"));
  engine::Text* price = Label(name, t, {{0.5f, 0.5f}, {30, -14}, {90, 34}}, "", 26);
  // Places are centres, so the coin covers x from -45 to -15 and the price box from -15 to 75.
  // Left alignment makes the number start right beside the coin whether it has one digit or five;
  // centred text would drift away from it as the price gets shorter.
  price->alignment(engine::TextAnchor::MiddleLeft);
  return price;
}

// Fills the HUD's notification fields. Each group has its own parent under the canvas, and each
// parent ends up inactive, so nothing appears until the HUD switches one on. The texts that start
// empty are written by the HUD before or while it shows them.
void Notifications(UIManager& ui, engine::Transform* canvas) {
  ui.notificationPanel = Node("notificationPanel", canvas, {{0.5f, 1}, {0, -200}, {640, 120}});
  engine::Image* box = Picture("notificationbox", &ui.notificationPanel->transform(),
                               {{0.5f, 0.5f}, {0, 0}, {640, 120}}, nullptr, kBox);
  ui.notificationbox = &box->gameObject();
  ui.CharacterImage = Picture("CharacterImage", &box->transform(), {{0, 0.5f}, {60, 0}, {96, 96}},
                              HudSprite("Happy"));
  ui.notificationText =
      Label("notificationText", &box->transform(), {{0.5f, 0.5f}, {50, 0}, {500, 110}}, "", 22);
  audio::PlayWhenShown(*ui.notificationPanel, audio::kNotification);
  ui.notificationPanel->SetActive(false);

  ui.customNotificationPanel = Hidden(
      &Picture("customNotificationPanel", canvas, {{0.5f, 1}, {0, -330}, {520, 50}}, nullptr, kBox)
           ->gameObject());
  ui.customNotificationText =
      Label("customNotificationText", &ui.customNotificationPanel->transform(),
            {{0.5f, 0.5f}, {0, 0}, {510, 46}}, "", 20);

  // The left and right hints share one place, so only one should be on at a time. Both they and
  // their parent start inactive: to show a hint, the parent and the chosen label must both be
  // switched on, and switching on the parent alone shows nothing.
  ui.blinkersNotificationPanel =
      Hidden(Node("blinkersNotificationPanel", canvas, {{0.5f, 0.5f}, {0, 60}, {560, 50}}));
  engine::Transform* blinkers = &ui.blinkersNotificationPanel->transform();
  ui.leftBlinkersNotification =
      Hidden(&Label("leftBlinkersNotification", blinkers, {{0.5f, 0.5f}, {0, 0}, {560, 50}},
                    "Indicate before you turn: the buttons are on your left", 20)
                  ->gameObject());
  ui.rightBlinkersNotification =
      Hidden(&Label("rightBlinkersNotification", blinkers, {{0.5f, 0.5f}, {0, 0}, {560, 50}},
                    "Indicate before you turn: the buttons are on your right", 20)
                  ->gameObject());

  // The start-the-engine hint: its words, and an arrow under the engine button of either hand
  // (the layout shows the one of the player's hand).
  ui.noMapNotification = Hidden(Stretch("noMapNotification", canvas));
  engine::Transform* hint = &ui.noMapNotification->transform();
  Picture("Backing", hint, {{0.5f, 0.5f}, {0, 0}, {440, 56}}, nullptr, kBox);
  Label("Text", hint, {{0.5f, 0.5f}, {0, 0}, {420, 50}}, "Start the engine first!", 26);
  // The arrows are anchored to the top left and top right corners, so they keep their distance
  // from the screen's edges on a canvas of another width, while the words stay centred. Neither is
  // switched off here; only the inactive parent keeps them out of sight.
  ui.leftStartEngineNotification = &Picture("leftStartEngineNotification", hint,
                                            {{0, 1}, {119.8f, -228}, {40, 40}}, HudSprite("arrow"))
                                        ->gameObject();
  ui.rightStartEngineNotification = &Picture("rightStartEngineNotification", hint,
                                             {{1, 1}, {-102, -228}, {40, 40}}, HudSprite("arrow"))
                                         ->gameObject();

  // Two lines share this 70-unit box: the coins text covers y from -3 to 31 and the reward text
  // from -32 to -4, so they do not overlap. Moving or enlarging either one needs the other
  // checked.
  ui.rewardPenaltyObj =
      Hidden(&Picture("rewardPenaltyObj", canvas, {{0.5f, 1}, {0, -280}, {360, 70}}, nullptr, kBox)
                  ->gameObject());
  ui.coinsRewardText = Label("coinsRewardText", &ui.rewardPenaltyObj->transform(),
                             {{0.5f, 0.5f}, {0, 14}, {350, 34}}, "", 24);
  ui.rewardText = Label("rewardText", &ui.rewardPenaltyObj->transform(),
                        {{0.5f, 0.5f}, {0, -18}, {350, 28}}, "", 18);
}

// The OK button only calls OKOnFullNotification; nothing in this callback hides the panel, unlike
// the one in Instructions.
void FullNotification(UIManager& ui, engine::Transform* canvas) {
  ui.notificationPanelFull = Hidden(Backdrop("notificationPanelFull", canvas, kDim));
  engine::Transform* t = &ui.notificationPanelFull->transform();
  ui.FullNotificationText =
      Label("FullNotificationText", t, {{0.5f, 0.5f}, {0, 40}, {800, 200}}, "", 26);
  TapButton("OKButton", t, {{0.5f, 0.5f}, {0, -120}, {160, 60}}, HudSprite("button"), "OK",
            Bind(ui, [](UIManager& hud) { hud.OKOnFullNotification(); }));
}

void Instructions(UIManager& ui, engine::Transform* canvas) {
  ui.InstructionPanel = Hidden(Backdrop("InstructionPanel", canvas, kDim));
  engine::Transform* t = &ui.InstructionPanel->transform();
  Label("InstructionText", t, {{0.5f, 0.5f}, {0, 60}, {900, 220}},
        "Hold the green pedal to drive and the red one to brake or back up. Turn the wheel to "
        "steer, and use the indicators before you turn.",
        24);
  // The callback keeps a Ref to the panel for the same reason Bind keeps one to the HUD. The two
  // are tested separately: if the panel is gone but the HUD is not, hiding is skipped and
  // TutorialGAEvent is still called.
  engine::Ref<engine::GameObject> panel(ui.InstructionPanel);
  TapButton("OKButton", t, {{0.5f, 0.5f}, {0, -120}, {160, 60}}, HudSprite("button"), "OK",
            Bind(ui, [panel](UIManager& hud) {
              if (panel) panel->SetActive(false);
              hud.TutorialGAEvent();
            }));
}

void FuelRefill(UIManager& ui, engine::Transform* canvas) {
  ui.fuelRefillPanel = Hidden(Backdrop("fuelRefillPanel", canvas, kDim));
  engine::Transform* t = &ui.fuelRefillPanel->transform();
  Label("Title", t, {{0.5f, 0.5f}, {0, 150}, {700, 60}}, "OUT OF FUEL", 36);
  // The button's own caption is empty because PriceOn puts two lines of its own on it. PriceOn
  // needs the finished button as a parent, so the button must be stored first.
  ui.fuelRefillCoinsBtn =
      TapButton("fuelRefillCoinsBtn", t, {{0.5f, 0.5f}, {-130, 0}, {220, 80}}, HudSprite("button"),
                "", Bind(ui, [](UIManager& hud) { hud.BuyFuelWithCoins(); }));
  ui.fuelRefillCoins = PriceOn(ui.fuelRefillCoinsBtn.get(), "fuelRefillCoins", "REFILL");
  TapButton("FreeFuelButton", t, {{0.5f, 0.5f}, {130, 0}, {220, 80}}, HudSprite("button"),
            "WATCH VIDEO", Bind(ui, [](UIManager& hud) { hud.FreeFuel(); }));
  TapButton("CloseButton", t, {{0.5f, 0.5f}, {0, -140}, {160, 60}}, HudSprite("button"), "CLOSE",
            Bind(ui, [](UIManager& hud) { hud.CancelFuelRefill(); }));
}

void Revive(UIManager& ui, engine::Transform* canvas) {
  ui.revivePanel = Hidden(Backdrop("revivePanel", canvas, kDim));
  engine::Transform* t = &ui.revivePanel->transform();
  Label("Title", t, {{0.5f, 0.5f}, {0, 170}, {700, 60}}, "TIME IS UP! CONTINUE?", 36);
  ui.reviveTimer =
      Picture("reviveTimer", t, {{0.5f, 0.5f}, {0, 60}, {120, 120}}, HudSprite("healthYellow"));
  // A filled image can be drawn in part by its fill amount, which is what lets this picture work
  // as a countdown. With another image type the amount would have no visible effect.
  ui.reviveTimer->type(engine::Image::Type::Filled);
  ui.reviveCoinsBtn =
      TapButton("reviveCoinsBtn", t, {{0.5f, 0.5f}, {-130, -70}, {220, 80}}, HudSprite("button"),
                "", Bind(ui, [](UIManager& hud) { hud.ReviveUsingCoins(); }));
  ui.reviveCoinsText = PriceOn(ui.reviveCoinsBtn.get(), "reviveCoinsText", "REVIVE");
  TapButton("WatchAdButton", t, {{0.5f, 0.5f}, {130, -70}, {220, 80}}, HudSprite("button"),
            "WATCH VIDEO", Bind(ui, [](UIManager& hud) { hud.WatchAd(); }));
  TapButton("NoThanksButton", t, {{0.5f, 0.5f}, {0, -190}, {180, 56}}, HudSprite("button"),
            "NO THANKS", Bind(ui, [](UIManager& hud) { hud.NoThanksOnRevive(); }));
}

// The win: where the notifications were, so the parked bus stays in view below it.
void LevelEnd(UIManager& ui, engine::Transform* canvas) {
  // Hung from the top edge with its centre 190 units down and 230 units high, the panel covers 75
  // to 305 of the reference height of 810, which leaves the lower part of the view open.
  ui.levelEndPanel =
      Hidden(&Picture("levelEndPanel", canvas, {{0.5f, 1}, {0, -190}, {640, 230}}, nullptr, kBox)
                  ->gameObject());
  engine::Transform* t = &ui.levelEndPanel->transform();
  Label("Title", t, {{0.5f, 1}, {0, -30}, {600, 44}}, "LEVEL COMPLETE", 32);
  ui.levelEndText = Label("levelEndText", t, {{0.5f, 1}, {0, -76}, {600, 36}}, "", 22);
  ui.starSprite = HudSprite("starSprite");
  // The stars go in from left to right at x = -60, 0 and 60; being 50 wide, they leave gaps of 10.
  // Index 0 is therefore the leftmost, named star1. They start empty, and the filled picture waits
  // in `starSprite`. Since this appends, building the panels twice for one HUD would leave six
  // entries.
  for (int i = 0; i < 3; ++i) {
    ui.stars.push_back(Picture("star" + std::to_string(i + 1), t,
                               {{0.5f, 0}, {-60.0f + 60.0f * static_cast<float>(i), 85}, {50, 50}},
                               HudSprite("starEmpty")));
  }
  Picture("Coin", t, {{0.5f, 0}, {-30, 30}, {34, 34}}, HudSprite("coin"));
  ui.levelEndCoinsText = Label("levelEndCoinsText", t, {{0.5f, 0}, {30, 30}, {90, 40}}, "", 28);
  ui.levelEndCoinsText->alignment(engine::TextAnchor::MiddleLeft);
}

}  // namespace

// Each call adds its panels to the canvas after those of the call before, so this order is also
// their order as siblings: the notifications come first and the full-screen panels after them.
// Call it once for each HUD.
void BuildPanels(UIManager& ui, engine::Transform* canvas) {
  Notifications(ui, canvas);
  FullNotification(ui, canvas);
  FuelRefill(ui, canvas);
  Revive(ui, canvas);
  Instructions(ui, canvas);
  LevelEnd(ui, canvas);
}

}  // namespace content::hud
