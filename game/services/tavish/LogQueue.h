#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/tavish/AnalyticData.h"

namespace game::Tavish {

// Hits whose send failed, kept and sent again a few frames later with their queue time `qt`.
// A hit is sent at most kMaxSends times and the queue holds at most kMaxEntries hits, so a
// collector that is never reached costs neither memory nor requests for ever.
class LogQueue : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "Universal Analytics Queuer";
  static constexpr int kMaxSends = 4;
  static constexpr size_t kMaxEntries = 64;

  struct Entry {
    AnalyticData postData;
    uint64_t frame = 0;  // the frame in which the failure was seen
    float time = 0;      // seconds since start-up at the first send
    int sends = 1;       // sends made so far
  };
  std::deque<Entry> logs;

  void SendData(const AnalyticData& data);
  void Update() override;

 private:
  void Send(AnalyticData data, float time, int sends);
  engine::Routine Post(AnalyticData data, float time, int sends);
};

}  // namespace game::Tavish
