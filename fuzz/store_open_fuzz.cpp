// Opening the settings store on any file: the bytes become settings.db in a folder of its own,
// the store opens it, reads a few keys, saves one and closes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace {
// A folder of this process's own, removed when it ends.
struct Scratch {
  std::filesystem::path path;
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

std::filesystem::path Folder() {
  static const Scratch folder = [] {
    // Memory-backed when there is one: the store syncs on every save.
    const std::filesystem::path shm = "/dev/shm";
    const auto base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    std::string name = (base / "tollmere-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    return Scratch{name};
  }();
  return folder.path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;
  const std::filesystem::path folder = Folder();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
  const std::filesystem::path file = folder / "settings.db";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  {
    engine::SqliteStore store(file.string());
    for (const char* key : {"coinbalance", "CurrentCar", "sensitivity", "CarName"}) {
      (void)store.HasKey(key);
      (void)store.GetInt(key, -1);
      (void)store.GetFloat(key, -1.0f);
      (void)store.GetString(key, "none");
    }
    store.SetInt("coinbalance", store.GetInt("coinbalance") + 1);
    store.Save();
  }
  return 0;
}
