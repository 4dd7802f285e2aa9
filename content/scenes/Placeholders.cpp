/*
 * Fills a scene name that has no builder with a plain titled screen and a way back; it has to run
 * after the real builders are registered, because a name counts as taken only if it exists at that
 * moment.
 */
#include "content/scenes/Placeholders.h"

#include <string>

#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/OverlayWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace content {

namespace {

// A screen that says what it stands for, with a button back to `backTo`.
void StandIn(const std::string& scene, const std::string& words, const std::string& backTo) {
  if (engine::SceneManager::Exists(scene)) return;
  // The strings are captured by copy, since the builder runs when the scene loads, long after this
  // call has returned.
  engine::SceneManager::Register(scene, [scene, words, backTo](engine::Scene&) {
    engine::GameObject* root = menus::OverlayCanvas(scene + " Canvas", 0);
    engine::Transform* t = &root->transform();
    hud::Backdrop("Backdrop", t, engine::Color(0.1f, 0.12f, 0.18f, 1.0f));
    hud::Label("Title", t, {{0.5f, 0.5f}, {0, 120}, {800, 60}}, scene, 44);
    hud::Label("Text", t, {{0.5f, 0.5f}, {0, 20}, {800, 100}}, words, 26);
    menus::MenuButton("BackButton", t, {{0.5f, 0.5f}, {0, -120}, {220, 64}}, "BACK",
                      [scene, backTo] {
                        // Looked up at the click, not at registration, so `backTo` may be
                        // registered later; if it is missing, the player stays on this screen.
                        if (!engine::SceneManager::Exists(backTo)) {
                          engine::Log::Warning("{}: no \"{}\" scene to go back to", scene, backTo);
                          return;
                        }
                        engine::SceneManager::LoadScene(backTo);
                      });
  });
}

}  // namespace

void RegisterPlaceholderScenes() {
  StandIn("Garage", "The garage is not built yet.", "ChapterLevelSelect");
}

}  // namespace content
