// The game executable. Without a window it runs headless: it opens the real settings store,
// loads the boot scene and the scene asked for (a level with its city), runs frames for a moment
// and reports what it did.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/Options.h"
#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/store/AutoSave.h"
#include "engine/store/SqliteStore.h"
#include "game/level/GameManager.h"

int main(int argc, char** argv) {
  const app::Options options = app::ParseOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "tollmere: %s\n%s", options.error.c_str(), app::kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(app::kUsage, stdout);
    return 0;
  }

  engine::Resources::SetTextFolder(TOLLMERE_RESOURCE_DIR);
  const std::string storePath = engine::SettingsFilePath().string();
  engine::SqliteStore store(storePath);
  engine::Prefs::Use(&store);
  content::RegisterAll();

  int frames = 0;
  std::vector<std::string> loaded;
  {
    engine::World world;
    engine::SaveOnPauseAndQuit(world, store);
    engine::SceneManager::sceneLoaded().Subscribe(
        [&loaded](engine::Scene* s, engine::LoadSceneMode) { loaded.push_back(s->name()); });

    const auto start = std::chrono::steady_clock::now();
    const float dt = 1.0f / static_cast<float>(world.targetFrameRate);
    // The boot scene first: it holds what lives for the whole run (catalogue, tables).
    engine::SceneManager::LoadScene(content::kBootScene);
    const bool other = !options.scene.empty() && options.scene != content::kBootScene;
    if (other && frames < options.frames) {
      world.RunFrame(dt);
      ++frames;
    }
    // A level scene comes with its city, as the level launch composes it.
    const auto loadStart = std::chrono::steady_clock::now();
    if (other) content::LoadLevelSceneSet(options.scene);
    double loadMs = 0.0;
    const int loadFrame = frames;
    for (; frames < options.frames && !world.quitRequested; ++frames) {
      world.RunFrame(dt);
      // That frame applies the loads: it builds the scenes and wakes and starts them.
      if (frames == loadFrame) {
        loadMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart)
                .count();
      }
    }
    std::string level;
    if (auto* gm = engine::FindObjectOfType<game::GameManager>()) {
      level = fmt::format("level {} with {} spots, car {}", gm->thisLevelNumber,
                          gm->allParkings.size(), gm->temp ? gm->temp->name() : "none");
    }
    world.ApplicationQuit();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    std::printf("tollmere: headless run (no window in this build)\n");
    std::printf("settings store: %s\n", storePath.c_str());
    for (const auto& name : loaded) std::printf("scene loaded: %s\n", name.c_str());
    if (!level.empty()) std::printf("level loaded: %s\n", level.c_str());
    std::printf("load took: %.1f ms (one frame: build, wake and start)\n", loadMs);
    std::printf("frames run: %d (%.1f s of game time) in %.1f ms\n", frames,
                frames * static_cast<double>(dt), ms);
  }
  engine::Prefs::Use(nullptr);
  return 0;
}
