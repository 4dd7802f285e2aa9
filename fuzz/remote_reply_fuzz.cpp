// A remote-settings reply in both forms (JSON entries and key=value lines) and a geo-IP reply,
// each turned into a batch and stored through the conditional save.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/store/MemoryStore.h"
#include "game/services/quenda/QuendaRemoteConfigPaser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace game::Quenda;
  engine::LogCapture quiet;
  engine::ResetRunState();
  engine::MemoryStore store;
  engine::Prefs::Use(&store);
  engine::Prefs::SetString("DEBUG", "true");
  const std::string content(reinterpret_cast<const char*>(data), size);
  RemoteBatch batch;
  std::vector<std::string> dropped;
  std::string error;
  if (replies::ParseEntries(content, batch, error)) QuendaRemoteConfigPaser::Save(batch);
  if (replies::ParseKeyValueLines(content, batch, error)) QuendaRemoteConfigPaser::Save(batch);
  if (replies::ParseGeoIp(content, "ip", batch, dropped, error)) {
    QuendaRemoteConfigPaser::Save(batch);
  }
  engine::Prefs::Use(nullptr);
  return 0;
}
