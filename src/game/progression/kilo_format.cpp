/*
 * Shortens an amount by choosing a unit from its size, then puts in the separators of the culture.
 * Larger numbers within a unit get fewer decimals, which keeps the text short.
 */
#include "game/progression/kilo_format.h"

namespace gb {
namespace {

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kBillion = 1'000'000'000;

std::string InUnits(std::int64_t amount, std::int64_t unit, int maxDecimals) {
  return FormatDecimal(static_cast<double>(amount) / static_cast<double>(unit), maxDecimals);
}

std::string GroupThousands(std::string digits) {
  for (std::size_t end = digits.size(); end > 3; end -= 3) {
    digits.insert(end - 3, ",");
  }
  return digits;
}

std::string InvariantKiloFormat(std::int64_t amount) {
  // The limits are tested from the largest down, so the first match decides: 1,234,000,000,000
  // gives "1,234 B", and 1,234,567 gives "1.23m".
  if (amount >= 100 * kBillion) {
    return GroupThousands(InUnits(amount, kBillion, 0)) + " B";
  }
  if (amount >= 10 * kBillion) {
    return InUnits(amount, kBillion, 1) + " B";
  }
  if (amount >= kMillion) {
    return InUnits(amount, kMillion, amount >= 100 * kMillion ? 1 : 2) + "m";
  }
  if (amount >= 10 * kThousand) {
    return InUnits(amount, kThousand, amount >= 100 * kThousand ? 1 : 2) + "k";
  }
  return std::to_string(amount);
}

}  // namespace

std::string KiloFormat(std::int64_t amount, const NumberSeparators& separators) {
  // Runs last, because the text so far uses the invariant point and comma.
  return WithSeparators(InvariantKiloFormat(amount), separators);
}

}  // namespace gb
