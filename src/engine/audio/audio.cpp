/*
 * Loads sounds by name and feeds the mixer's output to an SDL device. Sources look clips up in the
 * cache and start them on the shared mixer. SDL then pulls blocks of sound through `FillBuffer` on
 * its own audio thread.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/math.h"
#include "engine/scene/world.h"

namespace gb {
namespace {

constexpr Uint16 kBufferSamples = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

std::optional<AudioClip> LoadClip(std::string_view name) {
  const std::string path = AssetPath(fmt::format("sounds/{}.wav", name));
  const auto bytes = ReadFile(path);
  if (!bytes) {
    LogError("{}", bytes.GetError().message);
    return std::nullopt;
  }
  auto clip = AudioClip::Decode(*bytes);
  if (!clip) {
    LogError("Cannot load {}: {}", path, clip.GetError().message);
    return std::nullopt;
  }
  return *std::move(clip);
}

}  // namespace

Audio& Audio::Current() {
  return World::Current().Get<Audio>();
}

Audio::~Audio() {
  if (device_ != 0) {
    // Closing the device ends the callbacks, which has to happen before `mixer_`, their target, is
    // destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void Audio::OpenDevice() {
  const SDL_AudioSpec wanted{.freq = AudioClip::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = FillBuffer,
                             .userdata = &mixer_};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device_ == 0) {
    LogInfo("Playing without sound: {}", SDL_GetError());
  }
  // SDL opens a device paused, so this is what starts the sound.
  SetSuspended(false);
}

void Audio::SetSuspended(bool suspended) const {
  if (device_ != 0) {
    SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
  }
}

void Audio::SetMasterVolume(float volume) {
  masterVolume_ = Clamp01(volume);
  mixer_.SetMasterVolume(masterVolume_);
}

const AudioClip* Audio::FindClip(std::string_view name) {
  auto entry = clips_.find(name);
  if (entry == clips_.end()) {
    // A failed load is stored too, as an empty optional, so it is not retried. Map nodes stay put,
    // so voices can keep pointers to their clips.
    entry = clips_.emplace(name, LoadClip(name)).first;
  }
  return entry->second ? &*entry->second : nullptr;
}

}  // namespace gb
