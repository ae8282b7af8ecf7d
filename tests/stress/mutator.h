#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/random.h"

namespace gb::test {

/// Damages sound samples a little at a time, so that a reader gets far into them before it meets
/// the damage. The same seed does the same damage.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  /// Changes, cuts and repeats bytes, and adds pieces of the formats that the game reads.
  std::string DamageBytes(std::string bytes);
  /// Half the time leaves the syntax whole and gives a member a value that nobody expects.
  std::string DamageJson(const std::string& json);

  /// From 0 up to, but never, `count`.
  std::size_t Below(std::size_t count) { return random_.Next() % count; }

  template <class List>
  const auto& Pick(const List& list) {
    return list[Below(std::size(list))];
  }

 private:
  void DamageOnce(std::string& bytes);

  RandomGenerator random_;
};

}  // namespace gb::test
