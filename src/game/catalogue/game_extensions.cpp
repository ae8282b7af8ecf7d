/*
 * Converts number lists to and from comma-separated text, and rounds dates down to a fixed step.
 */
#include "game/catalogue/game_extensions.h"

#include <fmt/format.h>

#include "base/number.h"
#include "base/text.h"

namespace gb::GameExtensions {
namespace {

template <class Number>
std::vector<Number> ParseList(std::string_view text) {
  std::vector<Number> list;
  for (const std::string& part : Split(ReplaceAll(text, ";", ","), ',')) {
    const std::optional<Number> number = ParseNumber<Number>(part);
    if (!number) {
      // One bad part discards the numbers already read: "1,x,3" gives an empty list, not 1 and 3.
      return {};
    }
    list.push_back(*number);
  }
  return list;
}

}  // namespace

std::string ToCommaString(const std::vector<int>& list) {
  return fmt::format("{}", fmt::join(list, ","));
}

std::string ToCommaString(const std::vector<float>& list) {
  return fmt::format("{}", fmt::join(list, ","));
}

std::vector<int> CommaStringToIntList(std::string_view text) {
  return ParseList<int>(text);
}

std::vector<float> CommaStringToFloatList(std::string_view text) {
  return ParseList<float>(text);
}

DateTime Trim(DateTime date, std::int64_t roundTicks) {
  // With a step of 100, 1234 ticks become 1200. `roundTicks` must not be 0, as it is a divisor.
  return {date.ticks - date.ticks % roundTicks};
}

}  // namespace gb::GameExtensions
