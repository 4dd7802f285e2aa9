// The results screen after a won level: the medal caption, the coins and fuel the win paid with
// the car's gauge, a chapter offer on the left, the offer of the visit on the right, the rate-us
// and XP pop-ups, the coin balance top right that the earned coins fly to, and the way on.

#include "content/scenes/menus/ResultsScene.h"

#include <functional>
#include <memory>
#include <string>

#include "content/audio/Sounds.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/hud/BarPanel.h"
#include "game/menus/results/CoinFlow.h"
#include "game/menus/results/InterimScreen.h"
#include "game/menus/results/InterimScreenXPManager.h"
#include "game/menus/results/ParticleAttractor.h"
#include "game/menus/results/ParticleSpawner.h"

namespace content::menus {

using hud::Label;
using hud::Node;
using hud::Picture;
using hud::Place;

namespace {

using game::InterimScreen;

// More than any car's tank holds, as on the HUD.
constexpr int kFuelBars = 8;
// The canvas's own sorting order; pop-ups are its later children.
constexpr int kResultsOrder = 0;

// Backs the earnings card and the coin balance; the lighter kOffer backs the cards on both sides.
const engine::Color kPanel(0.11f, 0.14f, 0.22f, 1.0f);
const engine::Color kOffer(0.15f, 0.2f, 0.32f, 1.0f);
const engine::Color kGold(1.0f, 0.82f, 0.2f, 1.0f);
// Buttons that spend coins; white words stay legible on it.
const engine::Color kSpend(0.78f, 0.42f, 0.08f, 1.0f);
// Marks the buttons that offer something for watching a video.
const engine::Color kVideo(0.55f, 0.2f, 0.6f, 1.0f);

// Effects the spawner cycles through, one a visit.
constexpr const char* kBurstGold = "Effects/ResultsBurstGold";
// Each path is used twice, to register the template and to load it for the spawner, so both places
// share the constant.
constexpr const char* kBurstBlue = "Effects/ResultsBurstBlue";

engine::Transform* At(engine::GameObject* go) { return &go->transform(); }

// A coloured card that stops touches.
engine::Transform* Card(const std::string& name, engine::Transform* parent, const Place& at,
                        const engine::Color& color) {
  return &Picture(name, parent, at, WhiteSprite(), color, true)->transform();
}

// A dimmed pop-up over the screen with a card in the middle; hidden until shown.
engine::Transform* Dialog(const std::string& name, engine::Transform* parent, engine::Vec2 size) {
  // The backdrop is the object to show and hide, yet the function returns the card inside it,
  // since that is where the contents go. Callers reach the backdrop through the card's parent().
  engine::GameObject* go = hud::Backdrop(name, parent, kDim);
  Card("Panel", &go->transform(), {{0.5f, 0.5f}, {0, 0}, size}, kCard);
  go->SetActive(false);
  return go->transform().Find("Panel");
}

// Coins that stream from the object's place; the attractor pulls them to the balance.
engine::ParticleSystem* CoinStream(const std::string& name, engine::Transform* parent,
                                   const Place& at) {
  // Emitted upwards, so the coins arc on their way to the balance.
  return CoinParticles(*Node(name, parent, at), 1.2f, 3.0f, 18.0f, 26.0f);
}

// Stores a maker for the effect under `path`. The lambda keeps the bare pointer and may run much
// later, so `path` must point to text that outlives this call, as the constants above do.
void RegisterEffect(const char* path, engine::Color color) {
  engine::Resources::RegisterTemplate(path, [path, color] {
    engine::GameObject* go = engine::GameObject::Create(path);
    // A rect lets the effect stand inside a canvas, where the spawner lives.
    engine::EnsureRect(*go);
    // A quarter turn about x tips the cone's axis out of the canvas's depth and into its plane, so
    // the particles travel across the screen and not along the line of sight.
    go->transform().localEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* burst = go->AddComponent<engine::ParticleSystem>();
    // With 12 particles a second, one cycle of 2 seconds emits about 24. Each lives 1.4 seconds,
    // so about 17 are in the air at a time. Without gravity a particle would cover 120 * 1.4 = 168
    // units.
    burst->main.duration = 2.0f;
    burst->main.startLifetime = 1.4f;
    burst->main.startSpeed = 120.0f;
    burst->main.startSize = 14.0f;
    burst->main.startColor = color;
    burst->main.gravityModifier = 20.0f;
    burst->emission.rateOverTime = 12.0f;
    burst->shape.enabled = true;
    burst->shape.angle = 35.0f;
    return go;
  });
}

// Fills the flow's balance text and sound and returns the attractor with its list of systems still
// empty. The caller fills that list once all the coin streams exist.
game::ParticleAttractor* BalanceDisplay(engine::Transform* canvas, game::CoinFlow& flow) {
  // Hung from the top right corner: 140 less half the width of 240 leaves 20 to the right edge,
  // and 44 less half the height of 56 leaves 16 to the top.
  engine::Transform* box = Card("CoinBalance", canvas, {{1, 1}, {-140, -44}, {240, 56}}, kPanel);
  engine::Image* coin =
      Picture("Coin", box, {{0, 0.5f}, {30, 0}, {40, 40}}, hud::HudSprite("coin"));
  engine::Text* total =
      Bold(Label("TotalCoinsDisplay", box, {{0.5f, 0.5f}, {20, 0}, {170, 48}}, "0", 30));
  // XPPanel copies this reference, so it has to be set before that panel is built.
  flow.TotalCoinsDisplay = total;
  flow.coinSound = audio::PlayWhenTold(box->gameObject(), audio::kCoins, /*loop=*/false);
  // Coins end on the balance's coin.
  auto* attractor = coin->gameObject().AddComponent<game::ParticleAttractor>();
  // Strong enough to turn the coins within the screen, whatever their start.
  attractor->radius = 2000.0f;
  attractor->power = 1500.0f;
  attractor->maxPower = 100.0f;
  attractor->speed = 900.0f;
  return attractor;
}

// Lays out one card from both ends: the caption and the coins hang from its top edge, the fuel
// reward and the gauge stand on its bottom edge. The parts that change are handed to the screen
// and the flow.
void Earnings(engine::Transform* canvas, InterimScreen& screen, game::CoinFlow& flow) {
  engine::Transform* card = Card("Earnings", canvas, {{0.5f, 0.5f}, {0, 30}, {500, 330}}, kPanel);
  screen.EarnedCoinsCaptionText =
      Label("EarnedCoinsCaptionText", card, {{0.5f, 1}, {0, -36}, {460, 40}}, "COINS EARNED", 26);
  Picture("Coin", card, {{0.5f, 1}, {-90, -100}, {64, 64}}, hud::HudSprite("coin"));
  engine::Text* coins =
      Bold(Label("CoinsEarnedText", card, {{0.5f, 1}, {40, -100}, {200, 72}}, "0", 60));
  screen.CoinsEarnedText = coins;
  // Both streams start at the exact place of the coin picture, so the coins seem to leave it. They
  // are two systems, so the earned and the doubled coins can be played separately.
  flow.EarnedCoins = CoinStream("EarnedCoins", card, {{0.5f, 1}, {-90, -100}, {10, 10}});
  flow.DoubleCoins = CoinStream("DoubleCoins", card, {{0.5f, 1}, {-90, -100}, {10, 10}});

  // The fuel the win paid, then the car's gauge with its add button.
  engine::GameObject* reward = Node("FuelReward", card, {{0.5f, 0}, {0, 130}, {460, 44}});
  Label("Caption", At(reward), {{0.5f, 0.5f}, {-80, 0}, {220, 40}}, "FUEL REWARD", 22);
  // The screen keeps the icon's object, not its image, so the icon can be shown or hidden as a
  // whole.
  screen.fuelRewardIcon = &Picture("fuelRewardIcon", At(reward), {{0.5f, 0.5f}, {60, 0}, {28, 36}},
                                   hud::HudSprite("barOnYellow"))
                               ->gameObject();
  screen.fuelRewardText =
      Bold(Label("fuelRewardText", At(reward), {{0.5f, 0.5f}, {120, 0}, {80, 40}}, "2", 30));

  engine::GameObject* gauge = Node("carFuel", card, {{0.5f, 0}, {-30, 60}, {180, 24}});
  gauge->AddComponent<engine::Image>()->sprite(hud::HudSprite("panel"));
  Label("Caption", At(gauge), {{0, 0.5f}, {-40, 0}, {70, 24}}, "FUEL", 18);
  // The bars get a parent of their own because BarPanel is given this object; the caption beside
  // it stays out of the set.
  engine::GameObject* bars = Node("BarsPanel", At(gauge), {{0.5f, 0.5f}, {0, 0}, {180, 24}});
  // Each bar takes 22 units, 18 for itself and 4 as a gap, centred at 11, 33 and so on up to 165.
  // Eight bars need 176 of the 180 units. All of them start in the off state.
  for (int i = 0; i < kFuelBars; ++i) {
    Picture("Bar" + std::to_string(i + 1), At(bars),
            {{0, 0.5f}, {11.0f + 22.0f * static_cast<float>(i), 0}, {18, 22}},
            hud::HudSprite("barOff"));
  }
  // The gauge gets its three sprites and the bars' parent here, and the screen reaches it through
  // screen.fuel.
  auto* carFuel = gauge->AddComponent<game::BarPanel>();
  carFuel->barOnYellow = hud::HudSprite("barOnYellow");
  carFuel->barOnRed = hud::HudSprite("barOnRed");
  carFuel->barOff = hud::HudSprite("barOff");
  carFuel->BarsPanel = bars;
  screen.fuel.carFuel = carFuel;
  // FlatButton counts from the card's middle while the gauge counts from the bottom edge. The
  // gauge's 60 above the edge of a card 330 high is 165 - 60 = 105 below the middle, so -105 puts
  // the button level with it.
  engine::Button* add = FlatButton("fuelAddButton", card, {130, -105}, {48, 40}, kConfirm, "+", 30,
                                   On(&screen, &InterimScreen::ToggleFuelpanel));
  // The button and its image are handed over separately: one to be switched, the other to be
  // tinted with the two colours below.
  screen.fuel.fuelAddButton = add;
  screen.fuel.fuelAddImage = add->gameObject().GetComponent<engine::Image>();
  screen.fuel.fuelAddEnableColor = kConfirm;
  // The same colour at 35 percent opacity, so the disabled button looks faded but keeps its hue.
  screen.fuel.fuelAddDisableColor = engine::Color(kConfirm.r, kConfirm.g, kConfirm.b, 0.35f);
}

// Builds the offer hidden, with two buttons in one place: UNLOCK is on and DRIVE NOW is off. They
// overlap fully, so whoever shows one has to hide the other.
void ChapterOffer(engine::Transform* canvas, InterimScreen& screen) {
  engine::Transform* card =
      Card("chapterUnlockedPopup", canvas, {{0, 0.5f}, {190, 30}, {320, 380}}, kOffer);
  screen.chapterUnlockedPopup = &card->gameObject();
  Bold(Label("Title", card, {{0.5f, 1}, {0, -30}, {300, 40}}, "NEW CHAPTER", 26));
  screen.chapterUnlockPopupIcon =
      Picture("chapterUnlockPopupIcon", card, {{0.5f, 1}, {0, -120}, {240, 120}}, WhiteSprite(),
              engine::Color(0.3f, 0.45f, 0.7f));
  // Starts empty; the words depend on the chapter, so the screen gets the label to fill in.
  screen.chapterUnlockedInfoText =
      Label("chapterUnlockedInfoText", card, {{0.5f, 0.5f}, {0, -40}, {290, 80}}, "", 20);
  screen.unlockChapterBtn = &FlatButton("unlockChapterBtn", card, {0, -140}, {240, 60}, kSpend,
                                        "UNLOCK", 24, On(&screen, &InterimScreen::UnlockChapter))
                                 ->gameObject();
  engine::Button* drive =
      FlatButton("unlockedChapterDriveBtn", card, {0, -140}, {240, 60}, kConfirm, "DRIVE NOW", 24,
                 On(&screen, &InterimScreen::ChapterUnlockedDriveNow));
  drive->gameObject().SetActive(false);
  // Kept as an object, like the unlock button, because the two are swapped by switching whole
  // objects.
  screen.unlockedChapterDriveBtn = &drive->gameObject();
  card->gameObject().SetActive(false);
}

// A right-hand offer card with its title; hidden until the rotation picks it.
engine::Transform* Offer(const std::string& name, engine::Transform* canvas,
                         const std::string& title) {
  // The offers share this one place on the right, a mirror of the chapter card on the left, so no
  // more than one may be shown at a time.
  engine::Transform* card = Card(name, canvas, {{1, 0.5f}, {-190, 30}, {320, 380}}, kOffer);
  Bold(Label("Title", card, {{0.5f, 1}, {0, -30}, {300, 40}}, title, 26));
  card->gameObject().SetActive(false);
  return card;
}

// A short line that starts hidden. Callers pass the offer button's own position, so the line can
// take the button's place after the reward is collected.
engine::GameObject* Note(const std::string& name, engine::Transform* parent, engine::Vec2 pos,
                         const std::string& text) {
  return Hidden(&Bold(Label(name, parent, {{0.5f, 0.5f}, pos, {280, 50}}, text, 26))->gameObject());
}

// Builds the three offers to one pattern: the screen receives the card, the button and the note
// that replaces it. Each button calls its own InterimScreen method.
void RightOffers(engine::Transform* canvas, InterimScreen& screen) {
  engine::Transform* gift = Offer("FreeGiftPopup", canvas, "FREE GIFT");
  screen.FreeGiftPopup = &gift->gameObject();
  Picture("Gift", gift, {{0.5f, 0.5f}, {0, 40}, {120, 120}}, WhiteSprite(), kGold);
  Label("Text", gift, {{0.5f, 0.5f}, {0, -50}, {290, 60}}, "Your free gift is ready!", 20);
  screen.FreeGiftCollectButton =
      &FlatButton("FreeGiftCollectButton", gift, {0, -140}, {240, 60}, kConfirm, "COLLECT", 24,
                  On(&screen, &InterimScreen::CollectFreeReward))
           ->gameObject();
  screen.FreeGiftCollectedText = Note("FreeGiftCollectedText", gift, {0, -140}, "COLLECTED");

  engine::Transform* twice = Offer("DoubleCoinPopUp", canvas, "DOUBLE COINS");
  screen.DoubleCoinPopUp = &twice->gameObject();
  // Starts without a sprite; the three instructor pictures assigned next are there to choose from.
  screen.doubleCoinCharacter =
      Picture("doubleCoinCharacter", twice, {{0.5f, 0.5f}, {0, 40}, {140, 140}}, nullptr);
  screen.doubleCoinCharSprites = {InstructorPicture("Katie"), InstructorPicture("Owen"),
                                  InstructorPicture("Beckie")};
  Label("Text", twice, {{0.5f, 0.5f}, {0, -60}, {290, 50}}, "Watch a video to double your coins",
        18);
  screen.DoubleCoinCollectButton =
      &FlatButton("DoubleCoinCollectButton", twice, {0, -140}, {240, 60}, kVideo, "WATCH VIDEO", 22,
                  On(&screen, &InterimScreen::WatchVideoToDoubleCoin))
           ->gameObject();
  screen.DoubleCoinCollectedText = Note("DoubleCoinCollectedText", twice, {0, -140}, "DOUBLED!");

  engine::Transform* adFree = Offer("adFreePopup", canvas, "NO ADS");
  screen.adFreePopup = &adFree->gameObject();
  engine::Text* adText =
      Label("AdFreeText", adFree, {{0.5f, 0.5f}, {0, 20}, {290, 90}}, "GO AD FREE!", 24);
  // The same label is handed over twice: as a Text, to change its words, and as an object, to show
  // or hide it.
  screen.AdFreeText = adText;
  screen.adFreeText = &adText->gameObject();
  screen.adFreewatchVideoBtn =
      &FlatButton("adFreewatchVideoBtn", adFree, {0, -140}, {240, 60}, kVideo, "WATCH VIDEO", 22,
                  On(&screen, &InterimScreen::WatchVideoAdFree))
           ->gameObject();
  screen.adFreeCollectedText = Note("adFreeCollectedText", adFree, {0, -140}, "NO ADS NOW");
}

// The row stands on the bottom edge. CONTINUE spans -170 to 170, and the side buttons begin at
// -220 and 220, so 50 units stay free on each side of it.
void MainButtons(engine::Transform* canvas, InterimScreen& screen) {
  engine::Transform* row = At(Node("Buttons", canvas, {{0.5f, 0}, {0, 70}, {1000, 90}}));
  FlatButton("ContinueButton", row, {0, 0}, {340, 84}, kConfirm, "CONTINUE", 34,
             On(&screen, &InterimScreen::ShowEndScreen));
  FlatButton("ReplayButton", row, {-330, 0}, {220, 70}, kLink, "REPLAY", 26,
             On(&screen, &InterimScreen::Replay));
  FlatButton("StoreButton", row, {330, 0}, {220, 70}, kLink, "STORE", 26,
             On(&screen, &InterimScreen::OpenStore));
}

// ToggleFuelpanel both opens this panel, from the gauge's add button, and closes it, from the
// button at its foot.
void RefillPanel(engine::Transform* canvas, InterimScreen& screen) {
  engine::Transform* panel = Dialog("fuelRefillPanel", canvas, {560, 320});
  // The backdrop is stored, not the card, so switching it also takes the dimming away.
  screen.fuel.fuelRefillPanel = &panel->parent()->gameObject();
  Bold(Label("Title", panel, {{0.5f, 1}, {0, -45}, {500, 44}}, "REFILL FUEL", 30));
  Label("Text", panel, {{0.5f, 0.5f}, {0, 40}, {500, 40}}, "Add fuel to your car's tank", 20);
  FlatButton("FreeFuelButton", panel, {-130, -40}, {220, 64}, kVideo, "FREE (VIDEO)", 22,
             On(&screen, &InterimScreen::FreeFuel));
  // Made with an empty caption, since its text child becomes the price label.
  engine::Button* buy = FlatButton("fuelRefillCoinsBtn", panel, {130, -40}, {220, 64}, kSpend, "",
                                   22, On(&screen, &InterimScreen::BuyFuelWithCoins));
  screen.fuel.fuelRefillCoinsBtn = buy;
  // The price stands on the button in place of a caption.
  engine::Text* price = buy->gameObject().GetComponentInChildren<engine::Text>(true);
  price->gameObject().name("fuelCoinText");
  // A starting value; the label goes to the screen as fuelCoinText, so the price can be changed
  // there.
  price->text("100");
  screen.fuelCoinText = price;
  FlatButton("CloseButton", panel, {0, -120}, {180, 50}, kLink, "CLOSE", 20,
             On(&screen, &InterimScreen::ToggleFuelpanel));
}

// Builds the question hidden and gives the screen its backdrop. Each of the two answers has its
// own handler on the screen.
void RateUs(engine::Transform* canvas, InterimScreen& screen) {
  engine::Transform* panel = Dialog("rateUsPanel", canvas, {600, 320});
  screen.rateUsPanel = &panel->parent()->gameObject();
  Bold(Label("Title", panel, {{0.5f, 1}, {0, -50}, {540, 44}}, "ENJOYING THE GAME?", 32));
  Label("Text", panel, {{0.5f, 0.5f}, {0, 20}, {540, 60}}, "Tell us what you think of it.", 22);
  FlatButton("RateButton", panel, {-130, -90}, {220, 64}, kConfirm, "RATE US", 24,
             On(&screen, &InterimScreen::RateGame));
  FlatButton("LaterButton", panel, {130, -90}, {220, 64}, kLink, "LATER", 24,
             On(&screen, &InterimScreen::RateUsPopupLater));
}

// Needs BalanceDisplay to have run, because it copies the balance text from `flow`; called earlier
// it would copy an empty reference.
void XPPanel(engine::Transform* canvas, game::InterimScreenXPManager& xp, game::CoinFlow& flow) {
  engine::Transform* panel = Dialog("XPPanel", canvas, {620, 420});
  engine::GameObject* holder = &panel->parent()->gameObject();
  xp.XPPanel = holder;
  xp.TotalCoinsDisplay = flow.TotalCoinsDisplay;
  Bold(Label("Title", panel, {{0.5f, 1}, {0, -45}, {560, 50}}, "LEVEL UP!", 40));
  Label("LevelCaption", panel, {{0.5f, 1}, {-40, -110}, {160, 40}}, "XP LEVEL", 24);
  xp.XPLevelText = Bold(Label("XPLevelText", panel, {{0.5f, 1}, {70, -110}, {80, 50}}, "1", 40));

  // The bar: a glow behind it while it moves.
  engine::GameObject* bar = Node("XPFillSlider", panel, {{0.5f, 0.5f}, {0, 20}, {480, 30}});
  // Made first, so it is drawn behind the bar's background. It is 10 units larger on every side,
  // 500 x 50 against 480 x 30, and shows as a rim.
  xp.XPBarGlow = &Picture("XPBarGlow", At(bar), {{0.5f, 0.5f}, {0, 0}, {500, 50}}, WhiteSprite(),
                          engine::Color(1.0f, 0.9f, 0.4f, 0.45f))
                      ->gameObject();
  xp.XPBarGlow->SetActive(false);
  Picture("Background", At(bar), {{0.5f, 0.5f}, {0, 0}, {480, 30}}, WhiteSprite(),
          engine::Color(0.22f, 0.24f, 0.3f));
  engine::GameObject* area = hud::Stretch("Fill Area", At(bar));
  // The size is zero on purpose: the slider stretches the fill between its anchors through
  // fillRect, and a size set here would be added to that.
  engine::Image* fill = Picture("Fill", At(area), {{0, 0}, {0, 0}, {0, 0}}, WhiteSprite(),
                                engine::Color(0.3f, 0.75f, 1.0f));
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->fillRect(&fill->rectTransform());
  // The bar only displays progress, so the player must not be able to drag it.
  slider->interactable(false);
  xp.XPFillSlider = slider;

  Label("BonusCaption", panel, {{0.5f, 0.5f}, {-110, -50}, {200, 40}}, "BONUS", 24);
  Picture("Coin", panel, {{0.5f, 0.5f}, {10, -50}, {40, 40}}, hud::HudSprite("coin"));
  engine::Text* bonus =
      Bold(Label("BonusCoinsText", panel, {{0.5f, 0.5f}, {100, -50}, {140, 48}}, "0", 36));
  xp.BonusCoinsText = bonus;
  // The handler below makes two calls, so it cannot be bound with On and needs its own guard
  // against a component that is gone.
  engine::Ref<game::InterimScreenXPManager> self(&xp);
  engine::Button* ok =
      FlatButton("okButton", panel, {0, -140}, {240, 64}, kConfirm, "COLLECT", 26, [self] {
        // One tap does both steps in this order: the bonus is given first, then OK runs.
        if (!self) return;
        self->GiveBonus();
        self->OK();
      });
  // Off at first; xp.okButton holds the object, so the manager can bring it up when the bonus may
  // be collected.
  ok->gameObject().SetActive(false);
  xp.okButton = &ok->gameObject();
  // Starts on the coin picture beside the bonus, at the same offset of 10, -50.
  xp.CoinAnimation = CoinStream("CoinAnimation", panel, {{0.5f, 0.5f}, {10, -50}, {10, 10}});
  // The bar starts as the panel opens.
  holder->AddComponent<game::StartXPAnim>();
}

}  // namespace

// Builds the camera, the canvas and the root with its three components, then passes those
// components to the builders, which fill in their references. The components must therefore exist
// before any builder runs.
void BuildResultsScreen() {
  engine::GameObject* view = engine::GameObject::Create("Main Camera");
  view->tag("MainCamera");
  view->AddComponent<engine::Camera>()->backgroundColor(kScreen);

  engine::Canvas* canvas = ScreenCanvas("InterimCanvas", kResultsOrder);
  engine::Transform* t = &canvas->transform();
  hud::Backdrop("Background", t, kScreen);

  // Started in this order: the balance first, then the XP panel, whose state the screen reads.
  engine::GameObject* root = engine::GameObject::Create("InterimScreen", t);
  // The root hangs from a canvas but was created as a plain object, so it is given a rect like the
  // other children.
  engine::EnsureRect(*root);
  auto* flow = root->AddComponent<game::CoinFlow>();
  auto* xp = root->AddComponent<game::InterimScreenXPManager>();
  auto* screen = root->AddComponent<InterimScreen>();
  screen->mainCamera = view;

  engine::Text* caption =
      Bold(Label("captionText", t, {{0.5f, 1}, {0, -70}, {700, 80}}, "LEVEL COMPLETE", 56));
  caption->color(kGold);
  screen->captionText = caption;
  // Placed 40 units below the caption's centre, so the burst starts around the headline.
  auto* spawner = Node("ParticleSpawner", t, {{0.5f, 1}, {0, -110}, {10, 10}})
                      ->AddComponent<game::ParticleSpawner>();
  // The templates have to be registered by now; RegisterResultsScene does so before it registers
  // this scene.
  spawner->_particleSystems = {engine::Resources::LoadTemplate(kBurstGold),
                               engine::Resources::LoadTemplate(kBurstBlue)};

  // The order of these calls is also the drawing order, as later children lie on top: cards and
  // buttons first, then the balance, then the three pop-ups. It also makes sure the balance text
  // exists before XPPanel copies it.
  Earnings(t, *screen, *flow);
  ChapterOffer(t, *screen);
  RightOffers(t, *screen);
  MainButtons(t, *screen);
  game::ParticleAttractor* pull = BalanceDisplay(t, *flow);
  RefillPanel(t, *screen);
  RateUs(t, *screen);
  XPPanel(t, *xp, *flow);
  // Only now do all three streams exist: two come from Earnings, one from XPPanel. A stream left
  // out of this list would not be pulled to the balance.
  pull->systems = {flow->EarnedCoins, flow->DoubleCoins, xp->CoinAnimation};
}

}  // namespace content::menus

namespace content {

// Has to run before the scene is first loaded. The effects are registered ahead of the scene
// because its builder loads them by path.
void RegisterResultsScene() {
  menus::RegisterEffect(menus::kBurstGold, engine::Color(1.0f, 0.82f, 0.2f));
  menus::RegisterEffect(menus::kBurstBlue, engine::Color(0.35f, 0.7f, 1.0f));
  engine::SceneManager::Register("InterimScreen",
                                 [](engine::Scene&) { menus::BuildResultsScreen(); });
}

}  // namespace content
