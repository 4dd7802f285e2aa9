#include "content/scenes/Placeholders.h"

#include <functional>
#include <string>

#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

// A screen that says what it stands for, with a button leading back.
void StandIn(const std::string& scene, const std::string& title, int order, const std::string& line,
             std::function<void()> back) {
  engine::GameObject* root = engine::GameObject::Create(scene + " Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->referenceResolution({1280.0f, 720.0f});
  canvas->matchWidthOrHeight(1.0f);
  canvas->sortingOrder(order);
  engine::EnsureRect(*root);
  engine::Transform* t = &root->transform();
  hud::Backdrop("Backdrop", t, engine::Color(0.07f, 0.09f, 0.14f));
  hud::Label("Title", t, {{0.5f, 0.5f}, {0, 80}, {900, 60}}, title, 44);
  hud::Label("Line", t, {{0.5f, 0.5f}, {0, 10}, {1000, 40}}, line, 22);
  hud::TapButton("BackButton", t, {{0.5f, 0.5f}, {0, -90}, {200, 60}}, hud::HudSprite("button"),
                 "BACK", std::move(back));
}

void RegisterStandIn(const std::string& scene, std::function<void()> build) {
  if (engine::SceneManager::Exists(scene)) return;
  engine::SceneManager::Register(scene, [build = std::move(build)](engine::Scene&) { build(); });
}

}  // namespace

void RegisterPlaceholderScenes() {
  if (!engine::SceneManager::Exists("GameOver")) {
    engine::SceneManager::Register("GameOver",
                                   [](engine::Scene&) { engine::GameObject::Create("GameOver"); });
  }
  RegisterStandIn("Garage", [] {
    StandIn("Garage", "GARAGE", 0, "The garage is not part of this version of the game.",
            [] { engine::SceneManager::LoadScene("ChapterLevelSelect"); });
  });
  // An overlay, above the screen that opened it.
  RegisterStandIn("Store", [] {
    StandIn("Store", "STORE", 50, "The coin store is not part of this version of the game.",
            [] { engine::SceneManager::UnloadSceneAsync("Store"); });
  });
}

}  // namespace content
