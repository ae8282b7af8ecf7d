/*
 * Advances a 64-bit state with each draw and shapes the mixed bits into floats and integers, so
 * equal seeds and equal orders of calls give equal results.
 */
#include "base/random.h"

namespace gb {

std::uint64_t RandomGenerator::Next() {
  // SplitMix64.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
  // A float holds 24 bits exactly, so no rounding can lift the largest result to 1.
  constexpr int kFloatBits = 24;
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomGenerator::Range(int min, int max) {
  // Avoids a remainder by zero, and takes no draw from the sequence.
  if (min == max) {
    return min;
  }
  const std::int64_t span = std::int64_t{max} - min;
  // The shift keeps the number non-negative, so the remainder is too: Range(5, 2) has span -3 and
  // offsets 0 to 2, which give 5, 4 or 3.
  const auto offset = static_cast<std::int64_t>(Next() >> 1) % span;
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
  return min + (max - min) * Value();
}

RandomGenerator& Random::Generator() {
  static RandomGenerator generator(0);
  return generator;
}

}  // namespace gb
