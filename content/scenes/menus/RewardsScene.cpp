// The free-gift overlay "Rewards": five boxes to pick from, the countdown to the next gift with
// its video, the panel of the coins won with the doubling video and the coin shower; and the
// gift button the other screens put in their bars.

#include "content/scenes/menus/RewardsScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/OverlayWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/rewards/RewardBox.h"
#include "game/menus/rewards/RewardButton.h"
#include "game/menus/rewards/RewardInterface.h"

namespace content::menus {

namespace {

using engine::Color;
using game::RewardInterface;

// Sits above the store (4) and settings (6) overlays, and below the ad-break pop-up (89), the
// splash (90) and the no-internet pop-up (100).
constexpr int kRewardsOrder = 40;
constexpr int kBoxCount = 5;
constexpr float kBoxSize = 170.0f;
// Measured from centre to centre, so 170-wide boxes stand 40 apart. Five of them span 4 * 210 +
// 170 = 1010 and fit the 1060-wide panel; a sixth box or a wider gap needs a wider panel as well.
constexpr float kBoxGap = 210.0f;

const Color kGold(1.0f, 0.82f, 0.2f);
const Color kRed(0.86f, 0.2f, 0.18f);

// A gift box of 32 x 32 texels, rows counted upwards: red with a gold ribbon and bow while
// closed; open, its lid tipped off and the box full of coins.
std::shared_ptr<engine::Sprite> BoxSprite(bool open) {
  constexpr int n = 32;
  const Color clear(0, 0, 0, 0), box(0.8f, 0.18f, 0.2f), shade(0.6f, 0.12f, 0.15f),
      ribbon(1.0f, 0.82f, 0.2f), coin(1.0f, 0.9f, 0.35f), rim(0.7f, 0.5f, 0.05f);
  std::vector<uint8_t> rgba;
  rgba.reserve(n * n * 4);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      Color c = clear;
      const bool body = x >= 4 && x <= 27 && y >= 2 && y <= 19;
      // Four columns around 15.5, the middle of columns 0 to 31, so the ribbon is symmetric. The
      // bow and the coin heap are centred on the same 15.5.
      const bool centre = x >= 14 && x <= 17;
      if (!open) {
        const bool lid = x >= 2 && x <= 29 && y >= 20 && y <= 24;
        // Two triangles centred 4 texels either side of the middle, narrowing upwards. At y = 25
        // they join into x = 8 to 23; at y = 28 only x = 11, 12, 19 and 20 are left.
        const bool bow = y >= 25 && y <= 29 && std::abs(std::abs(x - 15.5f) - 4.0f) + (y - 25) < 4;
        if (body) c = centre ? ribbon : box;
        if (lid) c = centre ? ribbon : shade;
        if (bow) c = ribbon;
      } else {
        // Coins heaped above the rim, the lid leaning on the right.
        const float dx = x - 15.5f, dy = y - 19.0f;
        // The upper part of an ellipse centred on the box's top row. The heap is x = 6 to 25 at y
        // = 20, shrinks to x = 10 to 21 at y = 24 and is gone at y = 25.
        const bool heap = y >= 20 && dx * dx / 110.0f + dy * dy / 36.0f < 1.0f && x >= 5 && x <= 26;
        // Both ends slant: the column x = 30 runs from y = 4 to 26, the column x = 26 only from y
        // = 8 to 24.
        const bool lid = x >= 26 && x <= 30 && y >= 4 + (30 - x) && y <= 26 - (30 - x) / 2;
        if (body) c = y >= 17 ? shade : box;
        if (heap) c = ((x + y) % 6 == 0) ? rim : coin;
        // Painted last because the lid shares columns 26 and 27 with the body and would otherwise
        // be covered there.
        if (lid) c = shade;
      }
      // The cast cuts off the fraction, so adding 0.5 rounds to the nearest byte: 0.18 gives 45.9,
      // then 46.4, stored as 46. The order r, g, b, a has to match the four bytes reserved per
      // texel.
      for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255.0f + 0.5f));
    }
  }
  auto texture = std::make_shared<engine::Texture>(n, n, open ? "giftOpen" : "giftClosed");
  texture->SetPixels(n, n, std::move(rgba));
  return engine::Sprite::Create(texture);
}

// The boxes in a row, each with its closed and opened picture; dimmed while they take no tap.
void Boxes(RewardInterface& r, engine::Transform* panel) {
  r.BoxesPanel = hud::Node("BoxesPanel", panel, {{0.5f, 0.5f}, {0, 20}, {1060, 200}});
  // Built once and shared by the five boxes, since each call to BoxSprite paints a new texture.
  const auto closed = BoxSprite(false), opened = BoxSprite(true);
  for (int i = 0; i < kBoxCount; ++i) {
    // kBoxCount / 2 is integer division, 2 for five boxes, so x runs -420, -210, 0, 210, 420. The
    // row is centred only for an odd count.
    const float x = kBoxGap * static_cast<float>(i - kBoxCount / 2);
    // No click handler is passed; the button is handed to the RewardBox below instead.
    engine::Button* button =
        hud::TapButton("Box" + std::to_string(i + 1), &r.BoxesPanel->transform(),
                       {{0.5f, 0.5f}, {x, 0}, {kBoxSize, kBoxSize}}, closed, "", nullptr);
    engine::ColorBlock tints;
    // Alpha stays at 1, so a disabled box turns grey without letting the card show through.
    tints.disabledColor = Color(0.5f, 0.5f, 0.55f, 1.0f);
    button->colors(tints);
    auto* box = button->gameObject().AddComponent<game::RewardBox>();
    box->BoxButton = button;
    box->boxOpenedSprite = opened;
  }
}

// Builds the first of the two screens that share the card and stores in r the parts
// RewardInterface works with. This one starts visible, the coins-won screen hidden.
void BoxScreen(RewardInterface& r, engine::Transform* card) {
  r.RewardScreenPanel = hud::Stretch("RewardScreenPanel", card);
  engine::Transform* panel = &r.RewardScreenPanel->transform();
  r.Title = &hud::Label("Title", panel, {{0.5f, 0.5f}, {0, 190}, {900, 50}},
                        "PICK A BOX FOR YOUR FREE GIFT", 30)
                 ->gameObject();
  Boxes(r, panel);

  r.TimeRemainingPanel =
      hud::Node("TimeRemainingPanel", panel, {{0.5f, 0.5f}, {0, -190}, {900, 140}});
  engine::Transform* wait = &r.TimeRemainingPanel->transform();
  hud::Label("Caption", wait, {{0.5f, 0.5f}, {-170, 30}, {420, 36}}, "NEXT FREE GIFT IN", 24);
  // The zeros only hold the place; the running time is written through this reference.
  r.TimerText =
      Bold(hud::Label("TimerText", wait, {{0.5f, 0.5f}, {-170, -20}, {420, 56}}, "00:00:00", 44));
  RewardInterface* self = &r;
  r.CollectNowButton =
      FlatButton("CollectNowButton", wait, {220, 8}, {300, 72}, kConfirm, "COLLECT NOW", 26,
                 On(self, &RewardInterface::WatchVideoToResetRewardTimer));
  // A child of the waiting panel, not of the button, so it comes and goes with the whole panel.
  hud::Label("Video", wait, {{0.5f, 0.5f}, {220, -45}, {300, 24}}, "WATCH A VIDEO", 16);
}

// Builds the second screen over the same area as the first. The picture of the box and both coin
// amounts are placeholders here, reached later through the references kept in r.
void WonScreen(RewardInterface& r, engine::Transform* card) {
  r.CoinsWonPanel = Hidden(hud::Stretch("CoinsWonPanel", card));
  engine::Transform* panel = &r.CoinsWonPanel->transform();
  r.BoxWon = hud::Picture("BoxWon", panel, {{0.5f, 0.5f}, {0, 150}, {170, 170}}, nullptr);
  r.CoinsWonCaptionText =
      hud::Label("CoinsWonCaptionText", panel, {{0.5f, 0.5f}, {0, 40}, {600, 40}}, "YOU WON", 28);
  hud::Picture("Coin", panel, {{0.5f, 0.5f}, {-90, -15}, {48, 48}}, hud::HudSprite("coin"));
  r.CoinsWon = Bold(hud::Label("CoinsWon", panel, {{0.5f, 0.5f}, {30, -15}, {200, 64}}, "0", 52));
  r.CoinsWon->color(kGold);
  hud::Label("TotalCaption", panel, {{0.5f, 0.5f}, {-80, -90}, {260, 36}}, "YOUR COINS", 22);
  hud::Picture("TotalCoin", panel, {{0.5f, 0.5f}, {70, -90}, {30, 30}}, hud::HudSprite("coin"));
  r.TotalCoinsDisplay =
      hud::Label("TotalCoinsDisplay", panel, {{0.5f, 0.5f}, {160, -90}, {150, 36}}, "0", 26);
  RewardInterface* self = &r;
  r.DoubleItButton =
      FlatButton("DoubleItButton", panel, {-150, -190}, {280, 72}, kConfirm, "DOUBLE IT", 26,
                 On(self, &RewardInterface::WatchVideoToDoubleCoins));
  // Hung from the button's bottom edge as its child, so the hint disappears together with the
  // button when doubling is not offered.
  hud::Label("Video", &r.DoubleItButton->transform(), {{0.5f, 0.0f}, {0, -16}, {280, 22}},
             "WATCH A VIDEO", 16);
  MenuButton("ContinueButton", panel, {{0.5f, 0.5f}, {170, -190}, {240, 72}}, "CONTINUE",
             On(self, &RewardInterface::CloseCoinsWonPanel));
}

// Coins rising from the coins won while they are counted in.
engine::ParticleSystem* CoinShower(engine::Transform* canvas) {
  // The node belongs to the canvas and not to CoinsWonPanel, so hiding that panel does not switch
  // the coins off with it.
  return CoinParticles(*hud::Node("CoinAnimation", canvas, {{0.5f, 0.5f}, {0, -40}, {10, 10}}),
                       1.5f, 1.2f, 30.0f, 28.0f);
}

// Builds the whole overlay while its root is inactive. Anything RewardInterface needs on waking
// must be assigned before the last line switches the root on, the coin shower included.
void BuildRewards() {
  engine::GameObject* root = OverlayCanvas("Rewards Canvas", kRewardsOrder);
  // It wakes once its references are in place.
  root->SetActive(false);
  auto* rewards = root->AddComponent<RewardInterface>();
  engine::Transform* t = &root->transform();
  hud::Backdrop("Dim", t, kDim);
  // Opaque, so the screen beneath does not show through the boxes.
  engine::Transform* card =
      &Panel(hud::Picture("Card", t, {{0.5f, 0.5f}, {0, 0}, {1140, 620}}, nullptr, kCard, true))
           ->transform();
  Bold(hud::Label("Heading", card, {{0.5f, 0.5f}, {0, 262}, {600, 56}}, "FREE GIFT", 40))
      ->color(kGold);
  BoxScreen(*rewards, card);
  WonScreen(*rewards, card);
  // Placed on the card itself, so it stays in reach whichever of the two screens is showing.
  FlatButton("CloseButton", card, {505, 262}, {100, 56}, kDanger, "CLOSE", 20,
             On(rewards, &RewardInterface::CloseRewardInterface));
  rewards->CoinAnimation = CoinShower(t);
  root->SetActive(true);
}

}  // namespace

// The button is created without a click handler; the RewardButton added to it gets the button, the
// gift picture, the timer text and the marker. The returned button belongs to the object created
// under parent, so the caller need not free it.
engine::Button* GiftButton(engine::Transform* parent, const hud::Place& at) {
  engine::Button* button =
      hud::TapButton("RewardButton", parent, at, MenuSprite("buttonAccent"), "", nullptr);
  engine::Transform* t = &button->transform();
  auto* gift = button->gameObject().AddComponent<game::RewardButton>();
  gift->_button = button;
  gift->giftImage = hud::Picture("Gift", t, {{0, 0.5f}, {24, 0}, {36, 36}}, BoxSprite(false));
  engine::GameObject* countdown = hud::Node("Countdown", t, {{1, 0.5f}, {-46, 0}, {88, 40}});
  gift->timer =
      hud::Label("Timer", &countdown->transform(), {{0.5f, 0.5f}, {0, 0}, {88, 40}}, "", 16);
  // Takes exactly the place of the countdown, so the two must not show together; it starts hidden
  // with the countdown visible.
  engine::GameObject* due = Hidden(hud::Node("Due", t, {{1, 0.5f}, {-46, 0}, {88, 40}}));
  Bold(hud::Label("Text", &due->transform(), {{0.5f, 0.5f}, {0, 0}, {88, 40}}, "FREE GIFT", 15));
  hud::Picture("Blip", &due->transform(), {{1, 1}, {0, 2}, {14, 14}}, PillSprite(), kRed);
  // The whole node, so switching the marker on or off takes the words and the red dot along.
  gift->blip = due;
  return button;
}

// Only hands over the builder under the scene's name; the overlay is made when that scene is
// loaded.
void RegisterRewardsScene() {
  engine::SceneManager::Register("Rewards", [](engine::Scene&) { BuildRewards(); });
}

}  // namespace content::menus
