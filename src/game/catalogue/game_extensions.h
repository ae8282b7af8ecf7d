#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/random.h"

/// The game's shuffles, and the forms in which it stores lists and dates.
namespace gb::GameExtensions {

/// Each partner is drawn from the whole list, so the orders are not equally likely. The game's
/// odds were balanced with this bias in them.
template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int last = count - 1; last >= 1; --last) {
    std::swap(list[Random::Range(0, count)], list[last]);
  }
}

/// Shuffles so that equal values are neighbours only where nothing else was left to draw.
template <class T>
void ShuffleWithoutSameElementsInARow(std::vector<T>& list) {
  constexpr int kMaxRedraws = 101;
  if (list.empty()) {
    return;
  }
  Shuffle(list);
  const int count = static_cast<int>(list.size());
  std::swap(list[Random::Range(0, count)], list[0]);
  for (int next = 1; next < count; ++next) {
    int drawn = Random::Range(next, count);
    for (int redraw = 0; redraw < kMaxRedraws && list[drawn] == list[next - 1]; ++redraw) {
      drawn = Random::Range(next, count);
    }
    std::swap(list[drawn], list[next]);
  }
}

std::string ToCommaString(const std::vector<int>& list);
std::string ToCommaString(const std::vector<float>& list);

/// Split at "," and ";". A text in which any part is not a number gives the empty list.
std::vector<int> CommaStringToIntList(std::string_view text);
std::vector<float> CommaStringToFloatList(std::string_view text);

/// Rounds down to a multiple of `roundTicks`.
DateTime Trim(DateTime date, std::int64_t roundTicks);

}  // namespace gb::GameExtensions
