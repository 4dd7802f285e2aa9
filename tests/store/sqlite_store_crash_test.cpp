#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/store/SqliteTestDb.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

constexpr int kBulkKeys = 20;

// Every save n writes these keys, all derived from n, so a half-applied save shows up as keys
// that disagree with each other.
void WriteGeneration(Store& store, int32_t n) {
  store.SetInt("seq", n);
  store.SetFloat("half", static_cast<float>(n) * 0.5f);
  store.SetString("label", "gen-" + std::to_string(n) + std::string(n % 37, '+'));
  if (n % 2 == 0) {
    store.SetInt("even", n);
  } else {
    store.DeleteKey("even");
  }
  for (int j = 0; j < kBulkKeys; ++j) store.SetInt("bulk" + std::to_string(j), n * 31 + j);
}

void ExpectGeneration(const Store& store, int32_t n) {
  if (n == 0) {  // killed before its first save
    EXPECT_FALSE(store.HasKey("seq"));
    return;
  }
  EXPECT_EQ(store.GetInt("seq", -1), n);
  EXPECT_EQ(store.GetFloat("half", -1.0f), static_cast<float>(n) * 0.5f);
  EXPECT_EQ(store.GetString("label"), "gen-" + std::to_string(n) + std::string(n % 37, '+'));
  EXPECT_EQ(store.HasKey("even"), n % 2 == 0);
  for (int j = 0; j < kBulkKeys; ++j) {
    EXPECT_EQ(store.GetInt("bulk" + std::to_string(j), -1), n * 31 + j) << "bulk" << j;
  }
}

// The child: carries on from the saved generation and reports each save once Save() returned.
[[noreturn]] void SaveForever(const std::string& path, int reportFd) {
  SqliteStore store(path);
  int32_t n = store.GetInt("seq", 0);
  for (;;) {
    ++n;
    WriteGeneration(store, n);
    store.Save();
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
  }
}

TEST(SqliteStoreCrashTest, KilledWriterNeverLosesACompletedSaveNorCorruptsTheFile) {
  testing_support::TempDir dir;
  const std::string path = dir.File("settings.db");
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayMicros(1000, 40000);

  int32_t durable = 0;  // the newest generation known to be saved
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(path, fds[1]);
    }
    close(fds[1]);
    usleep(static_cast<useconds_t>(delayMicros(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    int32_t reported = 0, n = 0;
    while (read(fds[0], &n, sizeof n) == sizeof n) reported = n;
    close(fds[0]);

    if (!std::filesystem::exists(path)) {  // killed before it created the file
      ASSERT_EQ(durable, 0);
      ASSERT_EQ(reported, 0);
      continue;
    }
    ASSERT_EQ(SqliteTestDb(path).Text("PRAGMA integrity_check"), "ok");
    // Read before the store below opens the file, which would switch it to WAL itself.
    const auto journal = SqliteTestDb(path).Text("PRAGMA journal_mode");
    LogCapture log;
    SqliteStore store(path);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    const int32_t saved = store.GetInt("seq", 0);
    // At most one save can have completed without being reported before the kill.
    EXPECT_GE(saved, std::max(durable, reported));
    EXPECT_LE(saved, std::max(durable, reported) + 1);
    ExpectGeneration(store, saved);
    // The guarantee rests on the WAL journal, so the writer must have saved through one. (A
    // writer killed before its first save may leave a file that is still empty.)
    if (saved > 0) {
      EXPECT_EQ(journal, "wal");
    }
    durable = saved;
  }
  EXPECT_GT(durable, 0) << "the writer never completed a save";
}

}  // namespace
}  // namespace engine
