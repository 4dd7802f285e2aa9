// Writes the fuzz seeds that are not shipped content into the folder given: small images, stored
// arrays and a settings file. scripts/fuzz adds the JSON tables from content/resources.
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/state/ArrayPrefs.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Jpeg(int w, int h, int comp) {
  std::vector<unsigned char> pixels;
  // The cast keeps the low byte, so the pattern wraps: sample 6 is 222, sample 7 is 259 - 256 = 3.
  for (int i = 0; i < w * h * comp; ++i) pixels.push_back(static_cast<unsigned char>(i * 37));
  std::string out;
  stbi_write_jpg_to_func(
      [](void* ctx, void* data, int size) {
        // The encoder hands over the file in pieces, so each is appended.
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
      },
      &out, w, h, comp, pixels.data(), 75);
  return out;
}

void Images(const fs::path& dir) {
  engine::Texture t(6, 5, "seed");
  for (int y = 0; y < 5; ++y) {
    // Alpha varies as well, from 0 to 0.9, so the PNG carries a real alpha channel.
    for (int x = 0; x < 6; ++x) t.SetPixel(x, y, {x / 6.0f, y / 5.0f, 0.5f, (x + y) / 10.0f});
  }
  const auto png = engine::ImageCodec::EncodeToPNG(t);
  Write(dir / "rgba.png", std::string(png.begin(), png.end()));
  Write(dir / "rgb.jpg", Jpeg(9, 7, 3));
  Write(dir / "grey.jpg", Jpeg(8, 8, 1));
}

void Arrays(const fs::path& dir) {
  engine::MemoryStore store;
  engine::Prefs::Use(&store);
  game::ArrayPrefs::SetIntArray("i", {1, -2, 300000});
  game::ArrayPrefs::SetFloatArray("f", {0.5f, -3.25f});
  game::ArrayPrefs::SetBoolArray("b", {true, false, true, true, false, false, true, false, true});
  game::ArrayPrefs::SetStringArray("s", std::vector<std::string>{"ts_bus_021", "é", "😀", ""});
  for (const char* key : {"i", "f", "b", "s"}) {
    // The array fuzz target takes its first byte modulo 3 as the case; the zero put in front makes
    // it read the stored text as every array kind.
    Write(dir / (std::string("stored_") + key), std::string(1, '\0') + store.GetString(key));
  }
  engine::Prefs::Use(nullptr);
  // The length is explicit because the text holds zero bytes: 1 case byte, 10 letters, a zero, the
  // 2 bytes of é and a zero make 15. Case 1 cuts this into three texts, the last one empty.
  Write(dir / "strings", std::string("\1ts_bus_021\0\xC3\xA9\0", 15));
  // Case 2 with three little-endian words: 1, then 2147483647, which is a NaN when its bits are
  // taken as a float, then 0x3FC00000, which is 1.5 as a float.
  Write(dir / "numbers", std::string("\2\1\0\0\0\xff\xff\xff\x7f\0\0\xc0\x3f", 13));
}

void StoreFile(const fs::path& dir) {
  fs::create_directories(dir);
  const fs::path file = dir / "settings.db";
  fs::remove(file);
  {
    // The store closes at the end of this block, before its side files are deleted below.
    engine::SqliteStore store(file.string());
    store.SetInt("coinbalance", 1200);
    store.SetFloat("sensitivity", 3.0f);
    store.SetString("CurrentCar", "ts_bus_021");
    store.Save();
  }
  // The store keeps its file in WAL mode; the seed is the checkpointed main file alone.
  for (const char* side : {"-wal", "-shm"}) fs::remove(file.string() + side);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SEED_FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  Images(root / "image");
  Arrays(root / "array_codec");
  StoreFile(root / "store_open");
  return 0;
}
