// The free-drive pieces of the "HUD" overlay: the coin pop-up of a star picked up and the
// ad-break panel. Our clips carry no curves, so what their animations show and hide is done
// by clip events and state behaviours.

#include <memory>
#include <string>

#include "content/scenes/hud/HudParts.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/freedrive/FreeDriveAdBreak.h"
#include "game/level/freedrive/FreeDriveCoin.h"

namespace content::hud {

namespace {

// Serves as both the clip's length and the time of its hide event, so changing it keeps the two
// together.
constexpr float kCoinPopUpSeconds = 2.0f;
const engine::Color kDim(0.0f, 0.0f, 0.0f, 0.6f);
const engine::Color kGold(1.0f, 0.85f, 0.2f);

// Shows and hides a text at the coin clip's events.
class CoinTextSwitch : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  // The message names must match the event names CoinController puts in its clip. The handlers
  // read `text` when a message arrives, so it may be assigned after the component is added.
  void Awake() override {
    RegisterMessage("ShowCoinText", [this](const std::any&) { Enable(true); });
    RegisterMessage("HideCoinText", [this](const std::any&) { Enable(false); });
  }

 private:
  // Switches the Text component and not its object.
  void Enable(bool on) {
    if (text) text->enabled(on);
  }
};

// A trigger starts the Take state, whose clip does nothing but fire two events: show at 0 seconds,
// hide at 2. CoinTextSwitch turns those into a visible or hidden text.
std::shared_ptr<const engine::AnimatorController> CoinController() {
  auto c = std::make_shared<engine::AnimatorController>("FreeDriveCoin");
  c->AddTrigger("FreeDriveCoinTake");
  engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");
  base.AddState("Idle");
  auto take = std::make_shared<engine::AnimationClip>("FreeDriveCoinTake", kCoinPopUpSeconds);
  take->AddEvent(0.0f, "ShowCoinText");
  take->AddEvent(kCoinPopUpSeconds, "HideCoinText");
  base.AddState("Take", take);
  // A second pick-up while the first still shows starts the pop-up over.
  base.AddAnyStateTransition("Take").If("FreeDriveCoinTake");
  // No parameter is tested here: Take falls back to Idle by exit time alone.
  base.AddTransition("Take", "Idle").ExitTime(1.0f);
  return c;
}

// The switch, the coin logic and the Animator share the parent object, while the text is a child
// that both components point to.
void CoinPopUp(engine::Transform* canvas) {
  engine::GameObject* go = Node("FreeDriveCoin", canvas, {{0.5f, 0.5f}, {0, 120}, {400, 70}});
  engine::Text* text =
      Label("coinText", &go->transform(), {{0.5f, 0.5f}, {0, 0}, {400, 70}}, "", 44);
  text->color(kGold);
  go->AddComponent<CoinTextSwitch>()->text = text;
  auto* coin = go->AddComponent<game::FreeDriveCoin>();
  coin->myAnimator = go->AddComponent<engine::Animator>(CoinController());
  coin->myText = text;
}

// Shows its panel while its state plays.
class PanelState : public engine::StateMachineBehaviour {
 public:
  // Set separately for each state by the set-up function AdBreakController passes to AddBehaviour.
  engine::Ref<engine::GameObject> panel;
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
    if (panel) panel->SetActive(true);
  }
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
    if (panel) panel->SetActive(false);
  }
};

// Two bools drive the panels. AdBreakStart leads from Off to the first panel, GameStartPanel leads
// on to the second, and clearing the bool of the state that is playing leads back to Off. The
// states do the showing and hiding through PanelState.
std::shared_ptr<const engine::AnimatorController> AdBreakController(engine::GameObject* start,
                                                                    engine::GameObject* resume) {
  auto c = std::make_shared<engine::AnimatorController>("FreeDriveAdBreak");
  c->AddBool("AdBreakStart");
  c->AddBool("GameStartPanel");
  engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");
  base.AddState("Off");
  // Captured by value in the set-up functions below, so they don't depend on this function's
  // locals.
  engine::Ref<engine::GameObject> startRef(start), resumeRef(resume);
  base.AddState("AdBreakStart").AddBehaviour<PanelState>([startRef](PanelState& s) {
    s.panel = startRef;
  });
  base.AddState("GameStartPanel").AddBehaviour<PanelState>([resumeRef](PanelState& s) {
    s.panel = resumeRef;
  });
  base.AddTransition("Off", "AdBreakStart").If("AdBreakStart");
  base.AddTransition("AdBreakStart", "GameStartPanel").If("GameStartPanel");
  base.AddTransition("AdBreakStart", "Off").IfNot("AdBreakStart");
  // Leaving the second panel tests its own bool alone. If AdBreakStart is still set on reaching
  // Off, the first panel opens again, so both bools have to be cleared to end a break.
  base.AddTransition("GameStartPanel", "Off").IfNot("GameStartPanel");
  return c;
}

// The outer object stays active because it carries the Animator and the FreeDriveAdBreak logic;
// what gets switched on and off are its two child panels.
void AdBreakPanel(engine::Transform* canvas) {
  engine::GameObject* go = Stretch("FreeDriveAdBreak", canvas);
  engine::GameObject* start = Backdrop("AdBreakStartPanel", &go->transform(), kDim);
  engine::Transform* card = &Picture("Card", &start->transform(),
                                     {{0.5f, 0.5f}, {0, 0}, {760, 360}}, HudSprite("hudPanel"))
                                 ->transform();
  Label("Title", card, {{0.5f, 1}, {0, -50}, {700, 60}}, "AD BREAK", 40);
  // Made without a tap handler, as the component that handles the tap is added further down. The
  // caption is a separate label so that its Text can be handed to that component.
  engine::Button* video = TapButton("WatchVideoButton", card, {{0.5f, 0}, {0, 80}, {640, 80}},
                                    HudSprite("button"), "", nullptr);
  engine::Text* videoText =
      Label("Text", &video->transform(), {{0.5f, 0.5f}, {0, 0}, {640, 80}}, "", 24);

  engine::GameObject* resume = Backdrop("GameStartPanel", &go->transform(), kDim);
  engine::Button* drive =
      TapButton("ContinueButton", &resume->transform(), {{0.5f, 0.5f}, {0, 0}, {300, 80}},
                HudSprite("button"), "CONTINUE", nullptr);
  // Both panels have to be hidden by hand at the start: Off has no PanelState, and a panel is
  // otherwise hidden when its own state is left.
  start->SetActive(false);
  resume->SetActive(false);

  go->AddComponent<engine::Animator>(AdBreakController(start, resume));
  auto* adBreak = go->AddComponent<game::FreeDriveAdBreak>();
  adBreak->adbreakVideoText = videoText;
  // The tap handlers hold this Ref and test it, so a tap does nothing once the component is gone.
  engine::Ref<game::FreeDriveAdBreak> self(adBreak);
  video->onClick().Subscribe([self] {
    if (self) self->WatchVideoDontDisturb();
  });
  // Continuing resets the timer first and then resumes the game; the early return skips both.
  drive->onClick().Subscribe([self] {
    if (!self) return;
    self->ResetTimer();
    self->ResumeGame();
  });
}

}  // namespace

// The two pieces share nothing but the canvas, so their order carries no data between them.
void BuildFreeDrivePanels(engine::Transform* canvas) {
  CoinPopUp(canvas);
  AdBreakPanel(canvas);
}

}  // namespace content::hud
