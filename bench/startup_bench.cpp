// The whole start of the game, as a player launches it: the executable started headless on a
// fresh data folder (a first run), the boot scene with its services and splash, the title, a tap
// on it and the chapter hub, until the process has exited. Goal: under 1.5 s, not counting the
// splash's own fixed wait: each run's store is written beforehand with "LOADING_TIME" 0, so the
// bar completes in the first frame that takes time, and the game's own work is what is measured.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/SqliteStore.h"

extern char** environ;

namespace {

// Runs the game with `args`; its output and whether it exited with status 0.
bool RunGame(const std::vector<std::string>& args, std::string& out) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  std::string exe = TOLLMERE_EXECUTABLE;
  argv.push_back(exe.data());
  std::vector<std::string> copies = args;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::array<char, 4096> buffer{};
  ssize_t n = 0;
  while ((n = read(pipeFds[0], buffer.data(), buffer.size())) > 0) out.append(buffer.data(), n);
  close(pipeFds[0]);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_BootToHubProcess(benchmark::State& state) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("tollmere-startup-bench-" + std::to_string(getpid()));
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path data = root / std::to_string(run++);
    std::filesystem::create_directories(data);
    {
      // Written and closed before the game opens it, as an earlier run would have left it.
      engine::SqliteStore store((data / "settings.db").string());
      store.SetString("LOADING_TIME", "0");
      store.Save();
    }
    std::string out;
    state.ResumeTiming();
    const bool ok = RunGame(
        {"--headless", "--data-dir", data.string(), "--frames", "4", "--tap", "TapToContinue"},
        out);
    if (!ok || out.find("scene loaded: ChapterLevelSelect") == std::string::npos) {
      state.SkipWithError("the game did not reach the hub");
      break;
    }
    if (out.find("Loading percent is 100%") == std::string::npos) {
      state.SkipWithError("the splash did not complete on the way to the hub");
      break;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_BootToHubProcess)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
