// The game executable. Without a window it runs headless: it opens the real settings store,
// loads the boot scene, runs frames for a moment and reports what it did.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/store/AutoSave.h"
#include "engine/store/SqliteStore.h"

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
    engine::SceneManager::LoadScene(options.scene.empty() ? content::kBootScene : options.scene);
    const float dt = 1.0f / static_cast<float>(world.targetFrameRate);
    for (; frames < options.frames && !world.quitRequested; ++frames) world.RunFrame(dt);
    world.ApplicationQuit();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    std::printf("tollmere: headless run (no window in this build)\n");
    std::printf("settings store: %s\n", storePath.c_str());
    for (const auto& name : loaded) std::printf("scene loaded: %s\n", name.c_str());
    std::printf("frames run: %d (%.1f s of game time) in %.1f ms\n", frames,
                frames * static_cast<double>(dt), ms);
  }
  engine::Prefs::Use(nullptr);
  return 0;
}
