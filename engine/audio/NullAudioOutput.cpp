/*
 * Logs a start when a voice id was absent from the previous Submit: ids 1 and 2 followed by 2 and
 * 3 add only 3.
 */
#include <algorithm>

#include "engine/audio/AudioOutput.h"

namespace engine {

void NullAudioOutput::Submit(const std::vector<Voice>& voices, const Vec3&, bool paused) {
  // Counted before the loop, so starts in the first Submit carry frame 1.
  ++frames_;
  paused_ = paused;
  current_ = voices;
  std::vector<uint64_t> now;
  now.reserve(voices.size());
  for (const Voice& v : voices) {
    now.push_back(v.id);
    if (std::find(seen_.begin(), seen_.end(), v.id) != seen_.end()) continue;
    starts_.push_back({v.clip ? v.clip->name() : std::string(), v.object, v.volume, v.pitch, v.loop,
                       v.oneShot, frames_});
  }
  seen_ = std::move(now);
}

void NullAudioOutput::Clear() {
  starts_.clear();
  current_.clear();
  seen_.clear();
  paused_ = false;
  frames_ = 0;
}

}  // namespace engine
