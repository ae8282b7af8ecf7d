#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace gb {

/// Sums the playing clips. Every method is safe on any thread. Voices belong to channels, which
/// are just numbers; a channel has any number of one-shots and one main voice.
class Mixer {
 public:
  enum class Role { OneShot, Main, MainLoop };

  /// The clip must outlive the voice. A main voice replaces the channel's last one.
  void Start(int channel, const AudioClip& clip, Role role, float volume);
  void PauseMain(int channel, bool paused);
  void Stop(int channel);
  void SetVolume(int channel, float volume);
  void SetMasterVolume(float volume);

  void Mix(std::span<float> output);

 private:
  struct Voice {
    int channel = 0;
    const AudioClip* clip = nullptr;
    Role role = Role::OneShot;
    float volume = 1;
    /// Follows the wanted volume over a few milliseconds, so that no change clicks.
    float gain = 0;
    std::size_t position = 0;
    bool paused = false;
    bool stopping = false;
  };

  void AddVoice(Voice& voice, std::span<float> output) const;

  std::mutex mutex_;
  std::vector<Voice> voices_;
  float masterVolume_ = 1;
};

}  // namespace gb
