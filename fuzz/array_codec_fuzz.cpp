// The array extension's codec. The first byte picks the case: 0 reads the rest as a stored
// value of every array kind; 1 writes the rest, cut at each zero byte, as a text array, which
// must read back the same when the write is taken; 2 writes it as an integer, a float and a
// boolean array and reads each back.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/state/ArrayPrefs.h"

using game::ArrayPrefs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  engine::LogCapture quiet;
  engine::MemoryStore store;
  engine::Prefs::Use(&store);
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      engine::Prefs::SetString("k", rest);
      (void)ArrayPrefs::GetIntArray("k");
      (void)ArrayPrefs::GetFloatArray("k");
      (void)ArrayPrefs::GetBoolArray("k");
      (void)ArrayPrefs::GetStringArray("k");
      break;
    case 1: {
      std::vector<std::string> values(1);
      for (char c : rest) {
        if (c == '\0') {
          values.emplace_back();
        } else {
          values.back() += c;
        }
      }
      if (ArrayPrefs::SetStringArray("k", values) && ArrayPrefs::GetStringArray("k") != values) {
        std::abort();
      }
      break;
    }
    case 2: {
      std::vector<int32_t> ints(rest.size() / 4);
      if (!ints.empty()) std::memcpy(ints.data(), rest.data(), ints.size() * 4);
      std::vector<bool> bools;
      for (char c : rest) bools.push_back(c & 1);
      ArrayPrefs::SetIntArray("i", ints);
      ArrayPrefs::SetBoolArray("b", bools);
      std::vector<float> floats;
      for (int32_t v : ints) floats.push_back(std::bit_cast<float>(v));
      ArrayPrefs::SetFloatArray("f", floats);
      const auto back = ArrayPrefs::GetFloatArray("f");
      bool same = back.size() == floats.size();
      for (size_t i = 0; same && i < back.size(); ++i) {
        same = std::bit_cast<uint32_t>(back[i]) == std::bit_cast<uint32_t>(floats[i]);
      }
      if (!same || ArrayPrefs::GetIntArray("i") != ints || ArrayPrefs::GetBoolArray("b") != bools) {
        std::abort();
      }
      break;
    }
  }
  engine::Prefs::Use(nullptr);
  return 0;
}
