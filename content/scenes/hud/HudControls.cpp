// The on-screen driving controls of the "HUD" overlay and their bindings. The layout moves the
// positioned controls for the player's hand when the HUD starts; the positions here are the
// right-hand ones.

#include "content/scenes/hud/HudParts.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/hud/Blinkers.h"
#include "game/level/hud/Steering.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/DrivingButtons.h"

namespace content::hud {

namespace {

using engine::Vec2;
using game::UIManager;

using Handler = void (UIManager::*)();

// A tap that reaches this HUD's handler while the HUD lives.
std::function<void()> Call(UIManager& ui, Handler handler) {
  // Copied into the returned function, which outlives this call. The handler is a member pointer,
  // so one helper serves any UIManager method that takes no arguments and returns nothing.
  engine::Ref<UIManager> ref(&ui);
  return [ref, handler] {
    if (ref) (ref.get()->*handler)();
  };
}

// Side buttons are 60 wide: the layout sets some of them 69 apart. Their icon fills the upper
// part, their caption the strip along the bottom.
engine::GameObject* SmallButton(UIManager& ui, const std::string& name, engine::Transform* parent,
                                Vec2 anchor, Vec2 pos, const std::string& sprite,
                                const std::string& caption, Handler handler, Vec2 size = {60, 56}) {
  engine::Button* button =
      TapButton(name, parent, {anchor, pos, size}, HudSprite(sprite), caption, Call(ui, handler));
  // Finds the caption by searching the children, so this runs before a caller adds labels of its
  // own: the gear button's "GEAR", "D" and "R" come later and keep their own style. A button
  // without a text is left as it is.
  if (auto* text = button->gameObject().GetComponentInChildren<engine::Text>()) {
    text->fontSize(12);
    text->fontStyle(engine::Text::FontStyle::Bold);
    auto& rt = text->rectTransform();
    // Anchored to the middle of the bottom edge and as wide as the button, so a wider button such
    // as settings, at 90, gets a wider strip.
    rt.anchors({0.5f, 0});
    rt.anchoredPosition({0, 9});
    rt.sizeDelta({size.x, 16});
  }
  return &button->gameObject();
}

// A caption drawn on a pedal or picture, in dark ink or light.
engine::Text* Caption(engine::Transform* on, Vec2 pos, Vec2 size, const std::string& text,
                      int fontSize, const engine::Color& ink = engine::Color::White()) {
  // Returned so that a caller can style it further, as Pedals does with Bold.
  engine::Text* label = Label("Caption", on, {{0.5f, 0.5f}, pos, size}, text, fontSize);
  label->color(ink);
  return label;
}

// Both pedals work by holding: a press sends a value to UIManager and the release sends 0, which
// ends it. The pedal objects are then stored in `ui` for its own use.
void Pedals(UIManager& ui, engine::Transform* panel) {
  engine::Ref<UIManager> ref(&ui);
  engine::Image* acc = HoldButton(
      "acc", panel, {{0, 0}, {80.7f, 109.2f}, {90, 150}}, HudSprite("acc"),
      [ref] {
        if (ref) ref->Accelerator(1.0f);
      },
      [ref] {
        if (ref) ref->Accelerator(0.0f);
      });
  // Sits on the pedal itself and is told through its flag which pedal it serves; the brake below
  // gets the other flag.
  auto* accHint = acc->gameObject().AddComponent<game::DrivingButtons>();
  accHint->isAcce = true;
  accHint->myImage = acc;
  engine::Ref<game::DrivingButtons> hint(accHint);
  // Relies on HoldButton having put an EventTrigger on the image. The listener is added beside the
  // pedal's own press action, so one press both accelerates and calls isDown. The brake has no
  // such extra listener.
  auto trigger = acc->gameObject().GetComponent<engine::EventTrigger>();
  trigger->AddListener(engine::EventTriggerType::PointerDown, [hint](engine::PointerEventData&) {
    if (hint) hint->isDown();
  });
  Bold(Caption(&acc->transform(), {0, 0}, {90, 30}, "GAS", 22));
  ui.acc = &acc->gameObject();

  engine::Image* brakes = HoldButton(
      "brakes", panel, {{0, 0}, {203.4f, 92.8f}, {110, 110}}, HudSprite("brakes"),
      [ref] {
        if (ref) ref->Brake(kBrakePress);
      },
      [ref] {
        if (ref) ref->Brake(0.0f);
      });
  auto* brakeHint = brakes->gameObject().AddComponent<game::DrivingButtons>();
  brakeHint->isBrake = true;
  brakeHint->myImage = brakes;
  // Raised by 8 to leave room for the smaller "hold: reverse" line beneath it.
  Bold(Caption(&brakes->transform(), {0, 8}, {110, 26}, "BRAKE", 22));
  Caption(&brakes->transform(), {0, -10}, {110, 16}, "hold: reverse", 12);
  // UIManager gets the brake twice, as an object and as its Image.
  ui.brakes = &brakes->gameObject();
  ui.brakeButton = brakes;
}

// The Steering component sits on the same image it is given as UI_Element. The mark is a child of
// that image, so it goes round with the wheel when the image is rotated.
void Wheel(UIManager& ui, engine::Transform* panel) {
  engine::Image* wheel = Picture("steeringWheel", panel, {{1, 0}, {-137, 137}, {100, 100}},
                                 HudSprite("steeringWheel"), engine::Color::White(), true);
  // The mark at the top shows how far the wheel is turned.
  Picture("Mark", &wheel->transform(), {{0.5f, 1}, {0, -6}, {9, 9}}, HudSprite("wheelMark"));
  auto* steering = wheel->gameObject().AddComponent<game::Steering>();
  steering->UI_Element = wheel;
  ui.steeringWheel = &wheel->gameObject();
  ui.steering = steering;
}

// Index 0 is left and 1 is right throughout: names, positions, sprites, myType and the `sides`
// array all follow it, so they must be reordered together.
void BlinkerButtons(UIManager& ui, engine::Transform* panel) {
  game::Blinkers* sides[2] = {};
  const char* names[2] = {"leftBlinkerButton", "rightBlinkerButton"};
  const Vec2 pos[2] = {{-120, 75}, {-45, 75}};
  for (int i = 0; i < 2; ++i) {
    // No handler is passed yet, because the Blinkers component that takes the tap is added to this
    // very button below.
    engine::Button* button =
        TapButton(names[i], panel, {{1, 0.5f}, pos[i], {60, 60}},
                  HudSprite(i == 0 ? "blinkerLeft" : "blinkerRight"), "", nullptr);
    // The lit arrow lies over the dim one while the indicator blinks.
    engine::Image* lit = Picture("Lit", &button->transform(), {{0.5f, 0.5f}, {0, 0}, {48, 48}},
                                 HudSprite(i == 0 ? "blinkerLitLeft" : "blinkerLitRight"));
    // Starts dark; the object is handed to Blinkers as myChild so it can be switched from there.
    lit->gameObject().SetActive(false);
    auto* blinker = button->gameObject().AddComponent<game::Blinkers>();
    blinker->myType = i;
    blinker->myChild = &lit->gameObject();
    // Declared inside the loop, so each button's handler keeps a Ref to its own blinker.
    engine::Ref<game::Blinkers> ref(blinker);
    button->onClick().Subscribe([ref] {
      if (ref) ref->StartBlinker();
    });
    sides[i] = blinker;
  }
  // Linked after the loop, since each side needs the other to exist already.
  sides[0]->otherBlinker = sides[1];
  sides[1]->otherBlinker = sides[0];
  ui.leftBlinkerButton = &sides[0]->gameObject();
  ui.rightBlinkerButton = &sides[1]->gameObject();
}

// Builds the same pair of arrows twice, once at the right edge and once at the left, plus the turn
// rate panel. Each pair hangs under one group object, so a single SetActive shows or hides both
// arrows.
void ArrowButtons(UIManager& ui, engine::Transform* panel) {
  engine::Ref<UIManager> ref(&ui);
  // leftX and rightX are offsets from the group's anchor, so they are negative at the right edge.
  // Either way the arrows are 140 apart and 110 wide, which leaves a gap of 30.
  auto set = [&](const std::string& name, Vec2 anchor, float leftX, float rightX) {
    engine::GameObject* group = Stretch(name, panel);
    // Holding left sends -1 and holding right sends 1. Letting go of either calls the same
    // ResetValue.
    HoldButton(
        "TurnLeftButton", &group->transform(), {anchor, {leftX, 110}, {110, 110}},
        HudSprite("arrowLeft"),
        [ref] {
          if (ref) ref->TurnLeftButton(-1.0f);
        },
        [ref] {
          if (ref) ref->ResetValue();
        });
    HoldButton(
        "TurnRightButton", &group->transform(), {anchor, {rightX, 110}, {110, 110}},
        HudSprite("arrowRight"),
        [ref] {
          if (ref) ref->TurnRightButton(1.0f);
        },
        [ref] {
          if (ref) ref->ResetValue();
        });
    // Both pairs start hidden, while the wheel built by Wheel is left visible.
    group->SetActive(false);
    return group;
  };
  ui.touchButtonsRight = set("touchButtonsRight", {1, 0}, -230, -90);
  ui.touchButtonsLeft = set("touchButtonsLeft", {0, 0}, 90, 230);

  // The value is 80 wide in the middle and the 44 wide buttons sit 70 to either side, so 8 is left
  // free between them.
  engine::GameObject* tuning = Node("turnValuePanel", panel, {{0.5f, 0}, {0, 40}, {330, 50}});
  ui.turnValuePanel = tuning;
  Label("Caption", &tuning->transform(), {{0.5f, 0.5f}, {-128, 0}, {70, 44}}, "TURN\nRATE", 14);
  TapButton("ReduceTurnValue", &tuning->transform(), {{0.5f, 0.5f}, {-70, 0}, {44, 44}},
            HudSprite("button"), "-", Call(ui, &UIManager::ReduceTurnValue));
  // Kept in `ui` so the number can be rewritten; "0.5" is just the text it starts with.
  ui.carTurnValueText =
      Label("carTurnValueText", &tuning->transform(), {{0.5f, 0.5f}, {0, 0}, {80, 44}}, "0.5", 20);
  TapButton("IncreaseTurnValue", &tuning->transform(), {{0.5f, 0.5f}, {70, 0}, {44, 44}},
            HudSprite("button"), "+", Call(ui, &UIManager::IncreaseTurnValue));
}

// Mostly fills fields of `ui` with the buttons made here, so the HUD logic can reach them later
// without searching by name.
void SideButtons(UIManager& ui, engine::Transform* panel) {
  ui.seatBeltButton = SmallButton(ui, "seatBeltButton", panel, {1, 1}, {-33, -168.2f},
                                  "seatBeltOffSprite", "SEAT\nBELT", &UIManager::SeatBelt);
  ui.engineStartButton = SmallButton(ui, "engineStartButton", panel, {1, 1}, {-102, -168.2f},
                                     "engineStartedSprite", "ENGINE", &UIManager::StartEngine);
  // The same button as engineStartButton, held as its Button component; SmallButton returns the
  // object, so the component is fetched from it.
  ui.engineButton = ui.engineStartButton->GetComponent<engine::Button>();
  ui.headlightButton = SmallButton(ui, "headlightButton", panel, {0, 0.5f}, {202, -48},
                                   "iconLights", "LIGHTS", &UIManager::ToggleHeadlights);
  ui.manualGearButton = SmallButton(ui, "manualGearButton", panel, {0, 0.5f}, {41, -21}, "hudPanel",
                                    "", &UIManager::SwitchGear);
  Label("Caption", &ui.manualGearButton->transform(), {{0.5f, 1}, {0, -10}, {60, 18}}, "GEAR", 12);
  // "D" and "R" lie on exactly the same spot, so one of them has to be hidden at any time. The
  // button starts on "D", and "R" is switched off below.
  ui.gearOn = &Label("gearOn", &ui.manualGearButton->transform(), {{0.5f, 0.5f}, {0, -6}, {56, 40}},
                     "D", 24)
                   ->gameObject();
  ui.gearReverse = &Label("gearReverse", &ui.manualGearButton->transform(),
                          {{0.5f, 0.5f}, {0, -6}, {56, 40}}, "R", 24)
                        ->gameObject();
  ui.gearReverse->SetActive(false);
  ui.FrontCamButton = SmallButton(ui, "FrontCamButton", panel, {0, 0.5f}, {45, 75}, "iconFrontView",
                                  "FRONT", &UIManager::NormalCam);
  ui.RearCamButton = SmallButton(ui, "RearCamButton", panel, {0, 0.5f}, {120, 75}, "iconRearView",
                                 "REAR", &UIManager::BackCam);
  ui.honkButton = SmallButton(ui, "honkButton", panel, {1, 0.5f}, {-45, 160}, "iconHorn", "HORN",
                              &UIManager::Honk);

  // Builds the left-hand hint, then its mirror image on the right: x is 137 from the left edge or
  // -137 from the right, the latter in line with the wheel. The conditional at the end of the loop
  // picks which field of `ui` receives the object.
  for (bool right : {false, true}) {
    engine::Image* hint =
        Picture(right ? "RHIntroPanel" : "LHIntroPanel", panel,
                {{right ? 1.0f : 0.0f, 0}, {right ? -137.0f : 137.0f, 290}, {250, 40}},
                HudSprite("hudPanel"));
    Label("Text", &hint->transform(), {{0.5f, 0.5f}, {0, 0}, {240, 40}}, "Steer with the wheel",
          18);
    (right ? ui.RHIntroPanel : ui.LHIntroPanel) = &hint->gameObject();
  }
}

// Pause, settings, side camera and map are not stored in `ui`; they work through their tap
// handlers alone.
void TopButtons(UIManager& ui, engine::Transform* panel) {
  SmallButton(ui, "Pause", panel, {1, 1}, {-40, -40}, "iconPause", "PAUSE", &UIManager::_Pause);
  SmallButton(ui, "settingsButton", panel, {1, 1}, {-130, -40}, "iconSettings", "SETTINGS",
              &UIManager::OpenSettings, {90, 56});
  // Made with TapButton directly, as `ui` keeps the Button itself here and the caption stays in
  // place instead of moving to SmallButton's bottom strip.
  ui.ABSButton = TapButton("ABSButton", panel, {{0.5f, 1}, {-150, -40}, {90, 44}},
                           HudSprite("absButton"), "ABS ON", Call(ui, &UIManager::ABSToggle));
  if (auto* text = ui.ABSButton->gameObject().GetComponentInChildren<engine::Text>()) {
    Bold(text)->fontSize(16);
  }
  SmallButton(ui, "SideCamButton", panel, {0.5f, 1}, {-50, -40}, "iconSideView", "SIDE",
              &UIManager::SideCam);
  SmallButton(ui, "mapButton", panel, {0.5f, 1}, {50, -40}, "iconMap", "MAP", &UIManager::ShowMap);
}

}  // namespace

// Builds the wheel and both arrow groups alike; the fields filled in `ui` let the steering method
// be chosen afterwards. None of these steps reads a field that another one fills, but `ui` and
// `panel` must exist before the call.
void BuildControls(UIManager& ui, engine::Transform* panel) {
  Wheel(ui, panel);
  ArrowButtons(ui, panel);
  Pedals(ui, panel);
  BlinkerButtons(ui, panel);
  SideButtons(ui, panel);
  TopButtons(ui, panel);
}

}  // namespace content::hud
