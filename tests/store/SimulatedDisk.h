#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <string>

// SQLite's default VFS with a disk of its own in front, for tests of what reaches the platter.
// Writes and truncations wait in memory, as in a drive's cache, until their file is synced; reads
// see them. A power cut at a chosen write, truncation or sync drops every one not yet synced, or
// a random choice of them, and fails everything after it. The disk can also be full: every write
// fails with SQLITE_FULL. While it lives it is the default VFS; one at a time.
class SimulatedDisk {
 public:
  SimulatedDisk();
  ~SimulatedDisk();
  SimulatedDisk(const SimulatedDisk&) = delete;
  SimulatedDisk& operator=(const SimulatedDisk&) = delete;

  // The power goes at the n-th write, truncation or sync from now, which does not happen. With a
  // keepSeed other than 0, each waiting write reaches the platter or not as a generator seeded
  // with it decides.
  void CutPowerAt(int64_t operation, unsigned keepSeed = 0);
  bool PowerCut() const;
  void Full(bool full);
  // Called after each sync that went through, with the file's name.
  void OnSync(std::function<void(const std::string& file)> onSync);
};
