#include "engine/core/Random.h"

#include "engine/core/RunState.h"

namespace engine {
namespace {
constexpr uint32_t kStartSeed = 12345u;
}  // namespace

std::mt19937& Random::Engine() {
  static std::mt19937 engine(kStartSeed);
  return engine;
}

// A new run draws the same numbers as the first.
const RunStateReset randomReset{RunScope::Run, [] { Random::InitState(kStartSeed); }};

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 bits of the draw give every float step in [0, 1] including both ends.
  const uint32_t bits = Engine()() >> 8;
  const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
