#pragma once

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/WebTransfer.h"

namespace engine {

// Drives every web request of the world: one libcurl multi handle, advanced without blocking
// at the start of each frame, so that routines waiting on a request see it done in that frame's
// routine phase. Requests still running when the world goes end as Aborted.
class WebModule : public WorldModule {
 public:
  WebModule();
  ~WebModule() override;

  void OnFrameBegin() override { Poll(); }

  void Start(const std::shared_ptr<detail::WebTransfer>& transfer);
  void Abort(const std::shared_ptr<detail::WebTransfer>& transfer);
  // Advances the transfers and finishes those that ended.
  void Poll();
  int runningCount() const { return static_cast<int>(running_.size()); }

 private:
  struct Live;
  void Finish(Live& live, int curlCode);
  void Remove(Live& live);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Live>> running_;
};

}  // namespace engine
