#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip on its object. Playback runs in real time (unaffected by the time scale) at
// `pitch` times normal speed: a non-looping clip ends after length / |pitch| seconds, a looping
// one plays until stopped. One-shots play over the main clip and end on their own. Disabling
// the source or its object stops everything; enabling it plays the clip again when
// playOnAwake is set. Nothing is heard here: the window front end reads this model.
class AudioSource : public Behaviour {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops the main playback (one-shots go on).
  void clip(std::shared_ptr<AudioClip> c);

  float volume() const { return volume_; }
  void volume(float v);
  float pitch() const { return pitch_; }
  void pitch(float p) { pitch_ = p; }
  bool loop() const { return loop_; }
  void loop(bool v) { loop_ = v; }
  bool mute() const { return mute_; }
  void mute(bool v) { mute_ = v; }
  // 0 is flat 2D sound, 1 is fully positioned in 3D.
  float spatialBlend() const { return spatialBlend_; }
  void spatialBlend(float v);
  bool playOnAwake() const { return playOnAwake_; }
  void playOnAwake(bool v) { playOnAwake_ = v; }

  // Starts the clip from its beginning (again, if it was playing). Refused with a warning on a
  // disabled source or without a clip.
  void Play();
  // Plays `c` once over whatever plays, at volume x volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  // The clip or a one-shot is playing.
  bool isPlaying() const { return playing_ || !oneShots_.empty(); }
  // Seconds into the main clip.
  float time() const { return time_; }
  // What the listener hears of the main clip: 0 when muted or off, else volume x listener volume.
  float effectiveVolume() const;

  // Advances playback by `realSeconds` (the audio module calls this once a frame).
  void Advance(float realSeconds);

  // What plays now, for the audio outputs: the main clip (when playing) and each one-shot.
  void AppendVoices(std::vector<Voice>& out) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale;
    float time;
    uint64_t id;
  };

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  float spatialBlend_ = 0.0f;
  bool playOnAwake_ = true;
  bool playing_ = false;
  float time_ = 0.0f;
  uint64_t voiceId_ = 0;
  std::vector<OneShot> oneShots_;
  bool registered_ = false;
  bool warnedNoClip_ = false;
};

}  // namespace engine
