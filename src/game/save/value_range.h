#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <span>

#include "base/number.h"

namespace gb {

/// The values that a saved or tuned number can take. Every number read from outside is declared
/// with one, beside its key; a value outside it was never written by the game nor meant by a tuner.
struct ValueRange {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();

  /// False for NaN.
  constexpr bool Contains(double value) const { return value >= min && value <= max; }

  /// The nearest value inside; NaN gives `fallback`.
  template <class T>
  constexpr T Clamp(T value, T fallback) const {
    if (value != value) {
      return fallback;
    }
    if constexpr (std::integral<T>) {
      return std::clamp(value, Truncate<T>(min), Truncate<T>(max));
    } else {
      return static_cast<T>(std::clamp(static_cast<double>(value), min, max));
    }
  }
};

namespace Ranges {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
/// The largest amount, count, factor or duration that a saved number can take. No play comes near
/// it, a 64-bit integer and a float both hold it, and the game's float arithmetic on such amounts
/// (a price times a factor, a sum of earnings) stays finite.
inline constexpr double kLargest = 1e15;

/// Anything; for keys whose every value means something, or which their reader checks itself.
inline constexpr ValueRange kAny{};
/// Amounts, prices, counts, factors and durations.
inline constexpr ValueRange kNonNegative{0, kLargest};
/// Counts and durations of which zero would divide by zero or never end.
inline constexpr ValueRange kAtLeastOne{1, kLargest};
/// A yes or no saved as 0 or 1.
inline constexpr ValueRange kFlag{0, 1};
/// A probability.
inline constexpr ValueRange kChance{0, 1};
/// A level of one upgrade. No play reaches a million levels, and the float factors and prices
/// worked out from a level stay sound below it.
inline constexpr ValueRange kUpgradeLevel{0, 1'000'000};
/// Seconds that an overlay taking every tap stays up: a longer wait would lock the player out.
inline constexpr ValueRange kBlockingWait{0, 30};
/// An index into a list, or -1 for none.
inline constexpr ValueRange kIndexOrNone{-1, kLargest};

}  // namespace Ranges

/// Whether a draw can pick from these weights, as every weighted table from outside must: each one
/// finite and not below zero, and their total, summed in the order and type of the draw, above zero
/// and finite. A total of zero, or one that overflows, would leave the draw no row to land on.
inline bool IsDrawable(std::span<const float> weights) {
  float total = 0;
  for (const float weight : weights) {
    if (!(weight >= 0) || !std::isfinite(weight)) {
      return false;
    }
    total += weight;
  }
  return total > 0 && std::isfinite(total);
}

}  // namespace gb
