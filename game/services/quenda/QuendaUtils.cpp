/*
 * Answers questions about platform, version and elapsed time, taking the first two from the
 * current KitConfig and counting time in ticks of 100 nanoseconds.
 */
#include <chrono>

#include "engine/platform/Device.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/services/quenda/KitConfig.h"

namespace game::Quenda {

int QuendaConst::Platform() { return KitConfig::Get().platform; }

std::string QuendaUtils::Version() {
  const KitConfig& config = KitConfig::Get();
  // On Android the version code, elsewhere the version text.
  if (config.platform == 11) return std::to_string(config.versionCode);
  return config.versionText;
}

int64_t QuendaUtils::NowTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  return std::chrono::duration_cast<Ticks>(engine::Device::Now().time_since_epoch()).count();
}

float QuendaUtils::SpentSeconds(int64_t lastTime) { return SpentSeconds(lastTime, NowTicks()); }

float QuendaUtils::SpentSeconds(int64_t lastTime, int64_t now) {
  // The subtraction stays in 64-bit integers and the division in double, since a float cannot hold
  // raw tick counts exactly; 25,000,000 ticks give 2.5 seconds.
  return static_cast<float>(static_cast<double>(now - lastTime) / 1e7);
}

}  // namespace game::Quenda
