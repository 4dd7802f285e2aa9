/*
 * Sends analytics hits and retries those that fail. A hit goes from SendData through Send into the
 * Post coroutine, which waits for the reply and appends a failed hit to `logs`; Update later takes
 * it out and hands it back to Send with its count raised by one.
 */
#include "game/services/tavish/LogQueue.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "game/services/tavish/GoogleAnalytics.h"

namespace game::Tavish {
void LogQueue::SendData(const AnalyticData& data) {
  Send(data, engine::Time::realtimeSinceStartup(), 1);
}

void LogQueue::Send(AnalyticData data, float time, int sends) {
  StartCoroutine(Post(std::move(data), time, sends));
}

engine::Routine LogQueue::Post(AnalyticData data, float time, int sends) {
  engine::WebRequest request = HitRequest(data);
  const engine::WebResult result = co_await request;
  if (ReportReply(result, true) != HitOutcome::Failed) co_return;
  // `sends` includes the attempt that just failed, so with kMaxSends at 4 the fourth failure drops
  // the hit.
  if (sends >= kMaxSends) {
    Say(fmt::format("UA: WWW request failed {} times, dropping log.", sends));
    co_return;
  }
  if (logs.size() >= kMaxEntries) {
    Say("UA: Log queue full, dropping the oldest log.");
    logs.pop_front();
  }
  Say("UA: WWW request failed, queueing log.");
  logs.push_back({std::move(data), engine::Time::frameCount(), time, sends});
}

void LogQueue::Update() {
  if (logs.empty()) return;
  Say("UA: Sending queued messages.");
  const uint64_t frame = logs.front().frame;
  const float now = engine::Time::realtimeSinceStartup();
  // Taken out first: a resend that fails at once joins the back of the list with this frame's
  // number and must wait for the next frame.
  std::vector<Entry> due;
  // Entries are appended in frame order, so one failure frame forms a run at the front: with
  // frames 7, 7, 9 both 7s go now and 9 waits for the next Update.
  while (!logs.empty() && logs.front().frame == frame) {
    due.push_back(std::move(logs.front()));
    logs.pop_front();
  }
  for (Entry& entry : due) {
    entry.postData.Add("qt", std::to_string(static_cast<int>(now - entry.time) * 1000));
    // The time of the first send is passed on unchanged, so a later retry still measures its age
    // from there.
    Send(std::move(entry.postData), entry.time, entry.sends + 1);
  }
}

}  // namespace game::Tavish
