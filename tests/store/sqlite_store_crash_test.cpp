#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/store/Generations.h"
#include "tests/store/SimulatedDisk.h"
#include "tests/store/SqliteTestDb.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using store_test::ExpectGeneration;
using store_test::WriteGeneration;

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

// The power goes at a random write, truncation or sync of the simulated disk, which may fall in
// the open, in a save or in a checkpoint; the next trial carries on from what the file held. The
// file must always open healthy and hold exactly the state after one save: with Full sync no
// completed save is lost, with Normal only saves made since the WAL was last synced (at a
// checkpoint, which SQLite runs once the WAL holds 1000 pages).
TEST(SqliteStoreCrashTest, PowerCutLeavesAHealthyFileHoldingAPrefixOfTheCompletedSaves) {
  constexpr int kTrials = 100;
  constexpr int kMaxSaves = 1000;
  // Saves of a few pages each, so that checkpoints come every few hundred saves.
  constexpr int kPayload = 12000;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int64_t> cutAt(1, 2500);

  struct Mode {
    const char* name;
    SqliteStore::Sync sync;
  };
  for (const Mode mode :
       {Mode{"normal", SqliteStore::Sync::Normal}, Mode{"full", SqliteStore::Sync::Full}}) {
    SCOPED_TRACE(mode.name);
    testing_support::TempDir dir;
    const std::string path = dir.File("settings.db");
    int32_t onDisk = 0;
    int32_t mostLost = 0, mostUnsynced = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      SCOPED_TRACE("trial " + std::to_string(trial));
      // Generations: the last one asked to save, the last whose Save() returned before the cut,
      // and the last that had returned when the WAL was synced.
      int32_t attempted = onDisk, completed = onDisk, synced = onDisk;
      {
        SimulatedDisk disk;
        disk.OnSync([&](const std::string& file) {
          if (file.ends_with("-wal")) synced = completed;
        });
        // Every other cut drops all waiting writes, the others a random choice of them.
        disk.CutPowerAt(cutAt(rng), trial % 2 == 0 ? 0u : static_cast<unsigned>(rng() | 1));
        LogCapture quiet;
        SqliteStore store(path, mode.sync);
        ASSERT_EQ(store.GetInt("seq", 0), onDisk);
        while (!disk.PowerCut() && attempted < onDisk + kMaxSaves) {
          WriteGeneration(store, ++attempted, kPayload);
          store.Save();
          if (!disk.PowerCut()) completed = attempted;
        }
      }
      if (!std::filesystem::exists(path)) {  // the cut came before the file was made
        ASSERT_EQ(onDisk, 0);
        continue;
      }
      // The file as the platter holds it, on a disk that keeps power (and spares real fsyncs).
      SimulatedDisk rebooted;
      ASSERT_EQ(SqliteTestDb(path).Text("PRAGMA integrity_check"), "ok");
      LogCapture log;
      SqliteStore store(path, mode.sync);
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
      EXPECT_TRUE(store.IsPersistent());
      const int32_t found = store.GetInt("seq", 0);
      EXPECT_GE(found, synced) << "a save lost after the WAL was synced";
      EXPECT_LE(found, attempted);
      if (mode.sync == SqliteStore::Sync::Full) {
        EXPECT_GE(found, completed) << "a completed save lost";
      }
      ExpectGeneration(store, found, kPayload);
      mostLost = std::max(mostLost, completed - found);
      mostUnsynced = std::max(mostUnsynced, completed - synced);
      onDisk = found;
    }
    std::printf(
        "power cut, %s sync: %d trials, at most %d completed saves lost, at most %d "
        "completed saves unsynced at a cut\n",
        mode.name, kTrials, mostLost, mostUnsynced);
    if (mode.sync == SqliteStore::Sync::Normal) {
      // Else the disk did not hold the writes back and the test proves nothing.
      EXPECT_GT(mostLost, 0);
      // A save here is at least four pages (a leaf and three overflow pages of payload), so the
      // WAL reaches 1000 pages, and is synced by a checkpoint, within 250 saves.
      EXPECT_LE(mostUnsynced, 250);
    } else {
      EXPECT_EQ(mostLost, 0);
    }
  }
}

}  // namespace
}  // namespace engine
