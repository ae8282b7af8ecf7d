/*
 * Turns a component's play, pause and volume calls into orders for its own channel of the shared
 * mixer.
 */
#include "engine/audio/audio_source.h"

#include "base/math.h"
#include "engine/audio/audio.h"

namespace gb {

AudioSource::AudioSource() : audio_(Audio::Current()), channel_(++audio_.channelCount_) {}

void AudioSource::SetClip(std::string_view clip) {
  // A pause belongs to the old clip: without this reset the next `Play` would resume it instead of
  // starting the new one.
  if (clip != clip_ && state_ == State::Paused) {
    state_ = State::Stopped;
  }
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  audio_.mixer_.SetVolume(channel_, volume_);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled() || clip_.empty()) {
    return;
  }
  // Only a paused source resumes; calling this while playing starts the clip again.
  if (std::exchange(state_, State::Playing) == State::Paused) {
    audio_.mixer_.PauseMain(channel_, false);
  } else if (const AudioClip* clip = audio_.FindClip(clip_)) {
    audio_.mixer_.Start(channel_, *clip, loop_ ? Mixer::Role::MainLoop : Mixer::Role::Main,
                        volume_);
  }
}

void AudioSource::Pause() {
  if (state_ == State::Playing) {
    state_ = State::Paused;
    audio_.mixer_.PauseMain(channel_, true);
  }
}

void AudioSource::PlayOneShot(std::string_view clip) {
  if (const AudioClip* found = IsActiveAndEnabled() ? audio_.FindClip(clip) : nullptr) {
    audio_.mixer_.Start(channel_, *found, Mixer::Role::OneShot, volume_);
  }
}

void AudioSource::OnDisable() {
  // Forgets a pause as well, so a source enabled again starts afresh.
  state_ = State::Stopped;
  audio_.mixer_.Stop(channel_);
}

}  // namespace gb
