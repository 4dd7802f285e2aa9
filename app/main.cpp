// The game executable. With a display it opens the window and plays until the window closes
// (or draws a number of frames and writes a screenshot); without one it runs headless for a
// number of frames. Either way it opens the real settings store (of the data folder, or of
// --data-dir), loads the boot scene, which goes on to the title screen, or jumps from there to
// the scene asked for, and reports what it did.

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/FrameClock.h"
#include "app/FrontEnd.h"
#include "app/Options.h"
#include "app/RunSound.h"
#include "app/ScriptedTouches.h"
#include "app/WidgetList.h"
#include "content/Content.h"
#include "content/ContentFolder.h"
#include "content/ServiceConfig.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/sim/SimulatedAdMediationSdk.h"
#include "engine/sim/SimulatedAppPlatformSdk.h"
#include "engine/sim/SimulatedMetricaSdk.h"
#include "engine/store/AutoSave.h"
#include "engine/store/SqliteStore.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/services/LoadingCircle.h"

int main(int argc, char** argv) {
  const app::Options options = app::ParseOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "tollmere: %s\n%s", options.error.c_str(), app::kUsage);
    return 2;
  }
  // Everything the run keeps (the settings store) goes in this folder.
  if (!options.dataDir.empty()) engine::SetDataFolderOverride(options.dataDir);
  if (options.help) {
    std::fputs(app::kUsage, stdout);
    std::printf("data folder of this run: %s%s\n", engine::DataFolder().string().c_str(),
                options.dataDir.empty() ? " ($XDG_DATA_HOME/tollmere or ~/.local/share/tollmere)"
                                        : " (--data-dir)");
    return 0;
  }
  const bool display = engine::gl::Window::DisplayAvailable();
  if (!options.screenshot.empty() && !display) {
    std::fprintf(stderr,
                 "tollmere: --screenshot needs a display (DISPLAY or WAYLAND_DISPLAY); "
                 "scripts/play starts one with xvfb-run\n");
    return 2;
  }

  std::string contentError;
  const auto contentFolder = content::FindResourceFolder(&contentError);
  if (!contentFolder) {
    std::fprintf(stderr, "tollmere: %s\n", contentError.c_str());
    return 1;
  }
  engine::Resources::SetTextFolder(contentFolder->string());
  content::LoadShippedServiceConfig();
  const std::string storePath = engine::SettingsFilePath().string();
  engine::SqliteStore store(storePath);
  engine::Prefs::Use(&store);
  content::RegisterAll();

  int frames = 0;
  int exitCode = 0;
  std::vector<std::string> loaded;
  {
    engine::World world;
    engine::SaveOnPauseAndQuit(world, store);
    std::unique_ptr<app::FrontEnd> window;
    std::string mode = options.headless ? "headless run (--headless)" : "headless run (no display)";
    if (display && !options.headless) {
      std::string error;
      window = app::FrontEnd::Open({"Tollmere", options.width, options.height, true}, error);
      mode = window ? "window run (" + window->window().RendererName() + ")"
                    : "headless run (no window: " + error + ")";
      if (!window && !options.screenshot.empty()) {
        std::fprintf(stderr, "tollmere: no window for the screenshot: %s\n", error.c_str());
        exitCode = 1;
      }
    }
    std::printf("tollmere: %s\n", mode.c_str());
    // Only a window that plays opens the audio device.
    app::RunSound sound(world, window && options.screenshot.empty());
    std::printf("%s\n", sound.line().c_str());
    std::fflush(stdout);
    engine::SceneManager::sceneLoaded().Subscribe(
        [&loaded](engine::Scene* s, engine::LoadSceneMode) { loaded.push_back(s->name()); });

    const auto start = std::chrono::steady_clock::now();
    // A window plays at the target frame rate until it closes; a screenshot and a headless run
    // take exact frame steps without waiting.
    app::FrameClock clock(world, window && options.screenshot.empty());
    const int limit = exitCode != 0                     ? 0
                      : window && options.untilClosed() ? INT_MAX
                                                        : options.frames;
    app::ScriptedTouches script(options.touches);
    bool scriptDone = options.touches.empty();
    const auto runFrame = [&]() {
      const float dt = clock.Next();
      script.Apply(world.Module<engine::InputModule>());
      // Said once, so that whoever drives a run knows the scripted touches are in.
      if (!scriptDone && script.done()) {
        scriptDone = true;
        std::printf("scripted touches: done\n");
        std::fflush(stdout);
      }
      if (window) return window->Frame(dt);
      world.RunFrame(dt);
      return true;
    };
    // The services talk to the local simulations: ads drawn by the game, remote config from a
    // file in the data folder, analytics to a file there.
    engine::AdMediationSdk::Install(std::make_shared<engine::SimulatedAdMediationSdk>());
    engine::AppPlatformSdk::Install(std::make_shared<engine::SimulatedAppPlatformSdk>());
    engine::MetricaSdk::Install(std::make_shared<engine::SimulatedMetricaSdk>());
    // The boot scene first: it holds what lives for the whole run (catalogue, tables) and asks
    // for the title screen as it starts; a scene asked for replaces the title in the same frame.
    engine::SceneManager::LoadScene(content::kBootScene);
    const bool other = !options.scene.empty() && options.scene != content::kBootScene;
    // A scene asked for by name opens as it would after the launch: no splash over it and no
    // launch app-open ad.
    if (other) game::LoadingCircle::PassLaunch();
    if (other && frames < limit && runFrame()) ++frames;
    // A level scene comes with its city, as the level launch composes it.
    const auto loadStart = std::chrono::steady_clock::now();
    if (other) {
      content::EnterChapterOf(options.scene);
      content::LoadLevelSceneSet(options.scene);
    }
    double loadMs = -1.0;  // below zero: the frame that loads never ran
    const int loadFrame = frames;
    for (; frames < limit && !world.quitRequested; ++frames) {
      if (!runFrame()) break;
      // That frame applies the loads: it builds the scenes and wakes and starts them.
      if (frames == loadFrame) {
        loadMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart)
                .count();
      }
    }
    const std::vector<std::string> widgets =
        options.listWidgets ? app::WidgetList() : std::vector<std::string>{};
    std::string level;
    if (auto* gm = engine::FindObjectOfType<game::GameManager>()) {
      int served = 0;
      for (size_t i = 0; i < gm->allParkings.size(); ++i)
        served += gm->IsServed(static_cast<int>(i));
      // Where a scripted drive ended, so that its touches can be tuned. A multi-car level
      // spawns no car: the one driven last is reported.
      const engine::GameObject* car = gm->myCar ? &gm->myCar->gameObject() : gm->temp.get();
      const std::string at =
          car ? fmt::format(" at ({:.1f}, {:.1f})", car->transform().position().x,
                            car->transform().position().z)
              : " gone";
      level = fmt::format("level {} with {} spots, car {}; at the end {} served, state {}, car{}",
                          gm->thisLevelNumber, gm->allParkings.size(), car ? car->name() : "none",
                          served, game::ToString(gm->currentGameState), at);
    }
    bool shotFailed = false;
    if (window && !options.screenshot.empty()) {
      shotFailed = !window->SaveScreenshot(options.screenshot);
      if (!shotFailed) {
        int w = 0, h = 0;
        window->window().DrawableSize(w, h);
        std::printf("screenshot: %s (%dx%d)\n", options.screenshot.c_str(), w, h);
      }
    }
    // Closing the window is the application's quit: the store saves.
    world.ApplicationQuit();
    window.reset();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    std::printf("content folder: %s\n", contentFolder->c_str());
    std::printf("settings store: %s\n", storePath.c_str());
    for (const auto& name : loaded) std::printf("scene loaded: %s\n", name.c_str());
    if (!level.empty()) std::printf("level loaded: %s\n", level.c_str());
    if (loadMs >= 0.0) {
      std::printf("load took: %.1f ms (one frame: build, wake and start)\n", loadMs);
    } else if (other) {
      std::printf("load: not reached (the run ended before the frame that loads %s)\n",
                  options.scene.c_str());
    }
    for (const auto& line : widgets) std::printf("widget: %s\n", line.c_str());
    if (const std::string heard = sound.Report(); !heard.empty())
      std::printf("%s\n", heard.c_str());
    std::printf("frames run: %d (%.1f s of game time) in %.1f ms\n", frames,
                world.realtimeSinceStartup(), ms);
    if (options.profile) std::fputs(world.ProfileTable().c_str(), stdout);
    if (shotFailed) exitCode = 1;
  }
  engine::Prefs::Use(nullptr);
  return exitCode;
}
