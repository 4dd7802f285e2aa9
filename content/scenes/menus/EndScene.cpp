// The end screen "GameOver": the win, lose or free-drive card in the middle, the XP bar and the
// fuel gauge along the top, the routes along the bottom, the promotion and the ad-free video to
// the left, feedback and rate-us to the right, and the fuel, chapter and feedback pop-ups.

#include "content/scenes/menus/EndScene.h"

#include <string>

#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/OverlayWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/garage/GarageButton.h"
#include "game/level/hud/BarPanel.h"
#include "game/menus/endscreen/CalculateXP.h"
#include "game/menus/endscreen/CycleEnabler.h"
#include "game/menus/endscreen/DynamicRateUs.h"
#include "game/menus/endscreen/FeedbackScript.h"
#include "game/menus/endscreen/GameOver.h"
#include "game/menus/widgets/RateUsButton.h"
#include "game/state/GameConstants.h"

namespace content {

namespace menus {

namespace {

using engine::Color;
using engine::Vec2;
using game::GameOver;
using hud::HudSprite;

// The page the promotion picture opens.
constexpr const char* kPromotionPage = "https://www.vorn-games.example/games";
// The count fits the gauge's 180 units. Bars 18 wide stand 22 apart from x = 11, so the last is
// centred at 165 and ends at 174; a ninth, at 187, would fall outside.
constexpr int kFuelBars = 8;

const Color kGold(0.95f, 0.75f, 0.2f, 1.0f);
const Color kPromo(0.55f, 0.25f, 0.6f, 1.0f);
const Color kBarBack(0.2f, 0.22f, 0.3f, 1.0f);
const Color kField(0.95f, 0.95f, 0.97f, 1.0f);

// Puts the font size last so that it can be left out. It takes no anchor, so callers that need one
// other than FlatButton's set it on the returned button.
engine::Button* Flat(const std::string& name, engine::Transform* parent, Vec2 pos, Vec2 size,
                     const Color& color, const std::string& caption, std::function<void()> onClick,
                     int fontSize = 24) {
  return FlatButton(name, parent, pos, size, color, caption, fontSize, std::move(onClick));
}

// FuelRefill uses the result without a test, so FlatButton has to make a Text even for an empty
// caption.
engine::Text* Caption(const engine::Button* button) {
  return button->gameObject().GetComponentInChildren<engine::Text>(true);
}

// A pop-up: a dimmed cover and a box of `size` in the middle; returns the box.
engine::Transform* PopUp(engine::GameObject* cover, Vec2 size) {
  // The dim cover is made before the box, so the box is drawn over it. Both hang under `cover`,
  // which lets one object show or hide the whole pop-up.
  hud::Backdrop("Dim", &cover->transform(), kDim);
  // Opaque, so the card beneath does not show through the words.
  return &Panel(hud::Picture("Box", &cover->transform(), {{0.5f, 0.5f}, {0, 0}, size}, nullptr,
                             kCard, true))
              ->transform();
}

// Fills the gauge and add-button part of `screen.fuel`; FuelRefill fills the rest of it.
void TopBar(GameOver& screen, engine::Transform* canvas) {
  engine::Transform* bar =
      &hud::Picture("TopBar", canvas, {{0.5f, 1}, {0, -45}, {1280, 90}}, nullptr, kBar)
           ->transform();

  // The XP bar: the shown level, and a bar filled from the left.
  engine::Text* level =
      Bold(hud::Label("XPLevelText", bar, {{0, 0.5f}, {80, 0}, {140, 40}}, "LVL 1", 28));
  hud::Picture("XPBarBack", bar, {{0, 0.5f}, {320, 0}, {320, 26}}, PillSprite(), kBarBack);
  // The fill has the same place and size as the back and is made after it, so it covers it exactly
  // wherever it is filled.
  engine::Image* fill =
      hud::Picture("XPFill", bar, {{0, 0.5f}, {320, 0}, {320, 26}}, PillSprite(), kGold);
  // This comes after Picture, which sets Sliced for a sprite with a border and would otherwise
  // win. At a fill amount of 0.25, the left 80 of the 320 units show.
  fill->type(engine::Image::Type::Filled);
  fill->fillMethod(engine::Image::FillMethod::Horizontal);
  fill->fillOrigin(0);
  fill->fillAmount(0.0f);
  auto* xp = bar->gameObject().AddComponent<game::CalculateXP>();
  xp->XPFillSlider = fill;
  xp->XPLevelText = level;

  // The fuel gauge, made like the HUD's, with its add button.
  engine::GameObject* gauge = hud::Node("carFuel", bar, {{1, 0.5f}, {-400, 0}, {180, 24}});
  gauge->AddComponent<engine::Image>()->sprite(HudSprite("panel"));
  gauge->GetComponent<engine::Image>()->type(engine::Image::Type::Sliced);
  hud::Label("Caption", &gauge->transform(), {{0, 0.5f}, {-34, 0}, {64, 24}}, "FUEL", 18);
  // The bars get an object of their own, apart from the FUEL caption, and BarPanel is handed that
  // object as BarsPanel.
  engine::GameObject* bars =
      hud::Node("BarsPanel", &gauge->transform(), {{0.5f, 0.5f}, {0, 0}, {180, 24}});
  for (int i = 0; i < kFuelBars; ++i) {
    hud::Picture("Bar" + std::to_string(i + 1), &bars->transform(),
                 {{0, 0.5f}, {11.0f + 22.0f * static_cast<float>(i), 0}, {18, 22}},
                 HudSprite("barOff"));
  }
  // The HUD sprites given here are the same pictures the bars are built from, so a bar can change
  // state by swapping its sprite.
  auto* panel = gauge->AddComponent<game::BarPanel>();
  panel->barOnYellow = HudSprite("barOnYellow");
  panel->barOnRed = HudSprite("barOnRed");
  panel->barOff = HudSprite("barOff");
  panel->BarsPanel = bars;
  screen.fuel.carFuel = panel;
  // The same handler sits on the pop-up's CLOSE button, so both go through one toggle.
  engine::Button* add = Flat("fuelAddButton", bar, {0, 0}, {48, 48}, kConfirm, "+",
                             On(&screen, &GameOver::ToggleFuelPanel), 32);
  // Moves the button to the bar's right edge, from which the position then counts. Centred at -270
  // and 48 wide, it starts 16 units right of the gauge, which ends at -310.
  add->GetComponent<engine::RectTransform>()->anchorMin(Vec2(1, 0.5f));
  add->GetComponent<engine::RectTransform>()->anchorMax(Vec2(1, 0.5f));
  add->GetComponent<engine::RectTransform>()->anchoredPosition(Vec2(-270, 0));
  screen.fuel.fuelAddButton = add;
  screen.fuel.fuelAddImage = add->GetComponent<engine::Image>();
  screen.fuel.fuelAddEnableColor = kConfirm;
  // The disabled colour is the enabled one at alpha 0.3, so a change to kConfirm carries over to
  // both.
  screen.fuel.fuelAddDisableColor = Color(kConfirm.r, kConfirm.g, kConfirm.b, 0.3f);

  engine::Button* settings = Flat("SettingsButton", bar, {0, 0}, {150, 56}, kLink, "SETTINGS",
                                  On(&screen, &GameOver::OpenSettings), 20);
  // Anchored like the add button; centred at -95 and 150 wide, it ends 20 units short of the bar's
  // right edge.
  settings->GetComponent<engine::RectTransform>()->anchorMin(Vec2(1, 0.5f));
  settings->GetComponent<engine::RectTransform>()->anchorMax(Vec2(1, 0.5f));
  settings->GetComponent<engine::RectTransform>()->anchoredPosition(Vec2(-95, 0));
}

// Builds the card shared by a won and a lost level. WinPanel and LosePanel both cover it whole,
// with their titles in the same spot, so they only read well one at a time. Neither is hidden
// here; GameOver holds the references to switch them.
void Card(GameOver& screen, engine::Transform* canvas) {
  engine::Image* card = Panel(
      hud::Picture("ChapterPanel", canvas, {{0.5f, 0.5f}, {0, 10}, {700, 470}}, nullptr, kCard));
  screen.ChapterPanel = &card->gameObject();
  engine::Transform* t = &card->transform();

  engine::GameObject* win = hud::Stretch("WinPanel", t);
  screen.WinPanel = win;
  Bold(hud::Label("Title", &win->transform(), {{0.5f, 1}, {0, -45}, {640, 56}}, "LEVEL COMPLETE",
                  40));
  // Starts blank and is reached through `screen`, as is the fail text below.
  engine::Text* status =
      hud::Label("LevelStatusText", &win->transform(), {{0.5f, 1}, {0, -100}, {640, 44}}, "", 30);
  status->color(kGold);
  screen.LevelStatusText = status;
  engine::GameObject* medal =
      hud::Node("medalObject", &win->transform(), {{0.5f, 0.5f}, {0, 0}, {160, 160}});
  // The medal's picture hangs under a holder, and `screen` gets both, so the holder can be
  // switched or moved without touching the sprite.
  screen.medalObject = medal;
  screen.medalImage = hud::Picture("medalImage", &medal->transform(),
                                   {{0.5f, 0.5f}, {0, 0}, {150, 150}}, HudSprite("medalGold"));
  // Bronze, silver and gold sit at indexes 0, 1 and 2. Anything that picks a medal by index
  // depends on this order.
  screen.medalSprites = {HudSprite("medalBronze"), HudSprite("medalSilver"),
                         HudSprite("medalGold")};

  engine::GameObject* lose = hud::Stretch("LosePanel", t);
  screen.LosePanel = lose;
  Bold(hud::Label("Title", &lose->transform(), {{0.5f, 1}, {0, -45}, {640, 56}}, "LEVEL FAILED",
                  40));
  screen.LevelFailStatusText = hud::Label("LevelFailStatusText", &lose->transform(),
                                          {{0.5f, 0.5f}, {0, 50}, {620, 150}}, "", 34);

  // One offer per won level, in turn.
  engine::GameObject* cycle = hud::Node("CycleList", t, {{0.5f, 0}, {0, 60}, {440, 64}});
  auto* enabler = cycle->AddComponent<game::CycleEnabler>();
  // All the offers have the same place and size, so two active at once would overlap. The store is
  // loaded additively, which keeps this screen loaded beneath it.
  enabler->_listOfChildObjects = {
      Flat("GarageOfferButton", &cycle->transform(), {0, 0}, {440, 64}, kLink,
           "NEW CARS IN THE GARAGE", On(&screen, &GameOver::OpenGarageForRequiredCarLevel), 22),
      Flat(
          "StoreOfferButton", &cycle->transform(), {0, 0}, {440, 64}, kLink, "GET MORE COINS",
          [] { engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive); }, 22),
      Flat("FeedbackOfferButton", &cycle->transform(), {0, 0}, {440, 64}, kLink,
           "TELL US WHAT YOU THINK", On(&screen, &GameOver::FeedbackButton), 22)};
}

// The card has the same place and size as the one Card builds, so it stands in for it, and the two
// should not be shown together.
void FreeDriveCard(GameOver& screen, engine::Transform* canvas) {
  engine::Image* card = Panel(
      hud::Picture("freeDrivePanel", canvas, {{0.5f, 0.5f}, {0, 10}, {700, 470}}, nullptr, kCard));
  screen.freeDrivePanel = &card->gameObject();
  engine::Transform* t = &card->transform();
  Bold(hud::Label("Title", t, {{0.5f, 1}, {0, -45}, {640, 56}}, "FREE DRIVE OVER", 40));
  hud::Label("Caption", t, {{0.5f, 0.5f}, {0, 80}, {640, 40}}, "COINS COLLECTED", 28);
  hud::Picture("Coin", t, {{0.5f, 0.5f}, {-70, 0}, {72, 72}}, HudSprite("coin"));
  engine::Text* coins =
      hud::Label("FreeDriveCoinsCollected", t, {{0.5f, 0.5f}, {50, 0}, {160, 72}}, "0", 48);
  // Left alignment keeps the number beside the coin however many digits it has: the coin ends at x
  // = -34, and the text box starts at -30.
  coins->alignment(engine::TextAnchor::MiddleLeft);
  screen.FreeDriveCoinsCollected = coins;
}

// Lays out buttons 200 wide at steps of 220, which leaves gaps of 20. The positions are fixed, so
// hiding a button leaves its place empty.
void BottomRow(GameOver& screen, engine::Transform* canvas) {
  engine::Transform* row =
      &hud::Node("Buttons", canvas, {{0.5f, 0}, {0, 70}, {1280, 80}})->transform();
  Flat("HomeButton", row, {-440, 0}, {200, 70}, kLink, "HOME", On(&screen, &GameOver::Home));
  // Kept in a variable because free drive hides it along with NEXT.
  engine::Button* levels = Flat("LevelsButton", row, {-220, 0}, {200, 70}, kLink, "LEVELS",
                                On(&screen, &GameOver::LevelSelect));
  Flat("ReplayButton", row, {0, 0}, {200, 70}, kButtonColor, "REPLAY",
       On(&screen, &GameOver::Replay));
  // Its GarageButton marks the end screen as the origin and opens the garage.
  engine::Button* garage = Flat("GarageButton", row, {220, 0}, {200, 70}, kLink, "GARAGE", nullptr);
  auto* opener = garage->gameObject().AddComponent<game::GarageButton>();
  opener->GarageFrom = game::GameStates::GAME_END;
  // The new-car marker in its corner.
  opener->Blip = &hud::Picture("Blip", &garage->transform(), {{1, 1}, {-6, -6}, {16, 16}},
                               WhiteSprite(), kDanger)
                      ->gameObject();
  engine::Button* next = Flat("nextButton", row, {440, 0}, {200, 70}, kConfirm, "NEXT",
                              On(&screen, &GameOver::OpenNextLevel));
  screen.nextButton = next;
  // In free drive HOME, REPLAY and GARAGE stay, as there is no level to pick or go on to.
  screen.objectsToHideForFreeDrive = {&next->gameObject(), &levels->gameObject()};
}

// Builds the left column straight on the canvas, each part anchored to the left edge, and the
// right one under a node that is anchored once for both its buttons.
void SideColumns(GameOver& screen, engine::Transform* canvas) {
  engine::Image* promo = Panel(hud::Picture("PromotionPicture", canvas,
                                            {{0, 0.5f}, {150, 80}, {240, 200}}, nullptr, kPromo));
  screen.promotionPicture = &promo->gameObject();
  screen.promotionLink = kPromotionPage;
  Bold(hud::Label("Text", &promo->transform(), {{0.5f, 0.5f}, {0, 40}, {220, 90}},
                  "MORE GAMES\nFROM VORN", 24));
  Flat("PromotionButton", &promo->transform(), {0, -55}, {180, 56}, kConfirm, "SEE THEM",
       On(&screen, &GameOver::PromotionButton), 20);

  // Built without words; its Text goes to `screen` as adFreeText so that they can be set later.
  engine::Button* adFree = Flat("adFreeBtn", canvas, {0, 0}, {240, 110}, kButtonColor, "",
                                On(&screen, &GameOver::WatchVideoAdFree), 22);
  auto* rect = adFree->GetComponent<engine::RectTransform>();
  // Anchored to the left edge like the promotion above. That panel reaches down to y = -20 and
  // this button up to -55, so 35 units stay free between them.
  rect->anchorMin(Vec2(0, 0.5f));
  rect->anchorMax(Vec2(0, 0.5f));
  rect->anchoredPosition(Vec2(150, -110));
  screen.adFreeBtn = adFree;
  screen.adFreeText = Caption(adFree);

  engine::Transform* right =
      &hud::Node("RightColumn", canvas, {{1, 0.5f}, {-150, 0}, {240, 400}})->transform();
  Flat("FeedbackButton", right, {0, 80}, {240, 80}, kLink, "FEEDBACK",
       On(&screen, &GameOver::FeedbackButton));
  // Sits on the column and not on the button, which starts hidden, so that it stays on an active
  // object. It also has to exist before the button, whose handler is bound to it.
  auto* dynamicRateUs = right->gameObject().AddComponent<game::DynamicRateUs>();
  engine::Button* rate = Flat("RateUsButton", right, {0, -20}, {240, 80}, kGold, "RATE US",
                              On(dynamicRateUs, &game::DynamicRateUs::OpenRatePopup));
  Caption(rate)->color(kDarkInk);
  Hidden(&rate->gameObject());
  rate->gameObject().AddComponent<game::RateUsButton>();
  // This reference is the way back to the hidden button, for DynamicRateUs to show it.
  dynamicRateUs->rateUsButton = &rate->gameObject();
}

// Builds the pop-up hidden, with two ways to refill: by watching a video or by paying coins.
void FuelRefill(GameOver& screen, engine::Transform* canvas) {
  // Hidden from the start, so it appears only when something activates it through `screen.fuel`.
  engine::GameObject* panel = Hidden(hud::Stretch("fuelRefillPanel", canvas));
  screen.fuel.fuelRefillPanel = panel;
  engine::Transform* box = PopUp(panel, {580, 340});
  Bold(hud::Label("Title", box, {{0.5f, 0.5f}, {0, 120}, {540, 50}}, "REFILL FUEL", 36));
  hud::Label("Text", box, {{0.5f, 0.5f}, {0, 65}, {540, 40}}, "Fill up your tank to keep driving",
             22);
  Flat("FreeFuelButton", box, {-135, -30}, {230, 80}, kConfirm, "FREE\n(WATCH VIDEO)",
       On(&screen, &GameOver::FreeFuel), 20);
  // The empty caption becomes the price: the Text is fetched below, moved and enlarged, and its
  // string is left to be set through `screen`.
  engine::Button* coins = Flat("fuelRefillCoinsBtn", box, {135, -30}, {230, 80}, kButtonColor, "",
                               On(&screen, &GameOver::BuyFuelWithCoins));
  hud::Picture("Coin", &coins->transform(), {{0.5f, 0.5f}, {-40, 0}, {40, 40}}, HudSprite("coin"));
  engine::Text* price = Caption(coins);
  // Shifts the price 30 units right of the middle, clear of the coin, which takes up x = -60 to
  // -20.
  price->rectTransform().anchoredPosition(Vec2(30, 0));
  price->fontSize(30);
  screen.fuel.fuelRefillCoinsBtn = coins;
  // The price text is a member of `screen` itself, while its button and panel belong to
  // `screen.fuel`.
  screen.fuelRefillCoins = price;
  Flat("CloseButton", box, {0, -120}, {200, 56}, kLink, "CLOSE",
       On(&screen, &GameOver::ToggleFuelPanel), 22);
}

// Builds the pop-up hidden and with its variable parts blank: the chapter text is empty and the
// vehicle image has no sprite. Both are handed to `screen`, and they need filling before the
// pop-up is shown.
void ChapterPopup(GameOver& screen, engine::Transform* canvas) {
  engine::GameObject* popup = Hidden(hud::Stretch("chapterUnlockedPopup", canvas));
  screen.chapterUnlockedPopup = popup;
  engine::Transform* box = PopUp(popup, {660, 440});
  Bold(hud::Label("Title", box, {{0.5f, 0.5f}, {0, 170}, {600, 50}}, "NEW CHAPTER!", 38));
  screen.chapterUnlockedText =
      hud::Label("chapterUnlockedText", box, {{0.5f, 0.5f}, {0, 115}, {600, 44}}, "", 28);
  screen.chapterUnlockedVehicleImage =
      hud::Picture("chapterUnlockedVehicleImage", box, {{0.5f, 0.5f}, {0, 0}, {280, 150}}, nullptr);
  Flat("LaterButton", box, {-150, -160}, {240, 70}, kLink, "LATER",
       On(&screen, &GameOver::UnlockChapterLater));
  Flat("PlayNowButton", box, {150, -160}, {240, 70}, kConfirm, "PLAY NOW",
       On(&screen, &GameOver::UnlockChapterPlayNow));
}

// Builds one captioned dropdown and returns it without options; those have to be added through the
// returned pointer.
engine::Dropdown* Choice(const std::string& name, engine::Transform* box, Vec2 pos,
                         const std::string& caption) {
  // The caption is 30 high and centred 40 above the field, so its lower edge, at 25, meets the top
  // of the 50-high field.
  hud::Label(name + "Caption", box, {{0.5f, 0.5f}, {pos.x, pos.y + 40}, {300, 30}}, caption, 22);
  // Touchable, unlike a plain picture, because the dropdown on it needs the taps.
  engine::Image* back =
      hud::Picture(name, box, {{0.5f, 0.5f}, pos, {300, 50}}, PanelSprite(), kField, true);
  auto* dropdown = back->gameObject().AddComponent<engine::Dropdown>();
  dropdown->targetGraphic(back);
  engine::Text* shown =
      hud::Label("Label", &back->transform(), {{0.5f, 0.5f}, {0, 0}, {280, 50}}, "", 22);
  shown->color(kDarkInk);
  // The dropdown writes the chosen option into this label, which is why it starts empty.
  dropdown->captionText(shown);
  return dropdown;
}

// Builds the feedback form hidden. The script sits on the panel itself and is made before the
// controls, since the close and submit buttons are bound to it and the inputs are stored in it.
void Feedback(GameOver& screen, engine::Transform* canvas) {
  engine::GameObject* panel = Hidden(hud::Stretch("FeedbackPanel", canvas));
  screen.FeedbackPanel = panel;
  auto* form = panel->AddComponent<game::FeedbackScript>();
  engine::Transform* box = PopUp(panel, {780, 580});
  // The title is read from GameConstants once, while the scene is built; a later change there does
  // not reach this label.
  Bold(hud::Label("Title", box, {{0.5f, 0.5f}, {0, 225}, {640, 80}},
                  game::GameConstants::feedbacktext(), 28));
  Flat("CloseButton", box, {350, 250}, {56, 56}, kDanger, "X",
       On(form, &game::FeedbackScript::HideFeedBackPanel), 28);
  // The two dropdowns are 300 wide and centred at -170 and 170, which leaves 40 units between
  // them.
  form->age = Choice("age", box, {-170, 110}, "YOUR AGE");
  form->gender = Choice("gender", box, {170, 110}, "YOU ARE A");

  engine::Image* back = hud::Picture("feedbackText", box, {{0.5f, 0.5f}, {0, -20}, {680, 150}},
                                     PanelSprite(), kField, true);
  // The input field shares an object with its background, which is touchable so that a tap on it
  // starts the typing.
  auto* field = back->gameObject().AddComponent<engine::InputField>();
  field->targetGraphic(back);
  // Input stops at 500 characters, however much room the box has.
  field->characterLimit(500);
  engine::Text* typed =
      hud::Label("Text", &back->transform(), {{0.5f, 0.5f}, {0, 0}, {660, 140}}, "", 22);
  typed->color(kDarkInk);
  typed->alignment(engine::TextAnchor::UpperLeft);
  // The hint has the same box, font size and corner alignment as the typed text, so the first
  // letter appears where the hint began.
  engine::Text* hint =
      hud::Label("Placeholder", &back->transform(), {{0.5f, 0.5f}, {0, 0}, {660, 140}},
                 "Type your feedback here", 22);
  hint->color(Color(0.4f, 0.4f, 0.45f, 1.0f));
  hint->alignment(engine::TextAnchor::UpperLeft);
  // The field needs both texts: it writes the input into the first and shows the second while
  // there is none.
  field->textComponent(typed);
  field->placeholder(hint);
  form->feedbackText = field;

  engine::Button* submit = Flat("submitButton", box, {0, -155}, {240, 64}, Color::White(), "SUBMIT",
                                On(form, &game::FeedbackScript::feedback));
  form->submitButton = submit;
  // The script gets the button's caption as well as the button, so it can change the word without
  // searching for it.
  form->SubmitButtonText = Caption(submit);
  // Starts blank below the submit button, leaving room for a message without moving anything.
  form->savedText = hud::Label("savedText", box, {{0.5f, 0.5f}, {0, -225}, {700, 40}}, "", 22);
}

}  // namespace

// Builds the camera and then the whole screen under one canvas root. The root stays inactive
// during the work, because a GameOver that woke at once would find its references unset.
void BuildEndScene() {
  engine::GameObject* view = engine::GameObject::Create("Main Camera");
  view->tag("MainCamera");
  view->AddComponent<engine::Camera>()->backgroundColor(kScreen);

  engine::Canvas* canvas = ScreenCanvas("GameOver Canvas", 0);
  engine::GameObject* root = &canvas->gameObject();
  // It wakes once its references are in place.
  root->SetActive(false);
  // Added before the sections, because each of them stores references in it.
  auto* screen = root->AddComponent<GameOver>();
  engine::Transform* t = &root->transform();
  // Later siblings are drawn over earlier ones, so this order is also the layering: the backdrop
  // lies at the bottom, and the pop-ups, built last, cover the cards, the buttons and the top bar.
  hud::Backdrop("Backdrop", t, kScreen);
  TopBar(*screen, t);
  Card(*screen, t);
  FreeDriveCard(*screen, t);
  BottomRow(*screen, t);
  SideColumns(*screen, t);
  FuelRefill(*screen, t);
  ChapterPopup(*screen, t);
  Feedback(*screen, t);
  // Must stay the last step; a section added after it would set its references too late for the
  // wake-up.
  root->SetActive(true);
}

}  // namespace menus

// Only ties the builder to the scene's name; nothing is built until a scene called "GameOver" is
// loaded, so this has to run before the first such load.
void RegisterEndScene() {
  engine::SceneManager::Register("GameOver", [](engine::Scene&) { menus::BuildEndScene(); });
}

}  // namespace content
