#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace gb {

/// Reads a whole text as a decimal number, whatever the locale. White space around it and a
/// leading plus are allowed; anything else, a value out of range, or one that is not finite gives
/// nothing. Defined for the 32-bit and 64-bit integers, float and double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

/// Prints with at most that many decimals, halves rounded away from zero and trailing zeros
/// dropped: (1.25, 1) gives "1.3", and (2.0, 2) gives "2".
std::string FormatDecimal(double value, int maxDecimals);

/// The marks that a culture puts into the numbers it reads: "123,5" and "1.235" in German.
struct NumberSeparators {
  std::string decimal = ".";
  std::string group = ",";

  bool operator==(const NumberSeparators&) const = default;
};

/// The separators of numbers shown to the player: the culture of the system, set once before the
/// game starts, and the invariant ones until then. Saved, sent and logged numbers never use them.
const NumberSeparators& DisplaySeparators();
void SetDisplaySeparators(NumberSeparators separators);

/// A number printed without locale, such as "1,234.5", with the given separators in place of
/// "," and ".".
std::string WithSeparators(std::string_view invariant, const NumberSeparators& separators);

/// Drops the fraction. A value out of range gives the nearest limit, and NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To Truncate(From value) {
  using Limits = std::numeric_limits<To>;
  if (value != value) {
    return 0;
  }
  if (value >= static_cast<From>(Limits::max())) {
    return Limits::max();
  }
  return value <= static_cast<From>(Limits::min()) ? Limits::min() : static_cast<To>(value);
}

/// The nearest integer, halves going to the even one; saturates like `Truncate`.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Narrows to the nearest value that an int can hold.
constexpr int SaturateToInt(std::int64_t value) {
  return Truncate<int>(static_cast<double>(value));
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
  return sum;
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
  T difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) {
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
  return difference;
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
  T product = 0;
  if (__builtin_mul_overflow(a, b, &product)) {
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
  return product;
}

}  // namespace gb
