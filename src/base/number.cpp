/*
 * Reads and prints decimal numbers without regard to the locale, and holds the separators for
 * display. Those go in as a last step over finished text, so parsing and formatting do not consult
 * them.
 */
#include "base/number.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "base/text.h"

namespace gb {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` accepts no leading plus. "+-5" keeps its plus and so fails, instead of being read
  // as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) {
    text.remove_prefix(1);
  }
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses trailing text such as "12px", and also "inf" and "nan", which `from_chars` reads for
  // floating-point types.
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The template's body is visible only here, so a type without a line below would fail to link.
template std::optional<std::int32_t> ParseNumber(std::string_view);
template std::optional<std::uint32_t> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<std::uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string FormatDecimal(double value, int maxDecimals) {
  // 1.005 is stored a hair below its half, but people round what they read.
  constexpr double kNudge = 1 + 4 * std::numeric_limits<double>::epsilon();
  const double scale = std::pow(10.0, maxDecimals);
  const double rounded = std::round(value * scale * kNudge) / scale;
  // The comparison also catches negative zero, so -0.001 with two decimals prints "0", not "-0".
  std::string text = fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, maxDecimals);
  // Without a point the zeros count: "100" must not become "1".
  if (Contains(text, ".")) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
      text.pop_back();
    }
  }
  return text;
}

namespace {

NumberSeparators& DisplaySeparatorsStore() {
  static NumberSeparators separators;
  return separators;
}

}  // namespace

const NumberSeparators& DisplaySeparators() {
  return DisplaySeparatorsStore();
}

void SetDisplaySeparators(NumberSeparators separators) {
  DisplaySeparatorsStore() = std::move(separators);
}

std::string WithSeparators(std::string_view invariant, const NumberSeparators& separators) {
  std::string text;
  // A single pass keeps swapped marks apart: in German "1,234.5" becomes "1.234,5".
  for (const char c : invariant) {
    if (c == '.') {
      text += separators.decimal;
    } else if (c == ',') {
      text += separators.group;
    } else {
      text += c;
    }
  }
  return text;
}

int RoundToInt(double value) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return Truncate<int>(std::nearbyint(value));
}

int FloorToInt(double value) {
  return Truncate<int>(std::floor(value));
}

int CeilToInt(double value) {
  return Truncate<int>(std::ceil(value));
}

}  // namespace gb
