#pragma once

#include <cstdint>
#include <iterator>

namespace gb {

/// A small generator that gives the same numbers on every machine. Not for secrets.
class RandomGenerator {
 public:
  explicit constexpr RandomGenerator(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  /// From 0 up to, but never, 1.
  float Value();
  /// From `min` up to, but never, `max`; `min` when they are equal. Reversed bounds count down.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  std::uint64_t state_;
};

/// The source of all chance in the game, for the main thread.
class Random {
 public:
  static RandomGenerator& Generator();
  static void Seed(std::uint64_t seed) { Generator() = RandomGenerator(seed); }

  static float Value() { return Generator().Value(); }
  static int Range(int min, int max) { return Generator().Range(min, max); }
  static float Range(float min, float max) { return Generator().Range(min, max); }

  /// One element of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }
};

}  // namespace gb
