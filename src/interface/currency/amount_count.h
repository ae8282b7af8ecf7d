#pragma once

#include <cstdint>
#include <functional>

#include "base/number.h"
#include "engine/tween/motion.h"

namespace gb {

/// The half second in which a shown amount runs to a new one. It ends exactly on `to`.
inline Tween& CountAmount(Lifetime owner, std::int64_t from, std::int64_t to,
                          std::function<void(std::int64_t)> show) {
  const auto step = [from, to, show = std::move(show)](float progress) {
    const double left = (static_cast<double>(to) - from) * (1 - progress);
    show(SaturatingSubtract(to, Truncate<std::int64_t>(left)));
  };
  return TweenValue(std::move(owner), 0.0f, 1.0f, 0.5f, step).SetEase(Ease::InSine);
}

}  // namespace gb
