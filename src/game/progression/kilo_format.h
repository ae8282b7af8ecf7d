#pragma once

#include <cstdint>
#include <string>

namespace gb {

/// The short form of every amount shown to the player: "9999", "12.35k", "1.5m", "12.3 B".
std::string KiloFormat(std::int64_t amount);

}  // namespace gb
