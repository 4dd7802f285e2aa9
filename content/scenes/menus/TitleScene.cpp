/*
 * Builds the title screen when the scene "Intro" is loaded. One canvas carries the game::Intro and
 * game::PermissionPopups components, and the buttons are bound to their methods, so the code here
 * lays out and wires while those classes decide what a tap does. The components have to exist
 * before the buttons that call them, and the panels they work with are handed to them as the
 * panels are built. The name label is built by a function of its own that other screens can call
 * with their own parent.
 */
#include "content/scenes/menus/TitleScene.h"

#include <string>
#include "content/audio/Sounds.h"

#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/startup/Intro.h"
#include "game/menus/startup/PermissionPopups.h"
#include "game/menus/startup/PrivacyPolicy.h"
#include "game/menus/widgets/GameNameTextChange.h"

namespace content {

namespace {

using engine::Color;
using engine::Transform;
using engine::Vec2;
using hud::Label;
using hud::Node;
using hud::Picture;
using menus::FlatButton;
using menus::kCard;
using menus::kConfirm;
using menus::kDim;
using menus::kLink;
using menus::On;
using menus::ScreenCanvas;

// The maker's web site and the game's store page.
constexpr const char* kMakerSite = "https://www.vorn-games.example";
// Written out in full and not joined from kMakerSite, so a change of host has to be made in both.
constexpr const char* kStorePage = "https://www.vorn-games.example/games/tollmere";

const Color kRoad(0.22f, 0.23f, 0.26f);

// The road the name stands over: asphalt across the screen with a dashed centre line.
void Road(Transform* canvas) {
  // Far wider than the 1280 units of the canvas, so the strip still reaches both edges on screens
  // with a wider shape.
  engine::GameObject* road = Node("Road", canvas, {{0.5f, 0.0f}, {0, 120}, {4000, 150}});
  road->AddComponent<engine::Image>()->color(kRoad);
  // The 25 dashes are children of the road and move with it. They lie 160 apart and are 90 long,
  // which leaves gaps of 70; the outermost sit at -1920 and 1920, so they stay on the 4000 wide
  // strip.
  for (int i = -12; i <= 12; ++i) {
    Picture("Dash", &road->transform(),
            {{0.5f, 0.5f}, {static_cast<float>(i) * 160.0f, 0}, {90, 10}}, nullptr,
            Color(0.95f, 0.95f, 0.9f));
  }
}

// Builds the exit question and returns its root, which BuildTitle stores in intro->exitGamePanel.
// The three buttons all call `intro`, so it must already have been added to the canvas.
engine::GameObject* ExitPanel(game::Intro* intro, Transform* canvas) {
  engine::GameObject* panel = hud::Backdrop("ExitGamePanel", canvas, kDim);
  engine::Transform* card =
      &Picture("Card", &panel->transform(), {{0.5f, 0.5f}, {0, 0}, title::kExitCardSize}, nullptr,
               kCard, true)
           ->transform();
  Label("Question", card, {{0.5f, 0.5f}, {0, 100}, {600, 60}}, "EXIT THE GAME?", 36)
      ->fontStyle(engine::Text::FontStyle::Bold);
  // NO and YES share a size and sit at -150 and 150. Being 220 wide, they keep 80 units between
  // them; wider buttons need the positions in TitleScene.h moved as well.
  FlatButton("NoButton", card, title::kExitNoPos, title::kExitButtonSize, kConfirm, "NO", 30,
             On(intro, &game::Intro::ExitGameNo));
  FlatButton("YesButton", card, title::kExitYesPos, title::kExitButtonSize, menus::kDanger, "YES",
             30, On(intro, &game::Intro::ExitGameYes));
  FlatButton("StoreButton", card, title::kExitStorePos, {300, 56}, kLink, "STORE PAGE", 22,
             On(intro, &game::Intro::StaticExitAd));
  // Hidden only after its children are in place; whoever holds the returned root can show it with
  // SetActive.
  panel->SetActive(false);
  return panel;
}

// Unlike ExitPanel this returns nothing and stores its root in `popups` itself. The buttons have
// two owners: the two documents are opened by `popups`, while ACCEPT goes to `intro`, so both
// components must exist before the call.
void ConsentPopUp(game::Intro* intro, game::PermissionPopups* popups, Transform* canvas) {
  engine::GameObject* popup = hud::Backdrop("VornConsentPopUp", canvas, kDim);
  engine::Transform* card = &Picture("Card", &popup->transform(),
                                     {{0.5f, 0.5f}, {0, 0}, {820, 440}}, nullptr, kCard, true)
                                 ->transform();
  Label("Title", card, {{0.5f, 0.5f}, {0, 160}, {760, 56}}, "YOUR PRIVACY", 34)
      ->fontStyle(engine::Text::FontStyle::Bold);
  Label("Message", card, {{0.5f, 0.5f}, {0, 55}, {740, 130}},
        "Tollmere shows ads and counts how it is played. By tapping ACCEPT you agree to our "
        "Terms of Service and Privacy Policy.",
        22);
  FlatButton("TermsButton", card, {-180, -60}, {320, 52}, kLink, "TERMS OF SERVICE", 20,
             On(popups, &game::PermissionPopups::ShowTermsOfService));
  FlatButton("PrivacyButton", card, {180, -60}, {320, 52}, kLink, "PRIVACY POLICY", 20,
             On(popups, &game::PermissionPopups::ShowPrivacyPolicy));
  FlatButton("AcceptButton", card, {0, -160}, {260, 64}, kConfirm, "ACCEPT", 28,
             On(intro, &game::Intro::AcceptVornPrivayPolicy));
  popups->VornConsentPopUp = popup;
  // Hidden when the title opens: the consent gates nothing this game does, and while it shows
  // the title takes neither the tap nor the back key.
  popup->SetActive(false);
}

void BuildTitle() {
  engine::Canvas* canvas = ScreenCanvas("TitleCanvas", 0);
  Transform* t = &canvas->transform();
  // The components first, so the buttons below can be bound to them; each wakes at the end of
  // the scene's build with its references set.
  auto* intro = canvas->gameObject().AddComponent<game::Intro>();
  intro->storePageLink = kStorePage;
  auto* popups = canvas->gameObject().AddComponent<game::PermissionPopups>();
  // PermissionPopups and the PrivacyPolicy component below each keep an address of their own; both
  // are set from the one constant so that they agree.
  popups->siteAddress = kMakerSite;

  // Made from back to front: the backdrop fills the canvas, so the road and the name have to come
  // after it to be seen.
  hud::Backdrop("Background", t, title::kBackground);
  Road(t);
  title::GameName(t);

  // The whole screen is the tap; its caption sits below the name.
  engine::GameObject* tap = hud::Stretch("TapToContinue", t);
  // The clear image draws nothing but gives the button a surface over the whole screen to be
  // tapped.
  tap->AddComponent<engine::Image>()->color(Color::Clear());
  tap->AddComponent<engine::Button>()->onClick().Subscribe(On(intro, &game::Intro::TapToContinue));
  Label("Caption", &tap->transform(), {{0.5f, 0.5f}, title::kTapCaptionPos, {700, 60}},
        "TAP TO CONTINUE", 34);

  engine::GameObject* privacy =
      Node("PrivacyPolicy", t, {{0.0f, 0.0f}, title::kPrivacyPos, {200, 40}});
  privacy->AddComponent<engine::Image>()->color(kLink);
  // The component sits on the button's own object, and the address is set before the tap is bound.
  auto* policy = privacy->AddComponent<game::PrivacyPolicy>();
  policy->siteAddress = kMakerSite;
  privacy->AddComponent<engine::Button>()->onClick().Subscribe(
      On(policy, &game::PrivacyPolicy::privacyPolicy));
  Label("Text", &privacy->transform(), {{0.5f, 0.5f}, {0, 0}, {200, 40}}, "PRIVACY POLICY", 16);

  // The exit panel and the consent pop-up are made after the full-screen tap area, so that they
  // lie over it once shown.
  intro->exitGamePanel = ExitPanel(intro, t);
  ConsentPopUp(intro, popups, t);
  audio::MenuMusic();
}

}  // namespace

// The label is anchored to the centre of whatever parent it is given, so it lands in the same
// place on canvases of the same size. The returned text lets a caller restyle it; BuildTitle has
// no need of it.
engine::Text* title::GameName(engine::Transform* parent) {
  engine::Text* name = menus::Bold(
      hud::Label("Name", parent, {{0.5f, 0.5f}, kNamePos, {1000, 150}}, "GAME_NAME", 120));
  // Added to the label's own object, so the component has the Text beside it.
  name->gameObject().AddComponent<game::GameNameTextChange>();
  name->color(kName);
  return name;
}

void RegisterTitleScene() {
  // Only the builder is stored here. The scene argument goes unused, since BuildTitle makes its
  // own canvas.
  engine::SceneManager::Register("Intro", [](engine::Scene&) { BuildTitle(); });
}

}  // namespace content
