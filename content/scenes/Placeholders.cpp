#include "content/scenes/Placeholders.h"

#include <string>

#include "content/scenes/LevelSet.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/OverlayWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/VornGameConstants.h"

namespace content {

namespace {

// A screen that says what it stands for, with a button back to `backTo`; with no `backTo` it is
// an overlay whose button closes it.
void StandIn(const std::string& scene, const std::string& words, const std::string& backTo,
             int sortingOrder = 0) {
  if (engine::SceneManager::Exists(scene)) return;
  engine::SceneManager::Register(scene, [scene, words, backTo, sortingOrder](engine::Scene&) {
    engine::GameObject* root = menus::OverlayCanvas(scene + " Canvas", sortingOrder);
    engine::Transform* t = &root->transform();
    hud::Backdrop("Backdrop", t, engine::Color(0.1f, 0.12f, 0.18f, 1.0f));
    hud::Label("Title", t, {{0.5f, 0.5f}, {0, 120}, {800, 60}}, scene, 44);
    hud::Label("Text", t, {{0.5f, 0.5f}, {0, 20}, {800, 100}}, words, 26);
    menus::MenuButton("BackButton", t, {{0.5f, 0.5f}, {0, -120}, {220, 64}}, "BACK",
                      [scene, backTo] {
                        if (backTo.empty()) {
                          engine::SceneManager::UnloadSceneAsync(scene);
                          return;
                        }
                        if (!engine::SceneManager::Exists(backTo)) {
                          engine::Log::Warning("{}: no \"{}\" scene to go back to", scene, backTo);
                          return;
                        }
                        engine::SceneManager::LoadScene(backTo);
                      });
  });
}

using VGC = game::VornGameConstants;

const engine::Color kScreen(0.08f, 0.1f, 0.16f);
const engine::Color kCard(0.14f, 0.17f, 0.26f);

}  // namespace

// The results of a won level, as the HUD's level-end panel showed them: its title, the stars
// and the coins the win paid, with a button back to the first level and one to the hub.
void BuildInterimScreen() {
  engine::GameObject* view = engine::GameObject::Create("Main Camera");
  view->tag("MainCamera");
  view->AddComponent<engine::Camera>()->backgroundColor(kScreen);

  engine::GameObject* canvasGo = engine::GameObject::Create("InterimCanvas");
  canvasGo->AddComponent<engine::Canvas>()->referenceResolution(engine::Vec2(1280.0f, 720.0f));
  engine::EnsureRect(*canvasGo);
  engine::Transform* card = &hud::Picture("Card", &canvasGo->transform(),
                                          {{0.5f, 0.5f}, {0, 20}, {760, 440}}, nullptr, kCard)
                                 ->transform();
  hud::Label("Title", card, {{0.5f, 1.0f}, {0, -60}, {700, 60}}, "LEVEL COMPLETE", 44);
  const int stars = VGC::currentStarCount;
  for (int i = 0; i < 3; ++i) {
    hud::Picture("Star" + std::to_string(i + 1), card,
                 {{0.5f, 0.5f}, {-80.0f + 80.0f * static_cast<float>(i), 50}, {64, 64}},
                 hud::HudSprite(i < stars ? "starSprite" : "starEmpty"));
  }
  hud::Picture("Coin", card, {{0.5f, 0.5f}, {-40, -30}, {40, 40}}, hud::HudSprite("coin"));
  const int coins = VGC::carBonusCoins + VGC::levelBonusCoins + VGC::rewardCoins;
  engine::Text* earned = hud::Label("Coins", card, {{0.5f, 0.5f}, {40, -30}, {120, 44}},
                                    "+" + std::to_string(coins), 32);
  earned->alignment(engine::TextAnchor::MiddleLeft);
  engine::Button* back = hud::TapButton(
      "FirstLevelButton", card, {{0.5f, 0.0f}, {-180, 70}, {320, 80}}, hud::HudSprite("button"),
      "PLAY LEVEL 1", [] { LoadLevelSceneSet("Chapter1_Level_1"); });
  back->gameObject().GetComponentInChildren<engine::Text>()->fontSize(28);
  engine::Button* levels = hud::TapButton(
      "LevelsButton", card, {{0.5f, 0.0f}, {180, 70}, {320, 80}}, hud::HudSprite("button"),
      "LEVELS", [] { engine::SceneManager::LoadScene("ChapterLevelSelect"); });
  levels->gameObject().GetComponentInChildren<engine::Text>()->fontSize(28);
}

void RegisterPlaceholderScenes() {
  StandIn("Garage", "The garage is not built yet.", "ChapterLevelSelect");
  if (!engine::SceneManager::Exists("InterimScreen")) {
    engine::SceneManager::Register("InterimScreen", [](engine::Scene&) { BuildInterimScreen(); });
  }
}

}  // namespace content
