// The "Store" overlay: a coins tab and a cars tab over the screen that opened it, the garage and
// settings buttons and the way back. No coin pack is on sale in this build, so the coins tab
// shows the balance and the packs marked as such; the cars tab leads to the garage, where cars
// are bought with coins.

#include <string>

#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/OverlayWidgets.h"
#include "content/scenes/menus/StoreWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/store/CoinBalance.h"
#include "game/menus/store/Store.h"

namespace content::menus {

namespace {

using engine::Vec2;
using game::Store;

// Above the screens it opens over (the hub, the results and end screens, the garage, the HUD)
// and below the settings overlay (6) that it opens.
constexpr int kStoreOrder = 4;

const engine::Color kPlate(0.15f, 0.18f, 0.28f, 1.0f);
const engine::Color kPack(0.14f, 0.17f, 0.26f, 1.0f);

// The tab buttons stand at these places in the box; each panel underlines its own.
constexpr Vec2 kCoinsTabAt{-130, 190};
constexpr Vec2 kCarsTabAt{130, 190};
constexpr Vec2 kTabSize{240, 56};

engine::Transform* TabPanel(const std::string& name, engine::Transform* box, Vec2 tabAt) {
  engine::GameObject* panel = hud::Stretch(name, box);
  hud::Picture("TabMarker", &panel->transform(),
               {{0.5f, 0.5f}, {tabAt.x, tabAt.y - kTabSize.y / 2 - 5}, {kTabSize.x, 6}},
               PillSprite(), kChosenColor);
  return &panel->transform();
}

void CoinsTab(Store& store, engine::Transform* box) {
  engine::Transform* panel = TabPanel("CoinsPanel", box, kCoinsTabAt);
  store.coinsPanel = &panel->gameObject();
  hud::Label("Balance", panel, {{0.5f, 0.5f}, {-110, 105}, {220, 40}}, "YOUR COINS", 22);
  CoinLabel("CoinBalance", panel, {{0.5f, 0.5f}, {90, 105}, {180, 48}}, false);
  struct Pack {
    const char* name;
    const char* coins;
  };
  const Pack packs[] = {{"PackSmall", "1,000"}, {"PackMedium", "5,000"}, {"PackLarge", "20,000"}};
  for (int i = 0; i < 3; ++i) {
    const float x = -300.0f + 300.0f * static_cast<float>(i);
    engine::Transform* card =
        &Panel(hud::Picture(packs[i].name, panel, {{0.5f, 0.5f}, {x, -20}, {260, 180}}, nullptr,
                            kPack))
             ->transform();
    hud::Picture("Coin", card, {{0.5f, 0.5f}, {-72, 40}, {48, 48}}, hud::HudSprite("coin"));
    engine::Text* amount =
        hud::Label("Coins", card, {{0.5f, 0.5f}, {38, 40}, {150, 48}}, packs[i].coins, 30);
    amount->alignment(engine::TextAnchor::MiddleLeft);
    engine::Button* buy = MenuButton("BuyButton", card, {{0.5f, 0.5f}, {0, -45}, {220, 52}},
                                     "NOT ON SALE", nullptr, 18);
    buy->interactable(false);
  }
  hud::Label("Note", panel, {{0.5f, 0.5f}, {0, -140}, {900, 36}},
             "Coin packs are not on sale in this build.", 20);
}

void CarsTab(Store& store, engine::Transform* box) {
  engine::Transform* panel = TabPanel("CarsPanel", box, kCarsTabAt);
  store.carsPanel = &panel->gameObject();
  hud::Label("Text", panel, {{0.5f, 0.5f}, {0, 40}, {860, 100}},
             "Cars are bought with coins in the garage.", 24);
  MenuButton("OpenGarageButton", panel, {{0.5f, 0.5f}, {0, -70}, {320, 64}}, "OPEN GARAGE",
             On(&store, &Store::GarageBtn));
}

void BuildStore() {
  engine::GameObject* root = OverlayCanvas("Store Canvas", kStoreOrder);
  // It wakes once its panels are in place.
  root->SetActive(false);
  auto* store = root->AddComponent<Store>();
  engine::Transform* t = &root->transform();
  hud::Backdrop("Dim", t, kDim);
  engine::Transform* box = &Box("Box", t, {{0.5f, 0.5f}, {0, 0}, {1040, 620}})->transform();
  hud::Label("Title", box, {{0.5f, 0.5f}, {0, 262}, {500, 56}}, "STORE", 40);
  MenuButton("CoinsTab", box, {{0.5f, 0.5f}, kCoinsTabAt, kTabSize}, "COINS",
             On(store, &Store::OpenCoinsTab));
  MenuButton("CarsTab", box, {{0.5f, 0.5f}, kCarsTabAt, kTabSize}, "CARS",
             On(store, &Store::OpenCarsTab));
  CoinsTab(*store, box);
  CarsTab(*store, box);
  MenuButton("BackButton", box, {{0.5f, 0.5f}, {-320, -250}, {240, 64}}, "BACK",
             On(store, &Store::BackButton));
  MenuButton("GarageButton", box, {{0.5f, 0.5f}, {0, -250}, {240, 64}}, "GARAGE",
             On(store, &Store::GarageBtn));
  MenuButton("SettingsButton", box, {{0.5f, 0.5f}, {320, -250}, {240, 64}}, "SETTINGS",
             On(store, &Store::SettingsBtn));
  root->SetActive(true);
}

}  // namespace

engine::GameObject* CoinLabel(const std::string& name, engine::Transform* parent,
                              const hud::Place& at, bool opensStore) {
  engine::GameObject* go = hud::Node(name, parent, at);
  Panel(go->AddComponent<engine::Image>())->color(kPlate);
  // The balance first: the label shows it in the first text it finds.
  engine::Text* value = hud::Label("CoinValue", &go->transform(),
                                   {{0.5f, 0.5f}, {18, 0}, {at.size.x - 56, at.size.y}}, "", 24);
  value->alignment(engine::TextAnchor::MiddleLeft);
  const float side = at.size.y - 12;
  hud::Picture("Coin", &go->transform(), {{0, 0.5f}, {6 + side / 2, 0}, {side, side}},
               hud::HudSprite("coin"));
  if (opensStore) {
    hud::Label("Plus", &go->transform(), {{1, 0.5f}, {-16, 0}, {24, at.size.y}}, "+", 28);
    go->AddComponent<engine::Button>();
  }
  auto* label = go->AddComponent<game::CoinBalance>();
  label->isStoreButton = opensStore;
  return go;
}

void RegisterStoreScene() {
  engine::SceneManager::Register("Store", [](engine::Scene&) { BuildStore(); });
}

}  // namespace content::menus
