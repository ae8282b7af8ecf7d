/*
 * Renders a score into 16-bit samples. Each note is computed by itself in doubles, as sines plus
 * filtered noise, and added to one mix, where a loop wraps round its end. Echoes come next, then
 * the fade of a clip that does not loop, and scaling last, so that the peak holds for the finished
 * sound.
 */
#include "sounds/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/random.h"

namespace gb::baker {
namespace {

using Samples = std::vector<double>;

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
/// After this many decay times a note is below hearing.
constexpr double kAudibleDecays = 7;
constexpr double kHighestPitch = 16'000;

std::size_t SamplesIn(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}

/// A band-pass filter that stays stable while its centre moves.
class NoiseBand {
 public:
  double Next(double input, double pitch, double resonance) {
    const double g = std::tan(std::numbers::pi * std::min(pitch, kHighestPitch) / kRate);
    const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / resonance));
    low_ += 2 * g * band;
    band_ = 2 * band - band_;
    // Evens out the loudness of narrow and wide bands.
    return band / std::sqrt(g * resonance);
  }

 private:
  double band_ = 0;
  double low_ = 0;
};

Samples RenderNote(const Note& note, double loopLength, RandomGenerator& random) {
  const Voice& voice = note.voice;
  // An attack of 0.002 s and a decay of 0.1 s give 0.702 s. A steady note fills the loop exactly
  // once.
  Samples samples(
      SamplesIn(note.steady ? loopLength : voice.attack + kAudibleDecays * voice.decay));
  NoiseBand band;
  double cycles = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    // A bend of 2 on 440 Hz starts at 880 Hz and is down to about 602 Hz after `glide` seconds.
    const double pitch = note.pitch * (1 + (voice.bend - 1) * std::exp(-time / voice.glide));
    const double age = note.steady ? 0 : std::max(0.0, time - voice.attack) / voice.decay;
    double sum = 0;
    for (const auto& [ratio, level] : voice.partials) {
      // A steady partial gets a whole number of turns per loop: 440.3 Hz over 2 s is 880.6,
      // rounded to 881, so its end meets its start. Other notes add up their turns step by step,
      // because their pitch moves.
      const double phase =
          note.steady ? std::round(pitch * ratio * loopLength) * time / loopLength : cycles * ratio;
      // With a damping of 0.3, a partial at ratio 3 fades 1.6 times as fast as the fundamental.
      const double fade = std::exp(-age * (1 + voice.damping * std::max(0.0f, ratio - 1)));
      sum += pitch * ratio < kHighestPitch ? level * fade * std::sin(kTurn * phase) : 0;
    }
    if (voice.noise > 0) {
      const double noise = band.Next(random.Range(-1.0f, 1.0f), pitch, voice.resonance);
      sum += voice.noise * std::exp(-age) * noise;
    }
    samples[i] = note.gain * sum * (note.steady ? 1 : std::min(1.0, time / voice.attack));
    cycles += pitch / kRate;
  }
  return samples;
}

// Without wrapping, whatever passes the end of the mix is cut off. With it, a part longer than the
// mix goes round several times.
void MixInto(Samples& mix, const Samples& part, std::size_t start, double gain, bool wraps) {
  for (std::size_t i = 0; i < part.size() && (wraps || start + i < mix.size()); ++i) {
    mix[(start + i) % mix.size()] += gain * part[i];
  }
}

void AddEcho(Samples& mix, const Score& score) {
  constexpr int kEchoes = 3;
  // Echoes are made from this copy, so they do not echo each other. A level of 0.25 gives 0.25,
  // 0.0625 and about 0.016.
  const Samples dry = mix;
  for (int echo = 1; echo <= kEchoes; ++echo) {
    MixInto(mix, dry, echo * SamplesIn(score.echoDelay), std::pow(score.echoLevel, echo),
            score.loops);
  }
}

void FadeOutTheEnd(Samples& mix) {
  const std::size_t count = mix.size() / 5;
  for (std::size_t i = 0; i < count; ++i) {
    // Counts back from the end: the last sample becomes 0, and the gain rises evenly over the
    // final fifth.
    mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(count);
  }
}

}  // namespace

AudioClip Synthesize(const Score& score) {
  Samples mix(SamplesIn(score.length));
  // One generator runs through the notes in order, so adding or moving a note can change the noise
  // of others.
  RandomGenerator random(score.notes.size());
  for (const Note& note : score.notes) {
    MixInto(mix, RenderNote(note, score.length, random), SamplesIn(note.time), 1, score.loops);
  }
  if (score.echoDelay > 0) {
    AddEcho(mix, score);
  }
  if (!score.loops) {
    FadeOutTheEnd(mix);
  }

  const auto [low, high] = std::ranges::minmax(mix);
  // The tiny floor keeps a silent mix from dividing by zero. A peak of 0.5 puts the loudest sample
  // at about 16384.
  const double scale = score.peak * INT16_MAX / std::max({-low, high, 1e-9});
  AudioClip clip;
  for (const double sample : mix) {
    clip.samples.push_back(static_cast<std::int16_t>(std::lround(sample * scale)));
  }
  return clip;
}

}  // namespace gb::baker
