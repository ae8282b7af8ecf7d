#pragma once

#include <vector>

namespace gb::baker {

/// One sine of a voice, at a multiple of the note's pitch.
struct Partial {
  float ratio = 1;
  float level = 1;
};

/// An instrument: sines and a band of noise around the pitch, under one envelope.
struct Voice {
  std::vector<Partial> partials;
  float noise = 0;
  /// How narrow the band of noise is.
  float resonance = 1;
  float attack = 0.002f;
  /// Seconds in which it falls to about a third.
  float decay = 0.1f;
  /// How much faster each higher partial fades.
  float damping = 0.3f;
  /// The pitch starts this many times as high, and settles in about `glide` seconds.
  float bend = 1;
  float glide = 0.03f;
};

struct Note {
  Voice voice;
  float time = 0;
  float pitch = 440;
  float gain = 1;
  /// Never fades, and is tuned to fit a loop a whole number of times.
  bool steady = false;
};

/// Everything that sounds in one clip.
struct Score {
  float length = 0;
  /// What rings past the end of a loop is heard at its beginning, so it has no seam.
  bool loops = false;
  /// The loudest sample, as a fraction of full scale.
  float peak = 0.5f;
  float echoDelay = 0;
  float echoLevel = 0;
  std::vector<Note> notes;
};

}  // namespace gb::baker
