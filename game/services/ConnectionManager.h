#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::InternetAvailability {

enum class ConnectionResult { Working = 0, NetorkCardDisabled = 1, CannotReachWebsite = 2 };

// Checks the internet connection: the device's reachability first, then an HTTP GET of each
// test address, of which the first to answer wins. The periodic check shows the banner
// "InternetAvailability" above every screen while a check fails, and removes it when one works.
// Every check carries a generation: answers that arrive after a newer check began are ignored.
class ConnectionManager : public engine::Behaviour {
 public:
  using Done = std::function<void(ConnectionResult)>;

  static constexpr const char* kBannerTemplate = "InternetAvailability";

  static engine::Ref<ConnectionManager> instance;

  // Answers still awaited in the current check.
  int availableServers = 0;
  // Seconds between checks of the loop, fixed when the loop starts.
  float repeatTime = 5.0f;
  // The test addresses (the game's configuration gives two).
  std::vector<std::string> websitesToPing;
  // The banner while it is shown.
  engine::Ref<engine::GameObject> internetPopupCanvas;

  // The manager; on first use a new object "ConnectionManager" that survives scene loads.
  static ConnectionManager& Instance();

  // Checks 3 s from now, then every `repeatTime` seconds (game time), showing or removing the
  // banner after each. A second call while the loop runs does nothing.
  void CheckConnectionLoop();
  // One check of the loop.
  void CheckConnectionAvai();
  // One check; `done` gets its result, except when the web test is switched off
  // ("CHECK_INTERNET_URL" is "false") and the device is reachable: then it is not called.
  void CheckConnection(Done done);
  void ConnectionFailed(const Done& done, uint64_t check);
  void LoadPopup();
  void destroyPopup();

  // Each test request's time limit: under the check period, so that a check's answers are in
  // before the next one begins.
  float RequestTimeLimit() const;
  // The number of the current check (0 before the first).
  uint64_t generation() const { return generation_; }

  void Awake() override;

 private:
  engine::Routine TestURL(std::string url, Done done, uint64_t check);

  uint64_t generation_ = 0;
  float loopPeriod_ = 0.0f;  // 0 while no loop runs
};

}  // namespace game::InternetAvailability
