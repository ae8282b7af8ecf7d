#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace gb {

class Audio;

/// Plays one main clip and any number of one-shots. Clips are named by their file in "sounds/",
/// without the extension. A source that is disabled or inactive falls silent and plays nothing.
class AudioSource final : public Component {
 public:
  AudioSource();

  const std::string& Clip() const { return clip_; }
  /// Takes effect at the next `Play`.
  void SetClip(std::string_view clip);
  void SetLoop(bool loop) { loop_ = loop; }

  float Volume() const { return volume_; }
  void SetVolume(float volume);

  /// Goes on after a pause, and otherwise starts the main clip from its beginning.
  void Play();
  void Pause();
  /// Between `Play` and the next pause or disabling.
  bool IsPlaying() const { return state_ == State::Playing; }

  void PlayOneShot(std::string_view clip);

 private:
  enum class State { Stopped, Playing, Paused };

  void OnDisable() override;

  Audio& audio_;
  int channel_;
  std::string clip_;
  float volume_ = 1;
  bool loop_ = false;
  State state_ = State::Stopped;
};

}  // namespace gb
