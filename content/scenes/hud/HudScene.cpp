#include "content/scenes/hud/HudScene.h"

#include "content/scenes/hud/HudParts.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/hud/BarPanel.h"
#include "game/level/hud/UIManager.h"
#include "game/state/CarData.h"
#include "game/state/VornGameConstants.h"

namespace content {

namespace hud {

namespace {

// More than any car's tank holds.
constexpr int kFuelBars = 8;

engine::Slider* HealthBar(engine::Transform* canvas) {
  engine::GameObject* go = Node("healthSlider", canvas, {{0, 1}, {150, -40}, {180, 24}});
  Picture("Icon", &go->transform(), {{0, 0.5f}, {-26, 0}, {30, 30}}, HudSprite("heart"));
  Picture("Background", &go->transform(), {{0.5f, 0.5f}, {0, 0}, {180, 24}}, HudSprite("barOff"));
  engine::GameObject* area = Stretch("Fill Area", &go->transform());
  // The slider sets the fill's anchors; its size adds nothing to them.
  engine::Image* fill =
      Picture("Fill", &area->transform(), {{0, 0}, {0, 0}, {0, 0}}, HudSprite("healthGreen"));
  auto* slider = go->AddComponent<engine::Slider>();
  slider->fillRect(&fill->rectTransform());
  slider->wholeNumbers(true);
  slider->interactable(false);
  return slider;
}

game::BarPanel* FuelGauge(engine::Transform* canvas) {
  engine::GameObject* go = Node("carFuel", canvas, {{0, 1}, {150, -100}, {180, 24}});
  go->AddComponent<engine::Image>()->sprite(HudSprite("panel"));
  Picture("Icon", &go->transform(), {{0, 0.5f}, {-26, 0}, {30, 30}}, HudSprite("fuelPump"));
  engine::GameObject* bars = Node("BarsPanel", &go->transform(), {{0.5f, 0.5f}, {0, 0}, {180, 24}});
  for (int i = 0; i < kFuelBars; ++i) {
    Picture("Bar" + std::to_string(i + 1), &bars->transform(),
            {{0, 0.5f}, {11.0f + 22.0f * static_cast<float>(i), 0}, {18, 22}}, HudSprite("barOff"));
  }
  auto* gauge = go->AddComponent<game::BarPanel>();
  gauge->barOnYellow = HudSprite("barOnYellow");
  gauge->barOnRed = HudSprite("barOnRed");
  gauge->barOff = HudSprite("barOff");
  gauge->BarsPanel = bars;
  return gauge;
}

}  // namespace

void BuildReadouts(game::UIManager& ui, engine::Transform* hud) {
  // The top-left readouts sit on a dark backing that keeps their captions legible over the
  // sky; anchored at the canvas's top-left corner, it gives them the canvas's own places.
  engine::Transform* canvas =
      &Picture("readouts", hud, {{0, 1}, {170, -69}, {340, 138}}, HudSprite("hudPanel"))
           ->transform();
  ui.healthSlider = HealthBar(canvas);
  ui.healthGreen = HudSprite("healthGreen");
  ui.healthYellow = HudSprite("healthYellow");
  ui.healthRed = HudSprite("healthRed");
  ui.medalImage =
      Picture("medalImage", canvas, {{0, 1}, {275, -40}, {40, 40}}, HudSprite("medalGold"));
  Label("Caption", &ui.medalImage->transform(), {{0.5f, 0}, {0, -7}, {60, 14}}, "MEDAL", 12)
      ->fontStyle(engine::Text::FontStyle::Bold);
  ui.medalSprites = {HudSprite("medalBronze"), HudSprite("medalSilver"), HudSprite("medalGold")};
  ui.objectsToHideOnInstructorPopUp = {&ui.healthSlider->gameObject(),
                                       &ui.medalImage->gameObject()};
  // The instructor's faces: the warnings of the road rules show the one they call for.
  ui.happyFace = InstructorFace(true);
  ui.angryFace = InstructorFace(false);
  ui.instructorFace =
      Picture("instructorFace", canvas, {{0, 1}, {278, -98}, {48, 48}}, ui.happyFace);
  Label("Caption", &ui.instructorFace->transform(), {{0.5f, 0}, {0, -7}, {80, 14}}, "INSTRUCTOR",
        11)
      ->fontStyle(engine::Text::FontStyle::Bold);
  ui.carFuel = FuelGauge(canvas);

  canvas = hud;
  // The speed with the driving direction beside it, on a backing of its own.
  engine::Transform* speed =
      &Picture("speedPanel", canvas, {{0.5f, 0}, {-15, 115}, {190, 62}}, HudSprite("hudPanel"))
           ->transform();
  ui.speedText = Label("speedText", speed, {{0.5f, 0.5f}, {15, -7}, {120, 40}}, "0", 30);
  Label("Caption", speed, {{0.5f, 1}, {15, -10}, {120, 16}}, "SPEED", 13);
  ui.gearText = Label("gearText", speed, {{0, 0.5f}, {25, -5}, {30, 40}}, "D", 26);
  ui.timer = Label("timer", canvas, {{0.5f, 1}, {0, -95}, {120, 36}}, "", 28);
  ui.levelTime = Label("levelTime", canvas, {{0.5f, 1}, {0, -125}, {120, 30}}, "00:00", 22);
  ui.distanceText = Label("distanceText", canvas, {{0, 1}, {80, -140}, {140, 24}}, "", 16);
  // Above the speed, clear of the controls that either hand side puts at the top corners.
  ui.carTypetext = Label("carTypetext", canvas, {{0.5f, 0}, {-15, 160}, {190, 24}}, "", 16);

  // A multi-car level's cars parked so far, of all its cars, on a backing like the speed's.
  ui.multiCarCountPanel = &Picture("multiCarCountPanel", canvas, {{0.5f, 1}, {210, -45}, {120, 62}},
                                   HudSprite("hudPanel"))
                               ->gameObject();
  engine::Transform* count = &ui.multiCarCountPanel->transform();
  Label("Caption", count, {{0.5f, 1}, {0, -10}, {120, 16}}, "PARKED", 13);
  ui.multicarCarParkText =
      Label("multicarCarParkText", count, {{0.5f, 0.5f}, {0, -7}, {120, 40}}, "0/0", 30);
  ui.multiCarCountPanel->SetActive(false);

  // Free drive's coins and stars.
  ui.CoinDisplayPanel = Node("CoinDisplayPanel", canvas, {{1, 1}, {-260, -40}, {140, 40}});
  engine::Transform* coins = &ui.CoinDisplayPanel->transform();
  // The balance on a backing of its own, after a coin.
  auto* backing = ui.CoinDisplayPanel->AddComponent<engine::Image>();
  backing->sprite(HudSprite("hudPanel"));
  backing->type(engine::Image::Type::Sliced);
  backing->raycastTarget(false);
  Picture("Coin", coins, {{0, 0.5f}, {22, 0}, {28, 28}}, HudSprite("coin"));
  ui.coinsText = Label("coinsText", coins, {{0.5f, 0.5f}, {12, 0}, {110, 40}}, "0", 24);
  ui.star2CityDrive =
      &Picture("star2CityDrive", coins, {{0.5f, 0}, {0, -50}, {24, 24}}, HudSprite("starSprite"))
           ->gameObject();
  ui.star3CityDrive =
      &Picture("star3CityDrive", coins, {{0.5f, 0}, {30, -50}, {24, 24}}, HudSprite("starSprite"))
           ->gameObject();
}

}  // namespace hud

namespace {

void BuildHud() {
  engine::GameObject* root = engine::GameObject::Create("HUD Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->referenceResolution(engine::Vec2(hud::kReferenceWidth, hud::kReferenceHeight));
  // Heights stay whole on every screen: the side buttons stack along them.
  canvas->matchWidthOrHeight(1.0f);
  canvas->sortingOrder(1);
  engine::EnsureRect(*root);
  engine::Transform* t = &root->transform();

  // The HUD's scene references are filled in as its parts are made; it wakes with them.
  auto* ui = root->AddComponent<game::UIManager>();
  ui->engineStartedSprite = hud::HudSprite("engineStartedSprite");
  ui->engineStoppedSprite = hud::HudSprite("engineStoppedSprite");
  ui->seatBeltOffSprite = hud::HudSprite("seatBeltOffSprite");
  ui->seatBeltOnSprite = hud::HudSprite("seatBeltOnSprite");
  ui->carData = engine::Resources::Load<game::CarData>(game::CarData::kAssetPath);
  // Passengers ride in every level, so the level camera keeps its sky-blue background.
  ui->transferCharacters = true;
  ui->RashDrivingTexts = {
      "Whoa, slow down! This is a driving lesson, not a race.",
      "Too fast! Ease off the accelerator.",
      "Mind your speed, the passengers are holding on!",
  };

  engine::GameObject* controls = hud::Stretch("onScreenUIPanel", t);
  ui->onScreenUIPanel = controls;
  hud::BuildControls(*ui, &controls->transform());
  hud::BuildReadouts(*ui, t);
  hud::BuildPanels(*ui, t);
  if (game::VornGameConstants::gameMode() == game::GameMode::FREE_DRIVE) {
    hud::BuildFreeDrivePanels(t);
  }
}

}  // namespace

void RegisterHudScene() {
  hud::RegisterHudSprites();
  // The callback ignores its Scene argument, since BuildHud creates its root object by name alone.
  engine::SceneManager::Register("HUD", [](engine::Scene&) { BuildHud(); });
}

}  // namespace content
