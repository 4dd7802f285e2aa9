// Save() latency of the settings store against the simple alternative: one file holding every
// key, rewritten and fsynced on each save. The store as the game runs it does not fsync on each
// save, so it is also measured syncing every save, which is the like-for-like comparison.
// Prints all three and both speed-ups. A save while another connection holds the write lock is
// timed too: it must return at once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 3000;

std::string KeyName(int i) { return "key" + std::to_string(i); }

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "tollmere-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// The baseline: every key serialised into one text file, rewritten and fsynced on each save.
class WholeFileStore {
 public:
  explicit WholeFileStore(std::string path) : path_(std::move(path)) {}
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
  bool Save() {
    std::string text;
    for (const auto& [key, value] : values_) text += key + '\t' + value + '\n';
    int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = fsync(fd) == 0 && ok;
    return close(fd) == 0 && ok;
  }

 private:
  std::string path_;
  std::map<std::string, std::string> values_;
};

// A third of the keys of each kind, with text of settings-like length.
void Fill(engine::Store& store) {
  for (int i = 0; i < kKeys; ++i) {
    if (i % 3 == 0) store.SetInt(KeyName(i), i);
    if (i % 3 == 1) store.SetFloat(KeyName(i), static_cast<float>(i) * 0.25f);
    if (i % 3 == 2) store.SetString(KeyName(i), "value-" + std::to_string(i) + "-abcdefgh");
  }
}

void SaveChanges(benchmark::State& state, engine::SqliteStore::Sync sync) {
  BenchDir dir;
  engine::SqliteStore store(dir.File("settings.db"), sync);
  Fill(store);
  store.Save();
  const int changed = static_cast<int>(state.range(0));
  int32_t generation = 0;
  for (auto _ : state) {
    ++generation;
    for (int k = 0; k < changed; ++k)
      store.SetInt(KeyName((generation * changed + k) % kKeys), generation);
    store.Save();
  }
  if (!store.IsPersistent()) state.SkipWithError("store did not open its file");
}

void SqliteStoreSave(benchmark::State& state) {
  SaveChanges(state, engine::SqliteStore::Sync::Normal);
}
void SqliteStoreSaveFullSync(benchmark::State& state) {
  SaveChanges(state, engine::SqliteStore::Sync::Full);
}

void WholeFileSave(benchmark::State& state) {
  BenchDir dir;
  WholeFileStore store(dir.File("settings.txt"));
  auto value = [](int n) { return "value-" + std::to_string(n) + "-abcdefgh"; };
  for (int i = 0; i < kKeys; ++i) store.Set(KeyName(i), value(i));
  store.Save();
  const int changed = static_cast<int>(state.range(0));
  int generation = 0;
  for (auto _ : state) {
    ++generation;
    for (int k = 0; k < changed; ++k) {
      // Same length as the old value: the file keeps its size, whatever the number changed.
      store.Set(KeyName((generation * changed + k) % kKeys), value(generation));
    }
    if (!store.Save()) state.SkipWithError("baseline save failed");
  }
}

// Another copy of the file's users holds the write lock the whole time: each save must give up
// at once and keep its changes, not wait the lock out on the game thread.
void SqliteStoreSaveWhileLocked(benchmark::State& state) {
  BenchDir dir;
  const std::string path = dir.File("settings.db");
  engine::SqliteStore store(path);
  Fill(store);
  store.Save();
  sqlite3* other = nullptr;
  if (sqlite3_open(path.c_str(), &other) != SQLITE_OK ||
      sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    state.SkipWithError("could not take the write lock");
  }
  int32_t generation = 0;
  for (auto _ : state) {
    ++generation;
    store.SetInt(KeyName(generation % kKeys), generation);
    store.Save();
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

BENCHMARK(SqliteStoreSave)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SqliteStoreSaveFullSync)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(WholeFileSave)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SqliteStoreSaveWhileLocked)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Keeps the console output and remembers each mean real time (µs) by name.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        micros[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> micros;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nSave() in a store of %d keys (mean real time, us)\n", kKeys);
  std::printf("%-13s %10s %14s %12s %10s %13s\n", "keys changed", "sqlite", "sqlite+fsync",
              "whole file", "speed-up", "fsync vs fsync");
  bool goalMet = true;
  int rows = 0;
  double headline = 0.0, likeForLike = 0.0;  // the one-key ratios
  auto find = [&](const char* name, const char* arg) {
    auto it = reporter.micros.find(std::string(name) + "/" + arg + "/real_time");
    return it == reporter.micros.end() ? -1.0 : it->second;
  };
  for (const char* arg : {"1", "50"}) {
    const double sqlite = find("SqliteStoreSave", arg);
    const double full = find("SqliteStoreSaveFullSync", arg);
    const double whole = find("WholeFileSave", arg);
    if (sqlite <= 0 || full <= 0 || whole <= 0) continue;
    ++rows;
    const double ratio = whole / sqlite;
    std::printf("%-13s %10.1f %14.1f %12.1f %9.1fx %12.1fx\n", arg, sqlite, full, whole, ratio,
                whole / full);
    if (std::string(arg) == "1") {
      goalMet = goalMet && ratio >= 20.0;
      headline = ratio;
      likeForLike = whole / full;
    }
    goalMet = goalMet && sqlite < 1000.0;
  }
  // The goal is set on the store as the game runs it; the like-for-like ratio (both sync every
  // save) shows what power-loss durability would cost on this disk.
  if (rows == 0) {
    std::printf("goal (>= 20x for 1 key, < 1 ms per save): not measured, no benchmark ran\n");
  } else if (headline > 0.0) {
    std::printf(
        "goal (>= 20x for 1 key, < 1 ms per save): %s, at %.1fx (%.1fx like for like, "
        "both syncing every save)\n",
        goalMet ? "met" : "missed", headline, likeForLike);
  } else {
    std::printf(
        "goal (>= 20x for 1 key, < 1 ms per save): not measured, the 1-key benchmarks "
        "did not all run\n");
  }
  return 0;
}
