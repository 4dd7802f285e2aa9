// The boot scene's start-up objects.

#include "content/scenes/menus/StartupObjects.h"
#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/TitleScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/backkey/VornBackButtonHelper.h"
#include "game/menus/rewards/RewardSystem.h"
#include "game/menus/startup/MainController.h"
#include "game/menus/startup/PNSManager.h"
#include "game/menus/startup/PopupScript.h"
#include "game/menus/widgets/DeviceSize.h"
#include "game/services/AdBreakSystem.h"
#include "game/services/FirebaseExecute.h"
#include "game/services/LoadingCircle.h"
#include "game/services/ToastUtils.h"
#include "game/services/VornAdHelper.h"
#include "game/services/VornIAPHelper.h"
#include "game/services/VornPNSAndroid.h"
#include "game/state/DateMaster.h"
#include "game/state/Profile.h"
#include "game/state/VornGameConstants.h"

namespace content {

namespace {

using game::VornGameConstants;

// The app-wide no-internet pop-up, on a layer above every screen; the back key or its button
// closes it.
void NoInternetPopup() {
  // Layer 100 is above the splash at 90, so the message can be read even during start-up.
  engine::Canvas* canvas = menus::ScreenCanvas("NoInternetCanvas", 100);
  // The script sits on the canvas and not on the pop-up. Hiding the pop-up therefore leaves the
  // script active and able to show it again.
  auto* script = canvas->gameObject().AddComponent<game::PopupScript>();
  engine::GameObject* popup = hud::Backdrop("NoInternetPopup", &canvas->transform(), menus::kDim);
  engine::Transform* card =
      &hud::Picture("Card", &popup->transform(), {{0.5f, 0.5f}, {0, 0}, {720, 280}}, nullptr,
                    menus::kCard, true)
           ->transform();
  engine::Text* text = hud::Label("popupText", card, {{0.5f, 0.5f}, {0, 45}, {660, 130}},
                                  VornGameConstants::NoInternetText, 26);
  // The button keeps a Ref, tested on each tap, and not the bare pointer, which would dangle once
  // the script is destroyed.
  engine::Ref<game::PopupScript> ref(script);
  menus::FlatButton("NoInternetOK", card, {0, -80}, {200, 60}, menus::kConfirm, "OK", 28, [ref] {
    if (ref) ref->ToggleInternetPopup(false, VornGameConstants::NoInternetText);
  });
  script->noInternetPopup = popup;
  script->popupText = text;
  // Hides the backdrop and the card below it in one go, after the script has been given its
  // references.
  popup->SetActive(false);
}

// The splash: a full-screen layer above the title that takes every touch until its bar is full;
// it outlives the load of "Intro" and then removes itself.
void Splash() {
  engine::Canvas* canvas = menus::ScreenCanvas("SplashCanvas", kSplashSortingOrder);
  engine::Transform* t = &canvas->transform();
  auto* splash = canvas->gameObject().AddComponent<game::LoadingCircle>();
  splash->showOnlyOne = true;
  hud::Backdrop("Background", t, title::kBackground);
  title::GameName(t);
  hud::Picture("LoadingBarBack", t, {{0.5f, 0.5f}, {0, -140}, {720, 30}}, nullptr, menus::kBar);
  // Has the same place and size as the bar's back and is created after it, so it covers the back
  // as it grows.
  engine::Image* fill = hud::Picture("LoadingBarFill", t, {{0.5f, 0.5f}, {0, -140}, {720, 30}},
                                     nullptr, menus::kChosenColor);
  // A filled image shows only a part of itself: at a fill amount of 0.25, 180 of the 720 units are
  // visible. It starts at 0, in step with the "0%" of the label.
  fill->type(engine::Image::Type::Filled);
  fill->fillMethod(engine::Image::FillMethod::Horizontal);
  fill->fillOrigin(0);
  fill->fillAmount(0.0f);
  engine::Text* percent =
      hud::Label("loadingPercentage", t, {{0.5f, 0.5f}, {0, -190}, {300, 50}}, "0%", 30);
  splash->LoadingBarFill = fill;
  splash->loadingPercentage = percent;
}

// The ad-break pop-up, hidden: only its handler shows it.
void AdBreak() {
  // One layer below the splash, which therefore covers an ad break that comes up while it is still
  // showing. Deriving the number from the splash's keeps this order if that one changes.
  engine::Canvas* canvas = menus::ScreenCanvas("AdBreakCanvas", kSplashSortingOrder - 1);
  auto* system = canvas->gameObject().AddComponent<game::AdBreakSystem>();
  engine::GameObject* popup = hud::Backdrop("AdBreakPopup", &canvas->transform(), menus::kDim);
  engine::Transform* card =
      &hud::Picture("Card", &popup->transform(), {{0.5f, 0.5f}, {0, 0}, {520, 240}}, nullptr,
                    menus::kCard, true)
           ->transform();
  hud::Label("Title", card, {{0.5f, 0.5f}, {0, 60}, {480, 50}}, "AD BREAK", 32);
  hud::Picture("CounterBack", card, {{0.5f, 0.5f}, {0, -50}, {110, 110}}, nullptr, menus::kBar);
  engine::Image* fill = hud::Picture("CounterFill", card, {{0.5f, 0.5f}, {0, -50}, {110, 110}},
                                     nullptr, menus::kLink);
  fill->type(engine::Image::Type::Filled);
  // The fill sweeps round the full circle as its amount changes, where the splash's bar runs along
  // a line. The number stands at the same centre.
  fill->fillMethod(engine::Image::FillMethod::Radial360);
  engine::Text* value =
      hud::Label("CounterValue", card, {{0.5f, 0.5f}, {0, -50}, {100, 60}}, "3", 36);
  // The component lives on the canvas, which stays active, so it can still bring up the pop-up
  // that is hidden below.
  system->AdBreakPopup = popup;
  system->CounterFill = fill;
  system->CounterValue = value;
  popup->SetActive(false);
}

}  // namespace

// Creates the start-up objects one by one, with the two ordering rules noted at its first and last
// steps. The layers of the splash and the pop-ups come from their canvas numbers and not from the
// order here.
void BuildStartupObjects() {
  // First, so that every alert of the start-up objects below shows as a toast.
  engine::GameObject::Create("ToastUtils")->AddComponent<game::ToastUtils>();
  engine::GameObject::Create("VornAdHelper")->AddComponent<game::VornAdHelper>();
  engine::GameObject::Create("FirebaseExecute")->AddComponent<game::FirebaseExecute>();
  engine::GameObject::Create("VornIAPHelper")->AddComponent<game::VornIAPHelper>();
  AdBreak();
  Splash();
  engine::GameObject::Create("VornBackButtonHelper")->AddComponent<game::VornBackButtonHelper>();
  NoInternetPopup();
  // Profile and DateMaster share one object, with Profile added first, so whatever destroys or
  // keeps that object does it to both.
  engine::GameObject* player = engine::GameObject::Create("Profile");
  player->AddComponent<game::Profile>();
  player->AddComponent<game::DateMaster>();
  engine::GameObject::Create("DeviceSize")->AddComponent<game::DeviceSize>();
  engine::GameObject::Create("RewardSystem")->AddComponent<game::RewardSystem>();
  engine::GameObject* pns = engine::GameObject::Create("PNSManager");
  auto* push = pns->AddComponent<game::VornPNSAndroid>();
  // Switched off directly after it is added and before the manager gets its reference, so the push
  // component stays idle until something enables it.
  push->enabled(false);
  pns->AddComponent<game::PNSManager>()->pnsScript = push;
  // Last, and not long-lived: it starts once every object above has woken, leaves for the title
  // and goes with the boot scene.
  engine::GameObject::Create("MainController")->AddComponent<game::MainController>();
}

}  // namespace content
