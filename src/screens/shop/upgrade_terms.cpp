#include "screens/shop/upgrade_terms.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "base/number.h"

namespace gb {
namespace {

/// A little over 100, so that a gain such as 0.02 is not cut down to 1%.
constexpr float kToPercent = 100.01f;

/// "1,234.5", with the culture's separators like the amounts beside it.
std::string GroupedWithOneDecimal(float value) {
  std::string text = fmt::format("{:.1f}", value);
  for (int at = static_cast<int>(text.size()) - 5; at > 0 && std::isdigit(text[at - 1]); at -= 3) {
    text.insert(at, ",");
  }
  return WithSeparators(text, DisplaySeparators());
}

}  // namespace

std::optional<int> UpgradePrice(const std::map<int, int>& prices, int level) {
  const auto above = prices.upper_bound(std::min(level, static_cast<int>(prices.size()) - 1));
  return above == prices.begin() ? std::nullopt : std::optional(std::prev(above)->second);
}

std::string UpgradeGainText(UpgradeType type, float gainPerLevel, int level) {
  const float percent = gainPerLevel * kToPercent;
  if (type == UpgradeType::Gold) {
    return fmt::format("+{}%", std::int64_t{level} * Truncate<int>(percent));
  }
  return fmt::format("+{}%", GroupedWithOneDecimal(percent * static_cast<float>(level)));
}

}  // namespace gb
