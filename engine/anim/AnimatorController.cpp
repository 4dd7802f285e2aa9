/*
 * Builds animation controllers from named parameters, layers, states and transitions, then turns
 * those names into indices and hashes for playback. The builder calls append plain descriptions
 * and return a reference, so settings can be chained; names are not checked at that stage. The
 * first call to compiled() runs Compile, which resolves each name, logs what it cannot resolve and
 * caches the result. No builder here clears that cache, so a controller has to be complete before
 * compiled() is first called.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

// Computes the standard reflected CRC-32 one bit at a time. The result is reinterpreted as a
// signed int, so ids can be negative: "123456789" gives 0xCBF43926, which becomes -873187034.
int StringToHash(std::string_view s) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : s) {
    crc ^= c;
    // The subtraction yields an all-ones mask when the low bit is set and zero otherwise, so the
    // polynomial is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return static_cast<int>(~crc);
}

// ---------------------------------------------------------------------------------------------
// Building.

AnimatorStateTransition& AnimatorStateTransition::If(std::string p) {
  // The threshold is only filler here, because every mode shares one condition struct.
  conditions.push_back({AnimatorConditionMode::If, std::move(p), 0.0f});
  return *this;
}
AnimatorStateTransition& AnimatorStateTransition::IfNot(std::string p) {
  conditions.push_back({AnimatorConditionMode::IfNot, std::move(p), 0.0f});
  return *this;
}
AnimatorStateTransition& AnimatorStateTransition::Greater(std::string p, float threshold) {
  conditions.push_back({AnimatorConditionMode::Greater, std::move(p), threshold});
  return *this;
}
AnimatorStateTransition& AnimatorStateTransition::Less(std::string p, float threshold) {
  conditions.push_back({AnimatorConditionMode::Less, std::move(p), threshold});
  return *this;
}
AnimatorStateTransition& AnimatorStateTransition::Equals(std::string p, int value) {
  // Integers share the float threshold field, which is exact up to 16777216 in magnitude; 16777217
  // would be stored as 16777216.
  conditions.push_back({AnimatorConditionMode::Equals, std::move(p), static_cast<float>(value)});
  return *this;
}
AnimatorStateTransition& AnimatorStateTransition::NotEqual(std::string p, int value) {
  conditions.push_back({AnimatorConditionMode::NotEqual, std::move(p), static_cast<float>(value)});
  return *this;
}
AnimatorStateTransition& AnimatorStateTransition::ExitTime(float normalizedTime) {
  // The flag matters as much as the time: it lets a transition without conditions get through
  // Compile.
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}
AnimatorStateTransition& AnimatorStateTransition::Duration(float seconds) {
  duration = seconds;
  return *this;
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName,
                                                 std::shared_ptr<const AnimationClip> clip) {
  AnimatorState& s = states.emplace_back();
  s.name = std::move(stateName);
  s.clip = std::move(clip);
  return s;
}

AnimatorStateTransition& AnimatorControllerLayer::AddTransition(std::string from, std::string to) {
  AnimatorStateTransition& t = transitions.emplace_back();
  t.from = std::move(from);
  t.to = std::move(to);
  return t;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string to) {
  // An empty source name is the marker for "any state"; Compile files such transitions in the
  // layer's anyState list.
  return AddTransition({}, std::move(to));
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name,
                                                              AnimatorControllerParameterType t) {
  AnimatorControllerParameter& p = parameters_.emplace_back();
  p.name = std::move(name);
  p.type = t;
  return p;
}

AnimatorControllerParameter& AnimatorController::AddFloat(std::string name, float value) {
  auto& p = AddParameter(std::move(name), AnimatorControllerParameterType::Float);
  p.defaultFloat = value;
  return p;
}
AnimatorControllerParameter& AnimatorController::AddInt(std::string name, int value) {
  auto& p = AddParameter(std::move(name), AnimatorControllerParameterType::Int);
  p.defaultInt = value;
  return p;
}
AnimatorControllerParameter& AnimatorController::AddBool(std::string name, bool value) {
  auto& p = AddParameter(std::move(name), AnimatorControllerParameterType::Bool);
  p.defaultBool = value;
  return p;
}
AnimatorControllerParameter& AnimatorController::AddTrigger(std::string name) {
  return AddParameter(std::move(name), AnimatorControllerParameterType::Trigger);
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
  AnimatorControllerLayer& l = layers_.emplace_back();
  l.name = std::move(name);
  return l;
}

// Returns the first match or -1, so if two parameters share a name, the later one is never found
// by it.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Checking and indexing.

const AnimatorController::Compiled& AnimatorController::compiled() const {
  // Compiling once also means each setup error is logged once per controller, however often this
  // is called.
  if (!compiled_) Compile();
  return *compiled_;
}

void AnimatorController::Compile() const {
  auto out = std::make_unique<Compiled>();
  // Hashes, layers and states are appended in source order, so an index into the compiled lists is
  // also valid for the descriptions.
  for (const auto& p : parameters_) out->parameterHashes.push_back(StringToHash(p.name));

  for (const AnimatorControllerLayer& layer : layers_) {
    Layer& l = out->layers.emplace_back();
    auto findState = [&](std::string_view n) {
      for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == n) return static_cast<int>(i);
      }
      return -1;
    };
    for (const AnimatorState& s : layer.states) {
      State& cs = l.states.emplace_back();
      // Without an explicit path, state "Run" in layer "Base" becomes "Base.Run". The id hashes
      // that path, so equal state names in differently named layers still get their own ids; an id
      // of 0 counts as unset.
      cs.fullPath = s.fullPath.empty() ? layer.name + "." + s.name : s.fullPath;
      cs.id = s.id != 0 ? s.id : StringToHash(cs.fullPath);
      cs.nameHash = StringToHash(s.name);
      cs.speedParameter = -1;
      if (!s.speedParameter.empty()) {
        cs.speedParameter = FindParameter(s.speedParameter);
        // The index test must come first, since -1 cannot be used to subscript parameters_. A
        // failed lookup leaves -1, meaning no speed parameter.
        if (cs.speedParameter < 0 ||
            parameters_[cs.speedParameter].type != AnimatorControllerParameterType::Float) {
          Log::Error("Controller '{}': state '{}' has speed parameter '{}', which is no float",
                     name_, cs.fullPath, s.speedParameter);
          cs.speedParameter = -1;
        }
      }
    }
    // The first state is the fallback, and -1 marks a layer without states. A named default
    // replaces it only when found.
    l.defaultState = layer.states.empty() ? -1 : 0;
    if (!layer.defaultState.empty()) {
      const int d = findState(layer.defaultState);
      if (d < 0) {
        Log::Error("Controller '{}': layer '{}' has no default state '{}', using the first", name_,
                   layer.name, layer.defaultState);
      } else {
        l.defaultState = d;
      }
    }

    for (const AnimatorStateTransition& t : layer.transitions) {
      const std::string what = (t.from.empty() ? std::string("any state") : t.from) + " -> " + t.to;
      const int to = findState(t.to);
      const int from = t.from.empty() ? -1 : findState(t.from);
      // A source index of -1 can mean "any state" or "not found", so the name is tested too. Past
      // this check, -1 means only "any state".
      if (to < 0 || (!t.from.empty() && from < 0)) {
        Log::Error("Controller '{}': transition {} in layer '{}' names a missing state", name_,
                   what, layer.name);
        continue;
      }
      if (t.conditions.empty() && !t.hasExitTime) {
        Log::Error("Controller '{}': transition {} has no condition and no exit time, ignored",
                   name_, what);
        continue;
      }
      Transition ct{to, {}, t.hasExitTime, t.exitTime, t.duration, t.offset, t.canTransitionToSelf};
      bool ok = true;
      for (const AnimatorCondition& c : t.conditions) {
        const int p = FindParameter(c.parameter);
        if (p < 0) {
          Log::Error("Controller '{}': transition {} tests a missing parameter '{}', ignored",
                     name_, what, c.parameter);
          ok = false;
          // This leaves only the condition loop, so the flag carries the failure out. The whole
          // transition is dropped, because keeping it with one test fewer would let it fire too
          // easily.
          break;
        }
        ct.conditions.push_back({c.mode, p, c.threshold});
      }
      if (!ok) continue;
      if (from < 0) {
        l.anyState.push_back(std::move(ct));
      } else {
        // Declaration order is kept within each source state's list; skipped transitions leave no
        // gap, so positions here can differ from those in layer.transitions.
        l.states[from].transitions.push_back(std::move(ct));
      }
    }
  }
  // Stored only once complete, so an exception midway leaves compiled_ as it was.
  compiled_ = std::move(out);
}

}  // namespace engine
