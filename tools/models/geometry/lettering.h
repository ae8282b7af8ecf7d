#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "models/geometry/curve.h"

namespace gb::baker {

/// Convex pieces that spell a text in bold capitals of that height, centred on the origin. Empty if
/// the text holds anything but letters, digits, blanks and `+-=.:/!?$%*`.
std::optional<std::vector<Contour>> Letter(std::string_view text, double height);

}  // namespace gb::baker
