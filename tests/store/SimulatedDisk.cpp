/*
 * Puts one global disk state between SQLite and the default VFS. Open ties SQLite's File to a
 * FileState, which holds the real file and a queue of changes. Write and Truncate add to that
 * queue, Read and FileSize lay it over the real file, and Sync or Close plays it into the real
 * file through Apply. Write, Truncate and Sync pass through PowerGoes, which counts them and
 * decides when the cut comes. Constructing a SimulatedDisk resets the shared state, so connections
 * from an earlier one must be closed by then.
 */
#include "tests/store/SimulatedDisk.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A write (data at offset) or a truncation (to offset) that has not reached the real file.
struct Pending {
  int64_t offset;
  std::string data;
  bool truncate;
};

struct FileState {
  // Room for the real VFS's own file structure, whose size is known only at run time. The pointer
  // below points into it, so it must outlive the real xClose.
  std::unique_ptr<char[]> realMemory;
  sqlite3_file* real = nullptr;
  std::string name;
  // Oldest first. Order matters, since a later write wins where two overlap.
  std::vector<Pending> pending;
};

// SQLite allocates this and sees only a sqlite3_file, so base must stay the first member for the
// casts to hold.
struct File {
  sqlite3_file base;
  FileState* state;
};

struct Disk {
  sqlite3_vfs vfs{};
  sqlite3_vfs* real = nullptr;
  int64_t operations = 0;
  // An absolute value of operations, not a distance; 0 means no cut is planned.
  int64_t cutAt = 0;
  bool cut = false;
  bool full = false;
  unsigned keepSeed = 0;
  // Not owned: Open adds, and Close removes an entry before deleting it, so KeepSome finds only
  // live files.
  std::vector<FileState*> open;
  std::function<void(const std::string&)> onSync;
};

Disk disk;

FileState& StateOf(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->state; }
sqlite3_file* Real(sqlite3_file* f) { return StateOf(f).real; }

int Apply(FileState& s);

// The drive's cache may have written any of the waiting writes by the time the power goes.
void KeepSome() {
  std::mt19937 rng(disk.keepSeed);
  for (FileState* s : disk.open) {
    std::vector<Pending> kept;
    for (Pending& p : s->pending) {
      if (rng() % 2 == 0) kept.push_back(std::move(p));
    }
    // Kept writes stay in order, but an earlier one may be missing while a later one lands, as
    // when a drive reorders its cache.
    s->pending = std::move(kept);
    Apply(*s);
  }
}

// Counts a write, truncation or sync; true when the power goes with it.
bool PowerGoes() {
  if (disk.cut) return true;
  ++disk.operations;
  // With 10 operations done, CutPowerAt(3) sets cutAt to 13: operations 11 and 12 go through and
  // the 13th fails.
  if (disk.cutAt > 0 && disk.operations >= disk.cutAt) {
    if (disk.keepSeed != 0) KeepSome();
    disk.cut = true;
  }
  return disk.cut;
}

// Replays the queue's effect on the length. A real size of 4096 with a waiting 4096-byte write at
// 8192 gives 12288; a truncation to 4096 after it gives 4096 again.
int64_t Size(FileState& s, int* rc) {
  sqlite3_int64 size = 0;
  *rc = s.real->pMethods->xFileSize(s.real, &size);
  for (const Pending& p : s.pending) {
    size = p.truncate ? p.offset
                      : std::max<int64_t>(size, p.offset + static_cast<int64_t>(p.data.size()));
  }
  return size;
}

int Apply(FileState& s) {
  for (const Pending& p : s.pending) {
    int rc = p.truncate ? s.real->pMethods->xTruncate(s.real, p.offset)
                        : s.real->pMethods->xWrite(s.real, p.data.data(),
                                                   static_cast<int>(p.data.size()), p.offset);
    // An error leaves the whole queue in place, including entries already applied, so the next
    // Apply starts again from the first.
    if (rc != SQLITE_OK) return rc;
  }
  s.pending.clear();
  return SQLITE_OK;
}

int Close(sqlite3_file* f) {
  FileState* s = reinterpret_cast<File*>(f)->state;
  // A closed file's writes still reach the disk in time, unless the power went first.
  if (!disk.cut) Apply(*s);
  std::erase(disk.open, s);
  int rc = s->real->pMethods->xClose(s->real);
  delete s;
  return rc;
}

int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  if (disk.cut) return SQLITE_IOERR_READ;
  FileState& s = StateOf(f);
  int rc = s.real->pMethods->xRead(s.real, buffer, amount, offset);
  // A short read is no failure here, as the missing bytes may still be waiting in the queue.
  if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return rc;
  auto* out = static_cast<char*>(buffer);
  const int64_t end = offset + amount;
  for (const Pending& p : s.pending) {
    // Bytes past the cut are zeroed rather than left, because a later write may extend the file
    // again and the gap must then read as zeros.
    if (p.truncate) {
      if (p.offset < end) {
        const int64_t from = std::max<int64_t>(p.offset, offset);
        std::memset(out + (from - offset), 0, static_cast<size_t>(end - from));
      }
      continue;
    }
    // Copies just the overlap. Reading 100 bytes at 50 with a 30-byte write waiting at 140 gives
    // from 140 and to 150, so 10 bytes land at out + 90.
    const int64_t from = std::max<int64_t>(p.offset, offset);
    const int64_t to = std::min<int64_t>(p.offset + static_cast<int64_t>(p.data.size()), end);
    if (from < to) {
      std::memcpy(out + (from - offset), p.data.data() + (from - p.offset),
                  static_cast<size_t>(to - from));
    }
  }
  // Replaces the real file's result: whether the read is short depends on the length with the
  // queue counted in.
  const int64_t size = Size(s, &rc);
  if (rc != SQLITE_OK) return rc;
  if (size >= end) return SQLITE_OK;
  const int64_t from = std::max<int64_t>(size, offset);
  std::memset(out + (from - offset), 0, static_cast<size_t>(end - from));
  return SQLITE_IOERR_SHORT_READ;
}

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Tested before PowerGoes, so a write refused for lack of space does not count towards the cut.
  if (disk.full) return SQLITE_FULL;
  if (PowerGoes()) return SQLITE_IOERR_WRITE;
  // The bytes are copied because SQLite may reuse its buffer once the call returns.
  StateOf(f).pending.push_back(
      {offset, std::string(static_cast<const char*>(data), static_cast<size_t>(amount)), false});
  return SQLITE_OK;
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (PowerGoes()) return SQLITE_IOERR_TRUNCATE;
  StateOf(f).pending.push_back({size, {}, true});
  return SQLITE_OK;
}

// Flushes this file's queue only; other files' changes keep waiting.
int Sync(sqlite3_file* f, int) {
  if (PowerGoes()) return SQLITE_IOERR_FSYNC;
  FileState& s = StateOf(f);
  // The real file stands for the platter; a real fsync would only slow the trials.
  int rc = Apply(s);
  if (rc == SQLITE_OK && disk.onSync) disk.onSync(s.name);
  return rc;
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (disk.cut) return SQLITE_IOERR_FSTAT;
  int rc = SQLITE_OK;
  *size = Size(StateOf(f), &rc);
  return rc;
}

int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  // The size hint would grow the real file behind the cache's back.
  if (op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_NOTFOUND;
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// The WAL index is shared memory, never on the platter: SQLite rebuilds it after a crash.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// Version 2: no memory-mapped reads, which would go around the cache.
const sqlite3_io_methods kMethods = {
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // SQLite calls xClose after a failed open if pMethods is set, so it stays null until there is a
  // state to close.
  file->base.pMethods = nullptr;
  if (disk.cut) return SQLITE_CANTOPEN;
  auto state = std::make_unique<FileState>();
  state->realMemory = std::make_unique<char[]>(static_cast<size_t>(disk.real->szOsFile));
  state->real = reinterpret_cast<sqlite3_file*>(state->realMemory.get());
  state->name = name ? name : "";
  int rc = disk.real->xOpen(disk.real, name, state->real, flags, outFlags);
  // Judged by pMethods, not rc: a real file that set it needs its xClose even after an error, so
  // the state is then handed over for Close to delete.
  if (state->real->pMethods == nullptr) return rc;
  file->state = state.release();
  file->base.pMethods = &kMethods;
  disk.open.push_back(file->state);
  return rc;
}

// Takes effect at once and is not counted as an operation.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (disk.cut) return SQLITE_IOERR_DELETE;
  return disk.real->xDelete(disk.real, name, syncDir);
}

}  // namespace

SimulatedDisk::SimulatedDisk() {
  disk = Disk{};
  // Must come before the registration below, or the lookup could find this VFS and its calls would
  // recurse.
  disk.real = sqlite3_vfs_find(nullptr);
  sqlite3_vfs& v = disk.vfs;
  v.iVersion = 2;
  v.szOsFile = sizeof(File);
  v.mxPathname = disk.real->mxPathname;
  v.zName = "simulated-disk";
  v.xOpen = Open;
  v.xDelete = Delete;
  // The forwarders pass disk.real, not the VFS they receive, since the real one expects its own
  // structure.
  v.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
    return disk.real->xAccess(disk.real, name, flags, out);
  };
  v.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
    return disk.real->xFullPathname(disk.real, name, n, out);
  };
  v.xDlOpen = [](sqlite3_vfs*, const char* name) { return disk.real->xDlOpen(disk.real, name); };
  v.xDlError = [](sqlite3_vfs*, int n, char* out) { disk.real->xDlError(disk.real, n, out); };
  v.xDlSym = [](sqlite3_vfs*, void* handle, const char* symbol) {
    return disk.real->xDlSym(disk.real, handle, symbol);
  };
  v.xDlClose = [](sqlite3_vfs*, void* handle) { disk.real->xDlClose(disk.real, handle); };
  v.xRandomness = [](sqlite3_vfs*, int n, char* out) {
    return disk.real->xRandomness(disk.real, n, out);
  };
  v.xSleep = [](sqlite3_vfs*, int micros) { return disk.real->xSleep(disk.real, micros); };
  v.xCurrentTime = [](sqlite3_vfs*, double* out) {
    return disk.real->xCurrentTime(disk.real, out);
  };
  v.xGetLastError = [](sqlite3_vfs*, int n, char* out) {
    return disk.real->xGetLastError(disk.real, n, out);
  };
  v.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) {
    return disk.real->xCurrentTimeInt64(disk.real, out);
  };
  // SQLite keeps this pointer, which stays valid because disk is global; the 1 makes it the
  // default VFS.
  sqlite3_vfs_register(&disk.vfs, 1);
}

SimulatedDisk::~SimulatedDisk() { sqlite3_vfs_unregister(&disk.vfs); }

void SimulatedDisk::CutPowerAt(int64_t operation, unsigned keepSeed) {
  disk.cutAt = disk.operations + operation;
  disk.keepSeed = keepSeed;
}
bool SimulatedDisk::PowerCut() const { return disk.cut; }
void SimulatedDisk::Full(bool full) { disk.full = full; }
void SimulatedDisk::OnSync(std::function<void(const std::string&)> onSync) {
  disk.onSync = std::move(onSync);
}
