#include "engine/frontend/SdlAudioOutput.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

namespace engine {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio does not start: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
  // None listed means none to open (a machine without sound, a CI box); opening anyway would
  // only add the driver's own complaints to the log. Below zero the driver cannot tell: try.
  if (SDL_GetNumAudioDevices(0) == 0) {
    const char* driver = SDL_GetCurrentAudioDriver();
    error = fmt::format("{} lists no audio device", driver ? driver : "SDL");
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // About 21 ms: well inside a 33 ms frame, so each frame's voices are heard in time.
  want.samples = 1024;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = out.get();
  SDL_AudioSpec have{};
  // The mixer renders at any rate; SDL converts any other format or channel count.
  out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (out->device_ == 0) {
    error = std::string("no audio device opens: ") + SDL_GetError();
    out.reset();  // closes SDL audio again
    return nullptr;
  }
  out->sampleRate_ = have.freq;
  out->bufferFrames_ = have.samples;
  const char* driver = SDL_GetCurrentAudioDriver();
  out->driver_ = driver ? driver : "unknown driver";
  // The device stays paused until the first Submit, so the callback never runs without it.
  out->mixer_.emplace(have.freq);
  return out;
}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing waits for the callback thread to end.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  const size_t frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
  std::lock_guard<std::mutex> lock(out->mutex_);
  out->mixer_->Render(reinterpret_cast<float*>(stream), frames);
  out->rendered_ += frames;
}

void SdlAudioOutput::Submit(const std::vector<Voice>& voices, const Vec3& listener, bool paused) {
  bool silent = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_->Submit(voices, listener, paused);
    silent = mixer_->silent();
  }
  // Stopped only once the pause has faded out, so pausing makes no click. Outside the lock:
  // SDL waits for a callback in progress, which may be waiting for the lock.
  const bool stop = paused && silent;
  if (stop != devicePaused_) {
    SDL_PauseAudioDevice(device_, stop ? 1 : 0);
    devicePaused_ = stop;
  }
}

std::string SdlAudioOutput::Describe() const {
  return fmt::format("{}, {} Hz, {} frames a buffer", driver_, sampleRate_, bufferFrames_);
}

}  // namespace engine
