/*
 * Converts scalars to text and back, choosing the form by the type's kind. ScalarText reads the
 * value through its descriptor and formats it. TryParseValueType runs the other way: a parser for
 * the kind returns an optional, and Store or StoreInteger writes to the target only if that holds
 * a value, which is how a failed parse leaves the target unchanged. Integers, characters and enums
 * share int64_t as their common form, and a holder is filled by parsing into a fresh value first.
 */
#include "framework/serialization/scalar_text.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "base/number.h"
#include "base/text.h"
#include "framework/types/type_builder.h"

namespace gb::Vorlen {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kSmallestPlainExponent = -5;
constexpr size_t kFractionDigits = 7;

std::string WithoutTrailingZeros(std::string number) {
  // The test for a point protects whole numbers: "100" must not become "1". With a point, "1.500"
  // gives "1.5", and "2.000" loses its zeros and then the point.
  if (Contains(number, ".")) {
    number.erase(number.find_last_not_of('0') + 1);
    number.erase(number.find_last_not_of('.') + 1);
  }
  return number;
}

std::string RealText(double value, int digits) {
  if (!std::isfinite(value)) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  }
  // Negative zero compares equal too, so it is written without a sign.
  if (value == 0) {
    return "0";
  }
  // One digit before the point and digits - 1 after it give the full count of significant digits.
  // The exponent is taken from this text because rounding can raise it: at 7 digits, 9999999.6
  // becomes 1.000000E+07, exponent 7.
  const std::string scientific = fmt::format("{:.{}E}", value, digits - 1);
  const size_t mark = scientific.find('E');
  const int exponent = *ParseNumber<int>(scientific.substr(mark + 1));
  if (exponent >= digits || exponent < kSmallestPlainExponent) {
    return WithoutTrailingZeros(scientific.substr(0, mark)) + scientific.substr(mark);
  }
  // Decimals are whatever the integer part leaves over. For 123.456 at 7 digits the exponent is 2,
  // so 4 decimals give "123.4560", trimmed to "123.456". The test above keeps this count from
  // going negative.
  return WithoutTrailingZeros(fmt::format("{:.{}f}", value, digits - 1 - exponent));
}

std::string DateTimeText(DateTime value) {
  const CivilTime time = value.ToCivil();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day,
                     time.hour, time.minute, time.second);
}

std::string TimeSpanText(TimeSpan span) {
  // The sign is written once here, so each part below is reduced to its magnitude.
  std::string text = span.ticks < 0 ? "-" : "";
  if (span.Days() != 0) {
    text += fmt::format("{}.", std::abs(span.Days()));
  }
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(span.Hours()), std::abs(span.Minutes()),
                      std::abs(span.Seconds()));
  // The remainder takes the sign of the ticks, hence the abs. Padding to seven places keeps its
  // leading zeros: 50 ticks give ".0000050".
  if (const int64_t fraction = span.ticks % TimeSpan::kTicksPerSecond) {
    text += fmt::format(".{:07}", std::abs(fraction));
  }
  return text;
}

std::optional<bool> ParseBool(std::string_view text) {
  // The flag doubles as the result: if the text is not "true", only "false" makes it a valid
  // answer.
  const bool isTrue = EqualsIgnoreCase(Trim(text), "true");
  return isTrue || EqualsIgnoreCase(Trim(text), "false") ? std::optional(isTrue) : std::nullopt;
}

std::optional<int64_t> ParseInteger(const Type& type, std::string_view text) {
  // Eight bytes are handled apart because the shift below would be by 64 bits, which is undefined.
  // Unsigned text is parsed as uint64_t and then keeps its bits, so the largest value travels as
  // -1 and is stored with all bits set.
  if (type.size == sizeof(int64_t)) {
    return type.isSigned ? ParseNumber<int64_t>(text)
                         : std::optional<int64_t>(ParseNumber<uint64_t>(text));
  }
  // For one signed byte the range is 256 and the lowest value -128, so -128 to 127 pass; unsigned,
  // it is 0 to 255. Anything outside is refused, not wrapped.
  const int64_t range = int64_t{1} << (type.size * 8);
  const int64_t lowest = type.isSigned ? -range / 2 : 0;
  const auto number = ParseNumber<int64_t>(text);
  return number && *number >= lowest && *number < lowest + range ? number : std::nullopt;
}

std::optional<int64_t> ParseCharacter(const Type& type, std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  // A single character stands for itself, even a digit: "7" gives 55, while "65" has two
  // characters and is read as the number 65.
  if (characters.size() == 1 && characters[0] <= std::numeric_limits<char16_t>::max()) {
    return characters[0];
  }
  return ParseInteger(type, text);
}

std::optional<int64_t> ParseEnumerator(const Type& type, std::string_view text) {
  const auto number = ParseInteger(type, text);
  // A number is accepted even if no enumerator has that value, which matches EnumeratorName
  // writing unnamed values as numbers.
  return number ? number : type.EnumeratorValue(text);
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
  using Limits = std::numeric_limits<Real>;
  text = Trim(text);
  // These three spellings are the ones RealText writes, and they must match in case.
  if (text == "NaN") {
    return Limits::quiet_NaN();
  }
  if (text == "Infinity" || text == "-Infinity") {
    return text.front() == '-' ? -Limits::infinity() : Limits::infinity();
  }
  // Commas are dropped as group separators, wherever they stand: "1,234.5" gives 1234.5.
  return ParseNumber<Real>(ReplaceAll(text, ",", ""));
}

/// The ticks of the digits after a seconds' point.
std::optional<int64_t> ParseFraction(std::string digits) {
  // Pads or cuts to seven digits so the number counts ticks directly: "5" becomes 5000000, and an
  // eighth digit is ignored. Empty text becomes zero.
  digits.resize(kFractionDigits, '0');
  return std::optional<int64_t>(ParseNumber<uint32_t>(digits));
}

/// "hh:mm", "hh:mm:ss" or "hh:mm:ss.fffffff".
std::optional<int64_t> ParseTimeOfDay(std::string_view text) {
  std::vector<std::string> parts = Split(text, ':');
  // "12:30" gains a zero for its seconds, so the rest deals with three parts only.
  if (parts.size() == 2) {
    parts.emplace_back("0");
  }
  const std::vector<std::string> secondParts = Split(parts.back(), '.');
  if (parts.size() != 3 || secondParts.size() > 2) {
    return std::nullopt;
  }
  const auto hours = ParseNumber<uint32_t>(parts[0]);
  const auto minutes = ParseNumber<uint32_t>(parts[1]);
  const auto seconds = ParseNumber<uint32_t>(secondParts[0]);
  const auto fraction = ParseFraction(secondParts.size() == 2 ? secondParts[1] : "");
  if (!hours || !minutes || !seconds || !fraction || *hours > 23 || *minutes > 59 ||
      *seconds > 59) {
    return std::nullopt;
  }
  return *hours * TimeSpan::kTicksPerHour + *minutes * TimeSpan::kTicksPerMinute +
         *seconds * TimeSpan::kTicksPerSecond + *fraction;
}

/// "[-]d" or "[-][d.]hh:mm[:ss[.fffffff]]".
std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  text = Trim(text);
  // The sign is taken off first and applied to the total, so it covers the days and the time
  // alike.
  const bool negative = text.starts_with('-');
  text.remove_prefix(negative ? 1 : 0);

  const size_t colon = text.find(':');
  const size_t point = text.find('.');
  std::optional<uint32_t> days = 0;
  std::optional<int64_t> time = 0;
  if (colon == std::string_view::npos) {
    days = ParseNumber<uint32_t>(text);
  } else if (point < colon) {
    days = ParseNumber<uint32_t>(text.substr(0, point));
    time = ParseTimeOfDay(text.substr(point + 1));
  } else {
    time = ParseTimeOfDay(text);
  }
  if (!days || !time) {
    return std::nullopt;
  }
  // A huge day count stops at the limit of int64_t instead of overflowing. The total is not
  // negative at this point, so negating it cannot overflow either.
  const int64_t ticks =
      SaturatingAdd(SaturatingMultiply(int64_t{*days}, TimeSpan::kTicksPerDay), *time);
  return TimeSpan{negative ? -ticks : ticks};
}

/// "yyyy-mm-dd" or "mm/dd/yyyy", and perhaps a time of day after a "T" or a space.
std::optional<DateTime> ParseDateTime(std::string_view text) {
  text = Trim(text);
  text.remove_suffix(text.ends_with('Z') ? 1 : 0);
  const size_t gap = text.find_first_of("T ");
  std::string date(text.substr(0, gap));
  // Slashes mean month first: "3/5/2024" becomes "2024-03-05", padded to the form ParseIso is
  // given.
  if (const auto parts = Split(date, '/'); parts.size() == 3) {
    date = fmt::format("{}-{:0>2}-{:0>2}", parts[2], parts[0], parts[1]);
  }
  const auto midnight = DateTime::ParseIso(date + "T00:00:00Z");
  // A missing time counts as midnight, but a time that is present and malformed rejects the whole
  // text.
  const auto time = gap == std::string_view::npos ? 0 : ParseTimeOfDay(text.substr(gap + 1));
  return midnight && time ? std::optional(*midnight + TimeSpan{*time}) : std::nullopt;
}

// T comes from the parser's result, so each parser must return exactly the C++ type that lies
// behind the target's kind.
template <class T>
bool Store(ValueRef target, const std::optional<T>& value) {
  if (value) {
    *static_cast<T*>(target.data) = *value;
  }
  return value.has_value();
}

bool StoreInteger(ValueRef target, std::optional<int64_t> value) {
  if (value) {
    target.type->WriteInteger(target.data, *value);
  }
  return value.has_value();
}

// The text is parsed into a new value, and the holder is changed only after that succeeds. A
// holder with no declared element type receives a string; one whose element is not a scalar is
// refused.
bool ParseIntoHolder(ValueRef holder, std::string_view text) {
  const Type& held = holder.type->element ? *holder.type->element : TypeOf<std::string>();
  const Any value = held.IsScalar() ? held.Create() : Any();
  if (!value || !TryParseValueType(value.Ref(), text)) {
    return false;
  }
  holder.type->holder.set(holder.data, value);
  return true;
}

}  // namespace

std::string ScalarText(ValueRef value) {
  const Type& type = *value.type;
  switch (type.kind) {
    case TypeKind::Bool:
      return *static_cast<bool*>(value.data) ? "true" : "false";
    case TypeKind::Char:
    case TypeKind::Integer:
      // ReadInteger returns the bits of a large unsigned 64-bit value as a negative number; the
      // cast restores it before printing.
      return type.isSigned ? std::to_string(type.ReadInteger(value.data))
                           : std::to_string(static_cast<uint64_t>(type.ReadInteger(value.data)));
    case TypeKind::Float:
      return RealText(*static_cast<float*>(value.data), kFloatDigits);
    case TypeKind::Double:
      return RealText(*static_cast<double*>(value.data), kDoubleDigits);
    case TypeKind::String:
      return *static_cast<std::string*>(value.data);
    case TypeKind::Enum:
      return type.EnumeratorName(type.ReadInteger(value.data));
    case TypeKind::DateTime:
      return DateTimeText(*static_cast<DateTime*>(value.data));
    case TypeKind::TimeSpan:
      return TimeSpanText(*static_cast<TimeSpan*>(value.data));
    default:
      // A value that is no scalar is represented by the name of its type.
      return type.fullName;
  }
}

bool TryParseValueType(ValueRef target, std::string_view text) {
  const Type& type = *target.type;
  switch (type.kind) {
    case TypeKind::Bool:
      return Store(target, ParseBool(text));
    case TypeKind::Char:
      return StoreInteger(target, ParseCharacter(type, text));
    case TypeKind::Integer:
      return StoreInteger(target, ParseInteger(type, text));
    case TypeKind::Float:
      return Store(target, ParseReal<float>(text));
    case TypeKind::Double:
      return Store(target, ParseReal<double>(text));
    case TypeKind::String:
      return Store(target, NullableString(text));
    case TypeKind::Enum:
      return StoreInteger(target, ParseEnumerator(type, text));
    case TypeKind::DateTime:
      return Store(target, ParseDateTime(text));
    case TypeKind::TimeSpan:
      return Store(target, ParseTimeSpan(text));
    case TypeKind::Holder:
      return ParseIntoHolder(target, text);
    default:
      return false;
  }
}

void SetEmpty(ValueRef target) {
  // A type without a reset function leaves the target as it is.
  if (target.type->reset) {
    target.type->reset(target.data);
  }
}

}  // namespace gb::Vorlen
