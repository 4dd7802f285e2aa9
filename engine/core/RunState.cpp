#include "engine/core/RunState.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Built by the first registration, whichever file's statics start first, and so destroyed
// after the last registration that lives to the end of the program.
std::vector<const RunStateReset*>& Registry() {
  static std::vector<const RunStateReset*> entries;
  return entries;
}

}  // namespace

RunStateReset::RunStateReset(RunScope scope, void (*reset)()) : scope_(scope), reset_(reset) {
  Registry().push_back(this);
}

RunStateReset::~RunStateReset() { std::erase(Registry(), this); }

void ResetRunState(RunScope scope) {
  for (const RunStateReset* entry : Registry()) {
    if (scope == RunScope::Run || entry->scope_ == scope) entry->reset_();
  }
}

}  // namespace engine
