// What the settings store makes of what it finds on disk: damaged files, rows it cannot read,
// a newer version's file, another instance, a busy file, and places it cannot write.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/store/PermissionsHold.h"
#include "tests/store/SimulatedDisk.h"
#include "tests/store/SqliteTestDb.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so the bytes compare exactly. A file that cannot be opened reads as an
// empty string, so callers that care check for existence first.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Opening for both in and out keeps what is already in the file, so only the bytes from `at`
// onwards are replaced. That mode fails when there is no file, and the second open then creates
// one. With no bytes to write, the file is still created.
void WriteFile(const std::string& file, const std::string& bytes, std::streamoff at = 0) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(file, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The seed is fixed, so every run damages files with the same bytes. Each byte is the top eight
// bits of the 32-bit state, because the low bits of such a generator repeat after short cycles.
std::string Garbage(size_t size) {
  std::string bytes(size, '\0');
  uint32_t x = 12345;
  for (char& c : bytes) {
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>(x >> 24);
  }
  return bytes;
}

// Runs SQL on a plain connection, which creates the file when there is none.
void RawExec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // The result is an expectation, not an assertion, so the connection is still closed after a
  // failure.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The settings file and the journals beside it, byte for byte, by suffix.
std::map<std::string, std::string> FilesAt(const std::string& base) {
  // A journal that does not exist gets no entry, so comparing two of these maps also catches a
  // journal that was created or removed in between.
  std::map<std::string, std::string> files;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (fs::exists(base + suffix)) files[suffix] = ReadFile(base + suffix);
  }
  return files;
}

// A little progress saved by this version, closed cleanly.
void SaveProgress(const std::string& path) {
  SqliteStore store(path);
  store.SetInt("coins", 10);
  store.SetString("name", "Ada");
  store.Save();
}

// Enough keys to span many pages, closed cleanly.
void MakeLargeStore(const std::string& path) {
  // The values alone take 2000 * 40 = 80000 bytes. Damage of 40960 bytes written at offset 8192
  // ends at 49152, so it lands among the stored data and not past its end.
  SqliteStore store(path);
  for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
  store.Save();
}

// Gives each test a folder of its own and the path of a settings file that does not exist yet.
// `dir` must stay declared before `path`, whose initialiser uses it.
class SqliteStoreOpenTest : public ::testing::Test {
 protected:
  // Tests that loop over cases call this first, so that journals and moved-aside files of one case
  // cannot affect the next.
  void EmptyFolder() {
    for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
  }

  testing_support::TempDir dir;
  std::string path = dir.File("settings.db");
};

struct DamageCase {
  const char* name;
  // Runs on an empty folder and must close its own connections before it returns, since the files
  // are recorded right afterwards.
  std::function<void(const std::string& path)> damage;
};

TEST_F(SqliteStoreOpenTest, DamagedFileIsMovedAsideAsFoundAndTheStoreStartsEmpty) {
  const std::vector<DamageCase> cases = {
      {"garbage bytes", [](const std::string& p) { WriteFile(p, Garbage(8192)); }},
      {"text file", [](const std::string& p) { WriteFile(p, "coins=10\nname=Ada\n"); }},
      {"garbage pages after a good header",
       [](const std::string& p) {
         MakeLargeStore(p);
         // The first 8192 bytes stay as they were, so the header still looks like a valid database
         // and the damage only shows further in.
         WriteFile(p, Garbage(16384), 8192);
       }},
      {"another program's table",
       [](const std::string& p) { RawExec(p, "CREATE TABLE prefs (name TEXT, data BLOB)"); }},
      // As a killed game leaves it: the WAL and its index beside the file. Opening the file
      // normally would write both, and closing it would checkpoint the WAL into the file.
      {"garbage pages with a WAL and its index beside",
       [](const std::string& p) {
         MakeLargeStore(p);
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         // The last connection to close normally checkpoints the WAL and deletes it. This setting
         // leaves it in place, with the update to key7 still inside.
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         sqlite3_exec(db, "UPDATE prefs SET value = 'changed' WHERE key = 'key7'", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
         // Guards the set-up: without both files this case would test the same thing as the one
         // without a WAL. The assertion leaves only the lambda, not the test.
         ASSERT_TRUE(fs::exists(p + "-wal") && fs::exists(p + "-shm"));
         WriteFile(p, Garbage(40960), 8192);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyFolder();
    c.damage(path);
    // Taken before any store opens the file, as opening could itself change the files or their
    // journals.
    const auto found = FilesAt(path);

    LogCapture log;
    {
      SqliteStore store(path);
      EXPECT_TRUE(store.IsPersistent());
      // key1 was in the large store, so finding it would mean that old rows were carried over into
      // the new file.
      EXPECT_FALSE(store.HasKey("key1"));
      EXPECT_TRUE(log.Contains(LogLevel::Error, path));
      EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
      EXPECT_EQ(store.TakeNotice(), StoreNotice::Reset);
      // Taking the notice clears it, so the player is told about the reset once.
      EXPECT_EQ(store.TakeNotice(), StoreNotice::None);

      const std::string moved = store.MovedAsidePath();
      EXPECT_TRUE(moved.starts_with(path + ".damaged-")) << moved;
      const auto aside = FilesAt(moved);
      // The count catches a file too many beside the moved one; the loop below catches one that is
      // missing or changed.
      EXPECT_EQ(aside.size(), found.size());
      for (const auto& [suffix, bytes] : found) {
        EXPECT_TRUE(aside.count(suffix) && aside.at(suffix) == bytes)
            << "settings.db" << suffix << " was not moved aside as found";
      }
      store.SetInt("fresh", 1);
      store.Save();
    }
    // The capture is still running, so the errors from the first open are dropped here and the
    // count below covers only the reopening.
    log.Clear();
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
    EXPECT_EQ(reopened.TakeNotice(), StoreNotice::None);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
}

TEST_F(SqliteStoreOpenTest, EmptyFileIsAFreshStoreNotDamage) {
  // SQLite treats a file of zero bytes as a new database, so nothing has been lost and no error or
  // notice is due.
  WriteFile(path, "");
  LogCapture log;
  SqliteStore store(path);
  store.SetInt("a", 1);
  store.Save();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_TRUE(store.MovedAsidePath().empty());
  EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
  EXPECT_EQ(SqliteStore(path).GetInt("a"), 1);
}

TEST_F(SqliteStoreOpenTest, UnreadableRowsReadAsDefaultAndStayInTheFileAsTheyAre) {
  struct Row {
    const char* key;
    // Pasted unquoted into the INSERT below as the last two columns, so it can hold any SQL
    // literal, including a blob or NULL.
    const char* kindAndValue;
    const char* said;
  };
  // By these cases kind 1 is an integer, 2 a float kept as its 32-bit pattern and 3 text.
  // 5000000000 is above the int32 maximum of 2147483647, and 4294967296 is 2^32, one more than the
  // largest 32-bit pattern.
  const Row rows[] = {
      {"unknown kind", "9, 1", "an integer of unknown kind 9"},
      {"wide integer", "1, 5000000000", "an integer wider than 32 bits"},
      {"wide float", "2, 4294967296", "a float pattern wider than 32 bits"},
      {"blob as text", "3, x'00ff10'", "a blob under the text kind"},
      {"text as integer", "1, 'seven'", "text under the integer kind"},
      {"null text", "3, NULL", "null under the text kind"},
  };
  SaveProgress(path);
  // quote() keeps the storage type visible: text comes back in quotes, a blob as a hex literal and
  // NULL as a word. Without it, joining with NULL would make the whole result NULL. A row that is
  // gone gives nullopt.
  auto onDisk = [this](const std::string& key) {
    return SqliteTestDb(path).Text("SELECT kind || ' ' || quote(value) FROM prefs WHERE key = '" +
                                   key + "'");
  };
  std::map<std::string, std::optional<std::string>> before;
  for (const Row& r : rows) {
    ASSERT_TRUE(SqliteTestDb(path).Exec(std::string("INSERT INTO prefs VALUES ('") + r.key + "', " +
                                        r.kindAndValue + ")"));
    before[r.key] = onDisk(r.key);
  }

  {
    LogCapture log;
    SqliteStore store(path);
    EXPECT_EQ(store.GetInt("coins"), 10);
    for (const Row& r : rows) {
      SCOPED_TRACE(r.key);
      EXPECT_FALSE(store.HasKey(r.key));
      EXPECT_EQ(store.GetInt(r.key, 5), 5);
      EXPECT_EQ(store.GetFloat(r.key, 2.5f), 2.5f);
      EXPECT_EQ(store.GetString(r.key, "d"), "d");
      EXPECT_TRUE(log.Contains(LogLevel::Warning,
                               std::string("\"") + r.key + "\" holds " + r.said + ", which"));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "stays in the file untouched"));
    // A real change makes this save write to the file, so the comparison after the block shows
    // that a save leaves the unreadable rows alone.
    store.SetInt("coins", 11);
    store.Save();
  }
  for (const Row& r : rows) EXPECT_EQ(onDisk(r.key), before[r.key]) << r.key;

  // The game's own write or delete of such a key is carried out.
  {
    SqliteStore store(path);
    // HasKey says false for both of these keys, yet the overwrite and the delete must still reach
    // the rows in the file.
    store.SetInt("unknown kind", 3);
    store.DeleteKey("wide integer");
    store.Save();
  }
  EXPECT_EQ(onDisk("unknown kind"), "1 3");
  EXPECT_EQ(onDisk("wide integer"), std::nullopt);
  EXPECT_EQ(onDisk("blob as text"), before["blob as text"]);
  EXPECT_EQ(SqliteStore(path).GetInt("coins"), 11);
}

TEST_F(SqliteStoreOpenTest, NewerVersionsFileIsReadButNeverWritten) {
  // The extra column is NOT NULL and has no default, so an insert naming only key, kind and value
  // would fail on this table.
  constexpr const char* kNewerTable =
      "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
      "NOT NULL, value, changed INTEGER NOT NULL) WITHOUT ROWID; INSERT INTO prefs VALUES "
      "('coins', 1, 10, 7), ('name', 3, 'Ada', 7);";
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"a higher format number",
       [](const std::string& p) {
         SaveProgress(p);
         // Only the number differs here; the table is the one this version creates.
         RawExec(p, "PRAGMA user_version = 2");
       },
       "format 2"},
      {"an extra NOT NULL column",
       [&](const std::string& p) {
         RawExec(p, std::string(kNewerTable) + "PRAGMA user_version = 1");
       },
       "a newer table"},
      {"an extra column under the old format number",
       [&](const std::string& p) { RawExec(p, kNewerTable); }, "a newer table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyFolder();
    c.make(path);
    const auto before = FilesAt(path);
    {
      LogCapture log;
      SqliteStore store(path);
      EXPECT_FALSE(store.IsPersistent());
      EXPECT_EQ(store.GetInt("coins"), 10);
      EXPECT_EQ(store.GetString("name"), "Ada");
      EXPECT_EQ(store.TakeNotice(), StoreNotice::NewerFile);
      EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
      EXPECT_TRUE(log.Contains(LogLevel::Error, "comes from a newer version"));
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.said));
      EXPECT_TRUE(store.MovedAsidePath().empty());

      // Counted after the messages from opening, so that any line added by the changes and saves
      // below shows up.
      const size_t lines = log.Entries().size();
      store.SetInt("coins", 11);
      store.Save();
      store.DeleteAll();
      store.Save();
      EXPECT_EQ(log.Entries().size(), lines) << "a log line per save";
    }
    // Compared after the store has closed, because closing a connection can also write, by
    // checkpointing the WAL or removing it.
    EXPECT_TRUE(FilesAt(path) == before) << "the file or its journals were written";
  }
}

TEST_F(SqliteStoreOpenTest, ASecondInstanceReadsTheProgressAndSavesNothing) {
  SaveProgress(path);
  // Reads through a separate connection, so it shows what was committed and not what a store holds
  // in memory.
  auto coinsOnDisk = [this] {
    return SqliteTestDb(path).Int("SELECT value FROM prefs WHERE key = 'coins'");
  };
  // What a store sees and does while another holds the data folder.
  auto second = [&] {
    LogCapture log;
    SqliteStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_EQ(store.TakeNotice(), StoreNotice::SecondInstance);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Another copy of the game is using the settings"));
    store.SetInt("coins", 99);
    store.Save();
    EXPECT_EQ(coinsOnDisk(), 10);
  };
  {
    SCOPED_TRACE("another store in this process");
    SqliteStore first(path);
    second();
    first.SetInt("coins", 12);  // the holder saves as before
    first.Save();
    EXPECT_EQ(coinsOnDisk(), 12);
    // Put back to 10, which second() expects when it runs again below.
    first.SetInt("coins", 10);
    first.Save();
  }
  {
    SCOPED_TRACE("another process");
    // `ready` tells the parent that the child has the store open; `done` tells the child to let go
    // of it.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      // The child must drop its own copy of the write end, or its read below would never see the
      // end of the pipe and both processes would wait forever.
      close(done[1]);
      char c = 1;
      {
        SqliteStore held(path);
        if (write(ready[1], &c, 1) != 1) _exit(2);
        if (read(done[0], &c, 1) < 0) _exit(3);  // returns when the parent closes its end
      }
      // The inner scope has closed the store by now. _exit skips the exit handlers and buffered
      // output inherited from the parent, so the child reports only through its status.
      _exit(0);
    }
    // With this copy closed, a child that dies early makes the read below return 0 instead of
    // blocking.
    close(ready[1]);
    close(done[0]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    second();
    close(done[1]);
    close(ready[0]);
    int status = 0;
    // Waits until the child is gone, so the store opened at the end of the test cannot meet a
    // holder that is still shutting down.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  }
  LogCapture log;
  SqliteStore store(path);
  EXPECT_TRUE(store.IsPersistent()) << "the folder's lock outlived its holder";
  EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SqliteStoreOpenTest, ASaveFindingTheFileBusyIsSaidOnceAndGoesWithALaterOne) {
  // Held by pointer so that the test can close the store while the log capture and the other
  // connection are still alive.
  auto store = std::make_unique<SqliteStore>(path);
  store->SetInt("coins", 1);
  store->Save();
  SqliteTestDb other(path);
  LogCapture log;
  auto busySaves = [&] {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text.find("is busy") != std::string::npos;
    return n;
  };

  // BEGIN IMMEDIATE takes the write lock at once, so the store's saves find the file busy until
  // the rollback.
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
  store->SetInt("coins", 5);
  store->Save();
  store->SetInt("gems", 2);
  store->Save();
  EXPECT_EQ(busySaves(), 1) << "said once, not on every save";
  EXPECT_EQ(store->TakeNotice(), StoreNotice::None);
  ASSERT_TRUE(other.Exec("ROLLBACK"));

  // Nothing has changed since the failed saves, so this one has to bring along both coins and gems
  // from them.
  store->Save();
  EXPECT_EQ(other.Int("SELECT value FROM prefs WHERE key = 'coins'"), 5);
  EXPECT_EQ(other.Int("SELECT value FROM prefs WHERE key = 'gems'"), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "saved to " + path + " again"));

  // Still busy when the store closes: tried once more, then said, never dropped in silence.
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
  store->SetInt("coins", 6);
  store->Save();
  // Cleared so that the error checked below can only come from closing the store.
  log.Clear();
  store.reset();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be saved"));
  ASSERT_TRUE(other.Exec("ROLLBACK"));
  EXPECT_EQ(other.Int("SELECT value FROM prefs WHERE key = 'coins'"), 5);
}

TEST_F(SqliteStoreOpenTest, PlacesThatCannotBeWrittenStillShowTheProgressAndSaySoOnce) {
  struct Case {
    const char* name;
    bool progress;         // a file with progress is there
    bool oldFormat;        // it needs setting up, which writes
    const char* readOnly;  // "folder", "file" or none
    bool fullDisk;
    // Start of the expected error; the settings path follows it after a space.
    const char* said;
  };
  const Case cases[] = {
      {"read-only folder", true, false, "folder", false, "Cannot write settings file"},
      {"read-only file", true, false, "file", false, "Cannot write settings file"},
      {"read-only folder without a file", false, false, "folder", false,
       "Cannot open settings file"},
      {"full disk, a file to set up", true, true, nullptr, true, "Cannot write settings file"},
      {"full disk without a file", false, false, nullptr, true, "Cannot open settings file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyFolder();
    if (c.progress) SaveProgress(path);
    // Resets the format number of a good file, so opening it has to write before it can be used,
    // which the full disk prevents.
    if (c.oldFormat) RawExec(path, "PRAGMA user_version = 0");
    // The path that loses its write permission: the file, the folder, or none when `readOnly` is
    // null.
    const std::string locked = !c.readOnly                         ? ""
                               : std::string(c.readOnly) == "file" ? path
                                                                   : dir.Path().string();
    if (!locked.empty()) chmod(locked.c_str(), fs::is_directory(locked) ? 0555 : 0444);
    {
      PermissionsHold hold;
      // Engaged only for the full-disk cases. Declared before the store, so it is destroyed after
      // it and the disk stays full while the store closes.
      std::optional<SimulatedDisk> disk;
      if (c.fullDisk) disk.emplace().Full(true);
      LogCapture log;
      SqliteStore store(path);
      EXPECT_FALSE(store.IsPersistent());
      EXPECT_EQ(store.GetInt("coins", -1), c.progress ? 10 : -1);
      EXPECT_EQ(store.TakeNotice(), StoreNotice::CannotSave);
      EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
      EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(c.said) + " " + path));

      const size_t lines = log.Entries().size();
      store.SetInt("coins", 11);
      store.Save();
      store.Save();
      EXPECT_EQ(store.GetInt("coins"), 11);
      EXPECT_EQ(log.Entries().size(), lines) << "a log line per save";
    }
    // Write permission has to come back before the next EmptyFolder, which could not remove
    // entries from a read-only folder.
    if (!locked.empty()) chmod(locked.c_str(), fs::is_directory(locked) ? 0755 : 0644);
    if (c.progress) {
      // Still 10: the 11 set above lived only in the store's memory.
      EXPECT_EQ(SqliteStore(path).GetInt("coins"), 10);
    }
  }
}

TEST_F(SqliteStoreOpenTest, AFullDiskKeepsTheChangesUntilThereIsRoomAgain) {
  SaveProgress(path);
  {
    SimulatedDisk disk;
    LogCapture log;
    SqliteStore store(path);
    // The store must open while there is room; otherwise it would start out unable to save, which
    // is a different case.
    ASSERT_TRUE(store.IsPersistent());
    disk.Full(true);
    store.SetInt("coins", 11);
    store.Save();
    store.SetInt("gems", 3);
    store.Save();
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "said once, not on every save";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "disk is full"));
    EXPECT_EQ(store.TakeNotice(), StoreNotice::CannotSave);

    disk.Full(false);
    // No new change is made before this save, so coins and gems must both come from the two that
    // failed.
    store.Save();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "again"));
  }
  SqliteStore store(path);
  EXPECT_EQ(store.GetInt("coins"), 11);
  EXPECT_EQ(store.GetInt("gems"), 3);
}

TEST_F(SqliteStoreOpenTest, UnopenableFileLeavesAWorkingMemoryStore) {
  // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
  const std::string nowhere = dir.File("missing-folder/settings.db");
  LogCapture log;
  SqliteStore store(nowhere);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(log.Contains(LogLevel::Error, nowhere));
  EXPECT_EQ(store.TakeNotice(), StoreNotice::CannotSave);
  store.SetInt("a", 4);
  store.Save();
  EXPECT_EQ(store.GetInt("a"), 4);
  EXPECT_EQ(store.Path(), nowhere);
  EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace engine
