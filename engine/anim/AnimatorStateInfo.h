#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer of an animator is playing.
struct AnimatorStateInfo {
  std::string name;
  // "<layer>.<name>" unless the controller declares another path ("Locomotion.Idle").
  std::string fullPath;
  // The id the content declares for the state (the hash of the full path when it declares none).
  int id = 0;
  // Animator::StringToHash(name).
  int nameHash = 0;
  // Passes played so far: the integer part counts whole passes, the fraction is the progress of
  // the current one. It runs on past 1 also when the clip does not loop.
  float normalizedTime = 0.0f;
  // Seconds one pass takes at the state's current speed (the clip length at speed 0).
  float length = 0.0f;
  float speed = 1.0f;
  // The value of the state's speed parameter (1 without one).
  float speedMultiplier = 1.0f;
  bool loop = false;

  bool IsName(std::string_view n) const { return n == name || n == fullPath; }
};

}  // namespace engine
