#pragma once

#include <cstdint>
#include <string>

#include "base/number.h"

namespace gb {

/// The short form of every amount shown to the player: "9999", "12.35k", "1.5m", "12.3 B", with
/// the separators of the player's culture unless others are given.
std::string KiloFormat(std::int64_t amount,
                       const NumberSeparators& separators = DisplaySeparators());

}  // namespace gb
