// The "Offers" overlay the HUD opens: a box with the offers and free-stars buttons, a close
// button, and the thank-you pop-up, hidden until stars are earned.

#include "content/scenes/menus/MenuScenes.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/OverlayWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/EarnFreeStars.h"

namespace content::menus {

namespace {

using game::EarnFreeStars;

void BuildOffers() {
  engine::GameObject* root = OverlayCanvas("Offers Canvas", 5);
  // The root stays inactive while it is put together, so EarnFreeStars is not active before its
  // starsText and congratsPopUp are set. New fields of the component should be filled before the
  // root is switched on at the end.
  root->SetActive(false);
  auto* offers = root->AddComponent<EarnFreeStars>();
  engine::Transform* t = &root->transform();
  hud::Backdrop("Dim", t, engine::Color(0.0f, 0.0f, 0.0f, 0.55f));

  engine::Transform* box = &Box("Box", t, {{0.5f, 0.5f}, {0, 0}, {760, 460}})->transform();
  hud::Label("Title", box, {{0.5f, 0.5f}, {0, 175}, {600, 60}}, "FREE STARS", 40);
  // On holds a Ref to the component, so a tap after the component is gone does nothing.
  MenuButton("OffersButton", box, {{0.5f, 0.5f}, {0, 60}, {420, 70}}, "OFFERS",
             On(offers, &EarnFreeStars::ShowOffers));
  MenuButton("WatchAdButton", box, {{0.5f, 0.5f}, {0, -40}, {420, 70}}, "WATCH A VIDEO",
             On(offers, &EarnFreeStars::ShowAd));
  MenuButton("CloseButton", box, {{0.5f, 0.5f}, {0, -160}, {260, 60}}, "CLOSE",
             On(offers, &EarnFreeStars::CloseOffers));

  // A sibling of the box, stretched over the whole canvas and created after it. Hiding this one
  // object hides the card, its text and its OK button together.
  engine::GameObject* congrats = Hidden(hud::Stretch("congratsPopUp", t));
  engine::Transform* card =
      &Box("Box", &congrats->transform(), {{0.5f, 0.5f}, {0, 0}, {600, 260}})->transform();
  // Starts empty; the component holds the label so that the text can be set later.
  offers->starsText = hud::Label("starsText", card, {{0.5f, 0.5f}, {0, 40}, {560, 80}}, "", 30);
  MenuButton("OkButton", card, {{0.5f, 0.5f}, {0, -70}, {200, 60}}, "OK",
             On(offers, &EarnFreeStars::CloseThankYouPopUp));
  offers->congratsPopUp = congrats;
  // Done last, once both references are in place.
  root->SetActive(true);
}

}  // namespace

void RegisterOffersScene() {
  // The scene name comes from the component's own constant, so it is not spelt a second time here.
  engine::SceneManager::Register(EarnFreeStars::kScene, [](engine::Scene&) { BuildOffers(); });
}

}  // namespace content::menus
