#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's seedable random source, shared by every caller on the main thread.
class Random {
 public:
  static void InitState(uint32_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max], both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float Value();

 private:
  static std::mt19937& Engine();
};

}  // namespace engine
