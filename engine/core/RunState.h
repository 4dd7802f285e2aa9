#pragma once

namespace engine {

// What a reset covers. A level's statics start fresh with each level scene; a run's statics
// start fresh once per run of the game, and a new run starts its levels fresh too.
enum class RunScope { Run, Level };

// A static's way back to its start value, registered beside the static: an inline variable or
// inline static member in the header that declares an inline static, or a namespace-scope
// object in the .cpp that defines the static. Either way every program that holds the static
// also holds its registration, even when the linker leaves out object files nobody references.
// Resets run in registration order, which is unspecified across files, so a reset only puts its
// own statics back and reads nothing else.
class RunStateReset {
 public:
  RunStateReset(RunScope scope, void (*reset)());
  ~RunStateReset();
  RunStateReset(const RunStateReset&) = delete;
  RunStateReset& operator=(const RunStateReset&) = delete;

 private:
  friend void ResetRunState(RunScope scope);

  RunScope scope_;
  void (*reset_)();
};

// Puts every registered static of `scope` back at its start value: RunScope::Level resets the
// level statics only, RunScope::Run resets every static of both scopes.
void ResetRunState(RunScope scope = RunScope::Run);

}  // namespace engine
