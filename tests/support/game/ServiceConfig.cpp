// The game's part of every test world: the service settings the game ships with, read afresh so
// that a test that changed them leaves no trace. The addresses on the internet are blanked, so
// that no test world that starts the services talks to the outside; a test that wants a reply
// points them at its own local server.

#include "content/ServiceConfig.h"
#include "engine/core/RunState.h"
#include "game/services/quenda/KitConfig.h"

namespace testing_support {
namespace {

const engine::RunStateReset shippedServiceSettings(engine::RunScope::Run, [] {
  content::LoadShippedServiceConfig();
  game::Quenda::KitConfig config = game::Quenda::KitConfig::Get();
  config.builtInConfigUrl.clear();
  config.defaultAdsUrl.clear();
  config.ipApiUrl.clear();
  config.gaCollectUrl.clear();
  game::Quenda::KitConfig::Set(std::move(config));
});

}  // namespace
}  // namespace testing_support
