// The sources scenes and templates carry, and the run-long holder of the level clips.

#include "content/audio/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/AudioManager.h"
#include "game/menus/settings/ControlMusic.h"

namespace content::audio {

void SharedLevelClips() {
  auto* shared = engine::GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
  for (const char* track : kLevelMusic) {
    // An unregistered track is skipped, after Clip has logged it, so BGAudio never takes a null
    // entry from here. Its indices match those of kLevelMusic only when both tracks loaded.
    if (auto clip = Clip(track)) shared->BGAudio.push_back(std::move(clip));
  }
  // The single clips are stored without that check, so any of these three can be null if its path
  // was not registered.
  shared->honkAudioCar = Clip(kCarHorn);
  shared->honkAudioBus = Clip(kBusHorn);
  shared->blipAudio = Clip(kBlinker);
}

void LevelMusic(engine::GameObject& controller) {
  auto* music = controller.AddComponent<engine::AudioSource>();
  music->loop(true);
  // The controller picks the track when it wakes and turns the source on two seconds in.
  music->enabled(false);
  // ControlMusic is handed the source explicitly, so the source has to be added first.
  controller.AddComponent<game::ControlMusic>()->source = music;
}

void MenuMusic(engine::Transform* parent) {
  engine::GameObject* go = engine::GameObject::Create("Music", parent);
  auto* music = go->AddComponent<engine::AudioSource>();
  music->clip(Clip(kMenuMusic));
  music->loop(true);
  go->AddComponent<game::ControlMusic>()->source = music;
}

engine::AudioSource* PlayWhenShown(engine::GameObject& go, std::string_view clip) {
  auto* source = go.AddComponent<engine::AudioSource>();
  source->clip(Clip(clip));
  // The looping flag is not set here, unlike in PlayWhenTold, so the source keeps AudioSource's
  // own default.
  source->playOnAwake(true);
  return source;
}

engine::AudioSource* PlayWhenTold(engine::GameObject& go, std::string_view clip, bool loop) {
  auto* source = go.AddComponent<engine::AudioSource>();
  source->clip(Clip(clip));
  source->loop(loop);
  // Waking must not start the sound; whoever keeps the returned pointer starts it.
  source->playOnAwake(false);
  return source;
}

}  // namespace content::audio
