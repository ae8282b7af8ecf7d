/*
 * Keeps a list of voices and adds them up into blocks of mono samples. Control calls set the state
 * they want under a lock. `Mix` takes the same lock, moves each gain towards that state sample by
 * sample, and drops stopped voices once they are silent.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"

namespace gb {
namespace {

constexpr std::size_t kMaxVoices = 24;
// A full swing from 0 to 1 takes 441 samples, which is 10 ms.
constexpr float kGainStep = 1 / (0.01f * AudioClip::kSampleRate);
constexpr float kFullScale = 32768;

/// Leaves quiet sound alone and bends loud sums below full scale instead of cutting them off.
float SoftLimit(float sample) {
  constexpr float kKnee = 0.7f;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) {
    return sample;
  }
  // Example: a sum of 1.0 exceeds the knee by 0.3, and 0.7 + 0.3 * tanh(1) gives about 0.93.
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Start(int channel, const AudioClip& clip, Role role, float volume) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    // The channel's old main voice fades out beside the new one instead of being cut.
    voice.stopping |=
        role != Role::OneShot && voice.role != Role::OneShot && voice.channel == channel;
  }
  if (voices_.size() >= kMaxVoices) {
    // Takes the oldest voice that is leaving or a one-shot; only if all are live main voices does
    // the oldest of them go.
    const auto spare = std::ranges::find_if(
        voices_, [](const Voice& voice) { return voice.stopping || voice.role == Role::OneShot; });
    voices_.erase(spare == voices_.end() ? voices_.begin() : spare);
  }
  // A loop begins in mid-sound and fades in; anything else has its own attack.
  const float gain = role == Role::MainLoop ? 0 : volume * masterVolume_;
  voices_.push_back({channel, &clip, role, volume, gain});
}

void Mixer::PauseMain(int channel, bool paused) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (voice.channel == channel && voice.role != Role::OneShot) {
      voice.paused = paused;
    }
  }
}

void Mixer::Stop(int channel) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    voice.stopping |= voice.channel == channel;
  }
}

void Mixer::SetVolume(int channel, float volume) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    voice.volume = voice.channel == channel ? volume : voice.volume;
  }
}

void Mixer::SetMasterVolume(float volume) {
  const std::lock_guard lock(mutex_);
  masterVolume_ = volume;
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    AddVoice(voice, output);
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopping && voice.gain == 0; });
  std::ranges::transform(output, output.begin(), SoftLimit);
}

void Mixer::AddVoice(Voice& voice, std::span<float> output) const {
  const bool leaving = voice.paused || voice.stopping;
  const float target = leaving ? 0 : voice.volume * masterVolume_;
  const auto& samples = voice.clip->samples;
  for (float& sum : output) {
    // A silent paused voice keeps its position here, ready to resume; a silent stopped one is
    // erased by `Mix`.
    if (leaving && voice.gain == 0) {
      return;
    }
    voice.gain = MoveTowards(voice.gain, target, kGainStep);
    sum += static_cast<float>(samples[voice.position]) / kFullScale * voice.gain;
    voice.position = (voice.position + 1) % samples.size();
    if (voice.position == 0 && voice.role != Role::MainLoop) {
      // The clip has ended: zero gain lets `Mix` erase the voice in this same pass.
      voice.stopping = true;
      voice.gain = 0;
      return;
    }
  }
}

}  // namespace gb
