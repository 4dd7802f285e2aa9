#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

// A multicast event. Handlers run in subscription order on a snapshot, so a handler may
// subscribe or unsubscribe during the call; a handler that throws is logged and the rest run.
// A handler subscribed with an owner is skipped and dropped once the owner is gone.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler fn) { return Add(std::move(fn), nullptr); }
  int Subscribe(const Object* owner, Handler fn) { return Add(std::move(fn), owner); }
  void Unsubscribe(int token) {
    std::erase_if(slots_, [token](const Slot& s) { return s.token == token; });
  }
  int operator+=(Handler fn) { return Subscribe(std::move(fn)); }
  void operator-=(int token) { Unsubscribe(token); }
  void Clear() { slots_.clear(); }
  bool Empty() const { return slots_.empty(); }
  size_t Count() const { return slots_.size(); }

  void Invoke(Args... args) {
    const std::vector<Slot> snapshot = slots_;
    bool pruned = false;
    for (const Slot& s : snapshot) {
      if (s.hasOwner && !s.owner->target) {
        pruned = true;
        continue;
      }
      try {
        s.fn(args...);
      } catch (const std::exception& e) {
        Log::Error("event handler failed: {}", e.what());
      } catch (...) {
        Log::Error("event handler failed");
      }
    }
    if (pruned) {
      std::erase_if(slots_, [](const Slot& s) { return s.hasOwner && !s.owner->target; });
    }
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Slot {
    int token;
    Handler fn;
    bool hasOwner;
    std::shared_ptr<Object::Life> owner;
  };

  int Add(Handler fn, const Object* owner) {
    const int token = nextToken_++;
    slots_.push_back({token, std::move(fn), owner != nullptr,
                      owner ? owner->life() : std::shared_ptr<Object::Life>()});
    return token;
  }

  std::vector<Slot> slots_;
  int nextToken_ = 1;
};

}  // namespace engine
