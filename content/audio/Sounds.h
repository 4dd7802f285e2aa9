#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

// The game's sounds, synthesised in code once per run and registered as clips under these
// resource paths, and the pieces that give scenes and templates their sources.
namespace content::audio {

inline constexpr const char* kCarHorn = "Audio/CarHorn";
inline constexpr const char* kBusHorn = "Audio/BusHorn";
inline constexpr const char* kBlinker = "Audio/Blinker";
inline constexpr const char* kEngine = "Audio/Engine";
inline constexpr const char* kBrakeSqueal = "Audio/BrakeSqueal";
inline constexpr const char* kGroundRumble = "Audio/GroundRumble";
inline constexpr const char* kCoins = "Audio/Coins";
inline constexpr const char* kNotification = "Audio/Notification";
inline constexpr const char* kMenuMusic = "Audio/Music/Menu";
// The level tracks the level controller picks from.
inline constexpr const char* kLevelMusic[] = {"Audio/Music/Level1", "Audio/Music/Level2"};

struct NamedClip {
  const char* path;
  std::shared_ptr<engine::AudioClip> clip;
};
// Synthesises every clip anew (RegisterSounds keeps the first ones for the run).
std::vector<NamedClip> MakeClips();

// Makes every clip (the first call only) and registers it under its path, and the wheel's
// effect template.
void RegisterSounds();

// The clip registered under `path`; none, with a warning, when there is none.
std::shared_ptr<engine::AudioClip> Clip(std::string_view path);

// The run-long holder of the level music and the car's horn and indicator clips ("AudioManager").
// Made before the level controller, which picks its music from it when it wakes.
void SharedLevelClips();

// The level controller's music source on `controller`: looping, flat, off until the controller
// turns it on, and kept at the music volume setting.
void LevelMusic(engine::GameObject& controller);

// An object "Music" playing the menu track at the music volume setting.
void MenuMusic(engine::Transform* parent = nullptr);

// A source on `go` that plays `clip` once each time `go` is shown.
engine::AudioSource* PlayWhenShown(engine::GameObject& go, std::string_view clip);

// A source on `go` holding `clip` that plays only when told, once or round and round.
engine::AudioSource* PlayWhenTold(engine::GameObject& go, std::string_view clip, bool loop);

}  // namespace content::audio
