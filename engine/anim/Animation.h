#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, ClampForever };

// The playback of one clip in a clip player.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : name_(std::move(name)), clip_(std::move(clip)) {}

  const std::string& name() const { return name_; }
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
  float length() const { return clip_->length(); }
  // Playback speed; negative plays backwards.
  float speed() const { return speed_; }
  void speed(float v) { speed_ = v; }
  // Seconds played; runs on past the length while looping.
  float time() const { return time_; }
  void time(float t) { time_ = t; }
  float normalizedTime() const { return time_ / length(); }
  void normalizedTime(float t) { time_ = t * length(); }
  // Playing.
  bool enabled() const { return enabled_; }
  void enabled(bool v) { enabled_ = v; }
  float weight() const { return weight_; }
  void weight(float w) { weight_ = w; }
  // Default: the clip's own looping.
  WrapMode wrapMode() const { return wrapMode_; }
  void wrapMode(WrapMode m) { wrapMode_ = m; }

 private:
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  bool enabled_ = false;
  float weight_ = 1.0f;
  WrapMode wrapMode_ = WrapMode::Default;
};

// Plays clips by name, one at a time, in the animation pass (scaled time, after LateUpdate).
// A clip that plays once stops and rewinds at its end; events of the clips reach the object's
// components as with an Animator. When enabled with playAutomatically, the default clip plays.
class Animation : public Behaviour {
 public:
  // Adds (or replaces) the clip under `name` (its own name when empty).
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  // The default clip (added under its name when missing).
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
  void clip(std::shared_ptr<const AnimationClip> c);
  bool playAutomatically() const { return playAutomatically_; }
  void playAutomatically(bool v) { playAutomatically_ = v; }

  // Plays the clip, stopping the others; a clip already playing goes on from where it is.
  // False, with a warning, when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Stops and rewinds every clip, or the one named.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  // The playback of a clip by name; none when missing.
  AnimationState* GetState(std::string_view name) const;

  // Advances playing clips by `dt` scaled seconds (the animation module calls this).
  void Evaluate(float dt);

 protected:
  void OnEnable() override;

 private:
  std::vector<std::unique_ptr<AnimationState>> states_;
  std::shared_ptr<const AnimationClip> clip_;
  bool playAutomatically_ = true;
  bool registered_ = false;
};

}  // namespace engine
